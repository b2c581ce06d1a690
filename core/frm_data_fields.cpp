#include "core/frm_data_fields.h"

#include <utility>

#include "ui/platform.h"

namespace core {

void SetFieldKeys(ui::Control& field, ui::Control& next, ui::Control& cancel, std::function<void()> restore) {
  field.OnKeyPress = [&next, &cancel, restore = std::move(restore)](int& keyAscii) {
    if (keyAscii == ui::kKeyReturn) {
      keyAscii = 0;
      next.SetFocus();
    } else if (keyAscii == ui::kKeyEscape) {
      keyAscii = 0;
      if (restore) restore();
      cancel.SetFocus();
    }
  };
}

void SetFieldCheck(ui::Control& field, std::function<bool()> passes, Notice failure, int beeps) {
  field.OnLostFocus = [&field, passes = std::move(passes), failure = std::move(failure), beeps] {
    if (passes()) return;
    ui::Platform& platform = field.ParentForm().GetPlatform();
    ErrorBeeps(platform, beeps);
    ShowNotice(platform, failure);
    field.SetFocus();
  };
}

void SelectTextOnFocus(ui::TextBox& box) {
  box.OnGotFocus = [&box] { box.SelectAll(); };
}

void SetCancelKeys(ui::Form& dialog, std::function<void()> cancel,
                   std::initializer_list<ui::CommandButton*> buttons) {
  for (ui::CommandButton* button : buttons) {
    button->OnKeyPress = [cancel](int& keyAscii) {
      if (keyAscii != ui::kKeyEscape) return;
      keyAscii = 0;
      cancel();
    };
  }
  dialog.OnQueryUnload = [cancel](bool& keep, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    keep = true;
    cancel();
  };
}

}  // namespace core
