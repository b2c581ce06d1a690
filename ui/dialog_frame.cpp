#include "ui/dialog_frame.h"

#include "ui/platform.h"

namespace ui {

void MakeDialogFrame(Form& form) {
  form.SetBorderStyle(BorderStyle::kFixedDialog);
  form.SetMinButton(false);
  form.SetMaxButton(false);
}

void MakeDialogFrame(Form& form, double left, double top, double width, double height) {
  MakeDialogFrame(form);
  form.Move(left, top, width, height);
}

void SetClientArea(Form& form, double left, double top, double clientWidth, double clientHeight) {
  const Platform& platform = form.GetPlatform();
  const double frameX = 2.0 * form.FramePixels() * platform.ScreenTwipsPerPixelX();
  const double frameY = (2.0 * form.FramePixels() + form.CaptionPixels() + form.MenuBarPixels()) *
                        platform.ScreenTwipsPerPixelY();
  form.Move(left, top, clientWidth + frameX, clientHeight + frameY);
}

}  // namespace ui
