#include "cartesian/rect_dialog_layout.h"

#include "ui/dialog_frame.h"

namespace cartesian {

void RectDialogLayout::PlaceButtons(std::initializer_list<ui::CommandButton*> buttons, int index,
                                    double clientWidth) const {
  const double count = static_cast<double>(buttons.size());
  double left = clientWidth - 240 - count * kButtonWidth - (count - 1) * kButtonGap;
  for (ui::CommandButton* button : buttons) {
    button->Move(left, RowTop(index) + 120, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kButtonGap;
  }
}

void MakeRectDialogFrame(ui::Form& form, double left, double top, double clientWidth, double clientHeight) {
  ui::MakeDialogFrame(form);
  ui::SetClientArea(form, left, top, clientWidth, clientHeight);
}

}  // namespace cartesian
