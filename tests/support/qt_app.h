#pragma once
// The application object the Qt tests need for fonts, printers, painting and windows (offscreen):
// made on first use, unless the test program or another test made one already.
#include <QApplication>

namespace test_support {

inline QApplication& QtApp() {
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static int argc = 1;
  static char name[] = "zorvex-tests";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process and never destroyed: once windows have existed, tearing the
  // application down among the exit handlers touches Qt objects that are already gone.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace test_support
