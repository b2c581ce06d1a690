// Where the Qt platform keeps the windows' places: the user's settings file of the program, read
// back by the next run, and a place that no longer lies on any screen moved back onto one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <filesystem>

#include "tests/support/files.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/qt_platform.h"

namespace {

class QtPlacements : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::QtApp();
    // The user's settings folder of this test alone (what XDG_CONFIG_HOME names for a program).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(config.path().string()));
  }
  std::filesystem::path SettingsFile() const {
    return config.path() / "zorvex" / (QCoreApplication::applicationName().toStdString() + ".conf");
  }

  test_support::TempDir config;
};

TEST_F(QtPlacements, APlaceKeptIsReadBackByTheNextRunFromTheUsersSettings) {
  {
    ui::qt::QtPlatform run;
    run.SetRemembersPlacements(true);
    EXPECT_FALSE(run.RememberedPlacement("frmRondax"));  // the first run
    run.RememberPlacement("frmRondax", {1500, 900, 9000, 6000});
  }
  ASSERT_TRUE(std::filesystem::exists(SettingsFile())) << SettingsFile();
  ui::qt::QtPlatform next;
  next.SetRemembersPlacements(true);
  const std::optional<ui::Placement> p = next.RememberedPlacement("frmRondax");
  ASSERT_TRUE(p);
  const double tx = next.ScreenTwipsPerPixelX();
  const double ty = next.ScreenTwipsPerPixelY();
  EXPECT_NEAR(p->left, 1500, tx);
  EXPECT_NEAR(p->top, 900, ty);
  EXPECT_NEAR(p->width, 9000, tx);
  EXPECT_NEAR(p->height, 6000, ty);
  // Each window has its own.
  EXPECT_FALSE(next.RememberedPlacement("frmQuadrx"));
}

TEST_F(QtPlacements, APlaceOnNoScreenComesBackOnTheScreenAndNoLargerThanIt) {
  ui::qt::QtPlatform platform;
  platform.SetRemembersPlacements(true);
  const double tx = platform.ScreenTwipsPerPixelX();
  const double ty = platform.ScreenTwipsPerPixelY();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Left on a monitor that has gone, and larger than the screen there is.
  platform.RememberPlacement("frmRondax", {-50000 * tx, 40000 * ty, (area.width() + 300) * tx, 300 * ty});
  const std::optional<ui::Placement> p = platform.RememberedPlacement("frmRondax");
  ASSERT_TRUE(p);
  const QRect r(static_cast<int>(p->left / tx), static_cast<int>(p->top / ty),
                static_cast<int>(p->width / tx), static_cast<int>(p->height / ty));
  EXPECT_TRUE(area.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
  EXPECT_EQ(r.width(), area.width());
  EXPECT_EQ(r.height(), 300);
}

TEST_F(QtPlacements, ADamagedOrUnkeptPlaceIsNone) {
  std::filesystem::create_directories(SettingsFile().parent_path());
  test_support::WriteAll(SettingsFile().string(),
                         std::string("[frmRondax]\nx=abc\ny=1\nwidth=2\n[frmQuadrx]\n"
                                     "x=10\ny=10\nwidth=3\nheight=2\n"));
  ui::qt::QtPlatform platform;
  platform.SetRemembersPlacements(true);
  EXPECT_FALSE(platform.RememberedPlacement("frmRondax"));
  EXPECT_FALSE(platform.RememberedPlacement("frmQuadrx"));  // 3x2 pixels is no window
  // A platform that keeps no settings (the tests', the command line's) reads and writes none.
  ui::qt::QtPlatform plain;
  plain.RememberPlacement("frmBincvt", {0, 0, 6000, 5000});
  EXPECT_FALSE(plain.RememberedPlacement("frmRondax"));
  platform.SetRemembersPlacements(false);
  EXPECT_FALSE(platform.RememberedPlacement("frmBincvt"));
}

}  // namespace
