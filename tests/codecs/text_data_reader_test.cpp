#include "codecs/text_data_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_error.h"
#include "tests/support/temp_dir.h"

namespace codecs {
namespace {

using chart::PointBuffer;
using test_support::TempDir;

struct Read {
  TextReadResult result;
  std::vector<std::pair<float, float>> points;
  bool pointLimitReached = false;
  int line = 0;
};

Read ReadBytes(std::string_view bytes, TextReadRequest request = {}) {
  MemoryByteSource source(bytes);
  TextLineReader file(source);
  PointBuffer buffer;
  const TextDataRead r = ReadTextData(file, request, buffer);
  Read read{r.result, {}, r.pointLimitReached, r.line};
  if (read.result == TextReadResult::kRead) {
    for (int k = 1; k <= buffer.BufferCount; ++k) {
      read.points.emplace_back(buffer.BufferAngle[static_cast<size_t>(k)],
                               buffer.BufferAmplitude[static_cast<size_t>(k)]);
    }
  }
  return read;
}

using Points = std::vector<std::pair<float, float>>;

TEST(ParseDataFields, SeparatorsAlphabetAndColumns) {
  const struct {
    const char* line;
    int a;
    int b;
    LineParse result;
    float angle = 0;
    float amplitude = 0;
  } cases[] = {
      {"-180.0, -12.5", 1, 2, LineParse::kStored, -180, -12.5f},
      {"1.5D+01 2.0d-01", 1, 2, LineParse::kStored, 15, 0.2f},
      {"1E2\t\t,,  -3e-1", 1, 2, LineParse::kStored, 100, -0.3f},
      {"  ,\t 7 8 9", 3, 1, LineParse::kStored, 9, 7},
      {"1 2 x", 1, 2, LineParse::kNotData},     // a letter other than D, E, d, e
      {"1 2 #", 1, 2, LineParse::kNotData},     // even when only columns 1 and 2 are read
      {"1 2", 3, 1, LineParse::kTooFewFields},  // angle column 3 of a two-number line
      {"", 1, 2, LineParse::kTooFewFields},     // a blank line
      {" , \t", 1, 2, LineParse::kTooFewFields},
      {"1994/12/01 10", 1, 2, LineParse::kNotData},  // a date: made of the alphabet, but no number
      {"1.2.3 4", 1, 2, LineParse::kNotData},
      {"5 +-1", 1, 2, LineParse::kNotData},
      {"1 2 3/4", 1, 2, LineParse::kStored, 1, 2},  // other fields need not be numbers
      {"1E99 2", 1, 2, LineParse::kNotData},        // beyond what a float holds
      {"1 2", 0, 2, LineParse::kTooFewFields},
      {"1\r2", 1, 2, LineParse::kNotData},
  };
  for (const auto& c : cases) {
    LineValues values;
    EXPECT_EQ(ParseDataFields(c.line, c.a, c.b, values), c.result) << c.line;
    if (c.result == LineParse::kStored) {
      EXPECT_FLOAT_EQ(values.angle, c.angle) << c.line;
      EXPECT_FLOAT_EQ(values.amplitude, c.amplitude) << c.line;
    }
  }
  LineValues values;
  EXPECT_EQ(ParseDataFields(std::string_view("1\0 2", 4), 1, 2, values), LineParse::kNotData);
}

TEST(ParseDataFields, TooManyFieldsIsNoDataLine) {
  std::string line;
  for (int i = 0; i < kMaxDataFields; ++i) line += "1 ";
  LineValues values;
  EXPECT_EQ(ParseDataFields(line, 1, 2, values), LineParse::kStored);
  line += "1";
  EXPECT_EQ(ParseDataFields(line, 1, 2, values), LineParse::kNotData);
}

TEST(ReadTextData, AutomaticStartPassesOverHeaders) {
  const struct {
    const char* name;
    const char* text;
    Points points;
  } cases[] = {
      {"words and a blank line",
       "Angle Amp\r\n\r\n-180.0, -12.5\r\n-179,-12\r\n",
       {{-180, -12.5f}, {-179, -12}}},
      {"a date line", "1994/12/01 Meas\r\nAngle Amp\r\n1 2\r\n3 4\r\n", {{1, 2}, {3, 4}}},
      {"only separators before", " ,\t\r\n , \r\n5 6\r\n", {{5, 6}}},
      {"a short candidate", "3\r\n1 2\r\nend\r\n4 5\r\n", {{1, 2}}},
      {"data from the top", "1 2\r\n3 4", {{1, 2}, {3, 4}}},
      {"a blank line ends the block", "1 2\r\n\r\n3 4\r\n", {{1, 2}}},
  };
  for (const auto& c : cases) {
    const Read read = ReadBytes(c.text);
    EXPECT_EQ(read.result, TextReadResult::kRead) << c.name;
    EXPECT_EQ(read.points, c.points) << c.name;
  }
  EXPECT_EQ(ReadBytes("Angle Amp\r\nno numbers\r\n").result, TextReadResult::kFailed);
  EXPECT_EQ(ReadBytes("1994/12/01 x\r\n-\r\n").result, TextReadResult::kFailed);  // candidates, none parses
  EXPECT_EQ(ReadBytes("").result, TextReadResult::kFailed);
}

TEST(ReadTextData, FixedStartRow) {
  const char* text = "Angle Amp\r\nsecond\r\n1 2\r\n3 4\r\nthird\r\n";
  EXPECT_EQ(ReadBytes(text, {1, 2, false, 3}).points, (Points{{1, 2}, {3, 4}}));
  EXPECT_EQ(ReadBytes(text, {2, 1, false, 4}).points, (Points{{4, 3}}));
  // The first line read must itself be a data line.
  const Read textRow = ReadBytes(text, {1, 2, false, 2});
  EXPECT_EQ(textRow.result, TextReadResult::kRead);
  EXPECT_TRUE(textRow.points.empty());
  EXPECT_EQ(ReadBytes("1 2\r\n3 4\r\n", {1, 2, false, 0}).points, (Points{{1, 2}, {3, 4}}));
  // Five lines: row 6 reads nothing, row 7 lies beyond the end.
  EXPECT_EQ(ReadBytes(text, {1, 2, false, 6}).result, TextReadResult::kRead);
  EXPECT_EQ(ReadBytes(text, {1, 2, false, 7}).result, TextReadResult::kFailed);
}

TEST(ReadTextData, AnyLineEndReadsAlike) {
  const std::string lines[] = {"Meas 1", "", "   Angle, Amp", "-180.0, -12.5", "-179.5,-12.25", "1.5D+01 2"};
  std::string crlf;
  std::string lf;
  std::string cr;
  for (const auto& l : lines) {
    crlf += l + "\r\n";
    lf += l + "\n";
    cr += l + "\r";
  }
  const Points expected = {{-180, -12.5f}, {-179.5f, -12.25f}, {15, 2}};
  for (const auto& request : {TextReadRequest{1, 2, true, 1}, TextReadRequest{1, 2, false, 4}}) {
    EXPECT_EQ(ReadBytes(crlf, request).points, expected);
    EXPECT_EQ(ReadBytes(lf, request).points, expected);
    EXPECT_EQ(ReadBytes(cr, request).points, expected);
    EXPECT_EQ(ReadBytes("\xEF\xBB\xBF" + lf, request).points, expected);  // a UTF-8 mark in front
  }
}

TEST(ReadTextData, At3601PointsTheRestIsRefusedOnce) {
  std::string text = "Angle Amp\r\n";
  for (int i = 1; i <= 3700; ++i) text += std::to_string(i) + " " + std::to_string(-i) + "\r\n";
  const Read read = ReadBytes(text);
  ASSERT_EQ(read.result, TextReadResult::kRead);
  ASSERT_EQ(read.points.size(), 3601u);
  EXPECT_EQ(read.points.back(), (std::pair<float, float>{3601, -3601}));
  EXPECT_TRUE(read.pointLimitReached);
  EXPECT_EQ(read.line, 3603);  // the header line, 3601 points, and the refused line

  // Exactly 3601 lines, or a 3602nd line that is no data line, do not reach the limit.
  std::string exact;
  for (int i = 1; i <= 3601; ++i) exact += "1 2\n";
  EXPECT_FALSE(ReadBytes(exact).pointLimitReached);
  EXPECT_EQ(ReadBytes(exact).points.size(), 3601u);
  EXPECT_FALSE(ReadBytes(exact + "end\n1 2\n").pointLimitReached);
  EXPECT_EQ(ReadBytes(exact + "end\n1 2\n").line, 3602);
}

TEST(ReadTextData, BadInputEndsCleanly) {
  // A very long line: read past, not stored, and no data line.
  std::string longLine(3 * TextLineReader::kMaxLineBytes, '1');
  EXPECT_EQ(ReadBytes("1 2\n" + longLine + " 2\n3 4\n").points, (Points{{1, 2}}));
  EXPECT_EQ(ReadBytes(longLine + "\n3 4\n").points, (Points{{3, 4}}));
  // Binary bytes and NULs.
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  const Read read = ReadBytes(binary);
  EXPECT_TRUE(read.result == TextReadResult::kFailed || read.points.size() <= 3601);
  EXPECT_EQ(ReadBytes(std::string(1000, '\0')).result, TextReadResult::kFailed);
  EXPECT_EQ(ReadBytes(std::string("1 2\n\0\n3 4\n", 10)).points, (Points{{1, 2}}));
}

// 100 MB of digits without a line end, then two data lines, made as they are read.
class HugeLineSource : public ByteSource {
 public:
  size_t Read(char* data, size_t size) override {
    size_t n = 0;
    for (; n < size && left_ > 0; ++n, --left_) data[n] = '1';
    for (; n < size && tail_ < kTail.size(); ++n) data[n] = kTail[tail_++];
    return n;
  }
  bool Failed() const override { return false; }

 private:
  static constexpr std::string_view kTail = " 2\n3 4\n5 6\n";
  size_t left_ = 100u << 20;
  size_t tail_ = 0;
};

TEST(ReadTextData, AHundredMegabyteLineIsReadPastNotKept) {
  HugeLineSource source;
  TextLineReader file(source);
  TextLine line;
  ASSERT_TRUE(file.ReadLine(line));
  EXPECT_TRUE(line.truncated);
  EXPECT_EQ(line.bytes.size(), TextLineReader::kMaxLineBytes);
  EXPECT_LE(line.bytes.capacity(), 2 * TextLineReader::kMaxLineBytes);
  file.UnreadLine();
  PointBuffer buffer;
  ASSERT_EQ(ReadTextData(file, {}, buffer).result, TextReadResult::kRead);
  EXPECT_EQ(buffer.BufferCount, 2);
  EXPECT_EQ(buffer.BufferAngle[1], 3);
}

TEST(ReadTextDataFile, FilesOnDisk) {
  TempDir dir;
  PointBuffer buffer;
  const std::string path = dir.Write("a.txt", "x\r\n1 2\r\n3 4\r\n");
  ASSERT_EQ(ReadTextDataFile(path, {}, buffer).result, TextReadResult::kRead);
  EXPECT_EQ(buffer.BufferCount, 2);
  const TextDataRead missing = ReadTextDataFile(dir.File("missing.txt"), {}, buffer);
  EXPECT_EQ(missing.result, TextReadResult::kFailed);
  EXPECT_EQ(missing.fileError, base::kErrFileNotFound);
  const TextDataRead folder = ReadTextDataFile(dir.path().string(), {}, buffer);
  EXPECT_EQ(folder.result, TextReadResult::kFailed);
  EXPECT_EQ(folder.fileError, base::kErrPathFileAccess);
  const TextDataRead empty = ReadTextDataFile(dir.Write("empty.txt", ""), {}, buffer);
  EXPECT_EQ(empty.result, TextReadResult::kFailed);
  EXPECT_EQ(empty.fileError, 0);
  EXPECT_EQ(empty.line, 0);
}

TEST(PreviewLines, First501LinesAsUtf8) {
  TempDir dir;
  std::string text;
  for (int i = 1; i <= 600; ++i) text += "line " + std::to_string(i) + "\n";
  const auto lines = ReadPreviewLines(dir.Write("many.txt", text));
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 501u);
  EXPECT_EQ(lines->front(), "line 1");
  EXPECT_EQ(lines->back(), "line 501");

  // CP932 half-width katakana and kanji, a UTF-8 line, a line that is neither, a tab, a NUL.
  const std::string mixed =
      "\xBB\xDD\xCC\xDF\xD9 \x8A\x70\x93\x78\r\n"  // ｻﾝﾌﾟﾙ 角度
      "角度 振幅\r\n"
      "\xFF\xFE\r\n"
      "a\tb\r\n" +
      std::string("x\0y", 3) + "\r\n";
  const auto shown = ReadPreviewLines(dir.Write("mixed.txt", mixed));
  ASSERT_TRUE(shown);
  EXPECT_EQ(*shown, (std::vector<std::string>{"ｻﾝﾌﾟﾙ 角度", "角度 振幅", "\xEF\xBF\xBD\xEF\xBF\xBD", "a\tb",
                                              "x\xEF\xBF\xBDy"}));
  EXPECT_FALSE(ReadPreviewLines(dir.File("missing.txt")));
  EXPECT_EQ(ReadPreviewLines(dir.Write("empty.txt", ""))->size(), 0u);
}

TEST(PreviewLines, ALongUtf8LineIsCutAtACharacter) {
  std::string line;
  while (line.size() < TextLineReader::kMaxLineBytes + 10) line += "角";
  TextLine cut{line.substr(0, TextLineReader::kMaxLineBytes), true};
  const std::string shown = PreviewText(cut);
  EXPECT_EQ(shown.size() % 3, 0u);
  EXPECT_EQ(shown.substr(0, 3), "角");
  EXPECT_EQ(shown.find("\xEF\xBF\xBD"), std::string::npos);
}

}  // namespace
}  // namespace codecs
