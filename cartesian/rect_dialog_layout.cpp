#include "cartesian/rect_dialog_layout.h"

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
  form.SetBorderStyle(ui::BorderStyle::kFixedDialog);
  form.SetMinButton(false);
  form.SetMaxButton(false);
  const ui::Platform& platform = form.GetPlatform();
  const double frameX = 2.0 * form.FramePixels() * platform.ScreenTwipsPerPixelX();
  const double frameY = (2.0 * form.FramePixels() + form.CaptionPixels() + form.MenuBarPixels()) *
                        platform.ScreenTwipsPerPixelY();
  form.Move(left, top, clientWidth + frameX, clientHeight + frameY);
}

}  // namespace cartesian
