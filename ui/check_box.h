#pragma once
// A check box: Value 0 unticked, 1 ticked, 2 greyed. Every change of Value, by code or by the user,
// raises Click.
#include "ui/control.h"

namespace ui {

inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kGrayed = 2;

class CheckBox : public Control {
 public:
  CheckBox(ControlParent parent, std::string name)
      : Control(parent, std::move(name), ControlKind::kCheckBox) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Value() const { return value_; }
  // Values outside 0..2 are ignored.
  void SetValue(int value);

  // The user clicked the box (or pressed Space on it): ticked becomes unticked, anything else ticked.
  void UserClick();

 protected:
  void DefaultKeyPress(int keyAscii) override;

 private:
  std::string caption_;
  int value_ = kUnchecked;
};

}  // namespace ui
