#pragma once
// The common layout of the settings dialogs, in twips: a column of labels, a column of fields one
// row below the other, and the buttons side by side at the bottom right.
#include <initializer_list>

#include "ui/controls.h"

namespace annotations {

struct DialogGrid {
  double labelLeft = 240;
  double labelWidth = 2280;
  double fieldLeft = 2640;
  double firstTop = 240;
  double row = 480;
  double fieldHeight = 360;
  // How far a label's top stands below its field's.
  double labelDrop = 60;
  // The width of a field placed without one.
  double fieldWidth = 0;
  double buttonHeight = 420;
  // The client area below the buttons.
  double bottomMargin = 240;

  static constexpr double kButtonWidth = 1200;
  static constexpr double kButtonGap = 120;
  // Between the last button and the right edge of the client area.
  static constexpr double kRightMargin = 240;

  constexpr double RowTop(int index) const { return firstTop + index * row; }
  // A label and its field on one row; a field of several rows grows downwards.
  void Place(ui::Label& label, ui::Control& field, int index, double width = 0, int rows = 1) const {
    label.Move(labelLeft, RowTop(index) + labelDrop, labelWidth, 300);
    field.Move(fieldLeft, RowTop(index), width > 0 ? width : fieldWidth, fieldHeight + (rows - 1) * row);
  }
  // The top of a row of buttons under the fields of rows 0..index-1.
  constexpr double ButtonsTop(int index) const { return RowTop(index) + 120; }
  // The buttons side by side, in order, their tops at `top`, the last one right-aligned in a client
  // area clientWidth wide.
  void PlaceButtons(std::initializer_list<ui::CommandButton*> buttons, double top, double clientWidth) const;
  // The height of the client area whose buttons' tops are at buttonsTop.
  constexpr double ClientHeight(double buttonsTop) const { return buttonsTop + buttonHeight + bottomMargin; }
};

}  // namespace annotations
