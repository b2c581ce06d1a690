#pragma once
// The field behaviour of the title dialogs and of the plotters' settings dialogs (see
// core/dialog_fields.h), in the form those dialogs use: a check that says yes or no with its
// message beside it, and the text of the chart's stored value that Escape puts back. Failed checks
// show their message without beeps.
#include <functional>
#include <string>

#include "core/dialog_fields.h"
#include "core/field_checks.h"
#include "core/notice.h"
#include "ui/controls.h"

namespace annotations {

class DialogFields {
 public:
  using Check = std::function<bool(const std::string& text)>;
  // The text the field shows for the chart's stored value.
  using Stored = std::function<std::string()>;

  // cancelAction is what the Cancel button does (Escape on a button does the same); closeAction is
  // what the close box does: cancel without moving the focus, so no field check runs.
  DialogFields(ui::Form& form, ui::CommandButton& ok, ui::CommandButton& cancel,
               std::function<void()> cancelAction, std::function<void()> closeAction);

  // A field without a check passes an empty Check. enterMovesOn is false for a multi-line box,
  // where Enter starts a new line.
  void Add(ui::TextBox& box, Check check, core::Notice failure, Stored stored, bool enterMovesOn = true);
  void Add(ui::ComboBox& box, Check check, core::Notice failure, Stored stored);
  // Escape on this button (besides OK and Cancel) acts as Cancel.
  void AddButton(ui::CommandButton& button) { fields_.AddButton(button); }

  // Runs every field's check in order, as OK does before it accepts: the first field that fails shows
  // its message and takes the focus, and the result is false.
  bool CheckAll() { return fields_.CheckAll(); }

 private:
  core::DialogFields fields_;
};

// The checks the dialogs share.
using core::IsColorName;
using core::IsNumber;
using core::IsNumberAbove;

// The message of a failed field check, and of a font name not in the font table.
inline core::Notice InputError() {
  return core::InputErrorNotice();
}
inline core::Notice FontNameError() {
  return core::FontNameNotice();
}

}  // namespace annotations
