#pragma once
// Data series (traces, standard lines) drawn through the point buffer into the chart's frame.
#include <cstdint>
#include <functional>

#include "cartesian/rect_render.h"

namespace cartesian {

struct SeriesStyle {
  ui::Color color = ui::kBlack;
  int16_t lineType = 1;
  float width = 0;
};

// Draws count points (angle, amplitude in data units; pointAt(j) gives point j, 0-based) with the
// frame as clip box and the axis ranges as data window. A series longer than the point buffer goes
// out in consecutive pieces that share their end points, so nothing is dropped and no slot beyond the
// buffer is written; only a line pattern starts afresh at such a join. Nothing is drawn when the
// data window has no extent.
void DrawDataSeries(const RectChartRefs& refs, ui::Surface* target, int64_t count, const SeriesStyle& style,
                    const std::function<core::Point2(int64_t)>& pointAt);

// Draws the points already in buffer slots 1..n the same way.
void DrawBufferedSeries(const RectChartRefs& refs, ui::Surface* target, int n, const SeriesStyle& style);

}  // namespace cartesian
