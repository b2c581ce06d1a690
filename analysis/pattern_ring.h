#pragma once
// The samples of a trace as the metrics walk them. A trace whose angles span at least 359.5
// degrees covers the circle: its walks go on past the last sample to the first one, and a last
// sample in the same direction as the first (-180 and 180) is left out, so that direction counts
// once. Any other trace ends at its first and last samples.
#include <optional>
#include <span>
#include <vector>

#include "analysis/pattern_points.h"

namespace analysis {

inline constexpr double kFullCircleSpan = 359.5;

class PatternRing {
 public:
  // `points` are finite, in file order.
  explicit PatternRing(std::span<const PatternPoint> points);

  int Size() const { return static_cast<int>(points_.size()); }
  bool Wraps() const { return wraps_; }
  const PatternPoint& At(int i) const { return points_[static_cast<size_t>(i)]; }
  double Level(int i) const { return At(i).level; }

  // The neighbour of sample i one step in direction dir (+1 or -1), or nothing where the data end.
  std::optional<int> Next(int i, int dir) const;
  // The angle travelled from sample i to its neighbour j: their difference, or across the seam of
  // a trace that wraps, that difference turned into (-180, 180].
  double Step(int i, int j) const;

  // `angle` turned by whole turns into the trace's own range [lowest angle, lowest + 360) when the
  // trace covers the circle; unchanged otherwise.
  double Normalised(double angle) const;

 private:
  std::vector<PatternPoint> points_;
  bool wraps_ = false;
  double lowest_ = 0;
};

}  // namespace analysis
