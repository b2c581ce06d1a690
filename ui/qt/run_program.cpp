#include "ui/qt/run_program.h"

#include <QApplication>
#include <QFont>

#include "ui/qt/font_faces.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/runtime_folder.h"

namespace ui::qt {

int RunProgram(int argc, char** argv, const StartFunction& start) {
  const RuntimeFolder runtime;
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
