// Clipping of polyline segments and the crossing of an edge with a segment.
#include <gtest/gtest.h>

#include "core/segment_clip.h"

namespace {

using core::ClipSegmentToFrame;
using core::Point2;
using core::Segment;
using core::SegmentCrossing;

struct ClipCase {
  const char* what;
  Point2 a, b;  // a is the polyline's current point, b the previous one
  Point2 wantA, wantB;
};

// The frame is (0, 0)-(10, 10).
TEST(ClipSegmentToFrame, KeepsTheInsidePartAndTheSides) {
  const ClipCase cases[] = {
      {"leaves to the right", {15, 5}, {5, 5}, {10, 5}, {5, 5}},
      {"enters from the right", {5, 5}, {15, 5}, {5, 5}, {10, 5}},
      {"leaves through the bottom", {5, -5}, {5, 5}, {5, 0}, {5, 5}},
      {"leaves through the top", {2, 14}, {2, 4}, {2, 10}, {2, 4}},
      {"enters from the left", {4, 2}, {-4, 2}, {4, 2}, {0, 2}},
      {"leaves diagonally through the top-right corner", {15, 15}, {5, 5}, {10, 10}, {5, 5}},
      {"leaves through the right edge, not the top", {20, 8}, {0, 4}, {10, 6}, {0, 4}},
      {"starts on the edge", {10, 5}, {20, 5}, {10, 5}, {10, 5}},
  };
  for (const ClipCase& c : cases) {
    const Segment s = ClipSegmentToFrame(0, 0, 10, 10, c.a.x, c.a.y, c.b.x, c.b.y);
    EXPECT_NEAR(s.a.x, c.wantA.x, 1e-4) << c.what;
    EXPECT_NEAR(s.a.y, c.wantA.y, 1e-4) << c.what;
    EXPECT_NEAR(s.b.x, c.wantB.x, 1e-4) << c.what;
    EXPECT_NEAR(s.b.y, c.wantB.y, 1e-4) << c.what;
  }
}

struct CrossingCase {
  const char* what;
  Point2 a, b, c, d;
  bool found;
  Point2 at;
};

TEST(SegmentCrossing, FindsTheCrossingOnBothPieces) {
  const CrossingCase cases[] = {
      {"vertical edge, sloped segment", {10, 0}, {10, 10}, {5, 5}, {15, 15}, true, {10, 10}},
      {"horizontal edge, vertical segment", {0, 0}, {10, 0}, {3, -2}, {3, 2}, true, {3, 0}},
      {"both sloped", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, {5, 5}},
      {"both vertical", {0, 0}, {0, 10}, {0, 2}, {0, 8}, false, {}},
      {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},
      {"beyond the end of the edge", {0, 0}, {10, 0}, {12, -1}, {12, 1}, false, {}},
      {"beyond the end of the segment", {0, 0}, {10, 0}, {5, 1}, {5, 3}, false, {}},
      {"at the edge's end point", {0, 0}, {10, 0}, {10, -1}, {10, 1}, true, {10, 0}},
      {"at the segment's end point", {0, 0}, {10, 0}, {4, 0}, {4, 3}, true, {4, 0}},
  };
  for (const CrossingCase& c : cases) {
    Point2 p{-99, -99};
    EXPECT_EQ(SegmentCrossing(c.a, c.b, c.c, c.d, p), c.found) << c.what;
    if (c.found) {
      EXPECT_NEAR(p.x, c.at.x, 1e-4) << c.what;
      EXPECT_NEAR(p.y, c.at.y, 1e-4) << c.what;
    } else {
      EXPECT_EQ(p.x, -99) << c.what;  // untouched
    }
  }
}

TEST(SegmentCrossing, DegenerateSegmentsFindNothingUnusable) {
  Point2 p{-99, -99};
  // A zero-length segment off the edge.
  EXPECT_FALSE(SegmentCrossing({0, 0}, {10, 0}, {5, 5}, {5, 5}, p));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(SegmentCrossing({0, 0}, {10, 0}, {nan, 5}, {5, -5}, p));
  EXPECT_EQ(p.x, -99);
}

}  // namespace
