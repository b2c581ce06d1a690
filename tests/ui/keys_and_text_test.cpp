// Typing, Change, KeyPress with Enter and Escape, the selection of a text box.
#include <gtest/gtest.h>

#include "tests/support/headless_platform.h"
#include "tests/ui/test_form.h"

namespace {

using uitest::Log;
using uitest::LoggingForm;

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    form.TakeLog();
  }
  ui::HeadlessPlatform platform;
  LoggingForm form{platform};
  ui::User user{form};
};

TEST_F(KeysTest, TypingRaisesChangePerCharacterAndSetTextOnce) {
  Log changes;
  form.txtA.OnChange = [&] { changes.push_back(form.txtA.Text()); };
  user.Type("ab");
  EXPECT_EQ(changes, (Log{"a", "ab"}));
  form.txtA.SetText("ab");  // unchanged: no Change
  form.txtA.SetText("xyz");
  EXPECT_EQ(changes, (Log{"a", "ab", "xyz"}));
  user.Fill(form.txtA, "日本");  // replaces the whole text
  EXPECT_EQ(form.txtA.Text(), "日本");
  EXPECT_EQ(changes.back(), "日本");
  user.Backspace();
  EXPECT_EQ(form.txtA.Text(), "日");
  user.Fill(form.txtA, "");
  EXPECT_EQ(form.txtA.Text(), "");
}

TEST_F(KeysTest, KeyPressMaySwallowOrReplaceACharacter) {
  form.txtA.OnKeyPress = [](int& key) {
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';  // upper case
    if (key == '-') key = 0;                              // refused
  };
  user.Type("a-b");
  EXPECT_EQ(form.txtA.Text(), "AB");
}

TEST_F(KeysTest, EnterAndEscapeReachKeyPressAndLeaveASingleLineTextAlone) {
  form.txtA.SetText("12");
  form.txtA.OnKeyPress = [this](int& key) {
    if (key == ui::kKeyReturn) {
      key = 0;
      form.txtB.SetFocus();
    } else if (key == ui::kKeyEscape) {
      form.txtA.SetText("stored");
      form.cmdCancel.SetFocus();
    }
  };
  user.Enter();
  EXPECT_EQ(form.ActiveControl(), &form.txtB);
  user.Focus(form.txtA);
  user.Escape();
  EXPECT_EQ(form.txtA.Text(), "stored");
  EXPECT_EQ(form.ActiveControl(), &form.cmdCancel);

  // Without a handler Enter inserts nothing in a single-line box and breaks the line in a
  // multi-line one.
  user.Focus(form.txtC);
  user.Type("x\r");
  EXPECT_EQ(form.txtC.Text(), "x");
  form.txtC.SetMultiLine(true);
  user.Type("\ry");
  EXPECT_EQ(form.txtC.Text(), "x\r\ny");
}

TEST_F(KeysTest, EnterOrSpaceOnAFocusedButtonClicksIt) {
  user.Focus(form.cmdOK);
  user.Enter();
  EXPECT_EQ(form.TakeLog().back(), "cmdOK.Click");
  form.Show();
  user.Focus(form.cmdCancel);
  user.Press(ui::kKeySpace);
  EXPECT_EQ(form.TakeLog().back(), "cmdCancel.Click");
}

TEST_F(KeysTest, KeyPreviewLetsTheFormSeeKeysFirst) {
  form.SetKeyPreview(true);
  form.OnKeyPress = [](int& key) {
    if (key == ui::kKeyEscape) key = 0;
  };
  bool reached = false;
  form.txtA.OnKeyPress = [&](int&) { reached = true; };
  user.Escape();
  EXPECT_FALSE(reached);
  user.Type("q");
  EXPECT_TRUE(reached);
}

TEST_F(KeysTest, SelectionIsClampedToTheText) {
  form.txtA.SetText("C:\\DATA\\");
  form.txtA.SetSelStart(10000);
  EXPECT_EQ(form.txtA.SelStart(), 8);
  EXPECT_EQ(form.txtA.SelLength(), 0);
  form.txtA.SetSelStart(2);
  form.txtA.SetSelLength(100);
  EXPECT_EQ(form.txtA.SelLength(), 6);
  EXPECT_EQ(form.txtA.SelText(), "\\DATA\\");
  form.txtA.SetSelStart(-5);
  EXPECT_EQ(form.txtA.SelStart(), 0);
  // Characters, not bytes.
  form.txtA.SetText("ﾌｧｲﾙ");
  form.txtA.SetSelStart(10000);
  EXPECT_EQ(form.txtA.SelStart(), 4);
  // Typing goes in at the caret and replaces the selection.
  form.txtA.SetSelStart(1);
  form.txtA.SetSelLength(2);
  user.Type("X");
  EXPECT_EQ(form.txtA.Text(), "ﾌXﾙ");
  EXPECT_EQ(form.txtA.SelStart(), 2);
}

TEST_F(KeysTest, MaxLengthLimitsTypingOnlyAndLockedRefusesIt) {
  form.txtA.SetMaxLength(3);
  user.Type("abcd");
  EXPECT_EQ(form.txtA.Text(), "abc");
  form.txtA.SetText("longer by code");
  EXPECT_EQ(form.txtA.Text(), "longer by code");
  form.txtB.SetLocked(true);
  user.Focus(form.txtB);
  user.Type("z");
  user.PressKeyDown(ui::kVkDelete);
  EXPECT_EQ(form.txtB.Text(), "");
}

TEST_F(KeysTest, DeleteAndArrowKeysEditAtTheCaret) {
  form.txtA.SetText("abc");
  form.txtA.SetSelStart(1);
  user.PressKeyDown(ui::kVkDelete);
  EXPECT_EQ(form.txtA.Text(), "ac");
  user.PressKeyDown(ui::kVkEnd);
  user.Type("d");
  user.PressKeyDown(ui::kVkHome);
  user.Type(">");
  EXPECT_EQ(form.txtA.Text(), ">acd");
  // A KeyDown handler may swallow the key.
  form.txtA.OnKeyDown = [](int& code, int) {
    if (code == ui::kVkDelete) code = 0;
  };
  user.PressKeyDown(ui::kVkDelete);
  EXPECT_EQ(form.txtA.Text(), ">acd");
}

}  // namespace
