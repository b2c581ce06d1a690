#pragma once
// The analysis markers on the half-disc chart: a radial tick through the peak and a tick along
// the circle through each -3 dB point of every trace (shell/pattern_marks.h), cut at the rim and
// the baseline. They are
// drawn over the finished chart and never measured, so switching them leaves the layout alone.
#include "chart/polar_chart.h"
#include "core/device.h"
#include "ui/surface.h"

namespace polar {

void DrawPolarMarkers(core::Device& device, ui::Surface* target, const chart::PolarChart& chart);

}  // namespace polar
