#pragma once
// How the fields of Quadrx's axis dialogs behave: a field selects its whole text when it gets the
// focus; Enter moves on to OK; Escape puts back the text of the chart's current value and moves on
// to Cancel; leaving a field runs its check, and a failed check beeps twice, shows its message and
// sends the focus back. OK runs every check once more (a field the user never visited may still
// hold a text read from the defaults file), then accepts; Cancel, Escape on a button and the close
// box cancel. The result goes into the shared DialogAccepted flag.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/device.h"
#include "core/notice.h"
#include "core/trace_store.h"
#include "ui/controls.h"

namespace cartesian {

// Nothing when the text passes, else the message to show.
using FieldCheck = std::function<std::optional<core::Notice>(const std::string& text)>;
// The text that stands for the chart's current value of a field.
using StoredText = std::function<std::string()>;

class RectDialogFields {
 public:
  RectDialogFields(ui::Form& form, core::SharedFlags& flags, ui::CommandButton& ok,
                   ui::CommandButton& cancel);
  RectDialogFields(const RectDialogFields&) = delete;
  RectDialogFields& operator=(const RectDialogFields&) = delete;

  void Add(ui::TextBox& box, FieldCheck check, StoredText stored);
  void Add(ui::ComboBox& box, FieldCheck check, StoredText stored);
  // Another button on which Escape cancels the dialog.
  void AddButton(ui::CommandButton& button);

  // Shows the dialog modally with the focus in its first field; true when it was closed with OK.
  bool Run();
  // Every field's check in order; the first failure is reported as on leaving the field.
  bool CheckAll();

 private:
  struct Field {
    ui::Control* control = nullptr;
    ui::TextBox* box = nullptr;
    ui::ComboBox* combo = nullptr;
    FieldCheck check;
    StoredText stored;
  };

  void Attach(Field& field);
  std::string TextOf(const Field& field) const;
  bool Check(const Field& field);
  void Restore(const Field& field);
  void Close(bool accepted);
  void KeyOnButton(int& keyAscii);

  ui::Form& form_;
  core::SharedFlags& flags_;
  ui::CommandButton& ok_;
  ui::CommandButton& cancel_;
  // Stable addresses: the controls' event handlers hold them.
  std::vector<std::unique_ptr<Field>> fields_;
};

// --- The checks of the axis dialogs ---
// Any number.
FieldCheck NumberCheck();
// Axis lengths: a number greater than 0.1.
FieldCheck LengthCheck();
// Scale intervals: a number of magnitude at least 1e-6.
FieldCheck IntervalCheck();
// Label decimals: a number that rounds to a whole number in 0..5.
FieldCheck DecimalsCheck();
// Text sizes and line widths: a number greater than 0.01.
FieldCheck SizeCheck();
// One of the eight colour names, exactly.
FieldCheck ColorCheck();
// A name of the font table (read when the check runs: the table is built after the dialogs).
FieldCheck FontCheck(const std::vector<core::FontEntry>& fontTable);
// One of the six grid-type names.
FieldCheck GridTypeCheck();
// One of the amplitude unit texts (annotations/title_dialog.h).
FieldCheck UnitCheck();

// The value of a field whose check passed (0 for a text that is no number).
float FieldNumber(const std::string& text);
// The label decimals of a field whose check passed.
int16_t FieldDecimals(const std::string& text);

}  // namespace cartesian
