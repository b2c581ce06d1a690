#pragma once
// The Qt view of one form: a top-level window with the menu bar and a client area that holds the
// controls' widgets at their twip positions. It mirrors every change the model reports and turns
// what the user does into the model's user entry points:
//
// - Tab and Shift+Tab move the focus in the model's tab order; Qt's own focus chain is not used.
// - Keys go to the control that has the model's focus: KeyDown for keys without a character,
//   KeyPress for characters (Enter 13, Escape 27, Backspace 8), then the control's own reaction.
//   Enter and Escape never reach Qt's dialog or default-button handling.
// - A mouse press on another control moves the model's focus there (its field check runs) before
//   the press itself goes on; when the check keeps the focus away, the press is dropped, so a
//   refused click does nothing.
// - Focus changes Qt makes by itself (a mnemonic, reactivating the window) are handed to the model
//   afterwards through a queue, never from inside Qt's own focus change; window closing and resizing
//   go through the same queue. The queue runs in order and never re-entrantly.
// - An error thrown by a form's handler is shown in a message box instead of unwinding through Qt.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "ui/form_view.h"

class QEventLoop;
class QMenuBar;
class QMenu;
class QAction;
class QKeyEvent;
class QWheelEvent;

namespace ui::qt {

class ControlBinding;
class QtPlatform;
class FormTopWidget;
class SurfaceWidget;

class FormWindow : public QObject, public FormView {
  Q_OBJECT

 public:
  FormWindow(QtPlatform& platform, Form& form);
  ~FormWindow() override;

  Form& GetForm() const { return *form_; }
  QWidget* TopWidget() const;
  QWidget* ClientWidget() const;
  QMenuBar* MenuBar() const { return menuBar_; }
  ControlBinding* BindingFor(const Control& control) const;
  QAction* ActionFor(const MenuItem& item) const;

  // Shows the window (modal: application-modal, above the active window).
  void ShowWindow(bool modal);
  void HideWindow();
  // Runs a nested event loop until the form is hidden.
  void RunModal();
  // The form let go of this view (unloaded or destroyed): nothing more reaches the model.
  void Detach();

  // Runs a user action now, after any queued ones; errors are reported.
  void Run(const std::function<void()>& action);
  // Queues a user action to run once Qt has finished what it is doing.
  void Post(std::function<void()> action);
  // Runs the queued actions (unless they are already running further up the stack).
  void Flush();

  int PixelsX(double twips) const;
  int PixelsY(double twips) const;
  double TwipsX(int pixels) const;
  double TwipsY(int pixels) const;

  // FormView
  void FormChanged(FormAspect aspect) override;
  void ControlChanged(Control& control, Aspect aspect) override;
  void MenuChanged(MenuItem& item) override;
  void FocusChanged(Control* control) override;
  void ControlRemoved(Control& control) override;
  void MenuRemoved(MenuItem& item) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildMenus();
  void AddMenuItem(MenuItem& item, QMenu* into);
  void SyncMenu(MenuItem& item);
  void Layout();
  void SyncGeometry();
  void SyncStyle();
  void SyncFont();
  void SyncFocusWidget();
  void Watch(ControlBinding& binding);
  bool HandleKey(ControlBinding& binding, QKeyEvent* event);
  bool ClientWheel(QWheelEvent* event);
  void ClientResized();
  ControlBinding* BindingOfWidget(QObject* watched) const;
  bool Usable() const { return form_ != nullptr; }

  QtPlatform* platform_;
  Form* form_;
  std::unique_ptr<FormTopWidget> top_;
  QMenuBar* menuBar_ = nullptr;
  SurfaceWidget* client_ = nullptr;
  std::map<const Control*, std::unique_ptr<ControlBinding>> bindings_;
  std::map<QObject*, ControlBinding*> widgetOwners_;
  std::map<const MenuItem*, QPointer<QAction>> actions_;
  std::deque<std::function<void()>> queue_;
  bool scheduled_ = false;
  bool draining_ = false;
  bool syncingFocus_ = false;
  // The control whose focus change (asked for by Qt giving its widget the focus) the model refused.
  const Control* refusedFocus_ = nullptr;
  bool syncingGeometry_ = false;
  bool resizePosted_ = false;
  int wheelTurn_ = 0;  // eighths of a degree not yet a whole notch
  QPointer<QEventLoop> modalLoop_;
  // Where the pointer was last seen over the client area, in its pixels: the tooltip goes beside it.
  QPoint lastPointer_;
};

}  // namespace ui::qt
