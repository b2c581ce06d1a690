#include "analysis/pattern_ring.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

// Directions closer than this count as one (angles are stored as single-precision numbers).
constexpr double kSameDirection = 1e-4;

}  // namespace

PatternRing::PatternRing(std::span<const PatternPoint> points) : points_(points.begin(), points.end()) {
  if (points_.empty()) return;
  const auto [lo, hi] =
      std::minmax_element(points_.begin(), points_.end(),
                          [](const PatternPoint& a, const PatternPoint& b) { return a.angle < b.angle; });
  lowest_ = lo->angle;
  wraps_ = hi->angle - lo->angle >= kFullCircleSpan;
  if (wraps_ && points_.size() > 1) {
    const double apart = std::remainder(points_.back().angle - points_.front().angle, 360.0);
    if (std::fabs(apart) < kSameDirection) points_.pop_back();
  }
}

std::optional<int> PatternRing::Next(int i, int dir) const {
  const int j = i + dir;
  if (j >= 0 && j < Size()) return j;
  if (!wraps_ || Size() < 2) return std::nullopt;
  return j < 0 ? Size() - 1 : 0;
}

double PatternRing::Step(int i, int j) const {
  const double d = At(j).angle - At(i).angle;
  const bool seam = (i == Size() - 1 && j == 0) || (i == 0 && j == Size() - 1);
  if (!wraps_ || !seam) return d;
  double turned = std::remainder(d, 360.0);
  if (turned <= -180.0) turned += 360.0;
  return turned;
}

double PatternRing::Normalised(double angle) const {
  if (!wraps_) return angle;
  const double turns = std::floor((angle - lowest_) / 360.0);
  return angle - 360.0 * turns;
}

}  // namespace analysis
