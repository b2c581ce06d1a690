#include "polar/polar_render_trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

#include "core/measure_key.h"
#include "core/pattern_reach.h"
#include "core/pattern_runs.h"
#include "core/polyline_walk.h"

namespace polar {

namespace {

// A trace crossing the disc thousands of times at a tiny pattern is still drawn in bounded time; past
// this many pattern pieces in one call the rest of the series is left out.
constexpr long kMaxPatternPieces = 2'000'000;
// No distance within reach comes near this: the diagonal of the reach box is under 8 m.
constexpr double kLongestWalk = 1e5;

// Lengths of the pattern's elements in order, starting with a pen-down element; elements alternate
// pen down (even index) and pen up (odd index).
struct Pattern {
  std::array<double, 6> lengths{};
  int size = 0;
  double period = 0;
};

Pattern MakePattern(int16_t type, bool screen, double u) {
  Pattern p;
  auto set = [&p](std::initializer_list<double> lengths) {
    p.size = 0;
    for (double l : lengths) p.lengths[static_cast<size_t>(p.size++)] = l;
  };
  switch (type) {
    case 2:
      if (screen) {
        set({1.35 * u});  // one element; a dot at every element end
      } else {
        set({0.2, 1.35 * u});
      }
      break;
    case 3:
      set({3.0, 1.35 * u});
      break;
    case 4:
      set({1.5, 1.35 * u});
      break;
    case 5:
      set({3.0, 1.2 * u, 0.5, 1.2 * u});
      break;
    default:
      set({3.0, 1.2 * u, 0.5, 1.2 * u, 0.5, 1.2 * u});
      break;
  }
  for (int i = 0; i < p.size; ++i) p.period += p.lengths[static_cast<size_t>(i)];
  return p;
}

struct Vec {
  double x = 0;
  double y = 0;
};

// Walks a mapped polyline laying a dash pattern (or dots) along its length. The pattern runs on across
// vertices. Stretches of a segment that lie wholly outside the circle around the disc are passed over
// arithmetically, so far-away points cost no time.
class PatternWalker {
 public:
  PatternWalker(core::Device& device, ui::Surface* target, const PolarFrame& frame, const Pattern& pattern,
                bool dots)
      : device_(device),
        target_(target),
        frame_(frame),
        pattern_(pattern),
        dots_(dots),
        reach_(device.PatternReach()) {}

  void Start(Vec p) {
    if (dots_ && Inside(p)) {
      device_.DrawDot(target_, static_cast<float>(p.x), static_cast<float>(p.y));
    }
  }

  // Walks the segment p -> q. Returns false once the piece budget is spent.
  bool Segment(Vec p, Vec q) {
    // Only the part within reach is walked; the pattern moves on over the rest undrawn.
    Vec a = p;
    Vec b = q;
    if (!core::CutToReach(a.x, a.y, b.x, b.y, reach_)) {
      Skip(std::hypot(q.x - p.x, q.y - p.y));
      return true;
    }
    if (a.x != p.x || a.y != p.y) Skip(std::hypot(a.x - p.x, a.y - p.y));
    if (!SegmentWithinReach(a, b)) return false;
    if (b.x != q.x || b.y != q.y) Skip(std::hypot(q.x - b.x, q.y - b.y));
    return true;
  }

 private:
  bool SegmentWithinReach(Vec p, Vec q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double length = std::hypot(dx, dy);
    auto at = [&](double s) { return length > 0 ? Vec{p.x + dx * s / length, p.y + dy * s / length} : p; };

    // Where the segment is within reach of the disc: [s0, s1] along it.
    double s0 = 0;
    double s1 = length;
    if (length > 0) {
      const double reach = static_cast<double>(frame_.radius) + 0.0011;
      const double wx = p.x - frame_.cx;
      const double wy = p.y - frame_.cy;
      const double along = (wx * dx + wy * dy) / length;
      const double disc = along * along - (wx * wx + wy * wy - reach * reach);
      if (!(disc >= 0)) {
        Skip(length);
        return true;
      }
      s0 = std::max(0.0, -along - std::sqrt(disc));
      s1 = std::min(length, -along + std::sqrt(disc));
      if (s0 > s1) {
        Skip(length);
        return true;
      }
    }

    double s = SkipWholeElements(0, s0);
    for (;;) {
      if (++pieces_ > kMaxPatternPieces) {
        return false;
      }
      const double rest = Element() - used_;
      if (length - s < rest) {
        if (PenDown()) Piece(at(s), q);
        used_ += length - s;
        return true;
      }
      const double e = s + rest;
      const Vec end = at(e);
      if (PenDown()) Piece(at(s), end);
      if (dots_ && Inside(end)) {
        device_.DrawDot(target_, static_cast<float>(end.x), static_cast<float>(end.y));
      }
      s = e;
      Next();
      if (s > s1) {
        Skip(length - s);
        return true;
      }
    }
  }

  double Element() const { return pattern_.lengths[static_cast<size_t>(index_)]; }
  bool PenDown() const { return !dots_ && index_ % 2 == 0; }
  void Next() {
    used_ = 0;
    index_ = (index_ + 1) % pattern_.size;
  }

  bool Inside(Vec v) const {
    return !OutsideHalfDiscTolerant(frame_.cx, frame_.cy, frame_.radius, static_cast<float>(v.x),
                                    static_cast<float>(v.y));
  }

  // Passes over whole elements ending at or before `limit`, starting at s; returns the new position.
  double SkipWholeElements(double s, double limit) {
    if (s + (Element() - used_) > limit) {
      return s;
    }
    s += Element() - used_;
    Next();
    while (index_ != 0 && s + Element() <= limit) {
      s += Element();
      Next();
    }
    if (index_ == 0 && limit - s >= pattern_.period) {
      s += std::floor((limit - s) / pattern_.period) * pattern_.period;
    }
    while (s + Element() <= limit) {
      s += Element();
      Next();
    }
    return s;
  }

  // Moves the pattern on by `distance` without drawing. Past the reach only where the pattern
  // stands matters, and whole cycles are taken off first: element by element, a distance whose
  // rounding is larger than an element would never be passed.
  void Skip(double distance) {
    if (!(distance <= kLongestWalk)) {
      distance = std::fmod(distance, pattern_.period);
      if (!(distance >= 0)) distance = 0;
    }
    const double s = SkipWholeElements(0, distance);
    used_ += distance - s;
  }

  void Piece(Vec a, Vec b) {
    const auto ax = static_cast<float>(a.x), ay = static_cast<float>(a.y);
    const auto bx = static_cast<float>(b.x), by = static_cast<float>(b.y);
    const bool aOut = OutsideHalfDiscTolerant(frame_.cx, frame_.cy, frame_.radius, ax, ay);
    const bool bOut = OutsideHalfDiscTolerant(frame_.cx, frame_.cy, frame_.radius, bx, by);
    if (aOut && bOut) {
      return;
    }
    if (!aOut && !bOut) {
      device_.DrawLine(target_, ax, ay, bx, by);
      return;
    }
    const VisiblePiece v = ClipToHalfDisc(frame_.cx, frame_.cy, frame_.radius, bx, by, ax, ay, bOut);
    device_.DrawLine(target_, v.from.x, v.from.y, v.to.x, v.to.y);
  }

  core::Device& device_;
  ui::Surface* target_;
  const PolarFrame& frame_;
  const Pattern& pattern_;
  bool dots_;
  core::ReachBox reach_;
  int index_ = 0;    // the element in use
  double used_ = 0;  // length of it already laid
  long pieces_ = 0;
};

// The half-disc as the region of the runs that files and printers stroke whole: within the rim
// with the patterned lines' tolerance, and not below the baseline.
class HalfDiscRegion : public core::polyline_walk::RunRegion {
 public:
  explicit HalfDiscRegion(const PolarFrame& frame) : frame_(frame) {}

  bool Inside(core::polyline_walk::Pt p) const override {
    return !OutsideHalfDiscTolerant(frame_.cx, frame_.cy, frame_.radius, static_cast<float>(p.x),
                                    static_cast<float>(p.y));
  }

  bool Span(core::polyline_walk::Pt p, core::polyline_walk::Pt q, double& enter,
            double& leave) const override {
    constexpr double kTolerance = 0.0001;  // the patterned lines' beyond the rim and below the baseline
    enter = 0;
    leave = 1;
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double a = dx * dx + dy * dy;
    if (!(a > 0)) return Inside(p);
    const double wx = p.x - frame_.cx;
    const double wy = p.y - frame_.cy;
    const double r = static_cast<double>(frame_.radius) + kTolerance;
    const double half = wx * dx + wy * dy;
    const double disc = half * half - a * (wx * wx + wy * wy - r * r);
    if (!(disc >= 0)) return false;
    const double root = std::sqrt(disc);
    enter = std::max(enter, (-half - root) / a);
    leave = std::min(leave, (-half + root) / a);
    const double baseline = static_cast<double>(frame_.cy) - kTolerance;
    if (dy == 0) {
      if (p.y < baseline) return false;
    } else if (dy > 0) {
      enter = std::max(enter, (baseline - p.y) / dy);
    } else {
      leave = std::min(leave, (baseline - p.y) / dy);
    }
    return enter <= leave;
  }

 private:
  const PolarFrame& frame_;
};

// The series as whole runs within the half-disc, for a target that strokes the pattern itself.
void DrawRuns(core::Device& device, ui::Surface* target, const chart::PointBuffer& buffer,
              const PolarFrame& frame, int count, const Pattern& pattern) {
  std::array<core::PatternElement, 6> elements{};
  for (int i = 0; i < pattern.size; ++i) {
    elements[static_cast<size_t>(i)] = {pattern.lengths[static_cast<size_t>(i)], i % 2 == 0};
  }
  const HalfDiscRegion region(frame);
  core::PatternRuns runs(
      device, target, region, device.PatternReach(),
      std::span<const core::PatternElement>(elements.data(), static_cast<size_t>(pattern.size)), nullptr);
  auto mapped = [&](int i) {
    const PolarPoint p = MapPolarPoint(frame, buffer.BufferAngle[static_cast<size_t>(i)],
                                       buffer.BufferAmplitude[static_cast<size_t>(i)]);
    return core::polyline_walk::Pt{p.x, p.y};
  };
  runs.Start(mapped(1));
  for (int i = 2; i <= count; ++i) runs.WalkTo(mapped(i));
  runs.Finish();
}

void DrawSolid(core::Device& device, ui::Surface* target, const chart::PointBuffer& buffer,
               const PolarFrame& frame, int count) {
  PolarPoint prev = MapPolarPoint(frame, buffer.BufferAngle[1], buffer.BufferAmplitude[1]);
  bool prevOut = OutsideHalfDisc(frame.cx, frame.cy, frame.radius, prev.x, prev.y);
  for (int i = 2; i <= count; ++i) {
    const PolarPoint cur = MapPolarPoint(frame, buffer.BufferAngle[static_cast<size_t>(i)],
                                         buffer.BufferAmplitude[static_cast<size_t>(i)]);
    const bool curOut = OutsideHalfDisc(frame.cx, frame.cy, frame.radius, cur.x, cur.y);
    if (!prevOut && !curOut) {
      device.DrawLine(target, prev.x, prev.y, cur.x, cur.y);
    } else if (prevOut != curOut && std::isfinite(prev.x + prev.y) && std::isfinite(cur.x + cur.y)) {
      const VisiblePiece v =
          ClipToHalfDisc(frame.cx, frame.cy, frame.radius, cur.x, cur.y, prev.x, prev.y, curOut);
      if (std::isfinite(v.from.x) && std::isfinite(v.from.y) && std::isfinite(v.to.x) &&
          std::isfinite(v.to.y)) {
        device.DrawLine(target, v.from.x, v.from.y, v.to.x, v.to.y);
      }
    }
    prev = cur;
    prevOut = curOut;
  }
}

void DrawPatterned(core::Device& device, ui::Surface* target, const chart::PointBuffer& buffer,
                   const PolarFrame& frame, int count, int16_t type, float unit) {
  const bool dots = type == 2 && device.Mode() == core::OutputMode::kSurface;
  const Pattern pattern = MakePattern(type, dots, unit);
  if (!dots && device.DrawsDashRuns(target)) {
    DrawRuns(device, target, buffer, frame, count, pattern);
    return;
  }
  PatternWalker walker(device, target, frame, pattern, dots);
  auto mapped = [&](int i) {
    const PolarPoint p = MapPolarPoint(frame, buffer.BufferAngle[static_cast<size_t>(i)],
                                       buffer.BufferAmplitude[static_cast<size_t>(i)]);
    return Vec{p.x, p.y};
  };
  auto finite = [](Vec v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  Vec prev = mapped(1);
  walker.Start(prev);
  for (int i = 2; i <= count; ++i) {
    const Vec cur = mapped(i);
    // A point that maps to no finite position leaves out its two segments.
    if (finite(prev) && finite(cur) && !walker.Segment(prev, cur)) {
      return;
    }
    prev = cur;
  }
}

}  // namespace

float UsablePatternUnit(float unit) {
  if (!(unit > 0) || !std::isfinite(unit)) {
    return 1.0f;
  }
  return std::max(unit, 0.1f);
}

void DrawPolarTrace(core::Device& device, ui::Surface* target, const chart::PointBuffer& buffer,
                    const PolarFrame& frame, int count, const LineStyle& style, float patternUnit) {
  if (style.color == ui::kWhite || style.type < 1 || style.type > 6) {
    return;
  }
  device.SetPen(target, style.width, style.color);
  count = std::min(count, chart::kPointBufferCapacity);
  if (count < 1) {
    return;
  }
  const auto draw = [&] {
    if (style.type == 1) {
      DrawSolid(device, target, buffer, frame, count);
    } else {
      DrawPatterned(device, target, buffer, frame, count, style.type, UsablePatternUnit(patternUnit));
    }
  };
  if (!device.Measuring()) {
    draw();
    return;
  }
  // What measuring the trace finds depends on nothing else: its points, the disc, the pattern.
  core::MeasureKey key;
  for (const float v : {frame.cx, frame.cy, frame.radius, frame.outer, frame.centre, frame.top}) key.Add(v);
  key.Add(static_cast<uint64_t>(static_cast<uint16_t>(frame.direction)));
  key.Add(static_cast<uint64_t>(static_cast<uint16_t>(style.type)));
  key.Add(patternUnit);
  key.AddPoints(buffer, count);
  device.MeasureOnce(key, draw);
}

}  // namespace polar
