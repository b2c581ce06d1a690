#pragma once
// The pictures of the legend position dialogs: a small chart with the circled numbers of the
// positions where the legend block can stand, each number placed as the block would be.
#include "ui/surface.h"

namespace annotations {

// A Cartesian frame with the sixteen positions: four columns (inside left, centre, inside right,
// outside right) by four rows (above, inside top, middle, inside bottom).
void DrawCartesianPositionPicture(ui::Surface& surface);
// A half-disc with the six positions: three above it, three to its right.
void DrawHalfDiscPositionPicture(ui::Surface& surface);

}  // namespace annotations
