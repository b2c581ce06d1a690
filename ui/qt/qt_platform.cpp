#include "ui/qt/qt_platform.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <iostream>

#include "ui/form.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/control_binding.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/form_window.h"
#include "ui/qt/image_surface.h"

namespace ui::qt {
namespace {

int PixelsOf(double twips, double twipsPerPixel) {
  const double pixels = twips / (twipsPerPixel > 0 ? twipsPerPixel : 15.0);
  return pixels < 1 ? 1 : static_cast<int>(pixels + 0.5);
}

}  // namespace

QtPlatform::QtPlatform() {
  InstallAccessibleInterfaces();
}

QtPlatform::~QtPlatform() {
  if (pointer_ != kPointerDefault) QApplication::restoreOverrideCursor();
  // The windows go while the application still exists; forms that outlive the platform keep
  // working as plain objects.
  windows_.clear();
}

FormWindow& QtPlatform::EnsureWindow(Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) it = windows_.emplace(&form, std::make_unique<FormWindow>(*this, form)).first;
  return *it->second;
}

FormWindow* QtPlatform::WindowOf(const Form& form) const {
  const auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtPlatform::WidgetOf(const Control& control) const {
  FormWindow* window = WindowOf(control.ParentForm());
  ControlBinding* binding = window != nullptr ? window->BindingFor(control) : nullptr;
  return binding != nullptr ? binding->Widget() : nullptr;
}

QWidget* QtPlatform::MessageOwner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it) {
    const FormWindow* window = WindowOf(**it);
    if (window != nullptr && window->TopWidget()->isVisible()) return window->TopWidget();
  }
  return nullptr;
}

void QtPlatform::MarkShown(const Form& form) {
  ForgetShown(form);
  shownOrder_.push_back(&form);
}

void QtPlatform::ForgetShown(const Form& form) {
  std::erase(shownOrder_, &form);
}

void QtPlatform::ShowModal(Form& form) {
  if (!form.Visible()) {
    form.Show(kModal);
    return;
  }
  FormWindow& window = EnsureWindow(form);
  MarkShown(form);
  window.ShowWindow(true);
  window.RunModal();
}

void QtPlatform::ShowModeless(Form& form) {
  FormWindow& window = EnsureWindow(form);
  MarkShown(form);
  window.ShowWindow(false);
}

void QtPlatform::FormHidden(Form& form) {
  ForgetShown(form);
  if (FormWindow* window = WindowOf(form)) window->HideWindow();
}

void QtPlatform::FormUnloaded(Form& form) {
  ForgetShown(form);
  const auto it = windows_.find(&form);
  if (it != windows_.end()) {
    // The window may be running the action that unloaded the form: it goes once that is done.
    std::unique_ptr<FormWindow> window = std::move(it->second);
    windows_.erase(it);
    window->HideWindow();
    window->Detach();
    window.release()->deleteLater();
  }
  QuitIfNothingShown();
}

void QtPlatform::FormDestroyed(Form& form) {
  ForgetShown(form);
  const auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  std::unique_ptr<FormWindow> window = std::move(it->second);
  windows_.erase(it);
  window->Detach();
}

void QtPlatform::QuitIfNothingShown() {
  if (!quitsApplication_) return;
  for (const auto& [form, window] : windows_) {
    if (form->Visible()) return;
  }
  Quit();
}

void QtPlatform::Beep() {
  QApplication::beep();
}

void QtPlatform::SetMousePointer(int shape) {
  const bool wait = shape == kPointerHourglass;
  const bool waiting = pointer_ == kPointerHourglass;
  if (wait && !waiting) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!wait && waiting) QApplication::restoreOverrideCursor();
  pointer_ = wait ? kPointerHourglass : kPointerDefault;
}

std::vector<std::string> QtPlatform::InstalledFontNames() {
  return ui::qt::InstalledFontNames();
}

double QtPlatform::ScreenTwipsPerPixelX() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double QtPlatform::ScreenTwipsPerPixelY() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// Windows and picture boxes draw into a persistent image; their widgets only show it (ShownSurface).
std::unique_ptr<Surface> QtPlatform::CreateSurface(double widthTwips, double heightTwips) {
  const double tppX = ScreenTwipsPerPixelX();
  const double tppY = ScreenTwipsPerPixelY();
  return std::make_unique<ImageSurface>(PixelsOf(widthTwips, tppX), PixelsOf(heightTwips, tppY), tppX, tppY);
}

void QtPlatform::ResizeSurface(Surface& surface, double widthTwips, double heightTwips) {
  if (auto* image = dynamic_cast<ImageSurface*>(&surface)) {
    image->Resize(PixelsOf(widthTwips, ScreenTwipsPerPixelX()),
                  PixelsOf(heightTwips, ScreenTwipsPerPixelY()));
  }
}

void QtPlatform::Quit() {
  quitRequested_ = true;
  if (quitsApplication_) QCoreApplication::exit(0);
}

void QtPlatform::ReportError(const std::string& what) {
  std::cerr << "error in a form's handler: " << what << '\n';
  MsgBox(what, kMbIconStop, std::string());
}

}  // namespace ui::qt
