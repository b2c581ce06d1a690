#pragma once
// The frame of a Cartesian chart with its ticks or grid lines, the scale labels, the two axis titles
// and, below the chart, the title and the subtitle.
#include <cstdint>
#include <string>

#include "cartesian/rect_render.h"

namespace cartesian {

// The names of the grid types 0..5, as the overall axis dialog lists them.
std::string GridTypeName(int16_t igrid);
// The grid type of a name, or -1 for a text that is none of the six names.
int16_t GridTypeValue(const std::string& name);

void DrawRectAxes(core::Device& device, ui::Surface* target, const chart::RectChart& chart);

}  // namespace cartesian
