#include "annotations/dialog_fields.h"

#include "core/line_style.h"
#include "core/number_text.h"
#include "ui/utf8_index.h"

namespace annotations {

DialogFields::DialogFields(ui::Form& form, ui::CommandButton& ok, ui::CommandButton& cancel,
                           std::function<void()> cancelAction, std::function<void()> closeAction)
    : form_(form),
      ok_(ok),
      cancel_(cancel),
      cancelAction_(std::move(cancelAction)),
      closeAction_(std::move(closeAction)) {
  ok_.OnKeyPress = [this](int& key) { KeyOnButton(key); };
  cancel_.OnKeyPress = [this](int& key) { KeyOnButton(key); };
  form_.OnQueryUnload = [this](bool& cancelUnload, int mode) {
    // The dialogs live for the whole run: closing one is its Cancel, not its end.
    if (mode != ui::kUnloadUserClose) return;
    cancelUnload = true;
    closeAction_();
  };
}

void DialogFields::Add(ui::TextBox& box, Check check, core::Notice failure, Stored stored,
                       bool enterMovesOn) {
  fields_.push_back({&box, &box, nullptr, std::move(check), std::move(failure), std::move(stored)});
  Connect(fields_.size() - 1, enterMovesOn);
}

void DialogFields::Add(ui::ComboBox& box, Check check, core::Notice failure, Stored stored) {
  fields_.push_back({&box, nullptr, &box, std::move(check), std::move(failure), std::move(stored)});
  Connect(fields_.size() - 1, true);
}

void DialogFields::AddButton(ui::CommandButton& button) {
  button.OnKeyPress = [this](int& key) { KeyOnButton(key); };
}

std::string DialogFields::TextOf(const Field& field) const {
  return field.box != nullptr ? field.box->Text() : field.combo->Text();
}

void DialogFields::Restore(const Field& field) {
  if (!field.stored) return;
  const std::string text = field.stored();
  if (field.box != nullptr) {
    field.box->SetText(text);
  } else {
    field.combo->SetText(text);
  }
}

bool DialogFields::Passes(const Field& field) const {
  return !field.check || field.check(TextOf(field));
}

void DialogFields::Connect(size_t index, bool enterMovesOn) {
  // Fields are looked up by index: the vector may grow (and move) while the dialog is built.
  ui::Control& control = *fields_[index].control;
  control.OnGotFocus = [this, index] {
    const Field& f = fields_[index];
    if (f.box != nullptr) {
      f.box->SelectAll();
    } else {
      f.combo->SetSelStart(0);
      f.combo->SetSelLength(ui::Utf8Chars(f.combo->Text()));
    }
  };
  control.OnLostFocus = [this, index] {
    const Field& f = fields_[index];
    if (Passes(f)) return;
    core::ShowNotice(form_.GetPlatform(), f.failure);
    f.control->SetFocus();
  };
  control.OnKeyPress = [this, index, enterMovesOn](int& key) {
    if (key == ui::kKeyReturn && enterMovesOn) {
      key = 0;
      ok_.SetFocus();
    } else if (key == ui::kKeyEscape) {
      key = 0;
      Restore(fields_[index]);
      cancel_.SetFocus();
    }
  };
}

void DialogFields::KeyOnButton(int& keyAscii) {
  if (keyAscii != ui::kKeyEscape) return;
  keyAscii = 0;
  cancelAction_();
}

bool DialogFields::CheckAll() {
  for (const Field& f : fields_) {
    if (Passes(f)) continue;
    core::ShowNotice(form_.GetPlatform(), f.failure);
    f.control->SetFocus();
    return false;
  }
  return true;
}

bool IsNumberAbove(const std::string& text, double minimum) {
  const std::optional<double> v = core::ParseNumberText(text);
  return v && *v > minimum;
}

bool IsNumber(const std::string& text) {
  return core::ParseNumberText(text).has_value();
}

bool IsColorName(const std::string& text) {
  return core::ColorValue(text) >= 0;
}

core::Notice InputError() {
  return core::InputErrorNotice();
}

core::Notice FontNameError() {
  return {"フォント名が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

}  // namespace annotations
