#pragma once
// Drawing one series of (angle, amplitude) points on the half-disc chart, with one of the six line
// types, cut at the rim and at the baseline.
#include <cstdint>

#include "chart/trace_store.h"
#include "core/device.h"
#include "polar/polar_render_geometry.h"
#include "ui/surface.h"

namespace polar {

struct LineStyle {
  ui::Color color = ui::kBlack;
  int16_t type = 1;  // 1 solid, 2 dotted, 3 long dash, 4 short dash, 5 dash-dot, 6 dash-dot-dot
  float width = 0;   // mm
};

// The pattern unit as the dashed and dotted lines use it: a unit that is not a positive number
// becomes 1 (the unit of a new chart) and a smaller one than 0.1 becomes 0.1, so that a pattern always
// advances along its path.
float UsablePatternUnit(float unit);

// Draws the first `count` points of the buffer (slots 1..count) on the chart. White lines and line
// types outside 1..6 draw nothing. Dotted lines are dots on the screen (OutputMode::kSurface) and
// fine dashes everywhere else. A count beyond the buffer's capacity is cut to it.
void DrawPolarTrace(core::Device& device, ui::Surface* target, const chart::PointBuffer& buffer,
                    const PolarFrame& frame, int count, const LineStyle& style, float patternUnit);

}  // namespace polar
