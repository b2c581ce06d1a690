#include "core/data_import.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "codecs/text_data_reader.h"
#include "tests/core/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace core {
namespace {

using test_support::TempDir;
using testing::FakePlatform;

void PutInt16(std::string& bytes, size_t at, int value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A PDT file: 256-byte header with valid flags, then `records` records (angle, amplitude in
// hundredths) whatever Ndat announces.
std::string PdtBytes(int ndat, const std::vector<std::pair<int, int>>& records, int stepAxisFlag = 2) {
  std::string bytes(256, ' ');
  bytes[122] = 1;
  bytes[123] = 0;
  bytes[124] = 1;
  bytes[125] = static_cast<char>(stepAxisFlag);
  PutInt16(bytes, 126, -18000);
  PutInt16(bytes, 128, 18000);
  PutInt16(bytes, 130, 50);
  bytes[132] = 0;
  PutInt16(bytes, 140, ndat);
  for (const auto& [angle, amplitude] : records) {
    std::string record(4, '\0');
    PutInt16(record, 0, angle);
    PutInt16(record, 2, amplitude);
    bytes += record;
  }
  return bytes;
}

TEST(IsPdtFileName, ExactlyUpperOrLowerCase) {
  EXPECT_TRUE(IsPdtFileName("a.pdt"));
  EXPECT_TRUE(IsPdtFileName("C:\\DATA\\A.PDT"));
  EXPECT_TRUE(IsPdtFileName("xPDT"));  // the last three characters only
  EXPECT_FALSE(IsPdtFileName("a.Pdt"));
  EXPECT_FALSE(IsPdtFileName("a.pdT"));
  EXPECT_FALSE(IsPdtFileName("a.txt"));
  EXPECT_FALSE(IsPdtFileName("dt"));
}

TEST(ImportPdtFile, PointsGoToTheBuffer) {
  TempDir dir;
  chart::PointBuffer buffer;
  FakePlatform platform;
  const std::string path = dir.Write("a.pdt", PdtBytes(3, {{18000, -1234}, {-32768, 32767}, {5, 0}, {9, 9}}));
  ASSERT_EQ(ImportPdtFile(path, buffer, platform), PdtImport::kGood);
  EXPECT_EQ(buffer.BufferCount, 3);
  EXPECT_EQ(buffer.BufferAngle[1], 180.0f);
  EXPECT_EQ(buffer.BufferAmplitude[1], -12.34f);
  EXPECT_EQ(buffer.BufferAngle[2], -327.68f);
  EXPECT_EQ(buffer.BufferAmplitude[2], 327.67f);
  EXPECT_EQ(buffer.BufferAngle[3], 0.05f);
  EXPECT_TRUE(platform.shown.empty());

  for (const int ndat : {0, -5}) {
    chart::PointBuffer empty;
    empty.BufferCount = 7;
    ASSERT_EQ(ImportPdtFile(dir.Write("e.pdt", PdtBytes(ndat, {})), empty, platform), PdtImport::kGood)
        << ndat;
    EXPECT_EQ(empty.BufferCount, 0) << ndat;
  }
}

TEST(ImportPdtFile, TheBufferHoldsAtMost3602Points) {
  TempDir dir;
  std::vector<std::pair<int, int>> records(3603, {100, -100});
  FakePlatform platform;
  chart::PointBuffer buffer;
  records.pop_back();
  ASSERT_EQ(ImportPdtFile(dir.Write("full.pdt", PdtBytes(3602, records)), buffer, platform),
            PdtImport::kGood);
  EXPECT_EQ(buffer.BufferCount, 3602);
  records.emplace_back(1, 1);
  chart::PointBuffer untouched;
  EXPECT_EQ(ImportPdtFile(dir.Write("over.pdt", PdtBytes(3603, records)), untouched, platform),
            PdtImport::kNotPdt);
  EXPECT_EQ(ImportPdtFile(dir.Write("absurd.pdt", PdtBytes(32767, records)), untouched, platform),
            PdtImport::kNotPdt);
  EXPECT_EQ(untouched.BufferCount, 0);
  EXPECT_EQ(untouched.BufferAngle[1], 0);
}

TEST(ImportPdtFile, BadFilesAndSteppedScans) {
  TempDir dir;
  FakePlatform platform;
  chart::PointBuffer buffer;
  buffer.BufferCount = 9;
  EXPECT_EQ(ImportPdtFile(dir.Write("short.pdt", PdtBytes(10, std::vector<std::pair<int, int>>(9, {1, 1}))),
                          buffer, platform),
            PdtImport::kNotPdt);
  EXPECT_EQ(ImportPdtFile(dir.Write("flag.pdt", PdtBytes(1, {{1, 1}}, 3)), buffer, platform),
            PdtImport::kNotPdt);
  std::string badFlag = PdtBytes(1, {{1, 1}});
  badFlag[123] = 2;
  EXPECT_EQ(ImportPdtFile(dir.Write("bad.pdt", badFlag), buffer, platform), PdtImport::kNotPdt);
  EXPECT_EQ(ImportPdtFile(dir.Write("text.pdt", "1 2\r\n3 4\r\n"), buffer, platform), PdtImport::kNotPdt);
  EXPECT_EQ(ImportPdtFile(dir.Write("empty.pdt", ""), buffer, platform), PdtImport::kNotPdt);
  EXPECT_EQ(ImportPdtFile(dir.File("missing.pdt"), buffer, platform), PdtImport::kNotPdt);
  EXPECT_TRUE(platform.shown.empty());
  EXPECT_EQ(buffer.BufferCount, 9);

  EXPECT_EQ(ImportPdtFile(dir.Write("step.pdt", PdtBytes(1, {{1, 1}}, 1)), buffer, platform),
            PdtImport::kStepAxisNotOff);
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0], (Notice{"ｽﾃｯﾌﾟ軸がOFFではありません。", 0, "PDTﾃﾞｰﾀｴﾗｰ"}));
  EXPECT_EQ(buffer.BufferCount, 9);
}

TEST(ImportPdtFile, AnInvalidPdtFileIsReadAsTextAfterwards) {
  // x.PDT whose flag bytes are not 0 or 1: the import goes on with the text reader.
  TempDir dir;
  const std::string path = dir.Write("x.PDT", "Angle Amp\r\n-180.0, -12.5\r\n");
  FakePlatform platform;
  chart::PointBuffer buffer;
  ASSERT_EQ(ImportPdtFile(path, buffer, platform), PdtImport::kNotPdt);
  ASSERT_EQ(codecs::ReadTextDataFile(path, {}, buffer).result, codecs::TextReadResult::kRead);
  EXPECT_EQ(buffer.BufferCount, 1);
}

TEST(TextFiles, PipesAndDevicesAreRefusedAtOnce) {
  TempDir dir;
  const std::string fifo = dir.File("pipe.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  FakePlatform platform;
  chart::PointBuffer buffer;
  EXPECT_EQ(codecs::ReadTextDataFile(fifo, {}, buffer).result, codecs::TextReadResult::kFailed);
  EXPECT_FALSE(codecs::ReadPreviewLines(fifo));
  EXPECT_EQ(codecs::ReadTextDataFile("/dev/zero", {}, buffer).result, codecs::TextReadResult::kFailed);
  EXPECT_FALSE(codecs::ReadPreviewLines("/dev/zero"));
}

TEST(ImportTexts, ConfirmationAndFailure) {
  EXPECT_EQ(PointCountNotice(3601), (Notice{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:3601", 1, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ"}));
  EXPECT_EQ(PointCountNotice(0), (Notice{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:0", 1, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ"}));
  EXPECT_EQ(DataFileInvalidNotice(), (Notice{"ﾃﾞｰﾀﾌｧｲﾙが不正です。", 0, "ﾃﾞｰﾀ入力ｴﾗｰ"}));
  EXPECT_EQ(TooManyTextPointsNotice(),
            (Notice{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、3601個以下で\r\nなくてはなりません。", 0, "データ入力エラー"}));
}

}  // namespace
}  // namespace core
