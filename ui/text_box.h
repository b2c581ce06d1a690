#pragma once
// A text box, single- or multi-line. Positions and lengths (SelStart, SelLength, MaxLength) count
// characters, not bytes. Line breaks of a multi-line text are CR LF.
#include "ui/control.h"
#include "ui/text_editing.h"

namespace ui {

class TextBox : public Control {
 public:
  TextBox(ControlParent parent, std::string name) : Control(parent, std::move(name), ControlKind::kTextBox) {}

  const std::string& Text() const { return text_; }
  // Sets the text (from code or from the user); raises Change when it differs. The caret goes to
  // the start, as for any new text.
  void SetText(const std::string& text);

  // The selection: SelStart is clamped to the text length (10000 puts the caret at the end), and
  // setting it empties the selection; SelLength is clamped to what follows SelStart.
  int SelStart() const { return selStart_; }
  void SetSelStart(int start);
  int SelLength() const { return selLength_; }
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection with `text` (Change), leaving the caret after it.
  void SetSelText(const std::string& text);
  void SelectAll();

  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  // Most characters the user may type (0: no limit); text set by code is not cut.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  // A locked box shows its text, takes the focus, but the user cannot change it.
  bool Locked() const { return locked_; }
  void SetLocked(bool on);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  // 0 no border, 1 the usual sunken border.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  std::function<void()> OnChange;

  // --- From the platform ---
  // The user edited the text in the widget (typing, deleting, pasting): the new text and where the
  // caret now is. Raises Change when the text differs.
  void UserEdit(const std::string& text, int caret);
  // The user moved the caret or the selection (no event).
  void UserSelect(int start, int length);

 protected:
  // A typed character replaces the selection (unless the box is locked or full); Backspace
  // deletes; Enter breaks the line in a multi-line box.
  void DefaultKeyPress(int keyAscii) override;
  void DefaultKeyDown(int keyCode, int shift) override;

 private:
  void SetTextKeepCaret(const std::string& text, int caret);
  void ApplyEdit(const EditState& state);
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  bool multiLine_ = false;
  int maxLength_ = 0;
  bool locked_ = false;
  int alignment_ = 0;
  int borderStyle_ = 1;
};

}  // namespace ui
