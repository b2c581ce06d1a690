#pragma once
// The application object of the Qt tests (offscreen): made by the test program's main, so that it
// goes before the process's static objects do.
#include <QApplication>

namespace uiqt_test {

inline QApplication& App() {
  return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

}  // namespace uiqt_test
