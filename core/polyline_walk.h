#pragma once
// What the walks of a patterned polyline share (core/device_polyline.cpp, core/pattern_runs.cpp):
// points in world units and the frame they are clipped to.
#include <algorithm>
#include <cmath>

namespace core::polyline_walk {

struct Pt {
  double x = 0;
  double y = 0;
};

inline bool Finite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}
inline double Distance(Pt a, Pt b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}
inline Pt Toward(Pt from, Pt to, double f) {
  return {from.x + f * (to.x - from.x), from.y + f * (to.y - from.y)};
}
inline bool Same(Pt a, Pt b) {
  return a.x == b.x && a.y == b.y;
}

// The clip box (fx0, fy0)-(fx1, fy1) of a polyline. A point is outside when it lies beyond an edge
// (strictly); a point that is not a number is outside too.
struct ClipFrame {
  double x0, x1, y0, y1;

  bool Inside(Pt p, double tolerance = 0) const {
    return p.x >= x0 - tolerance && p.x <= x1 + tolerance && p.y >= y0 - tolerance && p.y <= y1 + tolerance;
  }

  // The fraction of the way from p to q at which the segment first reaches the box (widened by
  // margin), or 1 when it never does.
  double EntryFraction(Pt p, Pt q, double margin) const {
    double enter = 0;
    double leave = 1;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double from[2] = {p.x, p.y};
    const double lo[2] = {x0 - margin, y0 - margin};
    const double hi[2] = {x1 + margin, y1 + margin};
    for (int axis = 0; axis < 2; ++axis) {
      if (d[axis] == 0) {
        if (from[axis] < lo[axis] || from[axis] > hi[axis]) return 1;
        continue;
      }
      double t1 = (lo[axis] - from[axis]) / d[axis];
      double t2 = (hi[axis] - from[axis]) / d[axis];
      if (t1 > t2) std::swap(t1, t2);
      enter = std::max(enter, t1);
      leave = std::min(leave, t2);
      if (enter > leave) return 1;
    }
    return enter;
  }

  // The fractions of the way from p to q between which the segment lies in the box (widened by
  // margin, edges included); false when it never does. A box that is upside down or not a number
  // holds nothing.
  bool Span(Pt p, Pt q, double margin, double& enter, double& leave) const {
    enter = 0;
    leave = 1;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double from[2] = {p.x, p.y};
    const double lo[2] = {x0 - margin, y0 - margin};
    const double hi[2] = {x1 + margin, y1 + margin};
    for (int axis = 0; axis < 2; ++axis) {
      if (!(lo[axis] <= hi[axis])) return false;
      if (d[axis] == 0) {
        if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
        continue;
      }
      double t1 = (lo[axis] - from[axis]) / d[axis];
      double t2 = (hi[axis] - from[axis]) / d[axis];
      if (t1 > t2) std::swap(t1, t2);
      enter = std::max(enter, t1);
      leave = std::min(leave, t2);
      if (enter > leave) return false;
    }
    return true;
  }
};

// The region a patterned line is drawn in, for the walk by runs (core/pattern_runs.h).
class RunRegion {
 public:
  virtual ~RunRegion() = default;
  virtual bool Inside(Pt p) const = 0;
  // The fractions of the way from p to q between which the segment lies in the region; false when
  // it never does.
  virtual bool Span(Pt p, Pt q, double& enter, double& leave) const = 0;
};

// The clip box as such a region, edges included.
class FrameRegion : public RunRegion {
 public:
  explicit FrameRegion(const ClipFrame& frame) : frame_(frame) {}
  bool Inside(Pt p) const override { return frame_.Inside(p); }
  bool Span(Pt p, Pt q, double& enter, double& leave) const override {
    return frame_.Span(p, q, 0, enter, leave);
  }

 private:
  ClipFrame frame_;
};

}  // namespace core::polyline_walk
