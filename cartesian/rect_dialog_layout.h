#pragma once
// The layout of Quadrx's axis dialogs, in twips: a column of labels, a column of fields one row
// below the other, and the buttons in a row at the bottom.
#include <initializer_list>

#include "ui/controls.h"

namespace cartesian {

struct RectDialogLayout {
  double labelLeft = 240;
  double labelWidth = 2880;
  double fieldLeft = 3240;
  double fieldWidth = 1800;
  double firstTop = 240;
  double row = 450;
  double fieldHeight = 345;

  double RowTop(int index) const { return firstTop + index * row; }
  void Place(ui::Label& label, ui::Control& field, int index, double width = 0) const {
    label.Move(labelLeft, RowTop(index) + 45, labelWidth, 300);
    field.Move(fieldLeft, RowTop(index), width > 0 ? width : fieldWidth, fieldHeight);
  }
  // The buttons side by side, right-aligned under row `index`, in a dialog whose client area is
  // clientWidth wide.
  void PlaceButtons(std::initializer_list<ui::CommandButton*> buttons, int index, double clientWidth) const;
  // The client area's height that holds rows 0..rows-1 and a row of buttons.
  double ClientHeight(int rows) const { return RowTop(rows) + kButtonHeight + 240; }

  static constexpr double kButtonWidth = 1200;
  static constexpr double kButtonHeight = 400;
  static constexpr double kButtonGap = 120;
};

// A fixed dialog frame whose client area is clientWidth x clientHeight twips, at (left, top).
void MakeRectDialogFrame(ui::Form& form, double left, double top, double clientWidth, double clientHeight);

}  // namespace cartesian
