// Option groups, check boxes, list and combo boxes, menus.
#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"
#include "ui/controls.h"

namespace {

using Names = std::vector<std::string>;

class AxisForm : public ui::Form {
 public:
  explicit AxisForm(ui::Platform& platform) : Form(platform, "frmHxa") {}
  ui::Frame fracwccw{*this, "fracwccw"};
  ui::OptionButton optCW{fracwccw, "optCW"};
  ui::OptionButton optCCW{fracwccw, "optCCW"};
  ui::Frame fraArange{*this, "fraArange"};
  ui::OptionButton opt360{fraArange, "opt360"};
  ui::OptionButton opt180{fraArange, "opt180"};
  ui::OptionButton optLoose{*this, "optLoose"};
  ui::CheckBox chkDisp{*this, "chkDisp"};
  ui::ListBox lstItems{*this, "lstItems"};
  ui::ComboBox cmbRtitle{*this, "cmbRtitle"};
  ui::ComboBox cmbColor{*this, "cmbColor"};
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { form.Show(); }
  ui::HeadlessPlatform platform;
  AxisForm form{platform};
  ui::User user{form};
};

TEST_F(ControlsTest, OptionButtonsAreExclusiveWithinTheirContainerOnly) {
  int clicks = 0;
  form.optCCW.OnClick = [&] { ++clicks; };
  form.optCW.SetValue(true);
  form.opt360.SetValue(true);
  form.optLoose.SetValue(true);
  user.Click(form.optCCW);
  EXPECT_FALSE(form.optCW.Value());
  EXPECT_TRUE(form.optCCW.Value());
  EXPECT_TRUE(form.opt360.Value());    // another frame
  EXPECT_TRUE(form.optLoose.Value());  // on the form itself
  EXPECT_EQ(clicks, 1);
  form.opt180.SetValue(true);
  EXPECT_FALSE(form.opt360.Value());
  EXPECT_TRUE(form.optCCW.Value());
  EXPECT_EQ(form.ActiveControl(), &form.optCCW);
}

TEST_F(ControlsTest, CheckBoxValueChangesRaiseClick) {
  std::vector<int> values;
  form.chkDisp.OnClick = [&] { values.push_back(form.chkDisp.Value()); };
  form.chkDisp.SetValue(ui::kChecked);
  form.chkDisp.SetValue(ui::kChecked);  // unchanged
  user.Click(form.chkDisp);
  form.chkDisp.SetValue(ui::kGrayed);
  user.Click(form.chkDisp);
  form.chkDisp.SetValue(7);  // ignored
  EXPECT_EQ(values, (std::vector<int>{1, 0, 2, 1}));
}

TEST_F(ControlsTest, ListBoxKeepsItsSelectionOnTheSameItemWhileItemsComeAndGo) {
  form.lstItems.AddItem("b");
  form.lstItems.AddItem("c");
  form.lstItems.SetListIndex(1);
  form.lstItems.AddItem("a", 0);
  EXPECT_EQ(form.lstItems.Text(), "c");
  EXPECT_EQ(form.lstItems.ListIndex(), 2);
  form.lstItems.RemoveItem(0);
  EXPECT_EQ(form.lstItems.ListIndex(), 1);
  form.lstItems.RemoveItem(1);
  EXPECT_EQ(form.lstItems.ListIndex(), -1);
  form.lstItems.SetListIndex(5);  // out of range: ignored
  EXPECT_EQ(form.lstItems.ListIndex(), -1);
  form.lstItems.Clear();
  form.lstItems.SetSorted(true);
  for (const char* s : {"Red", "black", "Blue"}) form.lstItems.AddItem(s);
  EXPECT_EQ(form.lstItems.Items(), (Names{"black", "Blue", "Red"}));
  int clicks = 0, doubles = 0;
  form.lstItems.OnClick = [&] { ++clicks; };
  form.lstItems.OnDblClick = [&] { ++doubles; };
  user.DoubleClick(form.lstItems, 2);
  user.PressKeyDown(ui::kVkUp);
  EXPECT_EQ(form.lstItems.Text(), "Blue");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ControlsTest, EditableComboTypesFreelyAndDropDownListOnlyTakesItems) {
  for (const char* s : {"(dB)", "(dBi)", "なし"}) form.cmbRtitle.AddItem(s);
  int changes = 0, clicks = 0;
  form.cmbRtitle.OnChange = [&] { ++changes; };
  form.cmbRtitle.OnClick = [&] { ++clicks; };
  form.cmbRtitle.SetText("(dBi)");
  EXPECT_EQ(form.cmbRtitle.ListIndex(), 1);
  user.Fill(form.cmbRtitle, "abc");
  EXPECT_EQ(form.cmbRtitle.Text(), "abc");
  EXPECT_EQ(form.cmbRtitle.ListIndex(), -1);
  EXPECT_EQ(changes, 4);
  user.Choose(form.cmbRtitle, "なし");
  EXPECT_EQ(form.cmbRtitle.Text(), "なし");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 4);  // choosing is a Click, not a Change

  form.cmbColor.SetStyle(ui::kDropdownList);
  for (const char* s : {"Black", "Red", "Blue"}) form.cmbColor.AddItem(s);
  form.cmbColor.SetText("Pink");
  EXPECT_EQ(form.cmbColor.Text(), "");
  form.cmbColor.SetText("Red");
  EXPECT_EQ(form.cmbColor.ListIndex(), 1);
  user.Focus(form.cmbColor);
  user.Type("b");  // the next item starting with b
  EXPECT_EQ(form.cmbColor.Text(), "Blue");
  user.Type("b");
  EXPECT_EQ(form.cmbColor.Text(), "Black");
  form.cmbColor.RemoveItem(0);
  EXPECT_EQ(form.cmbColor.Text(), "");
}

class MenuForm : public ui::Form {
 public:
  explicit MenuForm(ui::Platform& platform) : Form(platform, "frmMenus") {}
  ui::MenuItem mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  ui::MenuItem mnuFileNew{mnuFile, "mnuFileNew", "新規作成(&N)"};
  ui::MenuItem mnuSep{mnuFile, "mnuSep", "-"};
  ui::MenuItem mnuFileEnd{mnuFile, "mnuFileEnd", "終了(&E)"};
  ui::MenuItem mnuData{*this, "mnuData", "ﾃﾞｰﾀ(&D)"};
};

TEST(Menus, StructureAndClicksRespectEnabledAtEveryLevel) {
  ui::HeadlessPlatform platform;
  MenuForm form(platform);
  ASSERT_EQ(form.Menus().size(), 2u);
  EXPECT_EQ(form.mnuFile.Items().size(), 3u);
  EXPECT_TRUE(form.mnuSep.IsSeparator());
  EXPECT_EQ(form.FindMenu("mnuFileEnd"), &form.mnuFileEnd);
  EXPECT_TRUE(form.HasMenuBar());

  Names clicked;
  form.mnuFileNew.OnClick = [&] { clicked.push_back("new"); };
  form.mnuData.OnClick = [&] { clicked.push_back("data"); };
  ui::User user(form);
  user.Click(form.mnuFileNew);
  user.Click(form.mnuData);
  form.mnuFile.SetEnabled(false);
  user.Click(form.mnuFileNew);
  form.mnuFile.SetEnabled(true);
  form.mnuData.SetVisible(false);
  user.Click(form.mnuData);
  EXPECT_EQ(clicked, (Names{"new", "data"}));
  form.mnuFileNew.SetChecked(true);
  EXPECT_TRUE(form.mnuFileNew.Checked());
}

}  // namespace
