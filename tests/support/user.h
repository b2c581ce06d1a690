#pragma once
// A simulated user at one form, for headless tests: moves the focus, types, presses keys, clicks,
// chooses list items, as a person at the window would, through the same entry points the Qt
// platform uses. Every action that touches a control first moves the focus to it (raising
// LostFocus on the control that had it) and is dropped when a field check keeps the focus away,
// just as a click that a check refuses does nothing. Only tests use it: the command line's one
// click (OK in the new-chart dialog) goes to the button itself.
#include <string>
#include <string_view>

#include "ui/controls.h"

namespace ui {

class User {
 public:
  explicit User(Form& form) : form_(&form) {}

  Form& GetForm() const { return *form_; }

  // Clicks into a control; true when the focus ended there.
  bool Focus(Control& control);
  // Types text into the control that has the focus: one KeyPress per character, each inserted at
  // the caret unless the handler swallows it, so a text box raises Change once per character.
  // Control characters in `text` (CR, ESC, BS) are pressed like any key.
  void Type(std::string_view text);
  // Clicks into the box, selects its whole text and types `text` over it (Change per character;
  // an empty text deletes the selection with one Backspace).
  void Fill(TextBox& box, std::string_view text);
  void Fill(ComboBox& box, std::string_view text);

  // A key on the control with the focus: KeyPress, then the control's own reaction.
  void Press(int keyAscii);
  void Enter() { Press(kKeyReturn); }
  void Escape() { Press(kKeyEscape); }
  void Backspace() { Press(kKeyBack); }
  // A key that gives no character (arrows, Delete, ...): KeyDown on the focused control.
  void PressKeyDown(int keyCode, int shift = 0);
  void Tab() { form_->UserTab(false); }
  void BackTab() { form_->UserTab(true); }

  void Click(CommandButton& button) { button.UserClick(); }
  void Click(CheckBox& box) { box.UserClick(); }
  void Click(OptionButton& option) { option.UserClick(); }
  void Click(MenuItem& item) { item.UserClick(); }

  // Chooses a list item by index or by its text (throws std::logic_error for a text not listed).
  void Choose(ListControl& list, int index);
  void Choose(ListControl& list, std::string_view item);
  void DoubleClick(ListControl& list, int index);

  // The file and folder lists.
  void ClickFile(FileList& files, std::string_view name);
  void DoubleClickFile(FileList& files, std::string_view name);
  void OpenFolder(DirList& folders, std::string_view path);
  void ChooseDrive(DriveList& drives, std::string_view drive);

  void ClickCell(Grid& grid, int row, int col) { grid.UserClickCell(row, col); }
  void DoubleClickCell(Grid& grid, int row, int col) { grid.UserDoubleClickCell(row, col); }

  // Closes the window (the close box): QueryUnload may refuse. True when the form unloaded.
  bool Close() { return form_->UserClose(); }

 private:
  Form* form_;
};

}  // namespace ui
