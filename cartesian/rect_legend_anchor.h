#pragma once
// Where the legend block of a Cartesian chart stands: sixteen positions in four rows (above the
// frame, inside the top, the middle, inside the bottom) and four columns (inside left, centre,
// inside right, outside right), each with the point of the block that is placed there.
#include <cstdint>

#include "chart/legend_settings.h"
#include "chart/rect_axis_settings.h"

namespace cartesian {

struct LegendPlacement {
  int16_t anchor = 7;  // 1 top-left .. 9 bottom-right, row by row
  float x = 0;         // page mm, offset included
  float y = 0;
};

// The placement for LegendPosition 1..16 plus the legend offset. A position outside 1..16 (only a
// damaged document can hold one) is placed as position 1.
LegendPlacement RectLegendPlacement(const chart::RectAxisSettings& axes, const chart::LegendSettings& legend);

}  // namespace cartesian
