#include "core/pattern_reach.h"

#include <algorithm>
#include <cmath>

namespace core {

bool CutToReach(double& ax, double& ay, double& bx, double& by, const ReachBox& box) {
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
  const bool aInside = box.Contains(ax, ay);
  const bool bInside = box.Contains(bx, by);
  if (aInside && bInside) return true;
  if (!(box.x0 <= box.x1 && box.y0 <= box.y1)) return false;

  // Halves throughout: the difference of two ends near the largest doubles stays finite, and the
  // ratios are those of the whole numbers.
  const double a[2] = {ax / 2, ay / 2};
  const double b[2] = {bx / 2, by / 2};
  const double lo[2] = {box.x0 / 2, box.y0 / 2};
  const double hi[2] = {box.x1 / 2, box.y1 / 2};
  const double d[2] = {b[0] - a[0], b[1] - a[1]};
  double enter = 0;
  double leave = 1;
  int enterAxis = -1;
  int leaveAxis = -1;
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
      continue;
    }
    const double t1 = ((d[axis] > 0 ? lo[axis] : hi[axis]) - a[axis]) / d[axis];
    const double t2 = ((d[axis] > 0 ? hi[axis] : lo[axis]) - a[axis]) / d[axis];
    if (t1 > enter) {
      enter = t1;
      enterAxis = axis;
    }
    if (t2 < leave) {
      leave = t2;
      leaveAxis = axis;
    }
    if (enter > leave) return false;
  }

  // The end the cut points are reckoned from: the one inside, else the one nearer the box.
  const auto farness = [&](const double* p) {
    return std::max({lo[0] - p[0], p[0] - hi[0], lo[1] - p[1], p[1] - hi[1]});
  };
  const double* near = aInside ? a : bInside ? b : (farness(a) <= farness(b) ? a : b);
  const auto onEdge = [&](int axis, bool low, double* out) {
    const int other = 1 - axis;
    const double edge = low ? lo[axis] : hi[axis];
    out[axis] = edge;
    out[other] = near[other] + (edge - near[axis]) * (d[other] / d[axis]);
  };
  double cutA[2] = {a[0], a[1]};
  double cutB[2] = {b[0], b[1]};
  if (!aInside && enterAxis >= 0) onEdge(enterAxis, d[enterAxis] > 0, cutA);
  if (!bInside && leaveAxis >= 0) onEdge(leaveAxis, d[leaveAxis] < 0, cutB);
  // Rounding may leave a cut end a hair outside; the walk must stay in the box whatever happens.
  const auto put = [&](const double* p, double& x, double& y) {
    x = std::clamp(2 * p[0], box.x0, box.x1);
    y = std::clamp(2 * p[1], box.y0, box.y1);
  };
  if (!aInside) put(cutA, ax, ay);
  if (!bInside) put(cutB, bx, by);
  return true;
}

}  // namespace core
