// Mode 2: the device layer drives a metafile device context. The recorded metafile is read back
// with the strict test reader.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "codecs/metafile_file.h"
#include "tests/core/device_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wmf_reader.h"
#include "ui/metafile_dc.h"

extern char** environ;

namespace devicetest {
namespace {

using wmftest::Primitive;

int16_t ToInt(float v) {
  return static_cast<int16_t>(std::lround(v));
}

class MetafileTest : public DeviceTest {
 protected:
  // A chart extent of 100 x 80 mm at (10, 20).
  void SetUp() override {
    MeasureBox(10, 20, 110, 100);
    device.BuildFontList({"Liberation Sans"});
    scopes.emplace_back(device, dc);
    device.BeginOutput(nullptr);
    device.SetWorldWindow(5, 16, 115, 104);  // the extent widened by 5 % on each side
  }

  wmftest::Metafile Read() {
    const wmftest::ReadOutcome outcome = wmftest::ReadMetafile(dc.Close());
    EXPECT_TRUE(outcome.file.has_value()) << outcome.error;
    return outcome.file.value_or(wmftest::Metafile{});
  }

  wmftest::Drawing Replay() { return wmftest::Replay(Read()); }

  ui::MetafileDC dc;
};

TEST_F(MetafileTest, FrameIsTheExtentWithMarginsInTwips) {
  EXPECT_FLOAT_EQ(device.Frame().x0, 0);
  EXPECT_NEAR(device.Frame().width, 1.1 * 100 * kTwipsPerMm, 1e-2);
  EXPECT_NEAR(device.Frame().y0, 1.1 * 80 * kTwipsPerMm, 1e-2);
  EXPECT_FLOAT_EQ(device.Frame().height, -device.Frame().y0);
  const wmftest::Drawing drawing = Replay();
  EXPECT_EQ(drawing.extX, 6236);
  EXPECT_EQ(drawing.extY, 4989);
}

TEST_F(MetafileTest, LinesAndEllipsesInRoundedTwips) {
  device.SetPen(nullptr, 0.5f, 0x0000FF);
  device.DrawLine(nullptr, 5, 104, 115, 16);
  device.DrawCircle(nullptr, 60, 60, 10);
  device.DrawDot(nullptr, 60, 60);  // no dots in a metafile
  const wmftest::Drawing drawing = Replay();
  ASSERT_EQ(drawing.items.size(), 2u);
  const Primitive& line = drawing.items[0];
  EXPECT_EQ(line.kind, Primitive::Kind::kLine);
  EXPECT_EQ(line.x1, 0);
  EXPECT_EQ(line.y1, 0);
  EXPECT_EQ(line.x2, 6236);
  EXPECT_EQ(line.y2, 4989);
  ASSERT_TRUE(line.pen.has_value());
  EXPECT_EQ(line.pen->width, 28);  // 0.5 mm of 56.69 twips
  EXPECT_EQ(line.pen->color, 0x0000FFu);
  const Primitive& circle = drawing.items[1];
  EXPECT_EQ(circle.kind, Primitive::Kind::kEllipse);
  // Centre (55 mm, 44 mm) from the top-left of the picture, radius 10 mm.
  EXPECT_EQ(circle.x1, 2551);
  EXPECT_EQ(circle.y1, 1927);
  EXPECT_EQ(circle.x2, 3685);
  EXPECT_EQ(circle.y2, 3061);
}

// Each new pen or font replaces the previous one, which is deleted once the new one is selected:
// a chart with thousands of pen changes keeps a small object table.
TEST_F(MetafileTest, ReplacedPensAndFontsAreDeleted) {
  for (int i = 0; i < 2000; ++i) {
    device.SetPen(nullptr, 0.1f * static_cast<float>(i % 7 + 1), i % 2 == 0 ? ui::kBlack : 0x0000FF);
    device.SetFont(nullptr, "Arial", 3, ui::kBlack);
    device.DrawLine(nullptr, 10, 20, 30, 40);
  }
  const wmftest::Metafile file = Read();
  EXPECT_LE(file.objects, 4);
  const wmftest::Drawing drawing = wmftest::Replay(file);
  ASSERT_EQ(drawing.items.size(), 2000u);
  ASSERT_TRUE(drawing.items.back().pen.has_value());
  EXPECT_EQ(drawing.items.back().pen->color, 0x0000FFu);
}

TEST_F(MetafileTest, FontsComeFromTheTable) {
  device.SetFont(nullptr, "Arial", 4, 0x00FF00);
  device.DrawText(nullptr, 10, 20, "A");
  device.SetFont(nullptr, "NoSuchFace", 2, ui::kBlack);  // keeps the previous face
  device.DrawText(nullptr, 10, 20, "B");
  device.SetFont(nullptr, "ＭＳ 明朝", 3, ui::kBlack);
  device.DrawText(nullptr, 10, 20, "C");
  const wmftest::Drawing drawing = Replay();
  ASSERT_EQ(drawing.items.size(), 3u);
  const wmftest::Font& arial = drawing.items[0].font.value();
  EXPECT_EQ(arial.face, "Arial");
  EXPECT_EQ(arial.height, -227);  // 4 mm of 56.69 twips
  EXPECT_EQ(arial.charSet, 0);
  EXPECT_EQ(arial.pitchAndFamily, 34);
  EXPECT_EQ(arial.weight, 400);
  EXPECT_EQ(arial.outPrecision, 3);
  EXPECT_EQ(arial.clipPrecision, 2);
  EXPECT_EQ(arial.quality, 1);
  EXPECT_EQ(drawing.items[0].textColor, 0x00FF00u);
  EXPECT_EQ(drawing.items[0].bkMode, ui::kBkTransparent);
  const wmftest::Font& unknown = drawing.items[1].font.value();
  EXPECT_EQ(unknown.face, "Arial");
  EXPECT_EQ(unknown.height, -113);
  const wmftest::Font& mincho = drawing.items[2].font.value();
  EXPECT_EQ(mincho.charSet, 128);
  EXPECT_EQ(mincho.pitchAndFamily, 17);
  EXPECT_EQ(mincho.face, "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9");  // ＭＳ 明朝 in CP932
}

// A text the font's set cannot hold is written in a twin of the font with the Shift-JIS set, made
// once per font and selected only while such texts follow one another; a new font ends it.
TEST_F(MetafileTest, TextsTheFontsSetCannotHoldGoOutInAShiftJisTwin) {
  for (int i = 0; i < 500; ++i) {
    device.SetFont(nullptr, "Arial", 4, ui::kBlack);
    device.DrawText(nullptr, 10, 20, "角度");
    device.DrawTextBlock(nullptr, 10, 20, "凡例\r\nLegend");
    device.SetFont(nullptr, "ＭＳ 明朝", 3, ui::kBlack);
    device.DrawText(nullptr, 10, 20, "日本");
  }
  EXPECT_EQ(dc.ReplacedCharacters(), 0u);
  const wmftest::Metafile file = Read();
  EXPECT_LE(file.objects, 4);
  const wmftest::Drawing drawing = wmftest::Replay(file);
  ASSERT_EQ(drawing.items.size(), 2000u);
  const std::string kakudo = "\x8A\x70\x93\x78", hanrei = "\x96\x7D\x97\xE1";
  const struct {
    std::string text;
    std::string face;
    uint8_t charSet;
  } expected[] = {{kakudo, "Arial", 128},
                  {hanrei, "Arial", 128},
                  {"Legend", "Arial", 0},
                  {"\x93\xFA\x96\x7B", "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", 128}};
  for (size_t i = 0; i < drawing.items.size(); ++i) {
    const Primitive& text = drawing.items[i];
    ASSERT_TRUE(text.font.has_value()) << i;
    EXPECT_EQ(text.text, expected[i % 4].text) << i;
    EXPECT_EQ(text.font->face, expected[i % 4].face) << i;
    EXPECT_EQ(text.font->charSet, expected[i % 4].charSet) << i;
    EXPECT_EQ(text.font->height, i % 4 == 3 ? -170 : -227) << i;
    EXPECT_EQ(text.font->pitchAndFamily, i % 4 == 3 ? 17 : 34) << i;
  }
}

struct TextAlignCase {
  int16_t h, v;
  uint16_t flags;
  int16_t y;  // where a 4 mm text at world y = 60 goes
};

TEST_F(MetafileTest, TextAlignmentAndPosition) {
  device.SetFont(nullptr, "Arial", 4, ui::kBlack);
  // World y = 60 is 44 mm below the top; GDI has no vertical centre, so V = 1 moves the text up
  // by half its height and aligns its top.
  const TextAlignCase cases[] = {
      {0, 0, ui::kTaLeft | ui::kTaTop, 2494},
      {1, 1, ui::kTaCenter | ui::kTaTop, 2381},
      {2, 2, ui::kTaRight | ui::kTaBottom, 2494},
  };
  for (const TextAlignCase& c : cases) {
    device.SetTextAlign(c.h, c.v);
    device.DrawText(nullptr, 60, 60, "T");
  }
  const wmftest::Drawing drawing = Replay();
  ASSERT_EQ(drawing.items.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(drawing.items[i].textAlign, cases[i].flags) << i;
    EXPECT_EQ(drawing.items[i].x1, 3118) << i;
    EXPECT_EQ(drawing.items[i].y1, cases[i].y) << i;
  }
}

TEST_F(MetafileTest, TextBlockIsLeftTopThenTheAlignmentComesBack) {
  device.SetFont(nullptr, "Arial", 4, ui::kBlack);
  device.SetTextAlign(1, 0);
  device.DrawTextBlock(nullptr, 60, 60, "ab\r\nabcd");
  device.DrawText(nullptr, 60, 60, "x");
  const wmftest::Drawing drawing = Replay();
  ASSERT_EQ(drawing.items.size(), 3u);
  // The widest line measured on the printer: 4 half ems of 4 mm, times 1.03; centred by hand.
  const int16_t left = static_cast<int16_t>(std::lround(3118.0 - 1.03 * 8 * kTwipsPerMm / 2));
  EXPECT_EQ(drawing.items[0].textAlign, ui::kTaLeft | ui::kTaTop);
  EXPECT_EQ(drawing.items[0].x1, left);
  EXPECT_EQ(drawing.items[0].y1, 2494);
  EXPECT_EQ(drawing.items[1].x1, left);
  EXPECT_EQ(drawing.items[1].y1, 2494 + 227);
  EXPECT_EQ(drawing.items[2].textAlign, ui::kTaCenter | ui::kTaTop);
}

TEST_F(MetafileTest, SolidArcRunsCounterClockwiseAsSeen) {
  device.DrawArc(nullptr, 60, 60, 10, 0, 90, ui::kBlack, 1, 0.3f, 1);
  const wmftest::Drawing drawing = Replay();
  ASSERT_EQ(drawing.items.size(), 1u);
  const Primitive& arc = drawing.items[0];
  EXPECT_EQ(arc.kind, Primitive::Kind::kArc);
  EXPECT_EQ(arc.x1, 3118 - 567);
  EXPECT_EQ(arc.y2, 2494 + 567);
  // From the right of the centre to the top of it (y down): the upper right quarter.
  EXPECT_EQ(arc.xStart, 3118 + 567);
  EXPECT_EQ(arc.yStart, 2494);
  EXPECT_EQ(arc.xEnd, 3118);
  EXPECT_EQ(arc.yEnd, 2494 - 567);
}

TEST_F(MetafileTest, CoordinatesBeyondSixteenBitsSaturate) {
  device.DrawLine(nullptr, -1e6f, 1e6f, 1e9f, -1e9f);
  const wmftest::Drawing drawing = Replay();
  ASSERT_EQ(drawing.items.size(), 1u);
  EXPECT_EQ(drawing.items[0].x1, -32768);
  EXPECT_EQ(drawing.items[0].y1, -32768);
  EXPECT_EQ(drawing.items[0].x2, 32767);
  EXPECT_EQ(drawing.items[0].y2, 32767);
}

// The exit status of a program run without a shell, its output going to the log file.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log) {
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

// Debian's wmf2gd is strict about record sizes and the object table: a chart it draws, with its
// pens and fonts replaced and deleted as it goes, is one other readers take too.
TEST_F(MetafileTest, Wmf2gdDrawsTheDeviceOutput) {
  const std::string wmf2gd = "/usr/bin/wmf2gd";
  if (access(wmf2gd.c_str(), X_OK) != 0) GTEST_SKIP() << "wmf2gd (libwmf-bin) is not installed";
  const test_support::TempDir folder;
  const std::filesystem::path dir = folder.path();
  for (int k = 0; k < 30; ++k) {
    device.SetPen(nullptr, 0.1f + 0.05f * static_cast<float>(k % 5), k % 2 == 0 ? ui::kBlack : 0x0000FF);
    device.DrawLine(nullptr, 10, 20 + 2.5f * static_cast<float>(k), 110, 20 + 2.5f * static_cast<float>(k));
    device.SetFont(nullptr, k % 3 == 0 ? "ＭＳ 明朝" : "Arial", 3, ui::kBlack);
    device.DrawText(nullptr, 12, 20 + 2.5f * static_cast<float>(k), k % 3 == 0 ? "明朝①" : "Arial");
  }
  device.DrawArc(nullptr, 60, 60, 30, 0, 180, ui::kBlack, 1, 0.3f, 1);
  device.DrawArc(nullptr, 60, 60, 20, 0, 180, ui::kBlack, 3, 0.3f, 1);
  device.DrawCircle(nullptr, 60, 60, 10);
  device.SetTextAlign(1, 2);
  device.DrawTextBlock(nullptr, 60, 95, "ﾀｲﾄﾙ\r\n二行目");
  const std::vector<uint8_t> bytes = dc.Close();
  const std::filesystem::path wmf = dir / "chart.wmf";
  const std::filesystem::path png = dir / "chart.png";
  const std::filesystem::path log = dir / "wmf2gd.log";
  ASSERT_FALSE(codecs::WritePlaceableMetafile(
      wmf.string(),
      ui::PlaceableHeader(0, 0, ToInt(device.Frame().width), ToInt(-device.Frame().height), 1440), bytes));
  const int status = RunProgram({wmf2gd, "-t", "png", "-o", png.string(), wmf.string()}, log);
  const std::string output = test_support::ReadAll(log);
  EXPECT_EQ(status, 0) << output;
  EXPECT_GT(std::filesystem::file_size(png), 100u);
}

}  // namespace
}  // namespace devicetest
