#pragma once
// Cutting a line segment to a rectangle, as the surfaces do before they draw a line.

namespace ui {

// Cuts the segment to the rectangle [left, right] x [top, bottom]; false when nothing of it is
// there or its ends are not finite. Ends inside stay exactly as they are; a cut end is put on the
// edge it crosses and its other coordinate follows from the slope, which stays exact for
// far-away ends.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom);

}  // namespace ui
