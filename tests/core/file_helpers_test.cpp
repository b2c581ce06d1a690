#include "core/file_helpers.h"

#include <gtest/gtest.h>

#include "base/file_error.h"
#include "tests/core/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace core {
namespace {

using test_support::TempDir;
using testing::FakePlatform;

TEST(FileExists, FilesFoldersAndMissingNames) {
  TempDir temp;
  const auto dir = temp.path();
  temp.Write("a.txt", "x");
  FakePlatform platform;
  EXPECT_TRUE(FileExists(platform, (dir / "a.txt").string()));
  EXPECT_FALSE(FileExists(platform, dir.string()));  // a folder is no file
  EXPECT_FALSE(FileExists(platform, (dir / "b.txt").string()));
  EXPECT_FALSE(FileExists(platform, (dir / "missing" / "b.txt").string()));
  EXPECT_FALSE(FileExists(platform, (dir / "a.txt" / "b.txt").string()));  // a file on the way
  EXPECT_TRUE(platform.shown.empty());
}

TEST(FileExists, DiskNotReadyAsksAndLooksAgain) {
  FakePlatform platform;
  platform.answers = {ui::kIdOk, ui::kIdOk};
  int calls = 0;
  const auto probe = [&](const std::string&) {
    return ++calls < 3 ? FileProbe{false, base::kErrDiskNotReady} : FileProbe{true, 0};
  };
  EXPECT_TRUE(FileExists(platform, "A:/x.txt", probe));
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(platform.shown[0], (Notice{"ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。", 49, ""}));

  FakePlatform cancelling;
  cancelling.answers = {ui::kIdCancel};
  EXPECT_FALSE(FileExists(cancelling, "A:/x.txt", [](const std::string&) {
    return FileProbe{false, base::kErrDiskNotReady};
  }));
  EXPECT_EQ(cancelling.shown.size(), 1u);
}

TEST(FileExists, OtherErrorsShowTheirMessageAndGiveFalse) {
  FakePlatform platform;
  EXPECT_FALSE(FileExists(platform, "Q:/data.txt", [](const std::string&) {
    return FileProbe{false, base::kErrDeviceUnavailable};
  }));
  EXPECT_FALSE(FileExists(platform, "/root/x", [](const std::string&) {
    return FileProbe{false, base::kErrPermissionDenied};
  }));
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(platform.shown[0], (Notice{"ﾄﾞﾗｲﾌﾞまたはﾊﾟｽが見つかりません。: Q:/data.txt", 48, ""}));
  EXPECT_EQ(platform.shown[1], (Notice{"予期しないｴﾗｰ # 70が発生しました:Permission denied", 16, ""}));
}

TEST(DiskErrorPrompt, MessagesAndFlagsPerError) {
  const struct {
    int error;
    const char* text;
    int flags;
  } cases[] = {
      {68, "デバイスが準備されていません。", 53},
      {71, "ディスクをドライブに入れてドアを閉じて下さい。", 53},
      {70, "ディスクに書き込みできません。", 53},
      {57, "内部ディスクエラーが発生しました。", 53},
      {61, "ディスクがいっぱいです。処理を続けますか？", 53},
      {64, "ファイル名が正しくありません。", 53},
      {52, "ファイル名が正しくありません。", 53},
      {76, "指定されたパスが存在しません。", 53},
      {54, "このモードでは、ファイルをオープンできません。", 0},
      {55, "ファイルはすでにオープンされています。", 0},
      {62, "ファイルのEOF記号が標準と異なります。または、EOF記号を越えてデータを読み込もうとしました。", 53},
  };
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.answers = {ui::kIdRetry};
    EXPECT_EQ(DiskErrorPrompt(platform, c.error), kDiskRetry) << c.error;
    ASSERT_EQ(platform.shown.size(), 1u);
    EXPECT_EQ(platform.shown[0], (Notice{c.text, c.flags, "ディスクエラー"})) << c.error;
  }
  for (const int other : {0, 53, 58, 75, 999}) {
    FakePlatform platform;
    EXPECT_EQ(DiskErrorPrompt(platform, other), kDiskNotFileError) << other;
    EXPECT_TRUE(platform.shown.empty());
  }
}

TEST(DiskErrorPrompt, AnswersMapOntoDecisions) {
  const struct {
    int answer;
    int16_t decision;
  } cases[] = {{ui::kIdOk, kDiskRetry},       {ui::kIdRetry, kDiskRetry},  {ui::kIdIgnore, kDiskSkip},
               {ui::kIdCancel, kDiskGiveUp},  {ui::kIdAbort, kDiskGiveUp}, {ui::kIdYes, kDiskNotFileError},
               {ui::kIdNo, kDiskNotFileError}};
  for (const auto& c : cases) {
    FakePlatform platform;
    platform.answers = {c.answer};
    EXPECT_EQ(DiskErrorPrompt(platform, base::kErrDiskFull), c.decision) << c.answer;
  }
}

}  // namespace
}  // namespace core
