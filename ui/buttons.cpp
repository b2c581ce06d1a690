// The three kinds of buttons: command buttons, check boxes and option buttons.
#include <algorithm>

#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/form.h"
#include "ui/key_codes.h"
#include "ui/option_button.h"

namespace ui {

void CommandButton::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(Aspect::kCaption);
}

void CommandButton::UserClick() {
  if (!CanFocus()) return;
  if (!ParentForm().UserFocus(*this)) return;
  RaiseClick();
}

void CommandButton::DefaultKeyPress(int keyAscii) {
  if (keyAscii == kKeyReturn || keyAscii == kKeySpace) RaiseClick();
}

void CheckBox::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(Aspect::kCaption);
}

void CheckBox::SetValue(int value) {
  if (value < kUnchecked || value > kGrayed || value == value_) return;
  value_ = value;
  Changed(Aspect::kValue);
  RaiseClick();
}

void CheckBox::UserClick() {
  if (!CanFocus()) return;
  if (!ParentForm().UserFocus(*this)) return;
  SetValue(value_ == kChecked ? kUnchecked : kChecked);
}

void CheckBox::DefaultKeyPress(int keyAscii) {
  if (keyAscii == kKeySpace) SetValue(value_ == kChecked ? kUnchecked : kChecked);
}

void OptionButton::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(Aspect::kCaption);
}

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  Changed(Aspect::kValue);
  if (!value) return;
  for (Control* c : ParentForm().Controls()) {
    if (c == this || c->Kind() != ControlKind::kOptionButton || c->Container() != Container()) continue;
    auto* other = static_cast<OptionButton*>(c);
    if (other->value_) {
      other->value_ = false;
      other->Changed(Aspect::kValue);
    }
  }
  RaiseClick();
}

void OptionButton::UserClick() {
  if (!CanFocus()) return;
  if (!ParentForm().UserFocus(*this)) return;
  SetValue(true);
}

void OptionButton::DefaultKeyPress(int keyAscii) {
  if (keyAscii == kKeySpace) SetValue(true);
}

}  // namespace ui
