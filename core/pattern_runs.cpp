#include "core/pattern_runs.h"

#include <cmath>

#include "core/device.h"

namespace core {

using polyline_walk::Distance;
using polyline_walk::Finite;
using polyline_walk::Pt;
using polyline_walk::Same;
using polyline_walk::Toward;

PatternRuns::PatternRuns(Device& device, ui::Surface* target, const polyline_walk::RunRegion& region,
                         const ReachBox& reach, std::span<const PatternElement> pattern, long* endsLeft)
    : device_(device),
      target_(target),
      region_(region),
      reach_(reach),
      pattern_(pattern),
      endsLeft_(endsLeft) {
  for (const PatternElement& e : pattern_) period_ += e.length;
}

void PatternRuns::Start(Pt p) {
  p_ = p;
}

void PatternRuns::WalkTo(Pt t) {
  if (!Finite(p_) || !Finite(t)) {
    // A point that is not a number breaks the path; the pattern goes on at the next good one.
    Flush();
    p_ = t;
    return;
  }
  // Only the part within reach can be drawn; the pattern moves on over the rest.
  Pt from = p_;
  Pt to = t;
  if (!CutToReach(from.x, from.y, to.x, to.y, reach_)) {
    Flush();
    Advance(std::hypot(t.x - p_.x, t.y - p_.y));
    p_ = t;
    return;
  }
  if (!Same(from, p_)) {
    Flush();
    Advance(std::hypot(from.x - p_.x, from.y - p_.y));
    p_ = from;
  }
  WalkWithinReach(to);
  if (!Same(to, t)) {
    Flush();
    Advance(std::hypot(t.x - to.x, t.y - to.y));
    p_ = t;
  }
}

void PatternRuns::Finish() {
  Flush();
}

void PatternRuns::WalkWithinReach(Pt t) {
  const double length = Distance(p_, t);
  double enter = 0;
  double leave = 1;
  if (region_.Inside(p_) && region_.Inside(t)) {
    if (run_.empty()) Begin(p_);
    Extend(t, length);
    p_ = t;
    return;
  }
  if (!region_.Span(p_, t, enter, leave)) {
    Flush();
    Advance(length);
    p_ = t;
    return;
  }
  // The segment enters, leaves or crosses the frame.
  Pt a = p_;
  if (enter > 0 || run_.empty()) {
    Flush();
    Advance(enter * length);
    if (enter > 0) a = Toward(p_, t, enter);
    Begin(a);
  }
  const Pt b = leave < 1 ? Toward(p_, t, leave) : t;
  Extend(b, (leave - enter) * length);
  if (leave < 1) {
    Flush();
    Advance((1 - leave) * length);
  }
  p_ = t;
}

void PatternRuns::Advance(double distance) {
  if (!(period_ > 0)) return;
  double phase = std::fmod(phase_ + distance, period_);
  if (!(phase >= 0 && phase < period_)) phase = 0;
  phase_ = phase;
}

void PatternRuns::Begin(Pt p) {
  run_.clear();
  run_.push_back({p.x, p.y});
  runPhase_ = phase_;
  runLength_ = 0;
}

void PatternRuns::Extend(Pt p, double distance) {
  if (run_.empty()) return;
  const Pt last{run_.back().x, run_.back().y};
  if (!solid_ && period_ > 0 && endsLeft_ != nullptr) {
    const double ends = distance / period_ * static_cast<double>(pattern_.size()) + endsOwed_;
    if (ends < static_cast<double>(*endsLeft_)) {
      const auto taken = static_cast<long>(ends);
      *endsLeft_ -= taken;
      endsOwed_ = ends - static_cast<double>(taken);
    } else {
      // The budget runs out along this segment: the pattern up to there, the rest solid.
      const double f = distance > 0 ? static_cast<double>(*endsLeft_) / ends : 0;
      const Pt cut = Toward(last, p, f);
      if (!Same(last, cut)) run_.push_back({cut.x, cut.y});
      runLength_ += f * distance;
      Advance(f * distance);
      Flush();
      *endsLeft_ = 0;
      solid_ = true;
      Begin(cut);
      distance *= 1 - f;
    }
  }
  if (solid_) {
    const Pt from{run_.back().x, run_.back().y};
    device_.DrawLine(target_, static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(p.x),
                     static_cast<float>(p.y));
    run_.back() = {p.x, p.y};
    Advance(distance);
    return;
  }
  if (!Same(last, p)) run_.push_back({p.x, p.y});
  runLength_ += distance;
  Advance(distance);
}

void PatternRuns::Flush() {
  if (!solid_ && run_.size() >= 2 && runLength_ > 0) {
    const DashArray dashes = DashArrayForRun(pattern_, runPhase_, runLength_);
    if (!dashes.lengths.empty()) device_.DrawDashedRun(target_, run_, dashes);
  }
  run_.clear();
  runLength_ = 0;
}

}  // namespace core
