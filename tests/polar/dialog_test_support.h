#pragma once
// Driving one field of a settings dialog as a user would: type into it, leave it, and see what the
// dialog said and where the focus went.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/headless_platform.h"
#include "tests/support/user.h"
#include "ui/controls.h"

namespace dialog_testing {

struct FieldOutcome {
  std::optional<ui::MessageRecord> message;  // the message the check showed, if any
  bool focusKept = false;                    // the focus went back into the field
};

inline void FillField(ui::User& user, ui::Control& field, const std::string& text) {
  if (auto* box = dynamic_cast<ui::TextBox*>(&field)) {
    user.Fill(*box, text);
  } else if (auto* combo = dynamic_cast<ui::ComboBox*>(&field)) {
    user.Fill(*combo, text);
  } else {
    ADD_FAILURE() << field.Name() << " is no text field";
  }
}

inline ui::CommandButton& Button(ui::Form& form, const char* name) {
  return *dynamic_cast<ui::CommandButton*>(form.FindControl(name));
}

// Shows the dialog through `show` (which must show it modally), types text into the field, then tries
// to leave it for the OK button. Afterwards Escape and Cancel close the dialog.
template <typename Show>
FieldOutcome LeaveField(ui::HeadlessPlatform& platform, ui::Form& dialog, const std::string& fieldName,
                        const std::string& text, Show show) {
  FieldOutcome outcome;
  ui::Control* field = dialog.FindControl(fieldName);
  EXPECT_NE(field, nullptr) << fieldName;
  if (field == nullptr) return outcome;
  platform.ClearRecords();
  platform.QueueModal(dialog.Name(), [&](ui::User& user) {
    FillField(user, *field, text);
    // The messages of the checks have an OK button only: the headless platform answers them.
    const size_t before = platform.Messages().size();
    user.Focus(Button(dialog, "cmdOK"));
    if (platform.Messages().size() > before) outcome.message = platform.Messages().back();
    outcome.focusKept = field->HasFocus();
    user.Focus(*field);
    user.Escape();
    user.Click(Button(dialog, "cmdCancel"));
  });
  show();
  return outcome;
}

}  // namespace dialog_testing
