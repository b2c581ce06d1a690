#include "ui/metafile_dc.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codecs/metafile_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unprivileged.h"
#include "tests/support/wmf_reader.h"

namespace {

namespace fs = std::filesystem;
using wmftest::Primitive;
using Kind = wmftest::Primitive::Kind;

std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

std::string Str(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

wmftest::Metafile ReadOk(const std::vector<uint8_t>& bytes) {
  wmftest::ReadOutcome r = wmftest::ReadMetafile(bytes);
  EXPECT_TRUE(r.file.has_value()) << r.error;
  return r.file.value_or(wmftest::Metafile{});
}

ui::LogFont Font(const std::string& face, uint8_t charSet, uint8_t pitchAndFamily, int16_t height) {
  ui::LogFont f;
  f.height = static_cast<int16_t>(-height);
  f.charSet = charSet;
  f.pitchAndFamily = pitchAndFamily;
  f.outPrecision = 3;
  f.clipPrecision = 2;
  f.quality = 1;
  f.faceName = face;
  return f;
}

// The picture a 100 x 80 mm chart gives (110 x 88 mm in twips): a black frame split in two, a blue
// circle on the left over a black line, a red arc over the top of the right half, a Japanese title in green
// at the top left and a Latin caption in black at the bottom left. Drawn in the order the device layer draws.
constexpr int16_t kWidth = 6236, kHeight = 4989;
constexpr ui::Color kRed = 0x0000FF, kGreen = 0x008000, kBlue = 0xFF0000;
const std::string kJapanese = "日本語ﾃｷｽﾄ①";
const std::string kLatin = "Latin text";

std::vector<uint8_t> DrawSample() {
  ui::MetafileDC dc(ui::MetafileType::kDisk);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(kWidth, kHeight);
  int pen = dc.CreatePen(ui::kPsSolid, 30, ui::kBlack);
  dc.SelectObject(pen);
  dc.MoveTo(300, 300);
  dc.LineTo(5936, 300);
  dc.LineTo(5936, 4689);
  dc.LineTo(300, 4689);
  dc.LineTo(300, 300);
  dc.MoveTo(3118, 300);
  dc.LineTo(3118, 4689);
  dc.MoveTo(300, 2500);  // through the circle drawn next, which must not hide it
  dc.LineTo(3118, 2500);

  // Each new pen replaces the last, so the table stays small.
  const int bluePen = dc.CreatePen(ui::kPsSolid, 45, kBlue);
  dc.SelectObject(bluePen);
  dc.DeleteObject(pen);
  dc.Ellipse(800, 1500, 2800, 3500);  // centre (1800, 2500), radius 1000

  pen = dc.CreatePen(ui::kPsSolid, 45, kRed);
  dc.SelectObject(pen);
  dc.DeleteObject(bluePen);
  // Counter-clockwise on the device from the right end to the left end: over the top.
  dc.Arc(3400, 1500, 5400, 3500, 5400, 2500, 3400, 2500);

  dc.SetTextAlign(ui::kTaLeft | ui::kTaTop | ui::kTaNoUpdateCp);
  int font = dc.CreateFont(Font("ＭＳ 明朝", 128, 17, 400));
  dc.SelectObject(font);
  dc.SetTextColor(kGreen);
  dc.SetBkMode(ui::kBkTransparent);
  dc.TextOut(600, 600, kJapanese);

  const int latin = dc.CreateFont(Font("Arial", 0, 34, 400));
  dc.SelectObject(latin);
  dc.DeleteObject(font);
  dc.SetTextColor(ui::kBlack);
  dc.SetBkMode(ui::kBkTransparent);
  dc.TextOut(600, 3900, kLatin);
  return dc.Close();
}

using test_support::TempDir;

// Runs a program with its arguments (no shell), its output going to the log file; the exit status,
// or -1 when it could not start.
int RunProgram(const std::vector<std::string>& args, const fs::path& log) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---------------------------------------------------------------------------------------------

// Byte for byte against the published layouts: points y before x, rectangles bottom, right, top,
// left, and the header's size, object and largest-record fields.
TEST(MetafileDC, WritesRecordsInThePublishedLayout) {
  ui::MetafileDC dc;
  dc.SetWindowOrg(1, 2);
  dc.SetWindowExt(6236, 4989);
  dc.MoveTo(10, 20);
  dc.LineTo(30, 40);
  dc.Arc(1, 2, 3, 4, 5, 6, 7, 8);
  dc.SetBkMode(ui::kBkTransparent);
  dc.SetTextAlign(ui::kTaCenter | ui::kTaBottom);
  dc.SetTextColor(0x00332211);
  const std::vector<uint8_t> bytes = dc.Close();
  const std::vector<uint8_t> expected = Bytes({
      1,  0, 9, 0, 0,    3,                             // memory metafile, 9-word header, version 0x300
      56, 0, 0, 0,                                      // 112 bytes
      0,  0,                                            // no objects
      11, 0, 0, 0,                                      // the arc is the largest record
      0,  0,                                            //
      5,  0, 0, 0, 0x0B, 0x02, 2,    0,    1,    0,     // SETWINDOWORG y, x
      5,  0, 0, 0, 0x0C, 0x02, 0x7D, 0x13, 0x5C, 0x18,  // SETWINDOWEXT 4989, 6236
      5,  0, 0, 0, 0x14, 0x02, 20,   0,    10,   0,     // MOVETO
      5,  0, 0, 0, 0x13, 0x02, 40,   0,    30,   0,     // LINETO
      11, 0, 0, 0, 0x17, 0x08, 8,    0,    7,    0,    6, 0, 5, 0, 4, 0, 3, 0, 2, 0, 1, 0,  // ARC
      4,  0, 0, 0, 0x02, 0x01, 1,    0,                 // SETBKMODE transparent
      4,  0, 0, 0, 0x2E, 0x01, 14,   0,                 // SETTEXTALIGN centre | bottom
      5,  0, 0, 0, 0x09, 0x02, 0x11, 0x22, 0x33, 0x00,  // SETTEXTCOLOR
      3,  0, 0, 0, 0,    0,                             // end of file
  });
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(wmftest::ReadMetafile(bytes).file.has_value()) << wmftest::ReadMetafile(bytes).error;
}

TEST(MetafileDC, ObjectRecordsAndTheHollowBrush) {
  ui::MetafileDC dc(ui::MetafileType::kDisk);
  const int pen = dc.CreatePen(ui::kPsSolid, 45, 0x00123456);
  dc.SelectObject(pen);
  dc.Ellipse(100, 200, 300, 400);
  dc.Ellipse(0, 0, 10, 10);
  dc.DeleteObject(pen);
  const std::vector<uint8_t> bytes = dc.Close();
  ASSERT_GE(bytes.size(), 18u);
  EXPECT_EQ(bytes[0], 2);  // disk metafile
  const std::vector<uint8_t> records(bytes.begin() + 18, bytes.end());
  const std::vector<uint8_t> expected = Bytes({
      8, 0, 0, 0, 0xFA, 0x02, 0,    0,    45,   0,    0,   0, 0x56, 0x34, 0x12, 0,  // CREATEPENINDIRECT
      4, 0, 0, 0, 0x2D, 0x01, 0,    0,                                              // SELECTOBJECT 0
      7, 0, 0, 0, 0xFC, 0x02, 1,    0,    0,    0,    0,   0, 0,    0,  // CREATEBRUSHINDIRECT hollow
      4, 0, 0, 0, 0x2D, 0x01, 1,    0,                                  // SELECTOBJECT 1
      7, 0, 0, 0, 0x18, 0x04, 0x90, 0x01, 0x2C, 0x01, 200, 0, 100,  0,  // ELLIPSE bottom, right, top, left
      7, 0, 0, 0, 0x18, 0x04, 10,   0,    10,   0,    0,   0, 0,    0,  // the brush is made once
      4, 0, 0, 0, 0xF0, 0x01, 0,    0,                                  // DELETEOBJECT 0
      3, 0, 0, 0, 0,    0,
  });
  EXPECT_EQ(records, expected);
  const wmftest::Metafile file = ReadOk(bytes);
  EXPECT_EQ(file.objects, 2);
  EXPECT_EQ(file.maxRecordWords, 8u);
}

TEST(MetafileDC, FontRecordHoldsTheLogicalFontAndItsFaceInTheFontsCharacterSet) {
  ui::MetafileDC dc;
  ui::LogFont f = Font("ＭＳ 明朝", 128, 17, 282);
  f.weight = 700;
  f.italic = 1;
  dc.SelectObject(dc.CreateFont(f));
  const std::vector<uint8_t> bytes = dc.Close();
  const std::vector<uint8_t> record(bytes.begin() + 18, bytes.begin() + 18 + 56);
  std::vector<uint8_t> expected =
      Bytes({28,   0,    0,    0,    0xFB, 0x02,                          // CREATEFONTINDIRECT, 28 words
             0xE6, 0xFE, 0,    0,    0,    0,    0,    0,    0xBC, 0x02,  // -282, 0, 0, 0, 700
             1,    0,    0,    128,  3,    2,    1,    17,                // italic .. pitch
             0x82, 0x6C, 0x82, 0x72, 0x20, 0x96, 0xBE, 0x92, 0xA9});
  expected.resize(56, 0);  // the 32-byte face field is NUL-padded
  EXPECT_EQ(record, expected);
  ReadOk(bytes);
}

TEST(MetafileDC, FaceNamesAreCutToThirtyOneBytesOnACharacterBoundary) {
  struct Case {
    std::string face;
    uint8_t charSet;
    std::string expected;
  };
  const Case cases[] = {
      {std::string(40, 'A'), 0, std::string(31, 'A')},
      {std::string(31, 'B'), 0, std::string(31, 'B')},
      // Sixteen double-byte characters are 32 bytes: the sixteenth does not fit whole.
      {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ", 128,
       Str({0x82, 0x60, 0x82, 0x61, 0x82, 0x62, 0x82, 0x63, 0x82, 0x64, 0x82, 0x65, 0x82, 0x66, 0x82,
            0x67, 0x82, 0x68, 0x82, 0x69, 0x82, 0x6A, 0x82, 0x6B, 0x82, 0x6C, 0x82, 0x6D, 0x82, 0x6E})},
      {"AＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ", 128,
       Str({'A',  0x82, 0x60, 0x82, 0x61, 0x82, 0x62, 0x82, 0x63, 0x82, 0x64, 0x82, 0x65, 0x82, 0x66, 0x82,
            0x67, 0x82, 0x68, 0x82, 0x69, 0x82, 0x6A, 0x82, 0x6B, 0x82, 0x6C, 0x82, 0x6D, 0x82, 0x6E})},
      {"Times New Roman", 0, "Times New Roman"},
  };
  for (const Case& c : cases) {
    ui::MetafileDC dc;
    dc.SelectObject(dc.CreateFont(Font(c.face, c.charSet, 18, 200)));
    dc.TextOut(0, 0, "x");
    const wmftest::Drawing d = wmftest::Replay(ReadOk(dc.Close()));
    ASSERT_EQ(d.items.size(), 1u);
    ASSERT_TRUE(d.items[0].font.has_value());
    EXPECT_EQ(d.items[0].font->face, c.expected) << c.face;
  }
}

// Texts go out in the selected font's character set; what it cannot hold becomes "?", counted,
// and CharSetHolds tells beforehand.
TEST(MetafileDC, TextIsWrittenInTheSelectedFontsCharacterSet) {
  struct Case {
    uint8_t charSet;
    std::string text;
    std::string expected;
    size_t replaced;
  };
  const Case cases[] = {
      {128, "日本語", Str({0x93, 0xFA, 0x96, 0x7B, 0x8C, 0xEA}), 0},
      {128, "①ｱA", Str({0x87, 0x40, 0xB1, 'A'}), 0},
      {128, "dB€x", "dB?x", 1},  // CP932 has no euro sign
      {128,
       "a\xF0\x9F\x98\x80"
       "b",
       "a?b", 1},  // nor emoji
      {0, "café", Str({'c', 'a', 'f', 0xE9}), 0},
      {0, "€–“”", Str({0x80, 0x96, 0x93, 0x94}), 0},  // Windows-1252 extras
      {0, "角度", "??", 2},
      {0,
       "a\xFF"
       "b",
       "a?b", 1},  // not UTF-8
  };
  for (const Case& c : cases) {
    ui::MetafileDC dc;
    dc.SelectObject(dc.CreateFont(Font("Face", c.charSet, 0, 200)));
    dc.TextOut(5, 6, c.text);
    EXPECT_EQ(dc.ReplacedCharacters(), c.replaced) << c.text;
    EXPECT_EQ(ui::CharSetHolds(c.charSet, c.text), c.replaced == 0) << c.text;
    const wmftest::Drawing d = wmftest::Replay(ReadOk(dc.Close()));
    ASSERT_EQ(d.items.size(), 1u);
    EXPECT_EQ(d.items[0].text, c.expected) << c.text;
    EXPECT_EQ(d.items[0].x1, 5);
    EXPECT_EQ(d.items[0].y1, 6);
  }
}

TEST(MetafileDC, OddLengthTextIsPaddedAndTheFontSelectionDecidesTheSet) {
  ui::MetafileDC dc;
  const int gothic = dc.CreateFont(Font("ＭＳ ゴシック", 128, 49, 200));
  const int arial = dc.CreateFont(Font("Arial", 0, 34, 200));
  dc.SelectObject(gothic);
  dc.TextOut(1, 2, "ｱｲｳ");  // three single-byte half-width katakana
  dc.SelectObject(arial);
  dc.TextOut(1, 2, "ｱ");  // Arial holds no katakana
  const std::vector<uint8_t> bytes = dc.Close();
  const wmftest::Metafile file = ReadOk(bytes);
  ASSERT_EQ(file.records.size(), 6u);
  const wmftest::Record& text = file.records[3];
  EXPECT_EQ(text.sizeWords, 8u);
  EXPECT_EQ(text.params, Bytes({3, 0, 0xB1, 0xB2, 0xB3, 0, 2, 0, 1, 0}));  // count, padded string, y, x
  const wmftest::Drawing d = wmftest::Replay(file);
  ASSERT_EQ(d.items.size(), 2u);
  EXPECT_EQ(d.items[0].text, Str({0xB1, 0xB2, 0xB3}));
  EXPECT_EQ(d.items[1].text, "?");
}

TEST(MetafileDC, AVeryLongTextIsCutAndTheHeaderKnowsTheLargestRecord) {
  ui::MetafileDC dc;
  dc.TextOut(0, 0, std::string(40000, 'x'));
  dc.TextOut(0, 0, "short");
  const wmftest::Metafile file = ReadOk(dc.Close());
  EXPECT_EQ(file.maxRecordWords, 3u + 1u + 16384u + 2u);  // 32767 bytes, padded
  const wmftest::Drawing d = wmftest::Replay(file);
  ASSERT_EQ(d.items.size(), 2u);
  EXPECT_EQ(d.items[0].text.size(), 32767u);
  EXPECT_EQ(d.items[1].text, "short");
}

// GDI's object table: a deleted object's slot is taken by the next new one, the table's size is
// the most slots ever in use, and a handle that is not live writes nothing a reader would reject.
TEST(MetafileDC, ObjectTableReusesTheLowestFreeSlot) {
  ui::MetafileDC dc;
  const int a = dc.CreatePen(ui::kPsSolid, 1, 0);
  const int b = dc.CreatePen(ui::kPsSolid, 2, 0);
  const int c = dc.CreateFont(Font("Arial", 0, 34, 100));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2);
  dc.DeleteObject(b);
  dc.DeleteObject(a);
  EXPECT_EQ(dc.CreatePen(ui::kPsSolid, 3, 0), 0);
  EXPECT_EQ(dc.CreatePen(ui::kPsSolid, 4, 0), 1);
  dc.DeleteObject(1);
  dc.DeleteObject(1);  // already gone
  dc.SelectObject(1);  // likewise
  dc.SelectObject(7);  // never made
  dc.SelectObject(-1);
  EXPECT_EQ(dc.CreateFont(Font("Arial", 0, 34, 100)), 1);
  dc.SelectObject(1);
  dc.TextOut(0, 0, "x");
  const wmftest::Metafile file = ReadOk(dc.Close());
  EXPECT_EQ(file.objects, 3);
  const wmftest::Drawing d = wmftest::Replay(file);
  ASSERT_EQ(d.items.size(), 1u);
  EXPECT_EQ(d.items[0].font->face, "Arial");
}

TEST(MetafileDC, TheObjectTableEndsAtTheHeadersLimit) {
  ui::MetafileDC dc;
  int last = -1;
  for (int i = 0; i < 65535; ++i) last = dc.CreatePen(ui::kPsSolid, 1, 0);
  EXPECT_EQ(last, 65534);
  EXPECT_EQ(dc.CreatePen(ui::kPsSolid, 1, 0), -1);
  dc.DeleteObject(100);
  EXPECT_EQ(dc.CreatePen(ui::kPsSolid, 1, 0), 100);
  const wmftest::Metafile file = ReadOk(dc.Close());
  EXPECT_EQ(file.objects, 65535);
}

TEST(MetafileDC, RecordsNothingAfterClose) {
  ui::MetafileDC dc;
  dc.MoveTo(1, 1);
  EXPECT_FALSE(dc.IsClosed());
  const std::vector<uint8_t> bytes = dc.Close();
  EXPECT_TRUE(dc.IsClosed());
  EXPECT_EQ(bytes.size(), 18u + 10u + 6u);
  EXPECT_EQ(dc.CreatePen(ui::kPsSolid, 1, 0), -1);
  EXPECT_EQ(dc.CreateFont(Font("Arial", 0, 34, 100)), -1);
  dc.LineTo(2, 2);
  dc.TextOut(0, 0, "x");
  dc.Ellipse(0, 0, 1, 1);
  EXPECT_TRUE(dc.Close().empty());
}

// The whole sample picture read back: every primitive where it was drawn, with its pen or font.
TEST(MetafileDC, SampleReadsBackWithEveryPrimitiveInPlace) {
  const wmftest::Metafile file = ReadOk(DrawSample());
  EXPECT_EQ(file.type, 2);
  // Two pens, the hollow brush in the first pen's freed slot, then a pen and two fonts.
  EXPECT_EQ(file.objects, 4);
  const wmftest::Drawing d = wmftest::Replay(file);
  EXPECT_EQ(d.extX, kWidth);
  EXPECT_EQ(d.extY, kHeight);
  ASSERT_EQ(d.items.size(), 10u);

  const int16_t lines[6][4] = {{300, 300, 5936, 300}, {5936, 300, 5936, 4689}, {5936, 4689, 300, 4689},
                               {300, 4689, 300, 300}, {3118, 300, 3118, 4689}, {300, 2500, 3118, 2500}};
  for (size_t i = 0; i < 6; ++i) {
    const Primitive& p = d.items[i];
    EXPECT_EQ(p.kind, Kind::kLine) << i;
    EXPECT_EQ((std::vector<int16_t>{p.x1, p.y1, p.x2, p.y2}),
              (std::vector<int16_t>{lines[i][0], lines[i][1], lines[i][2], lines[i][3]}))
        << i;
    ASSERT_TRUE(p.pen.has_value());
    EXPECT_EQ(p.pen->width, 30);
    EXPECT_EQ(p.pen->color, ui::kBlack);
  }

  const Primitive& circle = d.items[6];
  EXPECT_EQ(circle.kind, Kind::kEllipse);
  EXPECT_EQ((std::vector<int16_t>{circle.x1, circle.y1, circle.x2, circle.y2}),
            (std::vector<int16_t>{800, 1500, 2800, 3500}));
  EXPECT_EQ(circle.pen->color, kBlue);
  EXPECT_EQ(circle.brushStyle, 1);  // hollow: the circle does not cover what lies inside it

  const Primitive& arc = d.items[7];
  EXPECT_EQ(arc.kind, Kind::kArc);
  EXPECT_EQ(
      (std::vector<int16_t>{arc.x1, arc.y1, arc.x2, arc.y2, arc.xStart, arc.yStart, arc.xEnd, arc.yEnd}),
      (std::vector<int16_t>{3400, 1500, 5400, 3500, 5400, 2500, 3400, 2500}));
  EXPECT_EQ(arc.pen->color, kRed);

  const Primitive& japanese = d.items[8];
  EXPECT_EQ(japanese.kind, Kind::kText);
  EXPECT_EQ(japanese.text,
            Str({0x93, 0xFA, 0x96, 0x7B, 0x8C, 0xEA, 0xC3, 0xB7, 0xBD, 0xC4, 0x87, 0x40}));  // CP932
  EXPECT_EQ(japanese.x1, 600);
  EXPECT_EQ(japanese.y1, 600);
  ASSERT_TRUE(japanese.font.has_value());
  EXPECT_EQ(japanese.font->charSet, 128);
  EXPECT_EQ(japanese.font->pitchAndFamily, 17);
  EXPECT_EQ(japanese.font->height, -400);
  EXPECT_EQ(japanese.font->face, Str({0x82, 0x6C, 0x82, 0x72, 0x20, 0x96, 0xBE, 0x92, 0xA9}));
  EXPECT_EQ(japanese.textColor, kGreen);
  EXPECT_EQ(japanese.bkMode, ui::kBkTransparent);
  EXPECT_EQ(japanese.textAlign, ui::kTaLeft | ui::kTaTop);

  const Primitive& latin = d.items[9];
  EXPECT_EQ(latin.text, kLatin);
  EXPECT_EQ(latin.x1, 600);
  EXPECT_EQ(latin.y1, 3900);
  EXPECT_EQ(latin.font->face, "Arial");
  EXPECT_EQ(latin.font->charSet, 0);
  EXPECT_EQ(latin.textColor, ui::kBlack);
}

// The reader used above must itself refuse what a strict reader refuses, or its passes mean little.
TEST(MetafileReader, RejectsHeadersThatDisagreeWithTheRecords) {
  const std::vector<uint8_t> good = DrawSample();
  ASSERT_TRUE(wmftest::ReadMetafile(good).file.has_value());
  struct Case {
    const char* what;
    size_t offset;
    int delta;
  };
  const Case cases[] = {
      {"file size", 6, 1},       {"object count", 10, 1},        {"object count", 10, -1},
      {"largest record", 12, 1}, {"first record's size", 18, 1},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    bad[c.offset] = static_cast<uint8_t>(bad[c.offset] + c.delta);
    EXPECT_FALSE(wmftest::ReadMetafile(bad).file.has_value()) << c.what;
  }
  std::vector<uint8_t> noEnd(good.begin(), good.end() - 6);
  noEnd[6] = static_cast<uint8_t>(noEnd[6] - 3);
  EXPECT_FALSE(wmftest::ReadMetafile(noEnd).file.has_value()) << "no end record";
}

// The 100 x 80 mm chart: 110 x 88 mm with the margins, 6236 x 4989 twips at 1440 per inch.
TEST(PlaceableHeader, LayoutAndChecksum) {
  const int16_t right = static_cast<int16_t>(std::lround(1.1 * 100 * 56.69));
  const int16_t bottom = static_cast<int16_t>(std::lround(1.1 * 80 * 56.69));
  ASSERT_EQ(right, 6236);
  ASSERT_EQ(bottom, 4989);
  const std::vector<uint8_t> h = ui::PlaceableHeader(0, 0, right, bottom, 1440);
  const uint16_t checksum = 0xCDD7 ^ 0x9AC6 ^ 0 ^ 0 ^ 0 ^ 6236 ^ 4989 ^ 1440 ^ 0 ^ 0;
  EXPECT_EQ(h, Bytes({0xD7,
                      0xCD,
                      0xC6,
                      0x9A,
                      0,
                      0,
                      0,
                      0,
                      0,
                      0,
                      0x5C,
                      0x18,
                      0x7D,
                      0x13,
                      0xA0,
                      0x05,
                      0,
                      0,
                      0,
                      0,
                      checksum & 0xFF,
                      checksum >> 8}));
  // Negative coordinates go in as two's complement and the checksum still covers them.
  const std::vector<uint8_t> n = ui::PlaceableHeader(-10, -20, 100, 200, 576);
  uint16_t sum = 0;
  for (size_t i = 0; i < 20; i += 2) sum ^= static_cast<uint16_t>(n[i] | (n[i + 1] << 8));
  EXPECT_EQ(n[6], 0xF6);
  EXPECT_EQ(n[7], 0xFF);
  EXPECT_EQ(n[20] | (n[21] << 8), sum);
}

TEST(WritePlaceableMetafile, ReplacesAnExistingLongerFileWholeAndKeepsItsPermissions) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path target = dir.path() / "chart.wmf";
  {
    std::ofstream old(target, std::ios::binary);
    old << std::string(5000, 'z');
  }
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  const std::vector<uint8_t> header = ui::PlaceableHeader(0, 0, kWidth, kHeight, 1440);
  const std::vector<uint8_t> metafile = DrawSample();
  const base::FileError err = codecs::WritePlaceableMetafile(target.string(), header, metafile);
  EXPECT_FALSE(err) << err.number << " " << err.detail;
  std::vector<uint8_t> expected = header;
  expected.insert(expected.end(), metafile.begin(), metafile.end());
  EXPECT_EQ(test_support::ReadBytes(target), expected);  // no tail of the old file behind the picture
  const wmftest::Metafile file = ReadOk(test_support::ReadBytes(target));
  ASSERT_TRUE(file.placeable.has_value());
  EXPECT_EQ(file.placeable->right, kWidth);
  EXPECT_EQ(file.placeable->bottom, kHeight);
  EXPECT_EQ(file.placeable->unitsPerInch, 1440);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(WritePlaceableMetafile, FailuresAreReportedAndLeaveNothingBehind) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const std::vector<uint8_t> header = ui::PlaceableHeader(0, 0, 10, 10, 1440);
  const std::vector<uint8_t> metafile = ui::MetafileDC().Close();

  EXPECT_EQ(
      codecs::WritePlaceableMetafile((dir.path() / "missing" / "a.wmf").string(), header, metafile).number,
      base::kErrPathNotFound);
  EXPECT_EQ(codecs::WritePlaceableMetafile("", header, metafile).number, base::kErrBadFileName);
  fs::create_directory(dir.path() / "folder.wmf");
  EXPECT_EQ(codecs::WritePlaceableMetafile((dir.path() / "folder.wmf").string(), header, metafile).number,
            base::kErrPathFileAccess);
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder.wmf"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  test_support::RunAsUnprivileged([&header, &metafile] {
    const TempDir own;
    fs::create_directory(own.path() / "locked");
    fs::permissions(own.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(
        codecs::WritePlaceableMetafile((own.path() / "locked" / "a.wmf").string(), header, metafile).number,
        base::kErrPermissionDenied);
    fs::permissions(own.path() / "locked", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(own.path() / "locked"));
  });
}

// Debian's wmf2gd is strict about record sizes, the object count, the largest record and the end
// record: a file it draws is a file others read.
TEST(MetafileDC, Wmf2gdDrawsTheSample) {
  const std::string wmf2gd = "/usr/bin/wmf2gd";
  if (access(wmf2gd.c_str(), X_OK) != 0) GTEST_SKIP() << "wmf2gd (libwmf-bin) is not installed";
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  const fs::path wmf = dir.path() / "sample.wmf";
  const fs::path png = dir.path() / "sample.png";
  ASSERT_FALSE(codecs::WritePlaceableMetafile(wmf.string(), ui::PlaceableHeader(0, 0, kWidth, kHeight, 1440),
                                              DrawSample()));
  const fs::path log = dir.path() / "wmf2gd.log";
  ASSERT_EQ(RunProgram({wmf2gd, "-t", "png", "-o", png.string(), wmf.string()}, log), 0)
      << test_support::ReadAll(log);
  const std::vector<uint8_t> image = test_support::ReadBytes(png);
  ASSERT_GT(image.size(), 24u);
  EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 8),
            Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  const auto be32 = [&](size_t at) {
    return (uint32_t{image[at]} << 24) | (uint32_t{image[at + 1]} << 16) | (uint32_t{image[at + 2]} << 8) |
           image[at + 3];
  };
  // The picture keeps its proportions (110 x 88 mm).
  const double aspect = static_cast<double>(be32(16)) / be32(20);
  EXPECT_NEAR(aspect, 1.25, 0.01) << be32(16) << " x " << be32(20);

  // A copy with one wrong record size must be refused, or the pass above proves nothing.
  std::vector<uint8_t> broken = test_support::ReadBytes(wmf);
  broken[22 + 18 + 5 * 2] = 7;  // SETWINDOWEXT claims 7 words instead of 5
  const fs::path bad = dir.path() / "broken.wmf";
  std::ofstream(bad, std::ios::binary)
      .write(reinterpret_cast<const char*>(broken.data()), static_cast<std::streamsize>(broken.size()));
  EXPECT_NE(RunProgram({wmf2gd, "-t", "png", "-o", (dir.path() / "broken.png").string(), bad.string()}, log),
            0);
  EXPECT_NE(test_support::ReadAll(log).find("bizarre record size"), std::string::npos)
      << test_support::ReadAll(log);
}

}  // namespace
