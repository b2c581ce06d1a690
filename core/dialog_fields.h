#pragma once
// How the fields of a dialog behave, in one place for the dialogs of the data windows, of the
// annotation windows and of both plotters:
// - a text or combo box selects its whole text when it gets the focus;
// - Enter moves the focus on, to the OK button unless the field names another control; a
//   multi-line box keeps Enter for a new line;
// - Escape puts the field's stored value back and moves the focus to the Cancel button;
// - a field with a check runs it when it loses the focus: a failure beeps (as often as the dialog
//   says), shows its message and sends the focus back;
// - OK runs the checks of every enabled field once more, since a value the dialog was opened with
//   need not pass them;
// - Escape on a button and the window's close box act as Cancel, and the dialog stays loaded for
//   its next use.
//
//   fields_.Add(txtLwidth, {.check = core::SizeCheck(), .restore = [this] { RestoreWidth(); }});
//   fields_.Add(txtRout, {.check = core::NumberCheck(), .storedText = [this] { return RoutText(); }});
//   fields_.CancelWith([this] { cmdCancel_Click(); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/field_checks.h"
#include "core/notice.h"
#include "ui/controls.h"

namespace core {

// What one field does beyond the common rules.
struct FieldRule {
  // Run when the field loses the focus and by CheckAll; none: every text passes.
  FieldCheck check{};
  // What Escape puts back; none: the text of `storedText`, else in a dialog run by RunOkCancel the
  // value the field had when the dialog opened, elsewhere nothing.
  std::function<void()> restore{};
  // The text of the value the dialog keeps for the field (the chart's current one, say).
  std::function<std::string()> storedText{};
  // Where Enter moves the focus; none: the OK button.
  ui::Control* next = nullptr;
  // False for a multi-line box, where Enter starts a new line.
  bool enterMovesOn = true;
  // False for a combo box that keeps its selection when it gets the focus.
  bool selectOnFocus = true;
};

class DialogFields {
 public:
  // `beeps` come before the message of a failed check. The constructor wires nothing, so the
  // fields may be declared before the controls they name.
  DialogFields(ui::Form& form, ui::CommandButton& ok, ui::CommandButton& cancel, int beeps = 0);
  DialogFields(const DialogFields&) = delete;
  DialogFields& operator=(const DialogFields&) = delete;

  void Add(ui::TextBox& box, FieldRule rule = {});
  void Add(ui::ComboBox& box, FieldRule rule = {});
  // Enter and Escape as in any field; Escape puts back the value of the opening (RunOkCancel).
  void Add(ui::CheckBox& box);
  // The option buttons of one group: Escape on any of them puts back the choice of the opening.
  void AddOptionGroup(std::vector<ui::OptionButton*> group);

  // Escape on OK, on Cancel and on each button of AddButton runs `cancel`, and so does the close
  // box unless CloseWith gives it an action of its own.
  void CancelWith(std::function<void()> cancel);
  void CloseWith(std::function<void()> close);
  void AddButton(ui::CommandButton& button);

  // The fields run OK and Cancel: each opening takes note of the fields' values for Escape, calls
  // `onOpen` and puts the focus in `first`; OK sets `accepted` and hides the dialog once CheckAll
  // passes; Cancel and the close box clear it and hide the dialog.
  void RunOkCancel(bool& accepted, ui::Control& first, std::function<void()> onOpen = {});
  // The same, but each opening leaves the focus where the form puts it: on the control that had
  // it when the dialog was last hidden, else on the first in tab order.
  void RunOkCancel(bool& accepted);
  // With RunOkCancel: Escape on OK, on Cancel and on each button of AddButton is Cancel.
  void CancelOnEscape();
  // With RunOkCancel: clears `accepted`, shows the dialog modally and says whether it was closed
  // with OK.
  bool ShowModal();

  // The checks of all enabled fields in order; the first failure is reported as on leaving its
  // field, which takes the focus. True when every field passes.
  bool CheckAll();
  // The beeps and the message of a failure, for the dialog's own refusals.
  void ShowFailure(const Notice& notice) const;

 private:
  struct Field {
    ui::Control* control = nullptr;
    ui::TextBox* box = nullptr;
    ui::ComboBox* combo = nullptr;
    ui::CheckBox* checkBox = nullptr;
    std::vector<ui::OptionButton*> options;
    FieldRule rule;
    std::string openingText;
    int openingValue = 0;
  };

  Field& Keep(Field field);
  void Connect(Field& field);
  void KeyInField(Field& field, int& keyAscii);
  void KeyOnButton(int& keyAscii);
  std::string TextOf(const Field& field) const;
  bool Passes(const Field& field) const;
  void Restore(Field& field);
  void TakeOpeningValues();
  void ConnectCloseBox();
  void Run(bool& accepted, ui::Control* first, std::function<void()> onOpen);
  void Close(bool accepted);

  ui::Form& form_;
  ui::CommandButton& ok_;
  ui::CommandButton& cancel_;
  int beeps_;
  bool restoresOpening_ = false;
  // The flag of RunOkCancel.
  bool* accepted_ = nullptr;
  std::function<void()> cancelAction_;
  std::function<void()> closeAction_;
  // Stable addresses: the event handlers hold them.
  std::vector<std::unique_ptr<Field>> fields_;
};

}  // namespace core
