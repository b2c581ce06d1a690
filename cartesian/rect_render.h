#pragma once
// The Quadrx chart drawer: frame, ticks or grid, labels and titles, every trace, the standard lines
// and the legend, in page millimetres through the device layer. The same call measures (the device's
// Measuring flag set: only the extent box grows) or draws; the drawer never knows its target.
#include "chart/rect_chart.h"
#include "core/device.h"

namespace cartesian {

// Axes, then the traces in store order, then the standard lines (when their output is on), then the
// legend block (when its output is on). The drawer reads the chart and writes only into the device
// (its state, its target and its point buffer).
void DrawRectChart(core::Device& device, ui::Surface* target, const chart::RectChart& chart);

// Every trace clipped to the frame; a White trace draws nothing.
void DrawRectTraces(core::Device& device, ui::Surface* target, const chart::RectChart& chart);

}  // namespace cartesian
