#pragma once
// The analysis markers on the Cartesian chart: an upright tick through the peak and a level one
// through each -3 dB point of every trace (shell/pattern_marks.h), inside the frame. They are drawn over the
// finished chart and never measured, so switching them leaves the layout alone.
#include "chart/rect_chart.h"
#include "core/device.h"
#include "ui/surface.h"

namespace cartesian {

void DrawRectMarkers(core::Device& device, ui::Surface* target, const chart::RectChart& chart);

}  // namespace cartesian
