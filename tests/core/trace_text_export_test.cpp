#include "core/trace_text_export.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_error.h"
#include "codecs/text_data_reader.h"
#include "store_fixture.h"
#include "tests/core/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"

namespace core {
namespace {

using test_support::ReadAll;
using test_support::TempDir;
using testing::FakePlatform;

chart::TraceStore StoreOf(const std::string& name, const std::vector<std::pair<float, float>>& points,
                          float deltaA = 0, float deltaR = 0) {
  chart::TraceStore store = testing::MakeStore({3});  // a neighbour in front, so slots are offset
  chart::PointBuffer buffer;
  for (size_t j = 0; j < points.size(); ++j) {
    buffer.BufferAngle[j + 1] = points[j].first;
    buffer.BufferAmplitude[j + 1] = points[j].second;
  }
  buffer.BufferCount = static_cast<int16_t>(points.size());
  if (points.empty()) {
    testing::InsertEmptyTrace(store, 2);
    store.Trace(2).FileName = name;
  } else {
    AddTraceFromBuffer(store, buffer, {name, 1, 2}, {});
  }
  store.Trace(2).DeltaA = deltaA;
  store.Trace(2).DeltaR = deltaR;
  return store;
}

TEST(TraceTextBytes, TheDocumentedExample) {
  const chart::TraceStore store = StoreOf("C:\\DATA\\A.PDT", {{-180, -12.34f}, {-179.5f, 0}});
  EXPECT_EQ(TraceTextBytes(store, 2),
            "C:\\DATA\\A.PDT\r\n"
            "Ndat=  2 \r\n"
            "offset Angle=  0 \r\n"
            "offset Amplitude=  0 \r\n"
            "Angle, Amplitude\r\n"
            "-180 ,-12.34 \r\n"
            "-179.5 , 0 \r\n");
}

TEST(TraceTextBytes, OffsetsSmallValuesAndEmptyTraces) {
  const chart::TraceStore store = StoreOf("a.txt", {{0.5f, -0.25f}}, -1.5f, 3);
  EXPECT_EQ(TraceTextBytes(store, 2),
            "a.txt\r\nNdat=  1 \r\noffset Angle= -1.5 \r\noffset Amplitude=  3 \r\nAngle, Amplitude\r\n"
            " .5 ,-.25 \r\n");
  const chart::TraceStore empty = StoreOf("b.txt", {});
  EXPECT_EQ(TraceTextBytes(empty, 2),
            "b.txt\r\nNdat=  0 \r\noffset Angle=  0 \r\noffset Amplitude=  0 \r\nAngle, Amplitude\r\n");
  EXPECT_EQ(TraceTextBytes(empty, 3), "");
}

TEST(TraceTextBytes, FileNameInCp932) {
  const chart::TraceStore store = StoreOf("/データ/ｻﾝﾌﾟﾙ.txt", {{1, 2}});
  const std::string bytes = TraceTextBytes(store, 2);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "/\x83\x66\x81\x5B\x83\x5E/\xBB\xDD\xCC\xDF\xD9.txt");
  // A name CP932 cannot hold keeps its UTF-8 bytes rather than losing characters.
  const chart::TraceStore other = StoreOf("/home/josé/a.txt", {{1, 2}});
  const std::string otherBytes = TraceTextBytes(other, 2);
  EXPECT_EQ(otherBytes.substr(0, otherBytes.find("\r\n")), "/home/josé/a.txt");
}

TEST(TraceTextExport, ImportGivesBackTheSamePoints) {
  std::vector<std::pair<float, float>> points;
  for (int i = -18000; i <= 18000; i += 737) {
    points.emplace_back(static_cast<float>(i) / 100, static_cast<float>(-i % 4000) / 100);
  }
  points.emplace_back(0.5f, -0.25f);
  points.emplace_back(-327.68f, 327.67f);
  for (const std::string name : {"C:\\DATA\\A.PDT", "/home/user/12.txt", "123"}) {
    const chart::TraceStore store = StoreOf(name, points, 2.5f, -1);
    TempDir dir;
    const std::string path = dir.File("out.txt");
    ASSERT_FALSE(WriteTraceTextFile(store, 2, path));
    chart::PointBuffer buffer;
    FakePlatform platform;
    ASSERT_EQ(codecs::ReadTextDataFile(path, {1, 2, true, 1}, buffer).result, codecs::TextReadResult::kRead)
        << name;
    ASSERT_EQ(buffer.BufferCount, static_cast<int>(points.size())) << name;
    for (size_t j = 0; j < points.size(); ++j) {
      EXPECT_EQ(buffer.BufferAngle[j + 1], points[j].first) << name << " " << j;
      EXPECT_EQ(buffer.BufferAmplitude[j + 1], points[j].second) << name << " " << j;
    }
  }
}

TEST(WriteFileReplacing, ReplacesOnlyWhenComplete) {
  TempDir dir;
  const std::string path = dir.Write("old.txt", "old contents");
  ::chmod(path.c_str(), 0640);
  ASSERT_FALSE(WriteFileReplacing(path, "new"));
  EXPECT_EQ(ReadAll(path), "new");
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

  // Through a link, the file it names is replaced.
  const std::string link = dir.File("link.txt");
  std::filesystem::create_symlink(path, link);
  ASSERT_FALSE(WriteFileReplacing(link, "via link"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadAll(path), "via link");

  EXPECT_EQ(WriteFileReplacing(dir.File("missing/x.txt"), "x").number, base::kErrPathNotFound);
  EXPECT_EQ(WriteFileReplacing(dir.path().string(), "x").number, base::kErrPathFileAccess);
}

TEST(WriteFileReplacing, AReadOnlyFileIsRefusedAndKept) {
  test_support::RunAsUnprivileged([] {
    TempDir dir;
    const std::string path = dir.Write("ro.txt", "keep me");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(WriteFileReplacing(path, "new").number, base::kErrPermissionDenied);
    EXPECT_EQ(ReadAll(path), "keep me");

    // A folder that may not be added to refuses even a writable file: it is never rewritten in
    // place, where a full disk would leave it half old, half new.
    const std::string inLocked = dir.Write("w.txt", "old");
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_EQ(WriteFileReplacing(inLocked, "new").number, base::kErrPermissionDenied);
    EXPECT_EQ(ReadAll(inLocked), "old");
    EXPECT_EQ(WriteFileReplacing(dir.File("fresh.txt"), "x").number, base::kErrPermissionDenied);
    ::chmod(dir.path().c_str(), 0755);
  });
}

TEST(SaveTraceText, ErrorsGoThroughTheDiskPrompt) {
  TempDir dir;
  const chart::TraceStore store = StoreOf("a.txt", {{1, 2}});
  FakePlatform platform;
  EXPECT_TRUE(SaveTraceText(platform, store, 2, dir.File("a.out")));
  EXPECT_TRUE(platform.shown.empty());

  // A missing folder: two beeps, the prompt; Retry writes again, Cancel gives up.
  FakePlatform retrying;
  retrying.answers = {ui::kIdRetry, ui::kIdCancel};
  EXPECT_FALSE(SaveTraceText(retrying, store, 2, dir.File("no/a.out")));
  ASSERT_EQ(retrying.shown.size(), 2u);
  EXPECT_EQ(retrying.shown[0], (Notice{"指定されたパスが存在しません。", 53, "ディスクエラー"}));
  EXPECT_EQ(retrying.beepsBefore, (std::vector<int>{2, 4}));

  // An error no prompt covers is still reported.
  FakePlatform other;
  EXPECT_FALSE(SaveTraceText(other, store, 2, dir.path().string()));
  ASSERT_EQ(other.shown.size(), 1u);
  EXPECT_EQ(other.shown[0], (Notice{"予期しないｴﾗｰ # 75が発生しました:Path/File access error", 16, ""}));
}

TEST(TextSaveDialog, NamesAndTexts) {
  EXPECT_FALSE(IsExportFileName(""));
  EXPECT_FALSE(IsExportFileName("C:\\DATA\\"));
  EXPECT_FALSE(IsExportFileName("C:"));
  EXPECT_FALSE(IsExportFileName("/home/user/"));
  EXPECT_TRUE(IsExportFileName("/home/user/a.txt"));
  EXPECT_EQ(ExportFileNameNotice(), (Notice{"ﾌｧｲﾙ名が不正です。", 48, "入力エラー"}));
  EXPECT_EQ(OverwriteQuestion(), (Notice{"このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか", 33,
                                         "ファイルの上書きチェック"}));
  EXPECT_EQ(TextSaveLabel(5), "ﾃﾞｰﾀNO.5を出力するﾌｧｲﾙ名を入力して下さい。");
}

}  // namespace
}  // namespace core
