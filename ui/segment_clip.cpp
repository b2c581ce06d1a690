#include "ui/segment_clip.h"

#include <cmath>
#include <utility>

namespace ui {

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
  const double lo[2] = {left, top};
  const double hi[2] = {right, bottom};
  double a[2] = {x1, y1};
  double b[2] = {x2, y2};
  const double d[2] = {x2 - x1, y2 - y1};
  if (!std::isfinite(a[0]) || !std::isfinite(a[1]) || !std::isfinite(d[0]) || !std::isfinite(d[1]))
    return false;
  const auto inside = [&](const double* p) {
    return p[0] >= lo[0] && p[0] <= hi[0] && p[1] >= lo[1] && p[1] <= hi[1];
  };
  if (inside(a) && inside(b)) return true;
  double enter = 0;
  double leave = 1;
  int enterAxis = -1;
  int leaveAxis = -1;
  double enterEdge = 0;
  double leaveEdge = 0;
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
      continue;
    }
    double edge1 = lo[axis];
    double edge2 = hi[axis];
    if (d[axis] < 0) std::swap(edge1, edge2);
    const double t1 = (edge1 - a[axis]) / d[axis];
    const double t2 = (edge2 - a[axis]) / d[axis];
    if (t1 > enter) {
      enter = t1;
      enterAxis = axis;
      enterEdge = edge1;
    }
    if (t2 < leave) {
      leave = t2;
      leaveAxis = axis;
      leaveEdge = edge2;
    }
    if (enter > leave) return false;
  }
  const double from[2] = {a[0], a[1]};
  const auto onEdge = [&](int axis, double edge, double* out) {
    const int other = 1 - axis;
    out[axis] = edge;
    out[other] = from[other] + (edge - from[axis]) * (d[other] / d[axis]);
  };
  if (enterAxis >= 0) onEdge(enterAxis, enterEdge, a);
  if (leaveAxis >= 0) onEdge(leaveAxis, leaveEdge, b);
  x1 = a[0];
  y1 = a[1];
  x2 = b[0];
  y2 = b[1];
  return true;
}

}  // namespace ui
