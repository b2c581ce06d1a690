#include "core/import_command.h"

#include <gtest/gtest.h>

#include "store_fixture.h"
#include "tests/core/fake_platform.h"
#include "tests/support/data_state_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/message_box.h"

namespace core {
namespace {

using test_support::TempDir;
using testing::FakePlatform;

std::string SmallPdt(int ndat, int stepAxisFlag = 2) {
  std::string bytes(256, '\0');
  bytes[125] = static_cast<char>(stepAxisFlag);
  bytes[140] = static_cast<char>(ndat);
  for (int k = 0; k < ndat; ++k) bytes += std::string("\x50\x46\x2E\xFB", 4);  // 180.00, -12.34
  return bytes;
}

// Scripted answers of the three dialogs, recording what they were asked.
struct Dialogs {
  std::optional<std::string> file;
  std::optional<codecs::TextReadRequest> position = codecs::TextReadRequest{};
  std::optional<LineAttributes> line = LineAttributes{0x0000FF, 2, 0.5f};
  int fileAsked = 0;
  int lineAsked = 0;
  std::optional<std::vector<std::string>> preview;

  ImportDialogs Get() {
    ImportDialogs dialogs;
    dialogs.chooseFile = [this] {
      ++fileAsked;
      return file;
    };
    dialogs.choosePosition = [this](const std::vector<std::string>& lines) {
      preview = lines;
      return position;
    };
    dialogs.chooseLine = [this] {
      ++lineAsked;
      return line;
    };
    return dialogs;
  }
};

std::vector<std::string> Texts(const FakePlatform& platform) {
  std::vector<std::string> texts;
  for (const auto& n : platform.shown) texts.push_back(n.text);
  return texts;
}

TEST(RunImport, PdtFileWithConfirmation) {
  TempDir dir;
  testing::OwnedDataState state;
  FakePlatform platform;
  Dialogs dialogs;
  dialogs.file = dir.Write("a.pdt", SmallPdt(3));
  ASSERT_EQ(RunImport(state, platform, dialogs.Get()), ImportOutcome::kAdded);
  EXPECT_FALSE(dialogs.preview);  // no read-position dialog for a PDT file
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0], (Notice{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:3", 1, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ"}));
  EXPECT_TRUE(state.flags.DataChanged);
  EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault);
  ASSERT_EQ(state.store.TraceCount, 1);
  const chart::TraceRecord& t = state.store.Trace(1);
  EXPECT_EQ(t.FileName, *dialogs.file);
  EXPECT_EQ(t.Ndat, 3);
  EXPECT_EQ(t.Ica, 1);
  EXPECT_EQ(t.Icr, 2);
  EXPECT_EQ(t.Lcolor, 0x0000FFu);
  EXPECT_EQ(t.Ltype, 2);
  EXPECT_EQ(state.store.PointAmplitude[2], -12.34f);
}

TEST(RunImport, TextFileThroughTheReadPosition) {
  TempDir dir;
  testing::OwnedDataState state;
  FakePlatform platform;
  Dialogs dialogs;
  // A name that ends in Pdt is a text file; so is a .PDT whose content is not PDT.
  for (const char* name : {"a.Pdt", "x.PDT"}) {
    dialogs.file = dir.Write(name, "Angle Amp Other\r\n\r\n1,5,-1\r\n2,6,-2\r\n");
    dialogs.position = codecs::TextReadRequest{3, 2, true, 1};
    ASSERT_EQ(RunImport(state, platform, dialogs.Get()), ImportOutcome::kAdded) << name;
    EXPECT_EQ(*dialogs.preview, (std::vector<std::string>{"Angle Amp Other", "", "1,5,-1", "2,6,-2"}));
    const chart::TraceRecord& t = state.store.Trace(state.store.TraceCount);
    EXPECT_EQ(t.Ica, 3);
    EXPECT_EQ(t.Icr, 2);
    EXPECT_EQ(t.Ndat, 2);
    EXPECT_EQ(state.store.PointAngle[static_cast<size_t>(t.FirstPoint)], -1);
  }
  EXPECT_EQ(Texts(platform), (std::vector<std::string>{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:2", "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:2"}));
}

TEST(RunImport, ThreeThousandSevenHundredLines) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 3700; ++i) text += std::to_string(i) + " -1\n";
  testing::OwnedDataState state;
  FakePlatform platform;
  Dialogs dialogs;
  dialogs.file = dir.Write("long.txt", text);
  ASSERT_EQ(RunImport(state, platform, dialogs.Get()), ImportOutcome::kAdded);
  EXPECT_EQ(dialogs.preview->size(), 501u);
  EXPECT_EQ(Texts(platform), (std::vector<std::string>{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、3601個以下で\r\nなくてはなりません。",
                                                       "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:3601"}));
  // The limit is told while the file is being read, before the count is asked.
  EXPECT_EQ(platform.pointerDuring, (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
  EXPECT_EQ(platform.beepsBefore, (std::vector<int>{0, 0}));
  EXPECT_EQ(state.store.Trace(1).Ndat, 3601);
}

TEST(RunImport, RefusalsAndCancelsLeaveTheStoreAsItWas) {
  TempDir dir;
  const std::string good = dir.Write("good.txt", "1 2\n3 4\n");
  struct Case {
    const char* name;
    std::optional<std::string> file;
    std::optional<codecs::TextReadRequest> position;
    std::optional<LineAttributes> line;
    std::vector<int> answers;
    std::vector<std::string> texts;
  };
  const std::string invalid = "ﾃﾞｰﾀﾌｧｲﾙが不正です。";
  const Case cases[] = {
      {"file dialog cancelled", std::nullopt, codecs::TextReadRequest{}, LineAttributes{}, {}, {}},
      {"position cancelled", good, std::nullopt, LineAttributes{}, {}, {}},
      {"count cancelled",
       good,
       codecs::TextReadRequest{},
       LineAttributes{},
       {ui::kIdCancel},
       {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:2"}},
      {"line dialog cancelled", good, codecs::TextReadRequest{}, std::nullopt, {}, {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:2"}},
      {"no data line",
       dir.Write("words.txt", "a b\nc d\n"),
       codecs::TextReadRequest{},
       LineAttributes{},
       {},
       {invalid}},
      {"start row beyond the end",
       good,
       codecs::TextReadRequest{1, 2, false, 4},
       LineAttributes{},
       {},
       {invalid}},
      {"no points",
       dir.Write("head.txt", "a\nb\n1 2\n"),
       codecs::TextReadRequest{1, 2, false, 2},
       LineAttributes{},
       {},
       {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:0", invalid}},
      {"empty PDT",
       dir.Write("e.pdt", SmallPdt(0)),
       codecs::TextReadRequest{},
       LineAttributes{},
       {},
       {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:0", invalid}},
      {"stepped scan",
       dir.Write("s.pdt", SmallPdt(2, 1)),
       codecs::TextReadRequest{},
       LineAttributes{},
       {},
       {"ｽﾃｯﾌﾟ軸がOFFではありません。"}},
      {"missing file", dir.File("gone.txt"), codecs::TextReadRequest{}, LineAttributes{}, {}, {invalid}},
  };
  for (const auto& c : cases) {
    testing::OwnedDataState state;
    state.store = testing::MakeStore({4});
    const chart::TraceStore before = state.store;
    FakePlatform platform;
    platform.answers = {c.answers.begin(), c.answers.end()};
    Dialogs dialogs;
    dialogs.file = c.file;
    dialogs.position = c.position;
    dialogs.line = c.line;
    EXPECT_EQ(RunImport(state, platform, dialogs.Get()), ImportOutcome::kStopped) << c.name;
    EXPECT_EQ(Texts(platform), c.texts) << c.name;
    EXPECT_EQ(state.store.TraceCount, before.TraceCount) << c.name;
    EXPECT_EQ(state.store.TotalPoints, before.TotalPoints) << c.name;
    EXPECT_EQ(state.store.PointAngle, before.PointAngle) << c.name;
    EXPECT_FALSE(state.flags.DataChanged) << c.name;
    EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault) << c.name;
  }
}

TEST(RunImport, StoreLimits) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 768; ++i) text += "1 2\n";
  const std::string file768 = dir.Write("768.txt", text);
  const std::string file767 = dir.Write("767.txt", text.substr(4));

  testing::OwnedDataState state;
  state.store.TotalPoints = 32000;
  state.store.PointAngle.assign(32000, 0);
  state.store.PointAmplitude.assign(32000, 0);
  FakePlatform platform;
  Dialogs dialogs;
  dialogs.file = file768;
  EXPECT_EQ(RunImport(state, platform, dialogs.Get()), ImportOutcome::kStopped);
  EXPECT_EQ(dialogs.lineAsked, 0);
  EXPECT_EQ(platform.shown.back().text,
            "ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、32768を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。");
  dialogs.file = file767;
  EXPECT_EQ(RunImport(state, platform, dialogs.Get()), ImportOutcome::kAdded);
  EXPECT_EQ(state.store.TotalPoints, 32767);

  testing::OwnedDataState full;
  for (int i = 1; i <= 100; ++i) testing::Import(full.store, 1, i);
  FakePlatform refused;
  Dialogs unused;
  EXPECT_EQ(RunImport(full, refused, unused.Get()), ImportOutcome::kStopped);
  EXPECT_EQ(unused.fileAsked, 0);
  ASSERT_EQ(refused.shown.size(), 1u);
  EXPECT_EQ(refused.shown[0],
            (Notice{"ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", 0, "ﾃﾞｰﾀ入力ｴﾗｰ"}));
}

}  // namespace
}  // namespace core
