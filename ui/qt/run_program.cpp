#include "ui/qt/run_program.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "ui/qt/display_check.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/runtime_folder.h"

namespace ui::qt {

int RunProgram(int argc, char** argv, const ProgramIdentity& program, const StartFunction& start) {
  if (const std::string missing = MissingDisplay(); !missing.empty()) {
    std::fprintf(stderr, "%s\n", NoDisplayMessage(program, missing).c_str());
    return 1;
  }
  const RuntimeFolder runtime;
  std::optional<DisplayStartGuard> guard(std::in_place, program);
  LoadFontConfiguration();
  QApplication app(argc, argv);
  guard.reset();
  app.setQuitOnLastWindowClosed(false);
  // The desktop matches the windows to the launcher by this name; the icon goes on every window.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(program.applicationId));
  QApplication::setWindowIcon(ProgramIcon(program.applicationId));
  RegisterFontSubstitutions();
  QFont font(QString::fromLatin1(kApplicationFontFamily));
  font.setPointSizeF(kApplicationFontPoints);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);

  int result = 0;
  {
    QtPlatform platform;
    platform.SetQuitsApplication(true);
    platform.SetRemembersPlacements(true);
    std::unique_ptr<Form> mainForm = start(platform);
    if (mainForm != nullptr && !platform.QuitRequested()) result = QApplication::exec();
    // The form goes while the platform and the application still exist.
    mainForm.reset();
  }
  return result;
}

}  // namespace ui::qt
