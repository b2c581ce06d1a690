#include "ui/form.h"

#include <algorithm>

#include "ui/form_view.h"
#include "ui/frame.h"
#include "ui/menu_item.h"
#include "ui/platform.h"

namespace ui {
namespace {

// Resets a flag when a handler leaves by an exception as well as normally.
class FlagGuard {
 public:
  explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagGuard() { flag_ = false; }
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

 private:
  bool& flag_;
};

bool Inside(const Control& control, const Control& container) {
  for (const Frame* f = control.Container(); f != nullptr; f = f->Container()) {
    if (f == &container) return true;
  }
  return false;
}

MenuItem* FindIn(const std::vector<MenuItem*>& items, const std::string& name) {
  for (MenuItem* item : items) {
    if (item->Name() == name) return item;
    if (MenuItem* found = FindIn(item->Items(), name)) return found;
  }
  return nullptr;
}

}  // namespace

Form::Form(Platform& platform, std::string name) : platform_(&platform), name_(std::move(name)) {
  platform_->FormCreated(*this);
}

Form::~Form() {
  platform_->FormDestroyed(*this);
}

void Form::Notify(FormAspect aspect) {
  if (view_) view_->FormChanged(aspect);
}

void Form::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Notify(FormAspect::kCaption);
}

void Form::Move(double left, double top, double width, double height) {
  width = std::max(width, 0.0);
  height = std::max(height, 0.0);
  const bool resized = width != width_ || height != height_;
  if (!resized && left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(FormAspect::kGeometry);
  if (resized) {
    ResizeSurface();
    if (loaded_) Raise(OnResize);
  }
}

int Form::FramePixels() const {
  switch (borderStyle_) {
    case BorderStyle::kNone:
      return 0;
    case BorderStyle::kFixedSingle:
      return 1;
    case BorderStyle::kSizable:
    case BorderStyle::kFixedDialog:
      return 4;
  }
  return 0;
}

int Form::CaptionPixels() const {
  return borderStyle_ == BorderStyle::kNone ? 0 : 20;
}

int Form::MenuBarPixels() const {
  return HasMenuBar() ? 18 : 0;
}

double Form::ScaleWidth() const {
  return std::max(0.0, width_ - 2.0 * FramePixels() * platform_->ScreenTwipsPerPixelX());
}

double Form::ScaleHeight() const {
  const int pixels = 2 * FramePixels() + CaptionPixels() + MenuBarPixels();
  return std::max(0.0, height_ - pixels * platform_->ScreenTwipsPerPixelY());
}

void Form::SetBorderStyle(BorderStyle style) {
  borderStyle_ = style;
  Notify(FormAspect::kStyle);
}

void Form::SetControlBox(bool on) {
  controlBox_ = on;
  Notify(FormAspect::kStyle);
}

void Form::SetMinButton(bool on) {
  minButton_ = on;
  Notify(FormAspect::kStyle);
}

void Form::SetMaxButton(bool on) {
  maxButton_ = on;
  Notify(FormAspect::kStyle);
}

void Form::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Notify(FormAspect::kEnabled);
}

void Form::SetBackColor(Color color) {
  backColor_ = color;
  Notify(FormAspect::kColors);
}

void Form::SetForeColor(Color color) {
  foreColor_ = color;
  Notify(FormAspect::kColors);
}

void Form::SetFontName(const std::string& name) {
  fontName_ = name;
  Notify(FormAspect::kFont);
}

void Form::SetFontSize(double points) {
  fontSize_ = points;
  Notify(FormAspect::kFont);
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  resizedSinceLoad_ = false;
  Raise(OnLoad);
}

void Form::Show(int style) {
  const bool modal = style == kModal;
  Load();
  if (!loaded_) return;  // Load unloaded it again
  if (visible_) {
    if (modal && !modal_) {
      modal_ = true;
      platform_->ShowModal(*this);
    }
    return;
  }
  visible_ = true;
  modal_ = modal;
  Notify(FormAspect::kVisible);
  if (!resizedSinceLoad_) {
    resizedSinceLoad_ = true;
    Raise(OnResize);
  }

  // The control that had the focus last time (or was chosen while hidden) has not got it yet in this
  // showing: forget it for the moment, so that a SetFocus in Activate raises no LostFocus on it.
  Control* remembered = active_;
  active_ = nullptr;
  Raise(OnActivate);
  if (visible_ && active_ == nullptr) {
    Control* target = remembered != nullptr && remembered->CanFocus() ? remembered : nullptr;
    if (target == nullptr) {
      const std::vector<Control*> order = TabOrder();
      if (!order.empty()) target = order.front();
    }
    if (target != nullptr) FocusControl(*target);
  }
  if (!visible_) return;  // a handler hid it again
  if (modal) {
    platform_->ShowModal(*this);
  } else {
    platform_->ShowModeless(*this);
  }
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  modal_ = false;
  Notify(FormAspect::kVisible);
  platform_->FormHidden(*this);
}

bool Form::Unload(int mode) {
  if (!loaded_ && !visible_) return true;
  bool cancel = false;
  Raise(OnQueryUnload, cancel, mode);
  if (cancel) return false;
  Raise(OnUnload, cancel);
  if (cancel) return false;
  Hide();
  loaded_ = false;
  active_ = nullptr;
  platform_->FormUnloaded(*this);
  return true;
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* c : controls_) {
    if (c->Name() == name) return c;
  }
  return nullptr;
}

bool Form::HasMenuBar() const {
  return std::any_of(menus_.begin(), menus_.end(), [](const MenuItem* m) { return m->Visible(); });
}

MenuItem* Form::FindMenu(const std::string& name) const {
  return FindIn(menus_, name);
}

namespace {

std::vector<Control*> SortedByTabIndex(const std::vector<Control*>& controls) {
  std::vector<Control*> sorted = controls;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  return sorted;
}

bool TabTarget(const Control* c) {
  return c->CanFocus() && c->TabStop();
}

}  // namespace

std::vector<Control*> Form::TabOrder() const {
  std::vector<Control*> order;
  for (Control* c : SortedByTabIndex(controls_)) {
    if (TabTarget(c)) order.push_back(c);
  }
  return order;
}

Control* Form::NextInTabOrder(const Control* from, bool backwards) const {
  const std::vector<Control*> sorted = SortedByTabIndex(controls_);
  const int n = static_cast<int>(sorted.size());
  if (n == 0) return nullptr;
  const auto it = std::find(sorted.begin(), sorted.end(), from);
  if (it == sorted.end()) {
    const std::vector<Control*> order = TabOrder();
    if (order.empty()) return nullptr;
    return backwards ? order.back() : order.front();
  }
  const int pos = static_cast<int>(it - sorted.begin());
  for (int i = 1; i <= n; ++i) {
    const int k = backwards ? ((pos - i) % n + n) % n : (pos + i) % n;
    if (TabTarget(sorted[static_cast<size_t>(k)])) return sorted[static_cast<size_t>(k)];
  }
  return nullptr;
}

void Form::FocusControl(Control& target) {
  if (!target.CanFocus()) return;
  if (inFocusChange_) {
    // A LostFocus handler sends the focus elsewhere: that wins over the original target.
    focusRedirect_ = &target;
    return;
  }
  if (!visible_) {
    active_ = &target;
    return;
  }
  if (active_ == &target) return;

  Control* old = active_;
  Control* dest = &target;
  if (old != nullptr) {
    focusRedirect_ = nullptr;
    {
      FlagGuard guard(inFocusChange_);
      old->RaiseLostFocus();
    }
    if (focusRedirect_ != nullptr) dest = focusRedirect_;
    focusRedirect_ = nullptr;
    if (active_ != old) {
      // The handler removed the control (or the form unloaded); nothing more to do.
      if (active_ == nullptr && !visible_) return;
    }
    if (!visible_) return;
    if (!dest->CanFocus()) {
      // The handler disabled or hid the target: the focus stays, or moves to the next one.
      dest = old->CanFocus() ? old : NextInTabOrder(old);
      if (dest == nullptr) {
        active_ = nullptr;
        if (view_) view_->FocusChanged(nullptr);
        return;
      }
    }
  }
  active_ = dest;
  if (view_) view_->FocusChanged(dest);
  dest->RaiseGotFocus();
}

Surface* Form::GetSurface() {
  if (!surface_) {
    surface_ = platform_->CreateSurface(ScaleWidth(), ScaleHeight());
    // A window shown before its first drawing must learn that it has something to show now.
    if (surface_) Notify(FormAspect::kSurface);
  }
  return surface_.get();
}

void Form::ResizeSurface() {
  if (surface_) platform_->ResizeSurface(*surface_, ScaleWidth(), ScaleHeight());
}

void Form::SetMousePointer(int shape) {
  platform_->SetMousePointer(shape);
}

bool Form::UserFocus(Control& control) {
  FocusControl(control);
  return active_ == &control;
}

void Form::UserTab(bool backwards) {
  if (!visible_) return;
  Control* next = NextInTabOrder(active_, backwards);
  if (next != nullptr && next != active_) FocusControl(*next);
}

bool Form::UserClose() {
  return Unload(kUnloadUserClose);
}

void Form::SetPointerTip(const std::string& text) {
  if (text == pointerTip_) return;
  pointerTip_ = text;
  Notify(FormAspect::kPointerTip);
}

void Form::UserMouseMove(double x, double y) {
  if (OnMouseMove) OnMouseMove(x, y);
}

void Form::UserMouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

void Form::UserResize(double clientWidth, double clientHeight) {
  const double width = clientWidth + 2.0 * FramePixels() * platform_->ScreenTwipsPerPixelX();
  const double height = clientHeight + (2.0 * FramePixels() + CaptionPixels() + MenuBarPixels()) *
                                           platform_->ScreenTwipsPerPixelY();
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Notify(FormAspect::kGeometry);
  ResizeSurface();
  if (loaded_) Raise(OnResize);
}

void Form::UserWheel(int steps, int shift) {
  if (loaded_ && steps != 0) Raise(OnMouseWheel, steps, shift);
}

void Form::UserMoved(double left, double top) {
  left_ = left;
  top_ = top;
}

void Form::RegisterControl(Control& control) {
  controls_.push_back(&control);
}

void Form::UnregisterControl(Control& control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
  if (active_ == &control) active_ = nullptr;
  if (focusRedirect_ == &control) focusRedirect_ = nullptr;
  if (view_) view_->ControlRemoved(control);
}

void Form::RegisterMenu(MenuItem& item) {
  if (item.Parent() == nullptr) menus_.push_back(&item);
}

void Form::UnregisterMenu(MenuItem& item) {
  menus_.erase(std::remove(menus_.begin(), menus_.end(), &item), menus_.end());
  if (view_) view_->MenuRemoved(item);
}

void Form::NotifyControl(Control& control, Aspect aspect) {
  if (view_) view_->ControlChanged(control, aspect);
}

void Form::NotifyMenu(MenuItem& item) {
  if (view_) view_->MenuChanged(item);
}

void Form::ControlLostAbility(Control& control) {
  if (active_ == nullptr) return;
  if (active_ != &control && !Inside(*active_, control)) return;
  if (active_->CanFocus()) return;
  if (inFocusChange_) return;  // the running focus change picks a target that can take it
  Control* next = NextInTabOrder(active_);
  if (next == active_) next = nullptr;
  if (!visible_) {
    active_ = nullptr;
    return;
  }
  // The focus moves on without a LostFocus: a disabled field is not checked.
  active_ = next;
  if (view_) view_->FocusChanged(next);
  if (next != nullptr) next->RaiseGotFocus();
}

}  // namespace ui
