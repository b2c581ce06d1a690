#pragma once
// Everything a form or a command asks of the windowing platform goes through this interface, so
// that the same forms run in a real Qt window or headless under a scripted user in tests.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/message_box.h"
#include "ui/surface.h"

namespace ui {

class Form;
class OutputDevices;

// Where a window stands: its outer rectangle in twips, as Form::Move takes it.
struct Placement {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Shows a message box; flags as in message_box.h. An empty title means the program's default
  // title (DefaultTitle()). Returns the answer code.
  virtual int MsgBox(const std::string& text, int flags, const std::string& title) = 0;
  virtual void Beep() = 0;

  virtual void SetMousePointer(int shape) = 0;
  virtual int MousePointer() const = 0;

  // Forms call these from Form::Show, after Load and Activate; code shows forms with Form::Show.
  // Shows the form modally; returns when the form has been hidden (or unloaded).
  virtual void ShowModal(Form& form) = 0;
  // Shows the form without blocking (the main window); it stays until hidden or unloaded.
  virtual void ShowModeless(Form& form) = 0;
  // Called by a form when it hides, so a modal show can return.
  virtual void FormHidden(Form& form) = 0;
  // Called by every form as it is made, before its controls are: a platform may keep a list of the
  // program's forms (the form is not yet whole, so nothing of it may be asked here).
  virtual void FormCreated(Form& /*form*/) {}
  // Called by a form when it has been unloaded, and when it is destroyed: the platform lets go of
  // what it made for it.
  virtual void FormUnloaded(Form& /*form*/) {}
  virtual void FormDestroyed(Form& /*form*/) {}

  // Names of the installed screen fonts that the font table can use (the faces charts name and
  // their stand-ins), in the order the system lists them.
  virtual std::vector<std::string> InstalledFontNames() = 0;

  // Device units (twips) per pixel of the screen, horizontally and vertically.
  virtual double ScreenTwipsPerPixelX() const = 0;
  virtual double ScreenTwipsPerPixelY() const = 0;

  // A drawing surface for a picture box or a form that is drawn on, with a scale of the given size in
  // twips (y downwards). Null when the platform has none.
  virtual std::unique_ptr<Surface> CreateSurface(double /*widthTwips*/, double /*heightTwips*/) {
    return nullptr;
  }
  // The control or form behind a surface changed size: the surface takes the new size (its drawing
  // may be lost; the owner redraws on Resize).
  virtual void ResizeSurface(Surface& /*surface*/, double /*widthTwips*/, double /*heightTwips*/) {}

  // Where the user last left the window kept under this key (a main window's form name), from an
  // earlier run: kept outside every document and defaults file, in the user's settings. Nothing
  // on a platform that keeps no settings (the command line's, the tests'); a platform may move a
  // rectangle that no longer lies on any screen back onto one.
  virtual std::optional<Placement> RememberedPlacement(const std::string& /*key*/) { return std::nullopt; }
  virtual void RememberPlacement(const std::string& /*key*/, const Placement& /*placement*/) {}

  // The drives the drive lists offer: the file system roots (on Linux "/").
  virtual std::vector<std::string> FileSystemRoots() const;
  // The process's current folder.
  virtual std::string CurrentFolder() const;

  // Ends the program's event loop (the classic End statement).
  virtual void Quit() = 0;

  void SetDefaultTitle(std::string title) { defaultTitle_ = std::move(title); }
  const std::string& DefaultTitle() const { return defaultTitle_; }

  // The toolkit's printers and pictures (output_devices.h), handed in by the program's main, which
  // keeps them for as long as the platform; null where there are none, as for tests that print
  // nowhere.
  void SetOutputDevices(OutputDevices* devices) { devices_ = devices; }
  OutputDevices* Devices() const { return devices_; }

 private:
  std::string defaultTitle_;
  OutputDevices* devices_ = nullptr;
};

}  // namespace ui
