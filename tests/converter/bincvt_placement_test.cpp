// Bincvt's window opens where it was last closed; its size stays the laid-out one, since its
// controls do not follow the window's size.
#include <gtest/gtest.h>

#include "converter/frm_bincvt.h"
#include "tests/support/headless_platform.h"
#include "tests/support/user.h"

namespace {

TEST(BincvtPlacement, TheNextRunOpensWhereTheWindowWasClosedAtTheLaidOutSize) {
  ui::HeadlessPlatform platform;  // the same user's settings across both runs
  double width = 0;
  double height = 0;
  {
    converter::frmBincvt form(platform);
    form.Show();
    width = form.Width();
    height = form.Height();
    EXPECT_TRUE(platform.Placements().empty());
    form.UserMoved(4200, 300);
    form.UserResize(9000, 7000);
    ui::User user(form);
    EXPECT_TRUE(user.Close());
    ASSERT_TRUE(platform.Placements().count("frmBincvt"));
  }
  converter::frmBincvt form(platform);
  form.Show();
  EXPECT_EQ(form.Left(), 4200);
  EXPECT_EQ(form.Top(), 300);
  EXPECT_EQ(form.Width(), width);
  EXPECT_EQ(form.Height(), height);
}

}  // namespace
