// Polylines of the point buffer with the six line types: solid, dotted, dashed, dash-dot and
// dash-dot-dot. A pattern runs along the path length of the whole polyline, carries across its
// vertices and starts afresh with every call.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "chart/trace_store.h"
#include "core/device.h"
#include "core/device_support.h"
#include "core/measure_key.h"
#include "core/pattern_runs.h"
#include "core/polyline_walk.h"
#include "core/segment_clip.h"

namespace core {

using device_support::Ratio;
using polyline_walk::ClipFrame;
using polyline_walk::Distance;
using polyline_walk::Finite;
using polyline_walk::Pt;
using polyline_walk::Same;
using polyline_walk::Toward;

namespace {

using Element = PatternElement;

// Bounds the work of one call whatever the input: no chart comes near this many pattern elements.
constexpr long kMaxElementsPerCall = 1L << 26;
// Element ends closer than this to the frame may still be drawn (the dots' tolerance is 0.0001).
constexpr double kSkipMargin = 0.01;

// Walks a polyline with a repeating pattern. Along pen-down elements the pieces are drawn as
// lines, clipped to the frame; with `dots` set, every element end inside the (slightly widened)
// frame gets a dot instead and nothing else is drawn.
class PatternWalker {
 public:
  PatternWalker(Device& device, ui::Surface* target, const ClipFrame& frame, const ReachBox& reach,
                const Element* elements, int count, bool dots, long& endsLeft)
      : device_(device),
        target_(target),
        frame_(frame),
        reach_(reach),
        elements_(elements),
        count_(count),
        dots_(dots),
        endsLeft_(endsLeft) {
    for (int i = 0; i < count_; ++i) period_ += elements_[i].length;
  }

  void Start(Pt p) {
    p_ = p;
    if (dots_ && Finite(p) && frame_.Inside(p, kDotTolerance)) Dot(p);
  }

  void WalkTo(Pt t) {
    if (abandoned_) return;
    if (!Finite(p_) || !Finite(t)) {
      // A point that is not a number breaks the path; the pattern goes on at the next good one.
      p_ = t;
      return;
    }
    // Only the part within reach is walked; the pattern moves on over the rest undrawn.
    Pt from = p_;
    Pt to = t;
    if (!CutToReach(from.x, from.y, to.x, to.y, reach_)) {
      Advance(std::hypot(t.x - p_.x, t.y - p_.y));
      p_ = t;
      return;
    }
    if (!Same(from, p_)) {
      Advance(std::hypot(from.x - p_.x, from.y - p_.y));
      p_ = from;
    }
    WalkWithinReach(to);
    if (!Same(to, t) && !abandoned_) {
      Advance(std::hypot(t.x - to.x, t.y - to.y));
      p_ = t;
    }
  }

 private:
  static constexpr double kDotTolerance = 0.0001;

  void WalkWithinReach(Pt t) {
    for (;;) {
      // Every step counts, the passes over whole cycles too.
      if (++elements_walked_ > kMaxElementsPerCall) {
        abandoned_ = true;
        return;
      }
      if (endsLeft_ <= 0) {
        // The pass has walked all the pattern it may: the rest of the line is drawn solid.
        Piece(p_, t);
        p_ = t;
        return;
      }
      const double length = Distance(p_, t);
      const Element& element = elements_[index_];
      if (length + a_ < element.length) {
        if (element.penDown && !dots_) Piece(p_, t);
        a_ += length;
        p_ = t;
        return;
      }
      if (SkipCycles(t, length)) continue;
      const Pt end = length > 0 ? Toward(p_, t, (element.length - a_) / length) : p_;
      if (length > 0 && Same(end, p_)) {
        // A whole cycle without moving: the pattern is finer than the coordinates can resolve
        // here, and nothing of the rest of the segment can be drawn.
        if (++stalled_ >= count_) {
          stalled_ = 0;
          Advance(length);
          p_ = t;
          return;
        }
      } else {
        stalled_ = 0;
      }
      if (dots_) {
        if (frame_.Inside(end, kDotTolerance)) Dot(end);
      } else if (element.penDown) {
        Piece(p_, end);
      }
      p_ = end;
      a_ = 0;
      index_ = (index_ + 1) % count_;
      --endsLeft_;
    }
  }

  // Far from the frame whole pattern cycles are passed over at once: nothing of them could be
  // drawn, and after a whole cycle the pattern stands where it stood.
  bool SkipCycles(Pt t, double length) {
    if (!(length > 3 * period_) || frame_.Inside(p_, kSkipMargin)) return false;
    const double before = frame_.EntryFraction(p_, t, kSkipMargin) * length;
    const double cycles = std::floor(before / period_) - 2;
    if (!(cycles >= 1)) return false;
    const Pt next = Toward(p_, t, cycles * period_ / length);
    if (Same(next, p_)) return false;
    p_ = next;
    return true;
  }

  // Moves the pattern on by a distance without drawing.
  void Advance(double distance) {
    double position = a_;
    for (int i = 0; i < index_; ++i) position += elements_[i].length;
    position = std::fmod(position + distance, period_);
    if (!(position >= 0)) position = 0;
    index_ = 0;
    while (index_ < count_ - 1 && position >= elements_[index_].length) {
      position -= elements_[index_].length;
      ++index_;
    }
    a_ = position;
  }

  void Piece(Pt from, Pt to) {
    const bool fromInside = frame_.Inside(from);
    const bool toInside = frame_.Inside(to);
    if (fromInside && toInside) {
      Line(from, to);
    } else if (fromInside || toInside) {
      const Segment s = ClipSegmentToFrame(static_cast<float>(frame_.x0), static_cast<float>(frame_.y0),
                                           static_cast<float>(frame_.x1), static_cast<float>(frame_.y1),
                                           static_cast<float>(to.x), static_cast<float>(to.y),
                                           static_cast<float>(from.x), static_cast<float>(from.y));
      device_.DrawLine(target_, s.b.x, s.b.y, s.a.x, s.a.y);
    }
  }

  void Line(Pt from, Pt to) {
    device_.DrawLine(target_, static_cast<float>(from.x), static_cast<float>(from.y),
                     static_cast<float>(to.x), static_cast<float>(to.y));
  }

  void Dot(Pt p) { device_.DrawDot(target_, static_cast<float>(p.x), static_cast<float>(p.y)); }

  Device& device_;
  ui::Surface* target_;
  ClipFrame frame_;
  ReachBox reach_;
  const Element* elements_;
  int count_;
  bool dots_;
  long& endsLeft_;
  double period_ = 0;
  Pt p_;
  int index_ = 0;
  double a_ = 0;
  long elements_walked_ = 0;
  int stalled_ = 0;
  bool abandoned_ = false;
};

}  // namespace

void Device::DrawPolyline(ui::Surface* target, float fx0, float fx1, float fy0, float fy1, float ax0,
                          float ax1, float ay0, float ay1, int n, ui::Color color, int16_t lineType,
                          float width, float unit) {
  if (color == ui::kWhite) return;
  if (lineType < 1 || lineType > 6) return;
  n = std::clamp(n, 0, chart::kPointBufferCapacity);
  // A pattern unit that is not a positive number (a damaged document) falls back to 1.
  const double u = std::isfinite(unit) && unit > 0 ? static_cast<double>(unit) : 1.0;

  SetPen(target, width, color);
  if (measuring_) {
    MeasurePolyline(target, fx0, fx1, fy0, fy1, ax0, ax1, ay0, ay1, n, lineType, u);
    return;
  }
  WalkPolyline(target, fx0, fx1, fy0, fy1, ax0, ax1, ay0, ay1, n, lineType, u);
}

// Measuring a polyline grows the extent box by its pieces' ends and uses up pattern ends, both
// fixed by its input alone.
void Device::MeasurePolyline(ui::Surface* target, float fx0, float fx1, float fy0, float fy1, float ax0,
                             float ax1, float ay0, float ay1, int n, int16_t lineType, double u) {
  MeasureKey key;
  for (const float v : {fx0, fx1, fy0, fy1, ax0, ax1, ay0, ay1}) key.Add(v);
  key.Add(static_cast<uint64_t>(lineType));
  key.Add(u);
  key.AddPoints(buffer_, n);
  MeasureOnce(key, [&] { WalkPolyline(target, fx0, fx1, fy0, fy1, ax0, ax1, ay0, ay1, n, lineType, u); });
}

void Device::WalkPolyline(ui::Surface* target, float fx0, float fx1, float fy0, float fy1, float ax0,
                          float ax1, float ay0, float ay1, int n, int16_t lineType, double u) {
  const ClipFrame frame{fx0, fx1, fy0, fy1};
  const double kx = Ratio(static_cast<double>(fx1) - fx0, static_cast<double>(ax1) - ax0);
  const double ky = Ratio(static_cast<double>(fy1) - fy0, static_cast<double>(ay1) - ay0);
  const auto map = [&](int i) {
    const auto slot = static_cast<size_t>(i);
    return Pt{fx0 + (buffer_.BufferAngle[slot] - static_cast<double>(ax0)) * kx,
              fy0 + (buffer_.BufferAmplitude[slot] - static_cast<double>(ay0)) * ky};
  };
  const auto inside = [&](Pt p) { return frame.Inside(p); };

  if (lineType == 1 || patternEndsLeft_ <= 0) {
    if (n < 1) return;
    Pt previous = map(1);
    bool previousInside = inside(previous);
    for (int i = 2; i <= n; ++i) {
      const Pt current = map(i);
      const bool currentInside = inside(current);
      if (!Finite(previous) || !Finite(current)) {
        // A point that is not a number breaks the path.
      } else if (previousInside && currentInside) {
        DrawLine(target, static_cast<float>(previous.x), static_cast<float>(previous.y),
                 static_cast<float>(current.x), static_cast<float>(current.y));
      } else if (previousInside != currentInside) {
        const Segment s = ClipSegmentToFrame(fx0, fy0, fx1, fy1, static_cast<float>(current.x),
                                             static_cast<float>(current.y), static_cast<float>(previous.x),
                                             static_cast<float>(previous.y));
        DrawLine(target, s.b.x, s.b.y, s.a.x, s.a.y);
      }
      previous = current;
      previousInside = currentInside;
    }
    return;
  }

  // Dots closer than this would never end on a real chart; it keeps a tiny unit from stalling.
  const double dotSpacing = std::max(1.35 * u, 0.01);
  const double longGap = 1.35 * u;
  const double shortGap = 1.2 * u;
  std::array<Element, 6> elements{};
  int count = 2;
  bool dots = false;
  switch (lineType) {
    case 2:
      if (mode_ == OutputMode::kSurface) {
        elements[0] = {dotSpacing, false};
        count = 1;
        dots = true;
      } else {
        elements[0] = {0.2, true};
        elements[1] = {longGap, false};
      }
      break;
    case 3:
      elements[0] = {3, true};
      elements[1] = {longGap, false};
      break;
    case 4:
      elements[0] = {1.5, true};
      elements[1] = {longGap, false};
      break;
    case 5:
      elements = {{{3, true}, {shortGap, false}, {0.5, true}, {shortGap, false}, {0, false}, {0, false}}};
      count = 4;
      break;
    default:
      elements = {
          {{3, true}, {shortGap, false}, {0.5, true}, {shortGap, false}, {0.5, true}, {shortGap, false}}};
      count = 6;
      break;
  }
  if (n < 1) return;
  if (!dots && DashRunTarget(target) != nullptr) {
    const polyline_walk::FrameRegion region(frame);
    PatternRuns runs(*this, target, region, PatternReach(), std::span<const Element>(elements.data(), count),
                     &patternEndsLeft_);
    runs.Start(map(1));
    for (int i = 2; i <= n; ++i) runs.WalkTo(map(i));
    runs.Finish();
    return;
  }
  PatternWalker walker(*this, target, frame, PatternReach(), elements.data(), count, dots, patternEndsLeft_);
  walker.Start(map(1));
  for (int i = 2; i <= n; ++i) walker.WalkTo(map(i));
}

// Runs go whole only to a target that strokes dashes, at one scale in both directions (a dash
// array has one length whatever the direction). The measuring pass takes the dashes one by one:
// the box it measures holds their ends, not the gaps'.
ui::Surface* Device::DashRunTarget(ui::Surface* target) const {
  if (measuring_ || mode_ != OutputMode::kPrinter) return nullptr;
  ui::Surface* out = Out(target);
  if (out == nullptr || !out->DrawsDashPatterns()) return nullptr;
  const double kx = std::fabs(Ratio(frame_.width, world_.width));
  const double ky = std::fabs(Ratio(frame_.height, world_.height));
  constexpr double kSameScale = 1e-5;
  if (!(kx > 0 && std::fabs(kx - ky) <= kSameScale * kx)) return nullptr;
  return out;
}

void Device::DrawDashedRun(ui::Surface* target, std::span<const ui::ScalePoint> points,
                           const DashArray& dashes) {
  ui::Surface* out = DashRunTarget(target);
  if (out == nullptr || points.size() < 2 || dashes.lengths.empty()) return;
  const double k = DeviceLength(1);
  std::vector<ui::ScalePoint> mapped;
  mapped.reserve(points.size());
  for (const ui::ScalePoint& p : points) mapped.push_back({MapX(p.x), MapY(p.y)});
  std::vector<double> lengths;
  lengths.reserve(dashes.lengths.size());
  for (const double l : dashes.lengths) lengths.push_back(l * k);
  out->DashedLine(mapped, lengths, dashes.offset * k, penColor_);
}

void Device::DrawWorldPolyline(ui::Surface* target, int n, ui::Color color, int16_t lineType, float width,
                               float unit) {
  const float x0 = world_.x0, x1 = world_.x0 + world_.width;
  const float y0 = world_.y0, y1 = world_.y0 + world_.height;
  DrawPolyline(target, x0, x1, y0, y1, x0, x1, y0, y1, n, color, lineType, width, unit);
}

}  // namespace core
