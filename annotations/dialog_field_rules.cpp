#include "annotations/dialog_field_rules.h"

#include <memory>

#include "ui/utf8_index.h"

namespace annotations {

void ShowInputError(ui::Platform& platform, const core::Notice& notice) {
  platform.Beep();
  platform.Beep();
  core::ShowNotice(platform, notice);
}

DialogFieldRules::DialogFieldRules(ui::Form& form, bool& accepted, ui::CommandButton& ok,
                                   ui::CommandButton& cancel)
    : form_(form), accepted_(accepted), ok_(ok), cancel_(cancel) {
  form_.OnActivate = [this] {
    TakeOpeningValues();
    if (OnOpen) OnOpen();
    if (first_ != nullptr) first_->SetFocus();
  };
  ok_.OnClick = [this] { Ok(); };
  cancel_.OnClick = [this] { Cancel(); };
  // The close box is Cancel; the dialog stays loaded for its next use.
  form_.OnQueryUnload = [this](bool& cancelUnload, int mode) {
    if (mode != ui::kUnloadUserClose) return;
    cancelUnload = true;
    Cancel();
  };
}

void DialogFieldRules::AddText(ui::TextBox& box, FieldCheck check) {
  fields_.push_back(std::make_unique<Field>(Field{&box, std::move(check), {}, 0}));
  box.OnGotFocus = [&box] { box.SelectAll(); };
  Attach(*fields_.back());
}

void DialogFieldRules::AddCombo(ui::ComboBox& box, FieldCheck check) {
  fields_.push_back(std::make_unique<Field>(Field{&box, std::move(check), {}, 0}));
  box.OnGotFocus = [&box] {
    box.SetSelStart(0);
    box.SetSelLength(ui::Utf8Chars(box.Text()));
  };
  Attach(*fields_.back());
}

void DialogFieldRules::AddCheckBox(ui::CheckBox& box) {
  fields_.push_back(std::make_unique<Field>(Field{&box, {}, {}, 0}));
  Attach(*fields_.back());
}

void DialogFieldRules::AddOptionGroup(std::vector<ui::OptionButton*> group) {
  const size_t index = groups_.size();
  groups_.push_back(std::move(group));
  groupOpening_.push_back(0);
  for (ui::OptionButton* option : groups_.back()) {
    option->OnKeyPress = [this, index](int& key) {
      if (key == ui::kKeyReturn) {
        key = 0;
        ok_.SetFocus();
      } else if (key == ui::kKeyEscape) {
        key = 0;
        const auto& options = groups_[index];
        options[static_cast<size_t>(groupOpening_[index])]->SetValue(true);
        cancel_.SetFocus();
      }
    };
  }
}

void DialogFieldRules::Attach(Field& field) {
  field.control->OnKeyPress = [this, &field](int& key) {
    if (key == ui::kKeyReturn) {
      key = 0;
      ok_.SetFocus();
    } else if (key == ui::kKeyEscape) {
      key = 0;
      Restore(field);
      cancel_.SetFocus();
    }
  };
  if (field.check) {
    field.control->OnLostFocus = [this, &field] {
      if (!Check(field)) field.control->SetFocus();
    };
  }
}

std::string DialogFieldRules::TextOf(const ui::Control& control) const {
  switch (control.Kind()) {
    case ui::ControlKind::kTextBox:
      return static_cast<const ui::TextBox&>(control).Text();
    case ui::ControlKind::kComboBox:
      return static_cast<const ui::ComboBox&>(control).Text();
    default:
      return {};
  }
}

void DialogFieldRules::Restore(Field& field) {
  switch (field.control->Kind()) {
    case ui::ControlKind::kTextBox:
      static_cast<ui::TextBox*>(field.control)->SetText(field.openingText);
      break;
    case ui::ControlKind::kComboBox:
      static_cast<ui::ComboBox*>(field.control)->SetText(field.openingText);
      break;
    case ui::ControlKind::kCheckBox:
      static_cast<ui::CheckBox*>(field.control)->SetValue(field.openingValue);
      break;
    default:
      break;
  }
}

bool DialogFieldRules::Check(Field& field) {
  if (!field.check) return true;
  const std::optional<core::Notice> failure = field.check(TextOf(*field.control));
  if (!failure) return true;
  ShowInputError(form_.GetPlatform(), *failure);
  return false;
}

bool DialogFieldRules::CheckAll() {
  for (auto& field : fields_) {
    if (!field->control->EffectivelyEnabled()) continue;
    if (!Check(*field)) {
      field->control->SetFocus();
      return false;
    }
  }
  return true;
}

void DialogFieldRules::TakeOpeningValues() {
  for (auto& field : fields_) {
    field->openingText = TextOf(*field->control);
    if (field->control->Kind() == ui::ControlKind::kCheckBox) {
      field->openingValue = static_cast<ui::CheckBox*>(field->control)->Value();
    }
  }
  for (size_t g = 0; g < groups_.size(); ++g) {
    groupOpening_[g] = 0;
    for (size_t i = 0; i < groups_[g].size(); ++i) {
      if (groups_[g][i]->Value()) groupOpening_[g] = static_cast<int>(i);
    }
  }
}

void DialogFieldRules::Ok() {
  if (!CheckAll()) return;
  accepted_ = true;
  form_.Hide();
}

void DialogFieldRules::Cancel() {
  accepted_ = false;
  form_.Hide();
}

}  // namespace annotations
