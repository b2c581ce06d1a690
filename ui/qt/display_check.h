#pragma once
// A program started for its window where there is no screen to show it on (a console, an ssh
// session, a CI job) gets one line saying so and how to go on, and an exit status of 1, instead of
// the toolkit's own lines and an abort. Batch work needs no display and never comes here.
#include <string>

namespace ui::qt {

struct ProgramIdentity;

// Why no window can be opened before Qt is even asked: the session names no display for the
// window platform Qt would use. Empty when it names one (which may still turn out unreachable).
std::string MissingDisplay();

// The one line for the program: the reason, then a virtual display and the command line as the
// ways on.
std::string NoDisplayMessage(const ProgramIdentity& program, const std::string& reason);

// While it lives, Qt's messages are held back; should Qt give up starting its window platform
// (an unreachable display), the program's one line is printed and the process ends with status 1.
// Once the application object exists the messages held back go out as Qt would have printed them.
class DisplayStartGuard {
 public:
  explicit DisplayStartGuard(const ProgramIdentity& program);
  ~DisplayStartGuard();
  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace ui::qt
