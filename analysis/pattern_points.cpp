#include "analysis/pattern_points.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

bool Finite(const PatternPoint& p) {
  return std::isfinite(p.angle) && std::isfinite(p.level);
}

}  // namespace

std::vector<PatternPoint> TracePoints(const chart::TraceStore& store, int k) {
  std::vector<PatternPoint> points;
  if (k < 1 || k > store.TraceCount || static_cast<size_t>(k) > store.Traces.size()) return points;
  const chart::TraceRecord& trace = store.Trace(k);
  const size_t available = std::min(store.PointAngle.size(), store.PointAmplitude.size());
  const int first = std::max<int>(trace.FirstPoint, 0);
  for (int i = first; i < first + trace.Ndat && static_cast<size_t>(i) < available; ++i) {
    const PatternPoint p{store.PointAngle[static_cast<size_t>(i)],
                         store.PointAmplitude[static_cast<size_t>(i)]};
    if (Finite(p)) points.push_back(p);
  }
  return points;
}

std::vector<PatternPoint> FinitePoints(std::span<const PatternPoint> points) {
  std::vector<PatternPoint> finite;
  finite.reserve(points.size());
  for (const PatternPoint& p : points) {
    if (Finite(p)) finite.push_back(p);
  }
  return finite;
}

bool LevelAt(std::span<const PatternPoint> points, double angle, double& level) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const PatternPoint& p = points[i];
    const PatternPoint& q = points[i + 1];
    const double lo = std::min(p.angle, q.angle);
    const double hi = std::max(p.angle, q.angle);
    if (angle < lo || angle > hi) continue;
    if (p.angle == q.angle) {
      level = p.level;
    } else {
      level = p.level + (q.level - p.level) * (angle - p.angle) / (q.angle - p.angle);
    }
    return true;
  }
  return false;
}

}  // namespace analysis
