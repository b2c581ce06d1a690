#pragma once
// The application object of the Quadrx tests that paint or open real windows (offscreen).
#include <QApplication>

namespace cartesian::testing {

inline void EnsureWindowApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "quadrx-tests";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process and never destroyed: once windows have existed, tearing the
  // application down among the exit handlers touches Qt objects that are already gone.
  static QApplication* app = new QApplication(argc, argv);
  static_cast<void>(app);
}

}  // namespace cartesian::testing
