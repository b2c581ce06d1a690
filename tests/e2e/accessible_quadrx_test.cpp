// Quadrx's main window as a screen reader's user works it: a new chart from the File menu, then the
// angle axis's dialog from the Axis menu, a range end changed in its field and confirmed, all
// through Qt's accessibility interfaces; the new value is the chart's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <memory>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "documents/print_settings.h"
#include "tests/support/accessible_tree.h"
#include "tests/support/qt_output_devices.h"
#include "tests/support/temp_dir.h"
#include "ui/clipboard.h"
#include "ui/qt/qt_platform.h"

namespace {

using namespace test_support;  // NOLINT(google-build-using-namespace): the accessibility helpers

// Presses a menu command, and runs `inDialog` on the dialog of form `dialogName` it opens.
void RunMenuCommand(QAccessibleInterface& window, const char* item, const char* dialogName,
                    const std::function<void(QAccessibleInterface&)>& inDialog) {
  WhenWindowShows watcher(
      [dialogName](QAccessibleInterface& w) { return w.text(QAccessible::Description) == dialogName; },
      inDialog);
  QAccessibleInterface* command = FindControl(&window, item);
  ASSERT_NE(command, nullptr) << item;
  EXPECT_EQ(command->role(), QAccessible::MenuItem);
  ASSERT_TRUE(Press(*command)) << item;
  ASSERT_TRUE(RunUntil([&] { return watcher.Fired() && FormWindow(dialogName) == nullptr; })) << dialogName;
}

TEST(AccessibleQuadrx, AScreenReadersUserMakesAChartAndSetsTheAngleAxisRange) {
  QtApp();
  TempDir dir;
  ui::qt::QtPlatform platform;
  platform.SetOutputDevices(&ui::qt::testing::TestDevices());
  documents::PrintSettings settings = documents::PrintSettingsFrom(nullptr, "297x210");
  const std::unique_ptr<ui::Printer> layout = documents::OpenLayoutPrinter(*platform.Devices(), settings);
  cartesian::QuadrxState state(layout.get());
  state.defaultsPath = dir.File("QUADRX.INI");
  ui::MemoryClipboard clipboard;
  state.clipboard = &clipboard;
  auto window = std::make_unique<cartesian::frmQuadrx>(platform, state);
  window->Show();
  QApplication::processEvents();

  QAccessibleInterface* main = FormWindow(QString::fromStdString(window->Name()));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->role(), QAccessible::Window);

  // File > New: the new chart's dialog, accepted as it comes.
  QAccessible::Role newDialogRole = QAccessible::NoRole;
  RunMenuCommand(*main, "mnuFileNew", "frmNewAR", [&](QAccessibleInterface& dialog) {
    newDialogRole = dialog.role();
    Press(*FindControl(&dialog, "cmdOK"));
  });
  EXPECT_EQ(newDialogRole, QAccessible::Dialog);
  ASSERT_FALSE(state.session.NoChartYet);
  const float before = state.chart.axes.Axright;

  // Axis > Angle axis: the right end typed into its field, then OK.
  QString shown;
  RunMenuCommand(*main, "mnuRxa", "frmRxa", [&](QAccessibleInterface& dialog) {
    QAccessibleInterface* field = FindControl(&dialog, "txtAxright");
    ASSERT_NE(field, nullptr);
    shown = TextOf(*field);
    Focus(*field);
    QApplication::processEvents();
    SetTextOf(*field, "90");
    Press(*FindControl(&dialog, "cmdOK"));
  });
  EXPECT_EQ(shown.toFloat(), before);
  EXPECT_NE(before, 90.0f);
  EXPECT_EQ(state.chart.axes.Axright, 90.0f);
  window.reset();
  QApplication::processEvents();
}

}  // namespace
