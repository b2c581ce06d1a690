#pragma once
// The entry of each program: makes the application (explicit Japanese-capable font, the Windows face
// substitutions, a private runtime folder when the session has none, runtime_folder.h), the Qt
// platform, and the main form through `start`, then runs the event loop until the program quits or its last
// window unloads. The form `start` returns lives until then; nullptr ends the program at once.
//
//   int main(int argc, char** argv) {
//     return ui::qt::RunProgram(argc, argv, [](ui::Platform& platform) {
//       auto form = std::make_unique<frmBincvt>(platform);
//       form->Show();
//       return form;
//     });
//   }
#include <functional>
#include <memory>

#include "ui/form.h"

namespace ui::qt {

using StartFunction = std::function<std::unique_ptr<Form>(Platform& platform)>;

int RunProgram(int argc, char** argv, const StartFunction& start);

// The application font of every window: a proportional Japanese face.
inline constexpr const char* kApplicationFontFamily = "IPAPGothic";
inline constexpr double kApplicationFontPoints = 9;

}  // namespace ui::qt
