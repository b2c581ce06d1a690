#pragma once
// How far a line pattern is walked. A dash pattern is laid piece by piece along a segment, so the
// work grows with the segment's length, and beyond some size the pieces are smaller than the
// rounding of the coordinates and the walk would never end. No target shows anything far from the
// page, so before a walk a segment is cut to a box around what can be seen (Device::PatternReach):
// the walk then takes at most a known number of steps per segment, whatever the numbers.
namespace core {

// Page millimetres from the origin that no drawing of a chart reaches. (The largest paper sizes are
// a little over a metre.)
inline constexpr double kPatternReach = 2500;

// A box in world units (page millimetres), x0 <= x1 and y0 <= y1 unless it is empty.
struct ReachBox {
  double x0 = -kPatternReach;
  double y0 = -kPatternReach;
  double x1 = kPatternReach;
  double y1 = kPatternReach;

  bool Contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Cuts the segment a-b to the box; false when nothing of it lies in the box (or an end is not a
// number). An end inside stays exactly as it is. A cut end is put on the edge it crosses, its other
// coordinate reckoned from the nearer end, so that an end far beyond the box costs the part inside
// none of its precision.
bool CutToReach(double& ax, double& ay, double& bx, double& by, const ReachBox& box);

}  // namespace core
