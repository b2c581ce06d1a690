#pragma once
// The application object the Qt tests need for fonts and printers; made once, on first use, unless
// one exists already.
#include <QApplication>

namespace qttest {

inline void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "zorvex-tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

}  // namespace qttest
