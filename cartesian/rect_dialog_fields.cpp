#include "cartesian/rect_dialog_fields.h"

#include <algorithm>
#include <cmath>

#include "annotations/title_dialog.h"
#include "cartesian/rect_axes.h"
#include "core/field_checks.h"
#include "core/line_style.h"
#include "core/number_text.h"
#include "ui/format.h"
#include "ui/utf8_index.h"

namespace cartesian {

namespace {

// A check that passes the numbers `accept` agrees to and refuses everything else with the input
// error.
FieldCheck NumberWhere(std::function<bool(double)> accept) {
  return [accept = std::move(accept)](const std::string& text) -> std::optional<core::Notice> {
    const std::optional<double> v = core::ParseNumberText(text);
    if (v && accept(*v)) return std::nullopt;
    return core::InputErrorNotice();
  };
}

}  // namespace

RectDialogFields::RectDialogFields(ui::Form& form, core::SharedFlags& flags, ui::CommandButton& ok,
                                   ui::CommandButton& cancel)
    : form_(form), flags_(flags), ok_(ok), cancel_(cancel) {
  ok_.OnClick = [this] {
    if (CheckAll()) Close(true);
  };
  cancel_.OnClick = [this] { Close(false); };
  AddButton(ok_);
  AddButton(cancel_);
  form_.OnQueryUnload = [this](bool& keep, int mode) {
    // The dialogs live for the whole run: the close box is Cancel, not the end of the dialog.
    if (mode != ui::kUnloadUserClose) return;
    keep = true;
    Close(false);
  };
}

void RectDialogFields::Add(ui::TextBox& box, FieldCheck check, StoredText stored) {
  auto field = std::make_unique<Field>();
  field->control = &box;
  field->box = &box;
  field->check = std::move(check);
  field->stored = std::move(stored);
  Attach(*field);
  fields_.push_back(std::move(field));
}

void RectDialogFields::Add(ui::ComboBox& box, FieldCheck check, StoredText stored) {
  auto field = std::make_unique<Field>();
  field->control = &box;
  field->combo = &box;
  field->check = std::move(check);
  field->stored = std::move(stored);
  Attach(*field);
  fields_.push_back(std::move(field));
}

void RectDialogFields::AddButton(ui::CommandButton& button) {
  button.OnKeyPress = [this](int& key) { KeyOnButton(key); };
}

void RectDialogFields::Attach(Field& field) {
  Field* f = &field;
  f->control->OnGotFocus = [f] {
    if (f->box != nullptr) {
      f->box->SelectAll();
    } else {
      f->combo->SetSelStart(0);
      f->combo->SetSelLength(ui::Utf8Chars(f->combo->Text()));
    }
  };
  f->control->OnLostFocus = [this, f] {
    if (!Check(*f)) f->control->SetFocus();
  };
  f->control->OnKeyPress = [this, f](int& key) {
    if (key == ui::kKeyReturn) {
      key = 0;
      ok_.SetFocus();
    } else if (key == ui::kKeyEscape) {
      key = 0;
      Restore(*f);
      cancel_.SetFocus();
    }
  };
}

std::string RectDialogFields::TextOf(const Field& field) const {
  return field.box != nullptr ? field.box->Text() : field.combo->Text();
}

bool RectDialogFields::Check(const Field& field) {
  if (!field.check) return true;
  const std::optional<core::Notice> failure = field.check(TextOf(field));
  if (!failure) return true;
  ui::Platform& platform = form_.GetPlatform();
  platform.Beep();
  platform.Beep();
  core::ShowNotice(platform, *failure);
  return false;
}

void RectDialogFields::Restore(const Field& field) {
  if (!field.stored) return;
  const std::string text = field.stored();
  if (field.box != nullptr) {
    field.box->SetText(text);
  } else {
    field.combo->SetText(text);
  }
}

bool RectDialogFields::CheckAll() {
  for (const auto& field : fields_) {
    if (!field->control->EffectivelyEnabled()) continue;
    if (Check(*field)) continue;
    field->control->SetFocus();
    return false;
  }
  return true;
}

void RectDialogFields::Close(bool accepted) {
  flags_.DialogAccepted = accepted;
  form_.Hide();
}

void RectDialogFields::KeyOnButton(int& keyAscii) {
  if (keyAscii != ui::kKeyEscape) return;
  keyAscii = 0;
  Close(false);
}

bool RectDialogFields::Run() {
  flags_.DialogAccepted = false;
  if (!fields_.empty()) fields_.front()->control->SetFocus();
  form_.Show(ui::kModal);
  return flags_.DialogAccepted;
}

FieldCheck NumberCheck() {
  return NumberWhere([](double) { return true; });
}

FieldCheck LengthCheck() {
  return NumberWhere([](double v) { return v > 0.1; });
}

FieldCheck IntervalCheck() {
  return NumberWhere([](double v) { return std::fabs(v) >= 1e-6; });
}

FieldCheck DecimalsCheck() {
  return NumberWhere([](double v) {
    const int64_t n = ui::Nearest(v);
    return n >= 0 && n <= 5;
  });
}

FieldCheck SizeCheck() {
  return NumberWhere([](double v) { return v > 0.01; });
}

FieldCheck ColorCheck() {
  return [](const std::string& text) -> std::optional<core::Notice> {
    if (core::ColorValue(text) >= 0) return std::nullopt;
    return core::InputErrorNotice();
  };
}

FieldCheck FontCheck(const std::vector<core::FontEntry>& fontTable) {
  return [&fontTable](const std::string& text) -> std::optional<core::Notice> {
    const bool listed = std::any_of(fontTable.begin(), fontTable.end(),
                                    [&text](const core::FontEntry& entry) { return entry.name == text; });
    if (listed) return std::nullopt;
    return core::FontNameNotice();
  };
}

FieldCheck GridTypeCheck() {
  return [](const std::string& text) -> std::optional<core::Notice> {
    if (GridTypeValue(text) >= 0) return std::nullopt;
    return core::InputErrorNotice();
  };
}

FieldCheck UnitCheck() {
  return [](const std::string& text) -> std::optional<core::Notice> {
    if (annotations::IsAmplitudeUnit(text)) return std::nullopt;
    return annotations::AmplitudeTitleError();
  };
}

float FieldNumber(const std::string& text) {
  return static_cast<float>(core::ParseNumberText(text).value_or(0));
}

int16_t FieldDecimals(const std::string& text) {
  const int64_t n = ui::Nearest(core::ParseNumberText(text).value_or(0));
  return static_cast<int16_t>(std::clamp<int64_t>(n, 0, 5));
}

}  // namespace cartesian
