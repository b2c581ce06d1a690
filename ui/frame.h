#pragma once
// A frame: a captioned box that groups the controls declared inside it. Disabling or hiding the
// frame disables or hides what it holds; its option buttons form one group.
#include "ui/control.h"

namespace ui {

class Frame : public Control {
 public:
  Frame(ControlParent parent, std::string name) : Control(parent, std::move(name), ControlKind::kFrame) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  bool TakesFocus() const override { return false; }

 private:
  std::string caption_;
};

}  // namespace ui
