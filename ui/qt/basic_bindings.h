#pragma once
// Bindings of the captioned controls (label, buttons, frame) and of the picture box.
#include "ui/controls.h"
#include "ui/qt/control_binding.h"

class QLabel;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QGroupBox;

namespace ui::qt {

class SurfaceWidget;

class LabelBinding : public ControlBinding {
 public:
  LabelBinding(FormWindow& window, Label& label, QWidget* parent);
  void Sync(Aspect aspect) override;
  // The mnemonic moves the focus to the next control in tab order.
  void Link() override;

 private:
  Label& label_;
  QLabel* widget_;
};

class ButtonBinding : public ControlBinding {
 public:
  ButtonBinding(FormWindow& window, CommandButton& button, QWidget* parent);
  void Sync(Aspect aspect) override;

 private:
  CommandButton& button_;
  QPushButton* widget_;
};

class CheckBinding : public ControlBinding {
 public:
  CheckBinding(FormWindow& window, CheckBox& box, QWidget* parent);
  void Sync(Aspect aspect) override;

 private:
  CheckBox& box_;
  QCheckBox* widget_;
};

class OptionBinding : public ControlBinding {
 public:
  OptionBinding(FormWindow& window, OptionButton& option, QWidget* parent);
  void Sync(Aspect aspect) override;

 private:
  OptionButton& option_;
  QRadioButton* widget_;
};

class FrameBinding : public ControlBinding {
 public:
  FrameBinding(FormWindow& window, Frame& frame, QWidget* parent);
  void Sync(Aspect aspect) override;
  QWidget* ChildParent() const override;

 private:
  Frame& frame_;
  QGroupBox* widget_;
};

class PictureBinding : public ControlBinding {
 public:
  PictureBinding(FormWindow& window, PictureBox& picture, QWidget* parent);
  void Sync(Aspect aspect) override;

 private:
  PictureBox& picture_;
  SurfaceWidget* widget_;
};

}  // namespace ui::qt
