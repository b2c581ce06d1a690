#pragma once
// A command button. Enter or Space on the focused button clicks it; a mouse click first moves the
// focus to it, and does nothing when a field check keeps the focus elsewhere.
#include "ui/control.h"

namespace ui {

class CommandButton : public Control {
 public:
  CommandButton(ControlParent parent, std::string name)
      : Control(parent, std::move(name), ControlKind::kCommandButton) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // The user clicked the button.
  void UserClick();

 protected:
  void DefaultKeyPress(int keyAscii) override;

 private:
  std::string caption_;
};

}  // namespace ui
