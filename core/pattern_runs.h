#pragma once
// A patterned polyline as unbroken runs, for targets that stroke the pattern themselves
// (ui::Surface::DrawsDashPatterns): each run within the frame (or the region) goes to the device as one
// stroke, with the pattern as a dash array started where walking the pattern would stand at the run's start
// (core/dash_array.h). The pattern carries across vertices, across the parts of the path outside the frame or
// beyond reach and across points that are not numbers, as the walk of the dashes one by one carries it; a run
// breaks where the path leaves the frame or the reach, or at a point that is not a number. The work is a few
// steps per point, whatever the pattern. The ends of the dashes and gaps the runs hold come out of the pass's
// budget as the walk's do; once it is spent, the rest of the line is drawn solid.
#include <span>
#include <vector>

#include "core/dash_array.h"
#include "core/pattern_reach.h"
#include "core/polyline_walk.h"
#include "ui/surface.h"

namespace core {

class Device;

class PatternRuns {
 public:
  // The region, the pattern and the budget must outlive the walk; a walk without a budget is
  // bounded by its points alone.
  PatternRuns(Device& device, ui::Surface* target, const polyline_walk::RunRegion& region,
              const ReachBox& reach, std::span<const PatternElement> pattern, long* endsLeft);
  PatternRuns(const PatternRuns&) = delete;
  PatternRuns& operator=(const PatternRuns&) = delete;

  void Start(polyline_walk::Pt p);
  void WalkTo(polyline_walk::Pt t);
  // Draws the run in hand.
  void Finish();

 private:
  void WalkWithinReach(polyline_walk::Pt t);
  void Advance(double distance);
  void Begin(polyline_walk::Pt p);
  void Extend(polyline_walk::Pt p, double distance);
  void Flush();

  Device& device_;
  ui::Surface* target_;
  const polyline_walk::RunRegion& region_;
  ReachBox reach_;
  std::span<const PatternElement> pattern_;
  long* endsLeft_;
  double endsOwed_ = 0;  // the fraction of an end walked but not yet taken from the budget
  bool solid_ = false;   // the budget is spent
  double period_ = 0;
  polyline_walk::Pt p_;
  double phase_ = 0;  // where the pattern stands at p_, in [0, period)
  std::vector<ui::ScalePoint> run_;
  double runPhase_ = 0;
  double runLength_ = 0;
};

}  // namespace core
