#pragma once
// A trace as the analysis sees it: its points in file order, as stored (every offset already
// applied), with the points that are no finite number left out.
#include <span>
#include <vector>

#include "chart/trace_store.h"

namespace analysis {

struct PatternPoint {
  double angle = 0;  // degrees
  double level = 0;  // dB
};

// The finite points of trace k (1..TraceCount) in file order; none for a k outside the store. A
// trace whose slots run past the point arrays keeps the slots that exist.
std::vector<PatternPoint> TracePoints(const chart::TraceStore& store, int k);

// The points of `points` whose angle and level are both finite, in the same order.
std::vector<PatternPoint> FinitePoints(std::span<const PatternPoint> points);

// The level at `angle` between the first pair of neighbouring points (in file order) whose angles
// enclose it, linear in dB; nothing when no pair does. The angle is compared as it is, not turned.
bool LevelAt(std::span<const PatternPoint> points, double angle, double& level);

}  // namespace analysis
