#pragma once
// One control's widget: made from the control's state, kept in step with every change the model
// reports, and turning what the user does with it into the control's user entry points. The form
// window owns the bindings and routes keys, focus and mouse presses to them (form_window.h).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/control.h"

class QMouseEvent;

namespace ui::qt {

class FormWindow;

class ControlBinding {
 public:
  ControlBinding(FormWindow& window, Control& control);
  virtual ~ControlBinding();
  ControlBinding(const ControlBinding&) = delete;
  ControlBinding& operator=(const ControlBinding&) = delete;

  Control& GetControl() const { return *control_; }
  // The widget placed on the form (or in the frame).
  QWidget* Widget() const { return widget_; }
  // The widget that takes the keyboard focus (for a combo box, its edit field when it has one).
  virtual QWidget* FocusWidget() const { return widget_; }
  // Every widget whose keys, focus and mouse presses the form window watches.
  virtual std::vector<QWidget*> InputWidgets() const { return {widget_}; }
  // Where the widgets of controls inside this one go (frames only).
  virtual QWidget* ChildParent() const { return nullptr; }

  // Brings the widget in line with the model's state for one aspect, or for everything.
  virtual void Sync(Aspect aspect);
  void SyncAll();
  // Called once all bindings of the form exist (a label finds its mnemonic's target).
  virtual void Link() {}

  // The widget edits text itself (line edits): typed characters that KeyPress leaves alone, Backspace
  // and the editing keys go to it, and it reports the result.
  virtual bool EditsText() const { return false; }
  // Mouse presses and double clicks on an input widget, after the focus has moved here; true when
  // the binding acted on it (the widget then does not see it).
  virtual bool MousePress(QWidget* /*target*/, QMouseEvent* /*event*/) { return false; }
  virtual bool MouseDoubleClick(QWidget* /*target*/, QMouseEvent* /*event*/) { return false; }
  virtual bool MouseDrag(QWidget* /*target*/, QMouseEvent* /*event*/) { return false; }

 protected:
  // Takes the widget made by the subclass (parented to `parent`) and names it after the control.
  void Adopt(QWidget* widget);
  FormWindow& Window() const { return *window_; }
  // Runs a user action through the form window (errors are reported, never thrown into Qt).
  void Run(const std::function<void()>& action) const;
  // True while the binding itself changes the widget, so its signals are not taken for the user's.
  bool Syncing() const { return syncing_ > 0; }
  class SyncScope {
   public:
    explicit SyncScope(const ControlBinding& binding) : binding_(binding) { ++binding_.syncing_; }
    ~SyncScope() { --binding_.syncing_; }
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

   private:
    const ControlBinding& binding_;
  };
  // The colour roles the control's back and fore colours paint, and its font, on the bound widget.
  virtual void ApplyColors(QWidget& widget);
  virtual void ApplyFont(QWidget& widget);

 private:
  FormWindow* window_;
  Control* control_;
  QPointer<QWidget> widget_;
  mutable int syncing_ = 0;
};

// Makes the binding for a control of any kind, its widget a child of `parent`.
std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, Control& control, QWidget* parent);

}  // namespace ui::qt
