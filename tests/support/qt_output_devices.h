#pragma once
// The Qt toolkit's output devices for the tests that check what Qt really makes of a chart (its
// pictures, PDF prints, the clipboard's SVG), handed in as a program's main hands them down. The
// test binary links zx_ui_qt.
#include "tests/support/qt_app.h"
#include "ui/qt/output_devices.h"

namespace ui::qt::testing {

// The devices, after the application object that painting needs (offscreen under ctest) and the
// font stand-ins.
inline QtOutputDevices& TestDevices() {
  test_support::QtApp();
  EnsureGuiApplication();
  static QtOutputDevices devices;
  return devices;
}

}  // namespace ui::qt::testing
