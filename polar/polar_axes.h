#pragma once
// Everything on the half-disc chart that is not data: the rim and the baseline, the amplitude circles
// or their ticks, the angle spokes or their ticks, minor ticks, the scale labels, the unit text, the
// angle-axis title with its rotation arrow, the title and the subtitle.
#include "chart/polar_chart.h"
#include "core/device.h"
#include "ui/surface.h"

namespace polar {

void DrawPolarAxes(core::Device& device, ui::Surface* target, const chart::PolarChart& chart);

}  // namespace polar
