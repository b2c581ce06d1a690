// Message boxes: the flag vocabulary, queued answers, the log.
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/headless_platform.h"

namespace {

TEST(MessageBoxFlags, ButtonsDefaultAndEscapeAnswers) {
  struct Case {
    int flags;
    std::vector<int> answers;
    int defaultAnswer;
    int escapeAnswer;
  };
  const Case cases[] = {
      {0, {ui::kIdOk}, ui::kIdOk, ui::kIdOk},
      {48, {ui::kIdOk}, ui::kIdOk, ui::kIdOk},
      {33, {ui::kIdOk, ui::kIdCancel}, ui::kIdOk, ui::kIdCancel},
      {49 + 256, {ui::kIdOk, ui::kIdCancel}, ui::kIdCancel, ui::kIdCancel},
      {36, {ui::kIdYes, ui::kIdNo}, ui::kIdYes, 0},
      {4 + 256, {ui::kIdYes, ui::kIdNo}, ui::kIdNo, 0},
      {5, {ui::kIdRetry, ui::kIdCancel}, ui::kIdRetry, ui::kIdCancel},
      {3 + 512, {ui::kIdYes, ui::kIdNo, ui::kIdCancel}, ui::kIdCancel, ui::kIdCancel},
      {2 + 16, {ui::kIdAbort, ui::kIdRetry, ui::kIdIgnore}, ui::kIdAbort, 0},
      {1 + 512, {ui::kIdOk, ui::kIdCancel}, ui::kIdOk, ui::kIdCancel},  // no third button: the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(ui::MsgBoxAnswers(c.flags), c.answers);
    EXPECT_EQ(ui::MsgBoxDefaultAnswer(c.flags), c.defaultAnswer);
    EXPECT_EQ(ui::MsgBoxEscapeAnswer(c.flags), c.escapeAnswer);
  }
  EXPECT_EQ(ui::MsgBoxButtonText(ui::kIdCancel), "キャンセル");
  EXPECT_EQ(ui::MsgBoxButtonText(ui::kIdRetry), "再試行");
}

TEST(HeadlessMessages, QueuedAnswersAreUsedInOrderAndEverythingIsLogged) {
  ui::HeadlessPlatform platform;
  platform.SetDefaultTitle("Bincvt");
  platform.QueueAnswer(ui::kIdCancel);
  platform.QueueAnswer(ui::kIdYes);
  platform.Beep();
  platform.Beep();
  EXPECT_EQ(platform.MsgBox("一", 33, "確認"), ui::kIdCancel);
  EXPECT_EQ(platform.MsgBox("二", 36, ""), ui::kIdYes);
  ASSERT_EQ(platform.Messages().size(), 2u);
  const ui::MessageRecord& first = platform.Messages()[0];
  EXPECT_EQ(first.text, "一");
  EXPECT_EQ(first.flags, 33);
  EXPECT_EQ(first.title, "確認");
  EXPECT_EQ(first.beepsBefore, 2);
  EXPECT_FALSE(first.unexpected);
  EXPECT_EQ(platform.Messages()[1].title, "Bincvt");  // empty title: the default one
  EXPECT_EQ(platform.Messages()[1].beepsBefore, 0);
  EXPECT_EQ(platform.Beeps(), 2);
  EXPECT_EQ(platform.UnexpectedMessages(), 0);
}

TEST(HeadlessMessages, AnUnexpectedBoxAnswersItsDefaultButtonAndIsMarked) {
  ui::HeadlessPlatform platform;
  EXPECT_EQ(platform.MsgBox("終了?", 49 + 256, "終了確認"), ui::kIdCancel);
  EXPECT_EQ(platform.MsgBox("info", 0, "t"), ui::kIdOk);
  EXPECT_EQ(platform.UnexpectedMessages(), 2);
  EXPECT_TRUE(platform.Messages()[0].unexpected);
}

TEST(HeadlessMessages, AnAnswerTheBoxCannotGiveFailsLoudly) {
  ui::HeadlessPlatform platform;
  platform.QueueAnswer(ui::kIdYes);
  EXPECT_THROW(platform.MsgBox("x", 48, "t"), std::logic_error);
  EXPECT_EQ(platform.Messages().size(), 1u);  // still logged
}

}  // namespace
