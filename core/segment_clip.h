#pragma once
// Clipping of a polyline segment that leaves or enters the frame of a chart, and the crossing of an
// edge with a segment.
namespace core {

struct Point2 {
  float x = 0;
  float y = 0;
};

// Crossing of the edge a-b with the segment c-d.
bool SegmentCrossing(Point2 a, Point2 b, Point2 c, Point2 d, Point2& crossing);

struct Segment {
  Point2 a;  // the current point's side
  Point2 b;  // the previous point's side
};
// The visible part of the segment from end a to end b, exactly one of which lies outside the box
// (x0, y0)-(x1, y1).
Segment ClipSegmentToFrame(float x0, float y0, float x1, float y1, float xa, float ya, float xb, float yb);

}  // namespace core
