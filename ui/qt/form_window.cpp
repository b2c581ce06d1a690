#include "ui/qt/form_window.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <exception>

#include "ui/controls.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/control_binding.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/shown_surface.h"
#include "ui/qt/widgets.h"

namespace ui::qt {
namespace {

// The virtual key code of a key that gives no character (0: none of those).
int VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_Home:
      return kVkHome;
    case Qt::Key_End:
      return kVkEnd;
    case Qt::Key_PageUp:
      return kVkPageUp;
    case Qt::Key_PageDown:
      return kVkPageDown;
    case Qt::Key_Insert:
      return kVkInsert;
    case Qt::Key_Delete:
      return kVkDelete;
    default:
      if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kVkF1 + (key - Qt::Key_F1);
      return 0;
  }
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= kAltMask;
  return shift;
}

}  // namespace

FormWindow::FormWindow(QtPlatform& platform, Form& form)
    : platform_(&platform), form_(&form), top_(std::make_unique<FormTopWidget>()) {
  top_->setObjectName(ToQString(form.Name()));
  top_->setAccessibleDescription(ToQString(form.Name()));
  top_->onClose = [this] {
    Post([this] {
      if (form_ != nullptr) form_->UserClose();
    });
  };
  top_->onResize = [this] { ClientResized(); };
  top_->isDialog = [this] {
    return form_ != nullptr && (form_->ShownModal() || form_->GetBorderStyle() == BorderStyle::kFixedDialog);
  };
  top_->onMove = [this] {
    if (form_ != nullptr && !syncingGeometry_) {
      form_->UserMoved(TwipsX(top_->x()), TwipsY(top_->y()));
    }
  };
  Build();
  ClaimAccessibleInterface(*top_);
  form.AttachView(this);
}

FormWindow::~FormWindow() {
  Detach();
  // Bindings go before the window that holds their widgets.
  bindings_.clear();
  widgetOwners_.clear();
}

void FormWindow::Detach() {
  if (form_ != nullptr && form_->View() == this) form_->AttachView(nullptr);
  form_ = nullptr;
  // The surfaces belong to the form, which may go before this window does.
  if (client_ != nullptr) client_->SetSurface(nullptr);
  for (auto& [control, binding] : bindings_) {
    if (auto* surface = dynamic_cast<SurfaceWidget*>(binding->Widget())) surface->SetSurface(nullptr);
  }
  queue_.clear();
  if (modalLoop_) modalLoop_->quit();
}

QWidget* FormWindow::TopWidget() const {
  return top_.get();
}
QWidget* FormWindow::ClientWidget() const {
  return client_;
}

ControlBinding* FormWindow::BindingFor(const Control& control) const {
  const auto it = bindings_.find(&control);
  return it == bindings_.end() ? nullptr : it->second.get();
}

QAction* FormWindow::ActionFor(const MenuItem& item) const {
  const auto it = actions_.find(&item);
  return it == actions_.end() ? nullptr : it->second.data();
}

int FormWindow::PixelsX(double twips) const {
  return static_cast<int>(std::lround(twips / platform_->ScreenTwipsPerPixelX()));
}
int FormWindow::PixelsY(double twips) const {
  return static_cast<int>(std::lround(twips / platform_->ScreenTwipsPerPixelY()));
}
double FormWindow::TwipsX(int pixels) const {
  return pixels * platform_->ScreenTwipsPerPixelX();
}
double FormWindow::TwipsY(int pixels) const {
  return pixels * platform_->ScreenTwipsPerPixelY();
}

// --- Building ---

void FormWindow::Build() {
  client_ = new SurfaceWidget(top_.get());
  client_->setObjectName(ToQString(form_->Name() + "_client"));
  client_->setFocusPolicy(Qt::NoFocus);
  ClaimAccessibleInterface(*client_);
  // The pointer's moves over the client area go to the model as they come (no queue: they change
  // nothing but what the form shows of them).
  client_->setMouseTracking(true);
  client_->onMouseMove = [this](QPoint p) {
    lastPointer_ = p;
    if (form_ != nullptr && form_->OnMouseMove)
      Run([this, p] { form_->UserMouseMove(TwipsX(p.x()), TwipsY(p.y())); });
  };
  client_->onMouseLeave = [this] {
    if (form_ != nullptr && form_->OnMouseLeave) Run([this] { form_->UserMouseLeave(); });
  };
  // The wheel over the form's own area is the form's (MouseWheel).
  client_->installEventFilter(this);
  BuildMenus();
  SyncFont();
  for (Control* control : form_->Controls()) {
    QWidget* parent = client_;
    if (control->Container() != nullptr) {
      if (ControlBinding* frame = BindingFor(*control->Container());
          frame != nullptr && frame->ChildParent()) {
        parent = frame->ChildParent();
      }
    }
    std::unique_ptr<ControlBinding> binding = MakeBinding(*this, *control, parent);
    ControlBinding& ref = *binding;
    bindings_[control] = std::move(binding);
    Watch(ref);
  }
  for (auto& [control, binding] : bindings_) binding->SyncAll();
  for (auto& [control, binding] : bindings_) binding->Link();
  FormChanged(FormAspect::kCaption);
  FormChanged(FormAspect::kColors);
  FormChanged(FormAspect::kEnabled);
  FormChanged(FormAspect::kSurface);
  SyncStyle();
  SyncGeometry();
}

void FormWindow::BuildMenus() {
  if (form_->Menus().empty()) return;
  menuBar_ = new QMenuBar(top_.get());
  menuBar_->setObjectName(ToQString(form_->Name() + "_menu"));
  menuBar_->setNativeMenuBar(false);
  for (MenuItem* item : form_->Menus()) AddMenuItem(*item, nullptr);
}

void FormWindow::AddMenuItem(MenuItem& item, QMenu* into) {
  QAction* action = nullptr;
  if (item.IsSeparator()) {
    action = into != nullptr ? into->addSeparator() : menuBar_->addSeparator();
  } else if (!item.Items().empty()) {
    QMenu* menu = into != nullptr ? into->addMenu(ToQString(item.Caption()))
                                  : menuBar_->addMenu(ToQString(item.Caption()));
    menu->setObjectName(ToQString(item.Name()));
    // Opening a menu is its Click, so its handler can set the check marks before it shows.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, &item] { Run([&item] { item.UserClick(); }); });
    action = menu->menuAction();
    for (MenuItem* child : item.Items()) AddMenuItem(*child, menu);
  } else {
    action = into != nullptr ? into->addAction(ToQString(item.Caption()))
                             : menuBar_->addAction(ToQString(item.Caption()));
    // The menu closes first; the command runs from the queue.
    QObject::connect(action, &QAction::triggered, action,
                     [this, &item] { Post([&item] { item.UserClick(); }); });
  }
  action->setObjectName(ToQString(item.Name()));
  SetMenuItemDescription(*action, ToQString(item.Name()));
  ClaimAccessibleInterface(*action);
  actions_[&item] = action;
  SyncMenu(item);
}

void FormWindow::SyncMenu(MenuItem& item) {
  QAction* action = ActionFor(item);
  if (action == nullptr) return;
  if (!item.IsSeparator()) action->setText(ToQString(item.Caption()));
  action->setEnabled(item.Enabled());
  action->setCheckable(item.Checked() || action->isCheckable());
  action->setChecked(item.Checked());
  action->setVisible(item.Visible());
  QList<QKeySequence> keys;
  for (const std::string& key : item.Shortcuts())
    keys.append(QKeySequence(ToQString(key), QKeySequence::PortableText));
  action->setShortcuts(keys);
}

void FormWindow::Watch(ControlBinding& binding) {
  for (QWidget* w : binding.InputWidgets()) {
    w->installEventFilter(this);
    widgetOwners_[w] = &binding;
  }
  if (binding.GetControl().Kind() == ControlKind::kLabel) {
    binding.Widget()->installEventFilter(this);
    widgetOwners_[binding.Widget()] = &binding;
  }
}

ControlBinding* FormWindow::BindingOfWidget(QObject* watched) const {
  const auto it = widgetOwners_.find(watched);
  return it == widgetOwners_.end() ? nullptr : it->second;
}

// --- Window geometry ---

void FormWindow::Layout() {
  const int menuHeight =
      menuBar_ != nullptr && form_ != nullptr && form_->HasMenuBar() ? menuBar_->sizeHint().height() : 0;
  if (menuBar_ != nullptr) {
    menuBar_->setVisible(menuHeight > 0);
    menuBar_->setGeometry(0, 0, top_->width(), menuHeight);
  }
  client_->setGeometry(0, menuHeight, top_->width(), std::max(0, top_->height() - menuHeight));
}

void FormWindow::SyncGeometry() {
  if (form_ == nullptr) return;
  syncingGeometry_ = true;
  const int menuHeight = menuBar_ != nullptr && form_->HasMenuBar() ? menuBar_->sizeHint().height() : 0;
  const QSize size(PixelsX(form_->ScaleWidth()), PixelsY(form_->ScaleHeight()) + menuHeight);
  if (form_->GetBorderStyle() == BorderStyle::kSizable) {
    top_->setMinimumSize(0, 0);
    top_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    top_->resize(size);
  } else {
    top_->setFixedSize(size);
  }
  top_->move(PixelsX(form_->Left()), PixelsY(form_->Top()));
  Layout();
  syncingGeometry_ = false;
}

void FormWindow::ClientResized() {
  Layout();
  if (syncingGeometry_ || form_ == nullptr || resizePosted_) return;
  // One Resize for a burst of size changes, after Qt has finished resizing.
  resizePosted_ = true;
  Post([this] {
    resizePosted_ = false;
    if (form_ != nullptr) form_->UserResize(TwipsX(client_->width()), TwipsY(client_->height()));
  });
}

void FormWindow::SyncStyle() {
  Qt::WindowFlags flags = Qt::Window;
  if (form_->GetBorderStyle() == BorderStyle::kNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_->ControlBox()) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (form_->MinButton()) flags |= Qt::WindowMinimizeButtonHint;
      if (form_->MaxButton() && form_->GetBorderStyle() == BorderStyle::kSizable)
        flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  const bool shown = top_->isVisible();
  top_->setWindowFlags(flags);
  if (shown) top_->show();
}

void FormWindow::SyncFont() {
  QFont font = QApplication::font();
  if (!form_->FontName().empty()) font.setFamily(ToQString(form_->FontName()));
  if (form_->FontSize() > 0) font.setPointSizeF(form_->FontSize());
  top_->setFont(font);
}

// --- Showing ---

void FormWindow::ShowWindow(bool modal) {
  QWidget* active = QApplication::activeWindow();
  top_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  if (modal && active != nullptr && active != top_.get()) {
    top_->winId();
    if (top_->windowHandle() != nullptr && active->windowHandle() != nullptr) {
      top_->windowHandle()->setTransientParent(active->windowHandle());
    }
  }
  SyncGeometry();
  top_->show();
  top_->raise();
  top_->activateWindow();
  SyncFocusWidget();
}

void FormWindow::HideWindow() {
  top_->hide();
  if (modalLoop_) modalLoop_->quit();
}

void FormWindow::RunModal() {
  if (form_ == nullptr || !form_->Visible()) return;
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec();
  modalLoop_ = nullptr;
}

// --- The action queue ---

void FormWindow::Run(const std::function<void()>& action) {
  Flush();
  if (form_ == nullptr) return;
  try {
    action();
  } catch (const std::exception& e) {
    platform_->ReportError(e.what());
  }
}

void FormWindow::Post(std::function<void()> action) {
  queue_.push_back(std::move(action));
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scheduled_ = false;
        Flush();
      },
      Qt::QueuedConnection);
}

void FormWindow::Flush() {
  if (draining_) return;
  draining_ = true;
  while (!queue_.empty() && form_ != nullptr) {
    std::function<void()> action = std::move(queue_.front());
    queue_.pop_front();
    try {
      action();
    } catch (const std::exception& e) {
      platform_->ReportError(e.what());
    }
  }
  draining_ = false;
}

// --- Model changes ---

void FormWindow::FormChanged(FormAspect aspect) {
  if (form_ == nullptr) return;
  switch (aspect) {
    case FormAspect::kCaption:
      top_->setWindowTitle(ToQString(form_->Caption()));
      top_->setAccessibleName(ToQString(form_->Caption()));
      break;
    case FormAspect::kGeometry:
      if (!syncingGeometry_) SyncGeometry();
      break;
    case FormAspect::kVisible:
      break;  // the platform shows and hides the window
    case FormAspect::kEnabled:
      top_->setEnabled(form_->Enabled());
      for (auto& [item, action] : actions_) {
        if (action) action->setEnabled(item->Enabled() && form_->Enabled());
      }
      break;
    case FormAspect::kColors: {
      QPalette palette = QApplication::palette();
      if (const auto back = form_->BackColor()) palette.setColor(QPalette::Window, QColorFromBgr(*back));
      if (const auto fore = form_->ForeColor()) palette.setColor(QPalette::WindowText, QColorFromBgr(*fore));
      client_->setPalette(palette);
      break;
    }
    case FormAspect::kFont:
      SyncFont();
      break;
    case FormAspect::kStyle:
      SyncStyle();
      SyncGeometry();
      break;
    case FormAspect::kSurface:
      client_->SetSurface(dynamic_cast<ShownSurface*>(form_->ExistingSurface()));
      break;
    case FormAspect::kPointerTip:
      // A tooltip beside the pointer: a window of its own above the form, so the client area and
      // what it shows stay as they are.
      if (form_->PointerTip().empty()) {
        QToolTip::hideText();
      } else {
        QToolTip::showText(client_->mapToGlobal(lastPointer_ + QPoint(16, 16)),
                           ToQString(form_->PointerTip()), client_);
      }
      break;
  }
}

void FormWindow::ControlChanged(Control& control, Aspect aspect) {
  if (ControlBinding* binding = BindingFor(control)) binding->Sync(aspect);
  // A label's mnemonic follows the tab order and the controls that can take the focus.
  if (aspect == Aspect::kTabOrder || aspect == Aspect::kEnabled || aspect == Aspect::kVisible) {
    for (auto& [c, b] : bindings_) {
      if (c->Kind() == ControlKind::kLabel) b->Link();
    }
  }
}

void FormWindow::MenuChanged(MenuItem& item) {
  SyncMenu(item);
  if (item.Parent() == nullptr) Layout();
}

void FormWindow::FocusChanged(Control* /*control*/) {
  SyncFocusWidget();
}

void FormWindow::SyncFocusWidget() {
  if (form_ == nullptr) return;
  Control* active = form_->ActiveControl();
  ControlBinding* binding = active != nullptr ? BindingFor(*active) : nullptr;
  if (binding == nullptr) return;
  QWidget* target = binding->FocusWidget();
  if (target == nullptr || target->hasFocus()) return;
  syncingFocus_ = true;
  target->setFocus(Qt::OtherFocusReason);
  syncingFocus_ = false;
}

void FormWindow::ControlRemoved(Control& control) {
  const auto it = bindings_.find(&control);
  if (it == bindings_.end()) return;
  for (auto owner = widgetOwners_.begin(); owner != widgetOwners_.end();) {
    owner = owner->second == it->second.get() ? widgetOwners_.erase(owner) : std::next(owner);
  }
  bindings_.erase(it);
}

void FormWindow::MenuRemoved(MenuItem& item) {
  const auto it = actions_.find(&item);
  if (it == actions_.end()) return;
  if (it->second) it->second->setVisible(false);
  actions_.erase(it);
}

// --- What the user does ---

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (form_ == nullptr) return false;
  if (watched == client_)
    return event->type() == QEvent::Wheel && ClientWheel(static_cast<QWheelEvent*>(event));
  ControlBinding* binding = BindingOfWidget(watched);
  if (binding == nullptr) return false;
  Control& control = binding->GetControl();
  auto* widget = static_cast<QWidget*>(watched);

  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Enter and Escape are the form's keys, never a shortcut's or a dialog's.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress:
      return HandleKey(*binding, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
      // Space presses buttons through the model on the key press; Qt's own click on release is off.
      auto* key = static_cast<QKeyEvent*>(event);
      return key->key() == Qt::Key_Space && !binding->EditsText();
    }
    case QEvent::FocusIn: {
      if (syncingFocus_ || form_->ActiveControl() == &control) return false;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
          reason == Qt::OtherFocusReason) {
        // Qt moved the focus for the user (a mnemonic), or someone asked for it (an assistive
        // technology's focus request comes as a plain setFocus): the model follows once Qt is done,
        // as for a click, and may refuse.
        Post([this, &control] {
          refusedFocus_ = nullptr;
          if (form_ != nullptr && control.CanFocus() && !form_->UserFocus(control)) refusedFocus_ = &control;
          SyncFocusWidget();
        });
      } else {
        // Qt moved it by itself (the window came back, a widget went away): back to the model's.
        Post([this] { SyncFocusWidget(); });
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (control.Kind() == ControlKind::kLabel) return false;
      // Qt has already given the widget the focus; the model's focus change for it is queued and
      // runs now. A press whose focus change a field check refused is dropped.
      Flush();
      if (form_ == nullptr) return true;
      if (refusedFocus_ == &control) {
        refusedFocus_ = nullptr;
        return true;
      }
      refusedFocus_ = nullptr;
      if (control.CanFocus() && form_->ActiveControl() != &control) {
        // The field being left is checked before the press goes anywhere; a refused check drops it.
        bool landed = false;
        Run([&] { landed = form_->UserFocus(control); });
        if (!landed) return true;
      }
      if (event->type() == QEvent::MouseButtonDblClick) return binding->MouseDoubleClick(widget, mouse);
      return binding->MousePress(widget, mouse);
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->buttons() & Qt::LeftButton)) return false;
      return binding->MouseDrag(widget, mouse);
    }
    case QEvent::MouseButtonRelease:
      if (control.Kind() == ControlKind::kLabel &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Post([&control] { control.RaiseClick(); });
      }
      return false;
    default:
      return false;
  }
}

bool FormWindow::ClientWheel(QWheelEvent* event) {
  // Fine-grained wheels and touchpads report parts of a notch: whole notches reach the form.
  wheelTurn_ += event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  const int steps = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
  wheelTurn_ -= steps * QWheelEvent::DefaultDeltasPerStep;
  if (steps != 0) {
    const int shift = ShiftState(event->modifiers());
    Run([this, steps, shift] { form_->UserWheel(steps, shift); });
  }
  event->accept();
  return true;
}

bool FormWindow::HandleKey(ControlBinding& binding, QKeyEvent* event) {
  Flush();
  if (form_ == nullptr) return true;
  Control& control = binding.GetControl();
  // A key for a control the model has not given the focus to (a field check kept it) is dropped.
  if (form_->ActiveControl() != &control) return true;

  const int key = event->key();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool commandModifier = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

  if (!commandModifier && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
    const bool backwards = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    Run([this, backwards] { form_->UserTab(backwards); });
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Run([&control] { control.UserKeyPress(kKeyReturn); });
    return true;
  }
  if (key == Qt::Key_Escape) {
    Run([&control] { control.UserKeyPress(kKeyEscape); });
    return true;
  }
  if (key == Qt::Key_Backspace) {
    int left = 0;
    Run([&] { left = control.RaiseKeyPress(kKeyBack); });
    if (left == 0 || form_ == nullptr) return true;
    if (binding.EditsText() && left == kKeyBack) return false;
    Run([&control, left] { control.DoDefaultKeyPress(left); });
    return true;
  }
  if (const int vk = VirtualKey(key); vk != 0) {
    int left = 0;
    const int shift = ShiftState(modifiers);
    Run([&] { left = control.RaiseKeyDown(vk, shift); });
    if (left == 0 || form_ == nullptr) return true;
    if (binding.EditsText() && left == vk) return false;  // the field moves its caret, deletes
    Run([&control, left, shift] { control.DoDefaultKeyDown(left, shift); });
    return true;
  }
  const QString text = event->text();
  if (commandModifier || text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F) {
    return false;  // copy, paste and the like: the widget's own
  }
  // The characters of the key, each through KeyPress.
  std::vector<int> typed;
  std::vector<int> left;
  for (const char32_t c : text.toUcs4()) typed.push_back(static_cast<int>(c));
  Run([&] {
    for (int c : typed) left.push_back(control.RaiseKeyPress(c));
  });
  if (form_ == nullptr) return true;
  if (binding.EditsText() && left == typed && form_->ActiveControl() == &control) return false;
  Run([&control, &left] {
    for (int c : left) {
      if (c != 0) control.DoDefaultKeyPress(c);
    }
  });
  return true;
}

}  // namespace ui::qt
