// RONDAX.INI and QUADRX.INI: one field text per line, CR LF, CP932; reading takes what it can.
#include "codecs/defaults_file.h"

#include <gtest/gtest.h>

#include "codecs/document_messages.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/temp_dir.h"

namespace codecs {
namespace {

using namespace documents::testing;

using test_support::TempDir;

const std::vector<std::string> kRondaxBuiltIn = {
    "ANTENNA RADIATION PATTERN", "", "Angle(degrees)", "(dB)", "0", "-40", "10", "60"};

std::string Text(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(DefaultsFile, StoresTheFieldsExactly) {
  TempDir dir;
  const std::string path = dir.File(kRondaxDefaultsFileName);
  ASSERT_TRUE(StoreDefaults(path, kRondaxBuiltIn).Ok());
  EXPECT_EQ(Text(ReadBytes(path)),
            "ANTENNA RADIATION PATTERN\r\n\r\nAngle(degrees)\r\n(dB)\r\n0\r\n-40\r\n10\r\n60\r\n");
  EXPECT_EQ(LoadDefaults(path, kRondaxDefaultsLines), kRondaxBuiltIn);

  // Shift-JIS on disk, as typed: no reformatting, no check.
  const std::vector<std::string> typed = {"ﾀｲﾄﾙ", "①", "角度", "なし", "abc", " 1.50 ", "", "1e3"};
  ASSERT_TRUE(StoreDefaults(path, typed).Ok());
  EXPECT_EQ(
      Text(ReadBytes(path)),
      "\xC0\xB2\xC4\xD9\r\n\x87\x40\r\n\x8A\x70\x93\x78\r\n\x82\xC8\x82\xB5\r\nabc\r\n 1.50 \r\n\r\n1e3\r\n");
  EXPECT_EQ(LoadDefaults(path, kRondaxDefaultsLines), typed);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"RONDAX.INI"});
}

TEST(DefaultsFile, QuadrxTwelveLines) {
  TempDir dir;
  const std::string path = dir.File(kQuadrxDefaultsFileName);
  const std::vector<std::string> fields = {"T",  "S",   "A", "(dBi)", "-180", "180",
                                           "45", "120", "0", "-40",   "5",    "80"};
  ASSERT_TRUE(StoreDefaults(path, fields).Ok());
  EXPECT_EQ(LoadDefaults(path, kQuadrxDefaultsLines), fields);
}

TEST(DefaultsFile, ReadsWhatItCan) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  };
  const std::string longLine(5000, 'y');
  const Case cases[] = {
      {"three lines", "Title\r\nSub\r\nAngle\r\n", {"Title", "Sub", "Angle"}},
      {"extra lines are left",
       "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
       {"1", "2", "3", "4", "5", "6", "7", "8"}},
      {"last line without CR LF", "a\r\nb", {"a", "b"}},
      {"empty file", "", {}},
      {"one empty line", "\r\n", {""}},
      {"LF and lone CR end lines too", "a\nb\rc\r\n\nd", {"a", "b", "c", "", "d"}},
      {"not CP932",
       "ok\r\n\x81\r\n\xA0x\xFF\r\nnext\r\n",
       {"ok", "\xEF\xBF\xBD", "\xEF\xBF\xBDx\xEF\xBF\xBD", "next"}},
      {"a very long line is cut", longLine + "\r\nafter\r\n", {std::string(1024, 'y'), "after"}},
      {"a NUL byte stays", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
  };
  TempDir dir;
  const std::string path = dir.File("RONDAX.INI");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteAll(path, k.content);
    EXPECT_EQ(LoadDefaults(path, kRondaxDefaultsLines), k.lines);
  }
}

TEST(DefaultsFile, LongLineIsCutAtACharacterBoundary) {
  TempDir dir;
  const std::string path = dir.File("QUADRX.INI");
  // "x" then double-byte characters: byte 1024 would split one.
  std::string line = "x";
  for (int k = 0; k < 2000; ++k) line += "\x8A\x70";  // 角
  WriteAll(path, line + "\r\nnext\r\n");
  const std::vector<std::string> lines = LoadDefaults(path, kQuadrxDefaultsLines);
  ASSERT_EQ(lines.size(), 2u);
  std::string expected = "x";
  for (int k = 0; k < 511; ++k) expected += "角";
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(lines[1], "next");
}

TEST(DefaultsFile, MissingOrUnreadableFileGivesNoLines) {
  TempDir dir;
  EXPECT_TRUE(LoadDefaults(dir.File("RONDAX.INI"), kRondaxDefaultsLines).empty());
  EXPECT_TRUE(LoadDefaults(dir.path().string(), kRondaxDefaultsLines).empty());
}

TEST(DefaultsFile, RefusesWhatALineCannotHoldAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.File("RONDAX.INI");
  ASSERT_TRUE(StoreDefaults(path, kRondaxBuiltIn).Ok());
  const std::vector<uint8_t> before = ReadBytes(path);
  for (const std::string& bad : {std::string("two\r\nlines"), std::string("lf\n"), std::string("한글")}) {
    std::vector<std::string> fields = kRondaxBuiltIn;
    fields[2] = bad;
    const DocResult r = StoreDefaults(path, fields);
    EXPECT_EQ(r.status, DocStatus::kRefused);
    EXPECT_EQ(r.index, 3);
    EXPECT_EQ(r.notice.text, "記憶できない文字が含まれています。");
    EXPECT_EQ(r.notice.title, "初期設定値の記憶");
    EXPECT_EQ(ReadBytes(path), before);
  }
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"RONDAX.INI"});
}

TEST(DefaultsFile, StoreReportsTheDiskErrorNumber) {
  TempDir dir;
  const DocResult r = StoreDefaults(dir.File("gone/RONDAX.INI"), kRondaxBuiltIn);
  EXPECT_EQ(r.status, DocStatus::kFileError);
  EXPECT_EQ(r.fileError, 76);
}

TEST(DefaultsFile, StoringShorterTextsLeavesNoOldTail) {
  TempDir dir;
  const std::string path = dir.File("RONDAX.INI");
  WriteAll(path, std::string(4000, 'q'));
  ASSERT_TRUE(StoreDefaults(path, {"a", "", "c", "(dB)", "0", "-40", "10", "60"}).Ok());
  EXPECT_EQ(Text(ReadBytes(path)), "a\r\n\r\nc\r\n(dB)\r\n0\r\n-40\r\n10\r\n60\r\n");
}

}  // namespace
}  // namespace codecs
