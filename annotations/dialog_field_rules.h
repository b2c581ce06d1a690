#pragma once
// What the fields of the legend and standard-line dialogs share:
// - a text field selects its whole text when it gets the focus;
// - Enter moves the focus to OK; Escape puts back the value the field had when the dialog opened
//   and moves the focus to Cancel;
// - a field with a check runs it when it loses the focus; a failure beeps twice, shows the message
//   and sends the focus back;
// - OK runs the checks of every enabled field once more, since a value the dialog was opened with
//   need not pass them, then sets the accepted flag and hides the dialog; Cancel and the close box
//   clear it and hide the dialog.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/notice.h"
#include "ui/controls.h"

namespace annotations {

// Nothing when the field's text is accepted, else the message to show.
using FieldCheck = std::function<std::optional<core::Notice>(const std::string& text)>;

class DialogFieldRules {
 public:
  // `accepted` is the shared DialogAccepted flag.
  DialogFieldRules(ui::Form& form, bool& accepted, ui::CommandButton& ok, ui::CommandButton& cancel);
  DialogFieldRules(const DialogFieldRules&) = delete;
  DialogFieldRules& operator=(const DialogFieldRules&) = delete;

  void AddText(ui::TextBox& box, FieldCheck check = {});
  void AddCombo(ui::ComboBox& box, FieldCheck check = {});
  void AddCheckBox(ui::CheckBox& box);
  // The option buttons of one group: Escape on any of them puts back the choice of the opening.
  void AddOptionGroup(std::vector<ui::OptionButton*> group);

  // The field that has the focus whenever the dialog opens.
  void SetFirstField(ui::Control& control) { first_ = &control; }

  // Runs after the opening values have been taken, when the dialog is shown.
  std::function<void()> OnOpen;

  // The checks of all enabled fields in order; the first failure is reported as on leaving the
  // field. True when every field passes.
  bool CheckAll();

 private:
  struct Field {
    ui::Control* control;
    FieldCheck check;
    std::string openingText;
    int openingValue = 0;
  };

  void Attach(Field& field);
  std::string TextOf(const ui::Control& control) const;
  void Restore(Field& field);
  bool Check(Field& field);
  void TakeOpeningValues();
  void Ok();
  void Cancel();

  ui::Form& form_;
  bool& accepted_;
  ui::CommandButton& ok_;
  ui::CommandButton& cancel_;
  ui::Control* first_ = nullptr;
  // Stable addresses: the event handlers hold them.
  std::vector<std::unique_ptr<Field>> fields_;
  std::vector<std::vector<ui::OptionButton*>> groups_;
  std::vector<int> groupOpening_;
};

// A message of the dialogs: two beeps before it, as before every input error.
void ShowInputError(ui::Platform& platform, const core::Notice& notice);

}  // namespace annotations
