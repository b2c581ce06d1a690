#pragma once
// The Qt platform: real windows for the forms, QMessageBox message boxes with Japanese buttons,
// beeps, the wait cursor, the screen's metrics and fonts. Needs a QApplication.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform.h"

class QWidget;

namespace ui {
class Control;
}

namespace ui::qt {

class FormWindow;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  int MsgBox(const std::string& text, int flags, const std::string& title) override;
  void Beep() override;
  void SetMousePointer(int shape) override;
  int MousePointer() const override { return pointer_; }
  void ShowModal(Form& form) override;
  void ShowModeless(Form& form) override;
  void FormHidden(Form& form) override;
  void FormUnloaded(Form& form) override;
  void FormDestroyed(Form& form) override;
  std::vector<std::string> InstalledFontNames() override;
  double ScreenTwipsPerPixelX() const override;
  double ScreenTwipsPerPixelY() const override;
  std::unique_ptr<Surface> CreateSurface(double widthTwips, double heightTwips) override;
  void ResizeSurface(Surface& surface, double widthTwips, double heightTwips) override;
  void Quit() override;
  // Kept in the user's settings: $XDG_CONFIG_HOME/zorvex/PROGRAM.conf (~/.config/zorvex/), in
  // pixels, one group per window. Only once SetRemembersPlacements is on.
  std::optional<Placement> RememberedPlacement(const std::string& key) override;
  void RememberPlacement(const std::string& key, const Placement& placement) override;

  // Whether Quit ends the application's event loop (RunProgram turns this on; tests leave it off
  // and look at QuitRequested). With it on, the program also ends when its last shown form unloads.
  void SetQuitsApplication(bool on) { quitsApplication_ = on; }
  bool QuitRequested() const { return quitRequested_; }
  // Whether the windows' places are read from and kept in the user's settings (RunProgram turns
  // this on; tests leave it off, or point XDG_CONFIG_HOME at a folder of their own first).
  void SetRemembersPlacements(bool on) { remembersPlacements_ = on; }

  // Shows an error a form's handler raised (it must not unwind through Qt).
  void ReportError(const std::string& what);

  // The window of a form, once it has been shown; its control widgets; for tests and tools.
  FormWindow* WindowOf(const Form& form) const;
  QWidget* WidgetOf(const Control& control) const;
  // The window a message box belongs over: the active one, else the form window shown last that
  // is still on the screen (a dialog that has just closed leaves no window active); null when no
  // form is shown.
  QWidget* MessageOwner() const;

 private:
  FormWindow& EnsureWindow(Form& form);
  void QuitIfNothingShown();
  void MarkShown(const Form& form);
  void ForgetShown(const Form& form);

  std::map<const Form*, std::unique_ptr<FormWindow>> windows_;
  // The forms in the order they were last shown, the latest last.
  std::vector<const Form*> shownOrder_;
  int pointer_ = kPointerDefault;
  bool quitsApplication_ = false;
  bool quitRequested_ = false;
  bool remembersPlacements_ = false;
};

}  // namespace ui::qt
