// Modal Show, the scripted user, QueryUnload and Unload.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/headless_platform.h"
#include "tests/ui/test_form.h"

namespace {

using uitest::Log;
using uitest::LoggingForm;

TEST(Modal, ShowReturnsWhenTheScriptHidesTheForm) {
  ui::HeadlessPlatform platform;
  LoggingForm dialog(platform, "frmDialog");
  bool scriptRan = false;
  platform.QueueModal("frmDialog", [&](ui::User& user) {
    scriptRan = true;
    EXPECT_TRUE(dialog.ShownModal());
    EXPECT_EQ(&user.GetForm(), &dialog);
    user.Fill(dialog.txtA, "42");
    user.Click(dialog.cmdOK);
  });
  dialog.Show(ui::kModal);
  EXPECT_TRUE(scriptRan);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(dialog.Loaded());
  EXPECT_EQ(dialog.txtA.Text(), "42");
  EXPECT_EQ(platform.ShownForms(), (Log{"frmDialog"}));
  EXPECT_EQ(platform.PendingModalScripts(), 0);
}

TEST(Modal, NestedModalFormsRunTheirOwnScripts) {
  ui::HeadlessPlatform platform;
  LoggingForm outer(platform, "frmOuter");
  LoggingForm inner(platform, "frmInner");
  outer.cmdOK.OnClick = [&] { inner.Show(ui::kModal); };
  platform.QueueModal("frmOuter", [&](ui::User& user) {
    user.Click(outer.cmdOK);  // opens the inner form, which returns
    EXPECT_EQ(inner.txtA.Text(), "inner");
    user.Click(outer.cmdCancel);
  });
  platform.QueueModal("frmInner", [&](ui::User& user) {
    user.Type("inner");
    user.Click(inner.cmdOK);
  });
  outer.Show(ui::kModal);
  EXPECT_EQ(platform.ShownForms(), (Log{"frmOuter", "frmInner"}));
}

TEST(Modal, MissingScriptOrAFormLeftOpenFailsLoudly) {
  ui::HeadlessPlatform platform;
  LoggingForm dialog(platform, "frmDialog");
  EXPECT_THROW(dialog.Show(ui::kModal), std::logic_error);
  dialog.Hide();
  platform.QueueModal("frmDialog", [](ui::User&) {});
  EXPECT_THROW(dialog.Show(ui::kModal), std::logic_error);
}

TEST(Modal, QueryUnloadKnowsWhoClosesAndMayCancel) {
  ui::HeadlessPlatform platform;
  LoggingForm form(platform, "frmMain");
  std::vector<int> modes;
  bool refuse = true;
  form.OnQueryUnload = [&](bool& cancel, int mode) {
    modes.push_back(mode);
    cancel = refuse;
  };
  bool unloaded = false;
  form.OnUnload = [&](bool&) { unloaded = true; };
  form.Show();
  ui::User user(form);
  EXPECT_FALSE(user.Close());
  EXPECT_TRUE(form.Visible());
  EXPECT_FALSE(unloaded);
  refuse = false;
  EXPECT_TRUE(form.Unload());
  EXPECT_EQ(modes, (std::vector<int>{ui::kUnloadUserClose, ui::kUnloadCode}));
  EXPECT_TRUE(unloaded);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(form.Loaded());

  // Shown again, the form loads again.
  form.TakeLog();
  form.Show();
  EXPECT_EQ(form.TakeLog(), (Log{"Load", "Activate", "txtA.Got"}));
}

TEST(Modal, UnloadHandlerCanKeepTheForm) {
  ui::HeadlessPlatform platform;
  LoggingForm form(platform);
  form.OnUnload = [](bool& cancel) { cancel = true; };
  form.Show();
  EXPECT_FALSE(form.Unload());
  EXPECT_TRUE(form.Visible());
}

TEST(Modal, ResizeComesOnceAtTheFirstShowAndWithEverySizeChange) {
  ui::HeadlessPlatform platform;
  LoggingForm form(platform);
  int resizes = 0;
  form.OnResize = [&] { ++resizes; };
  form.Move(0, 0, 6000, 4000);  // not loaded yet: no event
  EXPECT_EQ(resizes, 0);
  form.Show();
  EXPECT_EQ(resizes, 1);
  form.Move(0, 0, 6000, 4000);
  form.Move(100, 100, 6000, 4000);  // moved, same size
  EXPECT_EQ(resizes, 1);
  form.UserResize(3000, 2000);
  EXPECT_EQ(resizes, 2);
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(form.ScaleHeight(), 2000);
}

TEST(Modal, ClientAreaIsTheOuterSizeLessFrameCaptionAndMenuBar) {
  ui::HeadlessPlatform platform;
  LoggingForm form(platform);
  form.Move(0, 0, 6420, 5775);
  form.SetBorderStyle(ui::BorderStyle::kFixedSingle);
  EXPECT_DOUBLE_EQ(form.ScaleWidth(), 6420 - 2 * 15);
  EXPECT_DOUBLE_EQ(form.ScaleHeight(), 5775 - (2 + 20) * 15);
  ui::MenuItem mnuFile(form, "mnuFile", "ﾌｧｲﾙ(&F)");
  EXPECT_DOUBLE_EQ(form.ScaleHeight(), 5775 - (2 + 20 + 18) * 15);
}

TEST(Modal, MousePointerGoesThroughThePlatform) {
  ui::HeadlessPlatform platform;
  LoggingForm form(platform);
  form.SetMousePointer(ui::kPointerHourglass);
  EXPECT_EQ(platform.MousePointer(), ui::kPointerHourglass);
  form.SetMousePointer(ui::kPointerDefault);
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{11, 0}));
}

}  // namespace
