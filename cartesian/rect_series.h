#pragma once
// Data series (traces, standard lines) drawn through the point buffer into the chart's frame.
#include <cstdint>
#include <span>

#include "cartesian/rect_render.h"

namespace cartesian {

struct SeriesStyle {
  ui::Color color = ui::kBlack;
  int16_t lineType = 1;
  float width = 0;
};

// Draws the points (angles[j], amplitudes[j]) in data units, as many as the shorter span holds, with
// the frame as clip box and the axis ranges as data window. A series longer than the point buffer goes
// out in consecutive pieces that share their end points, so nothing is dropped and no slot beyond the
// buffer is written; only a line pattern starts afresh at such a join. Nothing is drawn when the
// data window has no extent.
void DrawDataSeries(core::Device& device, ui::Surface* target, const chart::RectAxisSettings& axes,
                    std::span<const float> angles, std::span<const float> amplitudes,
                    const SeriesStyle& style);

// Draws the points already in buffer slots 1..n the same way.
void DrawBufferedSeries(core::Device& device, ui::Surface* target, const chart::RectAxisSettings& axes, int n,
                        const SeriesStyle& style);

}  // namespace cartesian
