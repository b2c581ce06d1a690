#include "ui/qt/run_program.h"

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <string>

#include "ui/qt/font_faces.h"
#include "ui/qt/qt_platform.h"

namespace ui::qt {

void EnsureRuntimeDir() {
  const char* current = std::getenv("XDG_RUNTIME_DIR");
  if (current != nullptr && *current != '\0') return;
  // A fresh folder of our own (mkdtemp makes it 0700), never a fixed name another user could plant.
  std::string pattern = "/tmp/zorvex-runtime-XXXXXX";
  if (mkdtemp(pattern.data()) != nullptr) setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

int RunProgram(int argc, char** argv, const StartFunction& start) {
  EnsureRuntimeDir();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  RegisterFontSubstitutions();
  QFont font(QString::fromLatin1(kApplicationFontFamily));
  font.setPointSizeF(kApplicationFontPoints);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);

  int result = 0;
  {
    QtPlatform platform;
    platform.SetQuitsApplication(true);
    std::unique_ptr<Form> mainForm = start(platform);
    if (mainForm != nullptr && !platform.QuitRequested()) result = QApplication::exec();
    // The form goes while the platform and the application still exist.
    mainForm.reset();
  }
  return result;
}

}  // namespace ui::qt
