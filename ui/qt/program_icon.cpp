#include "ui/qt/program_icon.h"

#include <QFile>

namespace ui::qt {

QIcon ProgramIcon(const char* applicationId) {
  QIcon icon;
  // The sizes data/icons holds; the window manager and the task bar pick the one they show.
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QString file =
        QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QString::fromLatin1(applicationId));
    if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon;
}

}  // namespace ui::qt
