#pragma once
// A label: a caption that cannot take the focus. Its "&" mnemonic moves the focus to the control
// that follows it in tab order.
#include "ui/control.h"

namespace ui {

inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCenter = 2;

class Label : public Control {
 public:
  Label(ControlParent parent, std::string name) : Control(parent, std::move(name), ControlKind::kLabel) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  // 0 no border, 1 a single line.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  // When false, "&" is shown as it is.
  bool UseMnemonic() const { return useMnemonic_; }
  void SetUseMnemonic(bool on);

  bool TakesFocus() const override { return false; }

 private:
  std::string caption_;
  int alignment_ = kAlignLeft;
  bool wordWrap_ = false;
  int borderStyle_ = 0;
  bool useMnemonic_ = true;
};

}  // namespace ui
