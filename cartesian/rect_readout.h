#pragma once
// Where a page point lies on the Cartesian chart, for the pointer readout.
#include <optional>

#include "chart/rect_axis_settings.h"
#include "shell/pointer_readout.h"

namespace cartesian {

// The angle and amplitude at (x, y) mm; nothing outside the frame or for a data window of no extent.
std::optional<shell::ChartReading> ReadRectChart(const chart::RectAxisSettings& axes, double x, double y);

}  // namespace cartesian
