#pragma once
// How the fields of the settings dialogs behave, in one place for every such dialog of both
// plotters: a field selects its whole text when it gets the focus; Enter moves on to the OK button;
// Escape puts the chart's stored value back and moves to the Cancel button; leaving the field runs
// its check, and a failed check shows its message and sends the focus back. Escape on a button acts
// as Cancel, and so does the window's close box.
#include <functional>
#include <string>
#include <vector>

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
  void AddButton(ui::CommandButton& button);

  // Runs every field's check in order, as OK does before it accepts: the first field that fails shows
  // its message and takes the focus, and the result is false.
  bool CheckAll();

 private:
  struct Field {
    ui::Control* control;
    ui::TextBox* box;
    ui::ComboBox* combo;
    Check check;
    core::Notice failure;
    Stored stored;
  };
  std::string TextOf(const Field& field) const;
  void Restore(const Field& field);
  bool Passes(const Field& field) const;
  void Connect(size_t index, bool enterMovesOn);
  void KeyOnButton(int& keyAscii);

  ui::Form& form_;
  ui::CommandButton& ok_;
  ui::CommandButton& cancel_;
  std::function<void()> cancelAction_;
  std::function<void()> closeAction_;
  std::vector<Field> fields_;
};

// The checks the dialogs share.
// A number (as typed: blanks, sign, decimals, exponent) greater than `minimum`.
bool IsNumberAbove(const std::string& text, double minimum);
// Any number.
bool IsNumber(const std::string& text);
// One of the eight colour names, exactly.
bool IsColorName(const std::string& text);

// The message of a failed field check, and of a font name not in the font table.
core::Notice InputError();
core::Notice FontNameError();

}  // namespace annotations
