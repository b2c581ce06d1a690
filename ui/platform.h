#pragma once
// Everything a form or a command asks of the windowing platform goes through this interface, so
// that the same forms run in a real Qt window or headless under a scripted user in tests.
#include <string>
#include <vector>

#include "ui/message_box.h"

namespace ui {

class Form;

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows a message box; flags as in message_box.h. An empty title means the program's default
  // title (DefaultTitle()). Returns the answer code.
  virtual int MsgBox(const std::string& text, int flags, const std::string& title) = 0;
  virtual void Beep() = 0;

  virtual void SetMousePointer(int shape) = 0;
  virtual int MousePointer() const = 0;

  // Shows the form modally; returns when the form has been hidden (or unloaded).
  virtual void ShowModal(Form& form) = 0;
  // Shows the form without blocking (the main window); it stays until hidden or unloaded.
  virtual void ShowModeless(Form& form) = 0;
  // Called by a form when it hides, so a modal show can return.
  virtual void FormHidden(Form& form) = 0;

  // Names of the installed screen fonts, in the order the system lists them.
  virtual std::vector<std::string> InstalledFontNames() = 0;

  // Device units (twips) per pixel of the screen, horizontally and vertically.
  virtual double ScreenTwipsPerPixelX() const = 0;
  virtual double ScreenTwipsPerPixelY() const = 0;

  // Ends the program's event loop (the classic End statement).
  virtual void Quit() = 0;

  void SetDefaultTitle(std::string title) { defaultTitle_ = std::move(title); }
  const std::string& DefaultTitle() const { return defaultTitle_; }

 private:
  std::string defaultTitle_;
};

}  // namespace ui
