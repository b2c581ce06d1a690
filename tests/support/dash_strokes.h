#pragma once
// Dashes as a reader draws them, for comparing a patterned line drawn dash by dash with the same
// line stroked whole with a dash array (ui::Surface::DashedLine), as recorded by ui::RecordingSurface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/recording_surface.h"

namespace test_support {

// A dash as the printer gets it, in twips: its ends and its length along the path.
struct Dash {
  ui::ScalePoint from;
  ui::ScalePoint to;
  double length;
};

inline std::string Describe(const Dash& d) {
  return std::to_string(d.from.x) + "," + std::to_string(d.from.y) + " - " + std::to_string(d.to.x) + "," +
         std::to_string(d.to.y) + " (" + std::to_string(d.length) + ")";
}

inline double Distance(ui::ScalePoint a, ui::ScalePoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The dashes of lines drawn dash by dash: pieces that join end to start (at a vertex) are one dash.
inline std::vector<Dash> DashesOfPieces(const std::vector<ui::RecordedOp>& lines) {
  std::vector<Dash> dashes;
  for (const ui::RecordedOp& l : lines) {
    const ui::ScalePoint from{l.x1, l.y1};
    const ui::ScalePoint to{l.x2, l.y2};
    if (!dashes.empty() && Distance(dashes.back().to, from) < 1e-9) {
      dashes.back().to = to;
      dashes.back().length += Distance(from, to);
    } else {
      dashes.push_back({from, to, Distance(from, to)});
    }
  }
  return dashes;
}

// The point `at` along the polyline.
inline ui::ScalePoint PointAlong(const std::vector<ui::ScalePoint>& points, double at) {
  for (size_t k = 1; k < points.size(); ++k) {
    const double length = Distance(points[k - 1], points[k]);
    if (at <= length || k + 1 == points.size()) {
      const double f = length > 0 ? std::min(at / length, 1.0) : 0;
      return {points[k - 1].x + f * (points[k].x - points[k - 1].x),
              points[k - 1].y + f * (points[k].y - points[k - 1].y)};
    }
    at -= length;
  }
  return points.back();
}

// The dashes a reader strokes along a dashed line: its dash array walked from the offset on.
inline std::vector<Dash> DashesOfStroke(const ui::RecordedOp& op) {
  std::vector<Dash> dashes;
  double length = 0;
  for (size_t k = 1; k < op.points.size(); ++k) length += Distance(op.points[k - 1], op.points[k]);
  EXPECT_EQ(op.pattern.size() % 2, 0u);
  double period = 0;
  for (const double l : op.pattern) {
    EXPECT_GE(l, 0);
    EXPECT_LE(l, length + 1000);  // no length far beyond what the line needs
    period += l;
  }
  if (!(period > 0) || op.pattern.empty()) {
    ADD_FAILURE() << "no pattern";
    return dashes;
  }
  // Into the pattern by the offset; the part of the element it lands in is already behind.
  size_t element = 0;
  double into = std::fmod(op.offset, period);
  while (into >= op.pattern[element]) {
    into -= op.pattern[element];
    element = (element + 1) % op.pattern.size();
  }
  double at = -into;
  for (int guard = 0; at < length && guard < 1000000; ++guard) {
    const double end = at + op.pattern[element];
    if (element % 2 == 0) {
      const double from = std::max(at, 0.0);
      const double to = std::min(end, length);
      if (to - from > 1e-9)
        dashes.push_back({PointAlong(op.points, from), PointAlong(op.points, to), to - from});
    }
    at = end;
    element = (element + 1) % op.pattern.size();
  }
  return dashes;
}

// Expects the strokes (dashed lines) to ink the dashes that the pieces (lines, dash by dash) do, each
// end within the tolerance (in the surface's units), with the same pen.
inline void ExpectSameDashes(const std::vector<ui::RecordedOp>& pieces,
                             const std::vector<ui::RecordedOp>& strokes, double tolerance) {
  using Kind = ui::RecordedOp::Kind;
  std::vector<ui::RecordedOp> lines;
  for (const ui::RecordedOp& op : pieces) {
    ASSERT_EQ(op.kind, Kind::Line) << ui::RecordingSurface::Describe(op);
    lines.push_back(op);
  }
  const std::vector<Dash> expected = DashesOfPieces(lines);
  std::vector<Dash> actual;
  for (const ui::RecordedOp& op : strokes) {
    ASSERT_EQ(op.kind, Kind::DashedLine) << ui::RecordingSurface::Describe(op);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(op.color, lines.front().color);
    EXPECT_EQ(op.drawWidth, lines.front().drawWidth);
    for (const Dash& d : DashesOfStroke(op)) actual.push_back(d);
  }
  ASSERT_FALSE(expected.empty());
  // Fewer strokes than dashes: that is the point.
  EXPECT_LT(strokes.size() * 4, expected.size() + 4);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_LE(Distance(actual[k].from, expected[k].from), tolerance)
        << "dash " << k << ": " << Describe(actual[k]) << " against " << Describe(expected[k]);
    EXPECT_LE(Distance(actual[k].to, expected[k].to), tolerance)
        << "dash " << k << ": " << Describe(actual[k]) << " against " << Describe(expected[k]);
    EXPECT_NEAR(actual[k].length, expected[k].length, tolerance) << "dash " << k;
  }
}

}  // namespace test_support
