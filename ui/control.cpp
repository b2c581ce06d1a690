#include "ui/control.h"

#include "ui/form.h"
#include "ui/frame.h"

namespace ui {

ControlParent::ControlParent(Form& owner) : form(&owner), frame(nullptr) {}
ControlParent::ControlParent(Frame& container) : form(&container.ParentForm()), frame(&container) {}

Control::Control(ControlParent parent, std::string name, ControlKind kind)
    : form_(parent.form),
      frame_(parent.frame),
      name_(std::move(name)),
      kind_(kind),
      tabIndex_(static_cast<int>(parent.form->Controls().size())) {
  form_->RegisterControl(*this);
}

Control::~Control() {
  form_->UnregisterControl(*this);
}

void Control::Changed(Aspect aspect) {
  form_->NotifyControl(*this, aspect);
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed(Aspect::kEnabled);
  if (!enabled) form_->ControlLostAbility(*this);
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed(Aspect::kVisible);
  if (!visible) form_->ControlLostAbility(*this);
}

bool Control::EffectivelyEnabled() const {
  if (!enabled_ || !form_->Enabled()) return false;
  return frame_ == nullptr || frame_->EffectivelyEnabled();
}

bool Control::EffectivelyVisible() const {
  if (!visible_) return false;
  return frame_ == nullptr || frame_->EffectivelyVisible();
}

void Control::Move(double left, double top, double width, double height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(Aspect::kGeometry);
  if (resized) SizeChanged();
}

void Control::SetTabIndex(int index) {
  if (tabIndex_ == index) return;
  tabIndex_ = index;
  Changed(Aspect::kTabOrder);
}

void Control::SetTabStop(bool stop) {
  if (tabStop_ == stop) return;
  tabStop_ = stop;
  Changed(Aspect::kTabOrder);
}

void Control::SetForeColor(Color color) {
  foreColor_ = color;
  Changed(Aspect::kColors);
}

void Control::SetBackColor(Color color) {
  backColor_ = color;
  Changed(Aspect::kColors);
}

void Control::SetFontName(const std::string& name) {
  fontName_ = name;
  Changed(Aspect::kFont);
}

void Control::SetFontSize(double points) {
  fontSize_ = points;
  Changed(Aspect::kFont);
}

void Control::SetFontBold(bool bold) {
  fontBold_ = bold;
  Changed(Aspect::kFont);
}

bool Control::CanFocus() const {
  return TakesFocus() && EffectivelyEnabled() && EffectivelyVisible();
}

bool Control::HasFocus() const {
  return form_->ActiveControl() == this;
}

void Control::SetFocus() {
  form_->FocusControl(*this);
}

int Control::RaiseKeyPress(int keyAscii) {
  if (form_->KeyPreview()) {
    Raise(form_->OnKeyPress, keyAscii);
    if (keyAscii == 0) return 0;
  }
  Raise(OnKeyPress, keyAscii);
  return keyAscii;
}

int Control::RaiseKeyDown(int keyCode, int shift) {
  Raise(OnKeyDown, keyCode, shift);
  return keyCode;
}

void Control::UserKeyPress(int keyAscii) {
  keyAscii = RaiseKeyPress(keyAscii);
  if (keyAscii != 0) DefaultKeyPress(keyAscii);
}

void Control::UserKeyDown(int keyCode, int shift) {
  keyCode = RaiseKeyDown(keyCode, shift);
  if (keyCode != 0) DefaultKeyDown(keyCode, shift);
}

void Control::RaiseGotFocus() {
  Raise(OnGotFocus);
}
void Control::RaiseLostFocus() {
  Raise(OnLostFocus);
}
void Control::RaiseClick() {
  Raise(OnClick);
}
void Control::RaiseDblClick() {
  Raise(OnDblClick);
}

}  // namespace ui
