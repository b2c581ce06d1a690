// The Qt tests need an application object for their whole run, and never a display.
#include <gtest/gtest.h>
#include <QApplication>

#include "ui/qt/runtime_folder.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const ui::qt::RuntimeFolder runtime;
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
