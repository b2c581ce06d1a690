#include "core/dialog_fields.h"

#include <utility>

#include "base/utf8_index.h"

namespace core {

DialogFields::DialogFields(ui::Form& form, ui::CommandButton& ok, ui::CommandButton& cancel, int beeps)
    : form_(form), ok_(ok), cancel_(cancel), beeps_(beeps) {}

DialogFields::Field& DialogFields::Keep(Field field) {
  fields_.push_back(std::make_unique<Field>(std::move(field)));
  return *fields_.back();
}

void DialogFields::Add(ui::TextBox& box, FieldRule rule) {
  if (rule.selectOnFocus) box.OnGotFocus = [&box] { box.SelectAll(); };
  Field field;
  field.control = &box;
  field.box = &box;
  field.rule = std::move(rule);
  Connect(Keep(std::move(field)));
}

void DialogFields::Add(ui::ComboBox& box, FieldRule rule) {
  if (rule.selectOnFocus) {
    box.OnGotFocus = [&box] {
      box.SetSelStart(0);
      box.SetSelLength(base::Utf8Chars(box.Text()));
    };
  }
  Field field;
  field.control = &box;
  field.combo = &box;
  field.rule = std::move(rule);
  Connect(Keep(std::move(field)));
}

void DialogFields::Add(ui::CheckBox& box) {
  Field field;
  field.control = &box;
  field.checkBox = &box;
  Connect(Keep(std::move(field)));
}

void DialogFields::AddOptionGroup(std::vector<ui::OptionButton*> group) {
  if (group.empty()) return;
  Field field;
  field.control = group.front();
  field.options = std::move(group);
  Field& kept = Keep(std::move(field));
  for (ui::OptionButton* option : kept.options) {
    option->OnKeyPress = [this, &kept](int& key) { KeyInField(kept, key); };
  }
}

void DialogFields::Connect(Field& field) {
  field.control->OnKeyPress = [this, &field](int& key) { KeyInField(field, key); };
  if (!field.rule.check) return;
  field.control->OnLostFocus = [this, &field] {
    if (!Passes(field)) field.control->SetFocus();
  };
}

void DialogFields::KeyInField(Field& field, int& keyAscii) {
  if (keyAscii == ui::kKeyReturn && field.rule.enterMovesOn) {
    keyAscii = 0;
    ui::Control& next = field.rule.next != nullptr ? *field.rule.next : ok_;
    next.SetFocus();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    Restore(field);
    cancel_.SetFocus();
  }
}

void DialogFields::CancelWith(std::function<void()> cancel) {
  cancelAction_ = std::move(cancel);
  AddButton(ok_);
  AddButton(cancel_);
  ConnectCloseBox();
}

void DialogFields::CloseWith(std::function<void()> close) {
  closeAction_ = std::move(close);
  ConnectCloseBox();
}

void DialogFields::AddButton(ui::CommandButton& button) {
  button.OnKeyPress = [this](int& key) { KeyOnButton(key); };
}

void DialogFields::KeyOnButton(int& keyAscii) {
  if (keyAscii != ui::kKeyEscape) return;
  keyAscii = 0;
  if (cancelAction_) cancelAction_();
}

void DialogFields::ConnectCloseBox() {
  form_.OnQueryUnload = [this](bool& cancelUnload, int mode) {
    // The dialogs live for the whole run: closing one is its Cancel, not its end.
    if (mode != ui::kUnloadUserClose) return;
    cancelUnload = true;
    const std::function<void()>& action = closeAction_ ? closeAction_ : cancelAction_;
    if (action) action();
  };
}

void DialogFields::RunOkCancel(bool& accepted, ui::Control& first, std::function<void()> onOpen) {
  Run(accepted, &first, std::move(onOpen));
}

void DialogFields::RunOkCancel(bool& accepted) {
  Run(accepted, nullptr, {});
}

void DialogFields::Run(bool& accepted, ui::Control* first, std::function<void()> onOpen) {
  restoresOpening_ = true;
  accepted_ = &accepted;
  form_.OnActivate = [this, first, onOpen = std::move(onOpen)] {
    TakeOpeningValues();
    if (onOpen) onOpen();
    if (first != nullptr) first->SetFocus();
  };
  ok_.OnClick = [this] {
    if (CheckAll()) Close(true);
  };
  cancel_.OnClick = [this] { Close(false); };
  CloseWith([this] { Close(false); });
}

void DialogFields::CancelOnEscape() {
  CancelWith([this] { Close(false); });
}

void DialogFields::Close(bool accepted) {
  if (accepted_ != nullptr) *accepted_ = accepted;
  form_.Hide();
}

bool DialogFields::ShowModal() {
  if (accepted_ != nullptr) *accepted_ = false;
  form_.Show(ui::kModal);
  return accepted_ != nullptr && *accepted_;
}

std::string DialogFields::TextOf(const Field& field) const {
  if (field.box != nullptr) return field.box->Text();
  if (field.combo != nullptr) return field.combo->Text();
  return {};
}

void DialogFields::ShowFailure(const Notice& notice) const {
  ShowError(form_.GetPlatform(), notice, beeps_);
}

bool DialogFields::Passes(const Field& field) const {
  if (!field.rule.check) return true;
  const std::optional<Notice> failure = field.rule.check(TextOf(field));
  if (!failure) return true;
  ShowFailure(*failure);
  return false;
}

bool DialogFields::CheckAll() {
  for (const auto& field : fields_) {
    if (!field->control->EffectivelyEnabled()) continue;
    if (!Passes(*field)) {
      field->control->SetFocus();
      return false;
    }
  }
  return true;
}

void DialogFields::Restore(Field& field) {
  if (field.rule.restore) {
    field.rule.restore();
    return;
  }
  if (!field.rule.storedText && !restoresOpening_) return;
  const std::string text = field.rule.storedText ? field.rule.storedText() : field.openingText;
  if (field.box != nullptr) {
    field.box->SetText(text);
  } else if (field.combo != nullptr) {
    field.combo->SetText(text);
  } else if (field.checkBox != nullptr) {
    field.checkBox->SetValue(field.openingValue);
  } else if (!field.options.empty()) {
    field.options[static_cast<size_t>(field.openingValue)]->SetValue(true);
  }
}

void DialogFields::TakeOpeningValues() {
  for (const auto& field : fields_) {
    field->openingText = TextOf(*field);
    if (field->checkBox != nullptr) field->openingValue = field->checkBox->Value();
    if (!field->options.empty()) {
      field->openingValue = 0;
      for (size_t i = 0; i < field->options.size(); ++i) {
        if (field->options[i]->Value()) field->openingValue = static_cast<int>(i);
      }
    }
  }
}

}  // namespace core
