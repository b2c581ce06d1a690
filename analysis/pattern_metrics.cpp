#include "analysis/pattern_metrics.h"

#include <algorithm>
#include <cmath>

#include "analysis/pattern_ring.h"

namespace analysis {

namespace {

struct Run {
  int first = 0;  // index of its first sample
  int last = 0;   // index of its last sample (before first when it crosses the seam)
  int length = 0;
};

// The first longest run of samples holding the peak. On a trace that wraps, a run across the seam
// is one run, and it comes first, as it holds the first sample.
Run PeakRun(const PatternRing& ring, double peak) {
  const int n = ring.Size();
  if (n == 0) return {};
  std::vector<bool> holds(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) holds[static_cast<size_t>(i)] = ring.Level(i) == peak;
  int start = 0;
  if (ring.Wraps() && holds.front() && holds.back()) {
    // Start the scan just after the run that crosses the seam, unless every sample is in it.
    start = n - 1;
    while (start > 0 && holds[static_cast<size_t>(start)]) --start;
    start = start == 0 ? 0 : start + 1;
  }
  Run best;
  int bestOrder = n;  // file position of the run's earliest sample, to keep the first of equals
  int i = 0;
  while (i < n) {
    const int index = (start + i) % n;
    if (!holds[static_cast<size_t>(index)]) {
      ++i;
      continue;
    }
    Run run{index, index, 0};
    int order = index;
    while (i < n && holds[static_cast<size_t>((start + i) % n)]) {
      run.last = (start + i) % n;
      order = std::min(order, run.last);
      ++run.length;
      ++i;
    }
    if (run.length > best.length || (run.length == best.length && order < bestOrder)) {
      best = run;
      bestOrder = order;
    }
  }
  return best;
}

// Where a walk from the peak first fell below a level.
struct Crossing {
  double offset = 0;  // degrees from the peak direction, signed along the walk
  int below = 0;      // the first sample below the level
  double belowOffset = 0;
};

// Walks from sample `from` (at `offset` from the peak direction) in direction dir until the level
// falls below `level`; at most `limit` steps.
std::optional<Crossing> WalkToCrossing(const PatternRing& ring, int from, double offset, int dir,
                                       double level, int limit) {
  int i = from;
  for (int steps = 0; steps < limit; ++steps) {
    const std::optional<int> j = ring.Next(i, dir);
    if (!j) return std::nullopt;
    const double next = offset + ring.Step(i, *j);
    if (ring.Level(*j) < level) {
      const double t = (ring.Level(i) - level) / (ring.Level(i) - ring.Level(*j));
      return Crossing{offset + t * (next - offset), *j, next};
    }
    i = *j;
    offset = next;
  }
  return std::nullopt;
}

struct Null {
  int index = 0;
  double offset = 0;
};

// From the first sample below the -3 dB level, the lowest point reached before the pattern rises
// kNullRise above it.
std::optional<Null> WalkToNull(const PatternRing& ring, const Crossing& start, int dir) {
  Null lowest{start.below, start.belowOffset};
  double lowestLevel = ring.Level(start.below);
  int i = start.below;
  double offset = start.belowOffset;
  for (int steps = 0; steps < ring.Size(); ++steps) {
    const std::optional<int> j = ring.Next(i, dir);
    if (!j) return std::nullopt;
    if (ring.Level(*j) > lowestLevel + kNullRise) return lowest;
    offset += ring.Step(i, *j);
    i = *j;
    if (ring.Level(i) < lowestLevel) {
      lowestLevel = ring.Level(i);
      lowest = Null{i, offset};
    }
  }
  return std::nullopt;
}

// The level at `angle` or at any direction a whole number of turns from it, between the first pair
// of neighbours (in file order, across the seam of a wrapping trace) that enclose it.
std::optional<double> LevelInDirection(const PatternRing& ring, double angle) {
  for (int i = 0; i < ring.Size(); ++i) {
    const std::optional<int> j = ring.Next(i, +1);
    if (!j) break;
    const double a0 = ring.At(i).angle;
    const double a1 = a0 + ring.Step(i, *j);
    const double lo = std::min(a0, a1);
    const double hi = std::max(a0, a1);
    const double turned = angle + 360.0 * std::ceil((lo - angle) / 360.0);
    if (turned > hi) continue;
    if (a1 == a0) return ring.Level(i);
    return ring.Level(i) + (ring.Level(*j) - ring.Level(i)) * (turned - a0) / (a1 - a0);
  }
  return std::nullopt;
}

}  // namespace

PatternMetrics MeasurePattern(std::span<const PatternPoint> points, const MetricOptions& options) {
  PatternMetrics m;
  const std::vector<PatternPoint> finite = FinitePoints(points);
  if (finite.empty()) return m;
  const PatternRing ring(finite);
  m.coversCircle = ring.Wraps();
  const int n = ring.Size();

  m.hasPeak = true;
  m.peak = ring.Level(0);
  for (int i = 1; i < n; ++i) m.peak = std::max(m.peak, ring.Level(i));
  const Run run = PeakRun(ring, m.peak);
  // Offsets are angles travelled from the peak direction, the centre of the run.
  double runSpan = 0;
  for (int i = run.first; i != run.last;) {
    const int j = *ring.Next(i, +1);
    runSpan += ring.Step(i, j);
    i = j;
  }
  m.peakAngle = ring.Normalised(ring.At(run.first).angle + runSpan / 2);

  if (n < 3 || run.length == n) return m;

  const double leftStart = -runSpan / 2;
  const double rightStart = runSpan / 2;
  const int limit = n - run.length;
  for (const double below : options.beamwidthLevels) {
    Beamwidth bw;
    bw.below = below;
    const double level = m.peak - below;
    const auto left = WalkToCrossing(ring, run.first, leftStart, -1, level, limit);
    const auto right = WalkToCrossing(ring, run.last, rightStart, +1, level, limit);
    if (left && right) {
      bw.width = std::fabs(right->offset - left->offset);
      bw.leftAngle = ring.Normalised(m.peakAngle + left->offset);
      bw.rightAngle = ring.Normalised(m.peakAngle + right->offset);
    }
    m.beamwidths.push_back(bw);
  }

  if (const std::optional<double> back = LevelInDirection(ring, m.peakAngle + 180.0)) {
    m.frontToBack = m.peak - *back;
  }

  const double halfPower = m.peak - 3.0;
  const auto left = WalkToCrossing(ring, run.first, leftStart, -1, halfPower, limit);
  const auto right = WalkToCrossing(ring, run.last, rightStart, +1, halfPower, limit);
  if (!left || !right) return m;
  const auto leftNull = WalkToNull(ring, *left, -1);
  const auto rightNull = WalkToNull(ring, *right, +1);
  if (!leftNull || !rightNull) return m;
  m.firstNullWidth = std::fabs(rightNull->offset - leftNull->offset);
  m.leftNullAngle = ring.Normalised(m.peakAngle + leftNull->offset);
  m.rightNullAngle = ring.Normalised(m.peakAngle + rightNull->offset);

  // The main lobe: the samples from null to null through the peak.
  std::vector<bool> mainLobe(static_cast<size_t>(n), false);
  auto mark = [&](int from, int to, int dir) {
    for (int i = from;; i = *ring.Next(i, dir)) {
      mainLobe[static_cast<size_t>(i)] = true;
      if (i == to) break;
    }
  };
  mark(run.first, run.last, +1);
  mark(run.first, leftNull->index, -1);
  mark(run.last, rightNull->index, +1);
  std::optional<int> highest;
  for (int i = 0; i < n; ++i) {
    if (mainLobe[static_cast<size_t>(i)]) continue;
    if (!highest || ring.Level(i) > ring.Level(*highest)) highest = i;
  }
  if (highest) m.sideLobe = SideLobe{ring.Level(*highest) - m.peak, ring.At(*highest).angle};
  return m;
}

}  // namespace analysis
