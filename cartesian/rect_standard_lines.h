#pragma once
// Standard (limit) lines on a Cartesian chart: each shown line sampled over its angle range, then
// the joins of the continuous ones, all clipped to the frame like the traces.
#include <cstdint>

#include "cartesian/rect_render.h"

namespace cartesian {

// About 2.78 segments per degree; a range wider than this many segments' worth (36,000 degrees) is
// sampled with this many, so that an absurd range in a document cannot stall the drawing.
inline constexpr int64_t kMaxStandardLineSegments = 100000;

// Segments a line over start..end is sampled with: 0 means the line is too short to draw.
int64_t StandardLineSegments(float start, float end);

void DrawRectStandardLines(const RectChartRefs& refs, ui::Surface* target);

}  // namespace cartesian
