#include "annotations/dialog_layout.h"

namespace annotations {

void DialogGrid::PlaceButtons(std::initializer_list<ui::CommandButton*> buttons, double top,
                              double clientWidth) const {
  const double count = static_cast<double>(buttons.size());
  double left = clientWidth - kRightMargin - count * kButtonWidth - (count - 1) * kButtonGap;
  for (ui::CommandButton* button : buttons) {
    button->Move(left, top, kButtonWidth, buttonHeight);
    left += kButtonWidth + kButtonGap;
  }
}

}  // namespace annotations
