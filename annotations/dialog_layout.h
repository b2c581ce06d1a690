#pragma once
// The common layout of the settings dialogs, in twips: a column of labels, a column of fields one
// row below the other, and the buttons at the bottom right.
#include "ui/controls.h"

namespace annotations {

struct DialogGrid {
  double labelLeft = 240;
  double labelWidth = 2280;
  double fieldLeft = 2640;
  double firstTop = 240;
  double row = 480;
  double fieldHeight = 360;

  double RowTop(int index) const { return firstTop + index * row; }
  // A label and its field on one row; a field of several rows grows downwards.
  void Place(ui::Label& label, ui::Control& field, int index, double width, int rows = 1) const {
    label.Move(labelLeft, RowTop(index) + 60, labelWidth, 300);
    field.Move(fieldLeft, RowTop(index), width, fieldHeight + (rows - 1) * row);
  }
};

inline constexpr double kDialogButtonWidth = 1200;
inline constexpr double kDialogButtonHeight = 420;

}  // namespace annotations
