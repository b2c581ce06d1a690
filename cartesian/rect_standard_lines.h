#pragma once
// Standard (limit) lines on a Cartesian chart: each shown line sampled over its angle range, then
// the joins of the continuous ones, all clipped to the frame like the traces.
#include "cartesian/rect_render.h"

namespace cartesian {

void DrawRectStandardLines(core::Device& device, ui::Surface* target, const chart::RectChart& chart);

}  // namespace cartesian
