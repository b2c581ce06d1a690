// Focus order, the field check that sends the focus back, tab order and the focus at Show.
#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"
#include "tests/ui/test_form.h"

namespace {

using uitest::Log;
using uitest::LoggingForm;

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    form.TakeLog();
  }
  ui::HeadlessPlatform platform;
  LoggingForm form{platform};
};

TEST_F(FocusTest, ShowLoadsActivatesAndFocusesTheFirstFieldInTabOrder) {
  LoggingForm fresh(platform, "frmFresh");
  fresh.Show();
  // The label comes first in tab order but cannot take the focus.
  EXPECT_EQ(fresh.TakeLog(), (Log{"Load", "Activate", "txtA.Got"}));
  EXPECT_EQ(fresh.ActiveControl(), &fresh.txtA);
}

TEST_F(FocusTest, SetFocusRaisesLostFocusOnTheOldControlBeforeGotFocusOnTheNew) {
  form.txtB.SetFocus();
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "txtB.Got"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtB);
  form.txtB.SetFocus();  // already there: nothing
  EXPECT_TRUE(form.TakeLog().empty());
}

TEST_F(FocusTest, FailedCheckWithMessageBoxSendsFocusBackAndTargetGetsNothing) {
  form.txtA.OnLostFocus = [this] {
    form.log.push_back("txtA.Lost");
    if (form.txtA.Text() != "ok") {
      platform.MsgBox("入力パラメータが不正です。", 48, "入力エラー");
      form.txtA.SetFocus();
    }
  };
  form.txtA.SetText("bad");
  platform.QueueAnswer(ui::kIdOk);
  form.txtB.SetFocus();
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "txtA.Got"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].title, "入力エラー");

  // Once the field is right the focus goes where it was sent.
  form.txtA.SetText("ok");
  form.txtB.SetFocus();
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "txtB.Got"}));
}

TEST_F(FocusTest, LostFocusMayRedirectToAThirdControl) {
  form.txtA.OnLostFocus = [this] {
    form.log.push_back("txtA.Lost");
    form.txtC.SetFocus();
  };
  form.txtB.SetFocus();
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "txtC.Got"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtC);
}

TEST_F(FocusTest, GotFocusHandlerMayMoveTheFocusOnAgain) {
  form.txtB.OnGotFocus = [this] {
    form.log.push_back("txtB.Got");
    form.txtC.SetFocus();
  };
  form.txtB.SetFocus();
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Lost", "txtB.Got", "txtB.Lost", "txtC.Got"}));
}

TEST_F(FocusTest, ClickRefusedByAFieldCheckDoesNotClick) {
  form.txtA.OnLostFocus = [this] { form.txtA.SetFocus(); };
  ui::User user(form);
  user.Click(form.cmdOK);
  EXPECT_EQ(form.TakeLog(), (Log{"txtA.Got"}));
  EXPECT_TRUE(form.Visible());
}

TEST_F(FocusTest, TabFollowsTabIndexAmongFocusableControlsAndWraps) {
  form.txtB.SetEnabled(false);
  form.txtC.SetTabStop(false);
  form.cmdOK.SetTabIndex(10);
  form.cmdCancel.SetTabIndex(9);
  ui::User user(form);
  Log visited;
  for (int i = 0; i < 4; ++i) {
    user.Tab();
    visited.push_back(form.ActiveControl()->Name());
  }
  EXPECT_EQ(visited, (Log{"cmdCancel", "cmdOK", "txtA", "cmdCancel"}));
  user.BackTab();
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  user.BackTab();
  EXPECT_EQ(form.ActiveControl(), &form.cmdOK);
  // A label's mnemonic target is the next focusable control after it.
  EXPECT_EQ(form.NextInTabOrder(&form.lblA), &form.txtA);
}

TEST_F(FocusTest, DisabledOrHiddenControlsAndThoseInDisabledFramesRefuseTheFocus) {
  form.txtB.SetVisible(false);
  form.txtB.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
  EXPECT_TRUE(form.TakeLog().empty());

  ui::Frame fraX(form, "fraX");
  ui::TextBox txtInside(fraX, "txtInside");
  fraX.SetEnabled(false);
  EXPECT_FALSE(txtInside.CanFocus());
  txtInside.SetFocus();
  EXPECT_EQ(form.ActiveControl(), &form.txtA);
}

TEST_F(FocusTest, DisablingTheFocusedControlMovesTheFocusOnWithoutACheck) {
  form.txtA.SetEnabled(false);
  EXPECT_EQ(form.TakeLog(), (Log{"txtB.Got"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtB);
}

TEST_F(FocusTest, SetFocusInActivateWinsAndTheFocusSurvivesHideAndShow) {
  LoggingForm dialog(platform, "frmDialog");
  dialog.OnActivate = [&] {
    dialog.log.push_back("Activate");
    dialog.txtC.SetFocus();
  };
  platform.OnModal("frmDialog", [&](ui::User& user) {
    user.Focus(dialog.txtB);
    user.Click(dialog.cmdCancel);
  });
  dialog.Show(ui::kModal);
  EXPECT_EQ(dialog.TakeLog(), (Log{"Load", "Activate", "txtC.Got", "txtC.Lost", "txtB.Got", "txtB.Lost",
                                   "cmdCancel.Got", "cmdCancel.Click"}));

  // Shown again: no second Load, Activate chooses again; without a choice the focus goes back to
  // where it was, with a GotFocus but no LostFocus on hiding.
  dialog.OnActivate = [&] { dialog.log.push_back("Activate"); };
  platform.QueueModal("frmDialog", [&](ui::User& user) { user.Click(dialog.cmdCancel); });
  dialog.Show(ui::kModal);
  EXPECT_EQ(dialog.TakeLog(), (Log{"Activate", "cmdCancel.Got", "cmdCancel.Click"}));
}

TEST_F(FocusTest, SetFocusOnAHiddenFormIsRememberedForShow) {
  LoggingForm dialog(platform, "frmDialog");
  dialog.txtB.SetFocus();
  EXPECT_TRUE(dialog.TakeLog().empty());
  dialog.Show();
  EXPECT_EQ(dialog.TakeLog(), (Log{"Load", "Activate", "txtB.Got"}));
}

}  // namespace
