#pragma once
// A line pattern as the dash array of a stroke. Targets that stroke dashes themselves (PDF, SVG,
// printers) get a patterned line as one stroke per unbroken run, with the pattern as a dash array
// and the place in it where the run starts; the dashes fall where walking the pattern lays them.
#include <span>
#include <vector>

namespace core {

// One element of a line pattern: its length and whether the pen is down along it. The patterns of
// the line types alternate, a dash first.
struct PatternElement {
  double length;
  bool penDown;
};

// Dash and gap lengths alternately, dash first, an even number; the stroke starts `offset` into them.
struct DashArray {
  std::vector<double> lengths;
  double offset = 0;
};

// The dash array for a run of the given length that starts `phase` into the pattern (0 at the
// start of its first element). The lengths are those of the pattern, from the dash at or before
// the phase on, while the run takes in a whole cycle of it. A shorter run gets only the stretch of
// the pattern it passes, each length at most a little beyond the run's end: a pattern of a
// damaged document may hold gaps of astronomical size, which no stroke could take. Empty when the
// run lies wholly within one gap (nothing of it is drawn).
DashArray DashArrayForRun(std::span<const PatternElement> pattern, double phase, double length);

}  // namespace core
