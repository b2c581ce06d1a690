#pragma once
// The grid of Quadrx's axis dialogs: rows a little closer than in the other dialogs, fields of one
// width unless told otherwise, and lower buttons with less room below them.
#include "annotations/dialog_layout.h"

namespace cartesian {

constexpr annotations::DialogGrid RectDialogGrid(double labelWidth = 2880, double fieldLeft = 3240) {
  return {.labelWidth = labelWidth,
          .fieldLeft = fieldLeft,
          .row = 450,
          .fieldHeight = 345,
          .labelDrop = 45,
          .fieldWidth = 1800,
          .buttonHeight = 400,
          .bottomMargin = 120};
}

}  // namespace cartesian
