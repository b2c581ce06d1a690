#pragma once
// The entry of each program: makes the application (explicit Japanese-capable font, the Windows face
// substitutions, a private runtime folder when the session has none, runtime_folder.h, the
// program's icon on every window), the Qt platform, and the main form through `start`, then runs
// the event loop until the program quits or its last window unloads. The form `start` returns
// lives until then; nullptr ends the program at once. Without a display to show the window on,
// the program says so in one line and returns 1 (display_check.h).
//
//   int main(int argc, char** argv) {
//     return ui::qt::RunProgram(argc, argv, kBincvtIdentity, [](ui::Platform& platform) {
//       auto form = std::make_unique<frmBincvt>(platform);
//       form->Show();
//       return form;
//     });
//   }
#include <functional>
#include <memory>

#include "ui/form.h"

namespace ui::qt {

// Who the program is to the desktop and to a user who started it without a display.
struct ProgramIdentity {
  const char* name;           // the command: "rondax"
  const char* applicationId;  // its launcher's and icon's name: "io.zorvex.Rondax"
  const char* withoutWindow;  // how to work from the command line instead: "rondax --help"
};

using StartFunction = std::function<std::unique_ptr<Form>(Platform& platform)>;

int RunProgram(int argc, char** argv, const ProgramIdentity& program, const StartFunction& start);

// The application font of every window: a proportional Japanese face.
inline constexpr const char* kApplicationFontFamily = "IPAPGothic";
inline constexpr double kApplicationFontPoints = 9;

}  // namespace ui::qt
