#pragma once
// A text box: a line edit, or a plain-text edit for a multi-line box (chosen when the window is made,
// as multi-line is a design-time property). The widget does the editing; each edit the user makes
// is handed to the model as the new text and caret (Change), and the model's text and selection are
// mirrored back. Text and selection an assistive technology sets reach the model the same way.
#include "ui/qt/control_binding.h"
#include "ui/text_box.h"

class QLineEdit;
class QPlainTextEdit;

namespace ui::qt {

class TextBinding : public ControlBinding {
 public:
  TextBinding(FormWindow& window, TextBox& box, QWidget* parent);
  void Sync(Aspect aspect) override;
  bool EditsText() const override { return true; }

 private:
  void ApplySelection();
  void UserEdited();
  void UserMovedCaret();
  TextBox& box_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
};

}  // namespace ui::qt
