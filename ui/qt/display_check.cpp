#include "ui/qt/display_check.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "ui/qt/run_program.h"

namespace ui::qt {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// What the guard holds while it lives: the line to print and the messages held back.
struct Held {
  std::mutex lock;
  std::string line;
  std::vector<std::pair<QtMsgType, QString>> messages;
  QtMessageHandler previous = nullptr;
};

Held& TheHeld() {
  static Held held;
  return held;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  Held& held = TheHeld();
  std::lock_guard guard(held.lock);
  if (type == QtFatalMsg) {
    // Qt found no window platform it could start: the lines before this one said why in Qt's
    // words (the display it could not connect to); the program's line says it once.
    std::fprintf(stderr, "%s\n", held.line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  held.messages.emplace_back(type, qFormatLogMessage(type, context, message));
}

}  // namespace

std::string MissingDisplay() {
  const std::string platform = Environment("QT_QPA_PLATFORM");
  const std::string first = platform.substr(0, platform.find(';'));
  const bool x11 = !Environment("DISPLAY").empty();
  const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
  // Qt picks X11 or Wayland by itself when the session names no platform.
  if (first.empty() && !x11 && !wayland)
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
  if (first == "xcb" && !x11) return "no display to open a window on (DISPLAY is not set)";
  return "";
}

std::string NoDisplayMessage(const ProgramIdentity& program, const std::string& reason) {
  return std::string(program.name) + ": " + reason +
         "; run it on a desktop, under a virtual display (xvfb-run -a " + program.name +
         "), or from the command line: " + program.withoutWindow;
}

DisplayStartGuard::DisplayStartGuard(const ProgramIdentity& program) {
  Held& held = TheHeld();
  const std::string display = Environment("DISPLAY");
  held.line =
      NoDisplayMessage(program, display.empty() ? "cannot open a window: the window system did not answer"
                                                : "cannot connect to the display " + display);
  held.messages.clear();
  held.previous = qInstallMessageHandler(HoldMessage);
}

DisplayStartGuard::~DisplayStartGuard() {
  Held& held = TheHeld();
  qInstallMessageHandler(held.previous);
  std::lock_guard guard(held.lock);
  for (const auto& [type, text] : held.messages) std::fprintf(stderr, "%s\n", qPrintable(text));
  held.messages.clear();
}

}  // namespace ui::qt
