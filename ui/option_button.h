#pragma once
// An option button. The option buttons of one container (the form itself, or one frame) form a
// group: setting one clears the others. Becoming set raises Click.
#include "ui/control.h"

namespace ui {

class OptionButton : public Control {
 public:
  OptionButton(ControlParent parent, std::string name)
      : Control(parent, std::move(name), ControlKind::kOptionButton) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Value() const { return value_; }
  void SetValue(bool value);

  void UserClick();

 protected:
  void DefaultKeyPress(int keyAscii) override;

 private:
  std::string caption_;
  bool value_ = false;
};

}  // namespace ui
