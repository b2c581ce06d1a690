// The metafile export: the picture's frame and placeable header, a large picture on a coarser grid,
// texts that need the Shift-JIS set, the refusals, the file written beside the old one, and
// independent readers (wmf2gd, LibreOffice) drawing what we wrote.
#include <gtest/gtest.h>

#include <filesystem>

#include "documents/export_metafile.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/temp_dir.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

using test_support::TempDir;

uint16_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

// The parameters of the first record with this function number (after the 18-byte header).
std::vector<int16_t> FirstRecord(const std::vector<uint8_t>& metafile, uint16_t function) {
  for (size_t at = 18; at + 6 <= metafile.size();) {
    const uint32_t words = WordAt(metafile, at) | (static_cast<uint32_t>(WordAt(metafile, at + 2)) << 16);
    if (words < 3) break;
    if (WordAt(metafile, at + 4) == function) {
      std::vector<int16_t> params;
      for (size_t p = at + 6; p < at + words * 2; p += 2)
        params.push_back(static_cast<int16_t>(WordAt(metafile, p)));
      return params;
    }
    at += words * 2;
  }
  return {};
}

// Every record with this function number, its parameters as 16-bit words.
std::vector<std::vector<int16_t>> Records(const std::vector<uint8_t>& metafile, uint16_t function) {
  std::vector<std::vector<int16_t>> found;
  for (size_t at = 18; at + 6 <= metafile.size();) {
    const uint32_t words = WordAt(metafile, at) | (static_cast<uint32_t>(WordAt(metafile, at + 2)) << 16);
    if (words < 3) break;
    if (WordAt(metafile, at + 4) == function) {
      std::vector<int16_t> params;
      for (size_t p = at + 6; p < at + words * 2; p += 2)
        params.push_back(static_cast<int16_t>(WordAt(metafile, p)));
      found.push_back(std::move(params));
    }
    at += words * 2;
  }
  return found;
}

constexpr uint16_t kSetWindowExt = 0x020C;
constexpr uint16_t kLineTo = 0x0213;
constexpr uint16_t kMoveTo = 0x0214;
constexpr uint16_t kCreatePen = 0x02FA;
constexpr uint16_t kCreateFont = 0x02FB;
constexpr uint16_t kTextOut = 0x0521;

TEST(ChartMetafile, ChartOf100By80MmGivesA110By88MmPicture) {
  SampleChart chart;
  chart.SetFrameExtent();
  ChartMetafile picture;
  ASSERT_TRUE(RecordChartMetafile(chart.device, chart.Drawer(), nullptr, picture).Done());

  EXPECT_EQ(picture.width, 6236);
  EXPECT_EQ(picture.height, 4989);
  EXPECT_EQ(picture.unitsPerInch, 1440);  // twips
  // A memory metafile by its type word, for the clipboard and the file alike: LibreOffice draws
  // nothing of a disk metafile (type 2).
  EXPECT_EQ(WordAt(picture.metafile, 0), 1);
  const std::vector<uint8_t>& h = picture.placeableHeader;
  ASSERT_EQ(h.size(), 22u);
  EXPECT_EQ(WordAt(h, 0), 0xCDD7);
  EXPECT_EQ(WordAt(h, 2), 0x9AC6);
  EXPECT_EQ(WordAt(h, 4), 0);      // handle
  EXPECT_EQ(WordAt(h, 6), 0);      // left
  EXPECT_EQ(WordAt(h, 8), 0);      // top
  EXPECT_EQ(WordAt(h, 10), 6236);  // right
  EXPECT_EQ(WordAt(h, 12), 4989);  // bottom
  EXPECT_EQ(WordAt(h, 14), 1440);
  EXPECT_EQ(WordAt(h, 16), 0);
  EXPECT_EQ(WordAt(h, 18), 0);
  EXPECT_EQ(WordAt(h, 20), 0xCDD7 ^ 0x9AC6 ^ 6236 ^ 4989 ^ 1440);

  // The metafile's own window extent is the same frame (y before x).
  EXPECT_EQ(FirstRecord(picture.metafile, kSetWindowExt), (std::vector<int16_t>{4989, 6236}));
}

TEST(ChartMetafile, LeavesTheDeviceAsTheWindowHadIt) {
  SampleChart chart;
  chart.SetFrameExtent();
  core::Device& d = chart.device;
  ui::RecordingSurface window;
  window.SetScale(5, 0, 6, 10);
  d.BeginPictureOutput(&window);
  d.SetWorldWindow(1, 2, 3, 4);
  ChartMetafile picture;
  ASSERT_TRUE(RecordChartMetafile(d, chart.Drawer(), nullptr, picture).Done());
  EXPECT_EQ(d.Mode(), core::OutputMode::kSurface);
  EXPECT_FALSE(d.Measuring());
  EXPECT_EQ(d.Metafile(), nullptr);
  EXPECT_EQ(d.World().x0, 1);
  EXPECT_EQ(d.World().width, 2);
  EXPECT_EQ(d.Frame().x0, 5);
  EXPECT_EQ(d.Frame().width, 6);
  EXPECT_EQ(d.Extent().xmin, 20);  // the extent box is the last redraw's
  EXPECT_EQ(d.Extent().ymax, 110);
}

// A Japanese title in Arial and a chart wider than 16-bit twips are drawn; what is refused is what
// a metafile cannot show as the screen does.
TEST(ChartMetafile, RefusesOnlyWhatItCannotDrawFaithfully) {
  struct Case {
    const char* what;
    float xmin, xmax, ymin, ymax;
    std::string font;
    std::string title;
    ExportStatus expected;
  };
  const std::string japanese = "指向性 Pattern";
  const Case cases[] = {
      {"nothing measured yet", 100000, -100000, 100000, -100000, "ＭＳ 明朝", japanese,
       ExportStatus::kNothingToExport},
      {"a chart without height", 20, 120, 30, 30, "ＭＳ 明朝", japanese, ExportStatus::kNothingToExport},
      {"wider than 16-bit twips", 0, 600, 0, 100, "ＭＳ 明朝", japanese, ExportStatus::kDone},
      {"wider than 16 bits even at one unit per inch", 0, 1e6F, 0, 100, "ＭＳ 明朝", japanese,
       ExportStatus::kTooLarge},
      {"Japanese title in a Latin font", 20, 120, 30, 110, "Arial", japanese, ExportStatus::kDone},
      {"Latin-1 in a Shift-JIS font", 20, 120, 30, 110, "ＭＳ 明朝", "café", ExportStatus::kUnencodableText},
      {"a title neither Windows-1252 nor CP932 holds", 20, 120, 30, 110, "Arial", "café 指向性",
       ExportStatus::kUnencodableText},
      {"an emoji in a Latin font", 20, 120, 30, 110, "Arial", "\xF0\x9F\x98\x80",
       ExportStatus::kUnencodableText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleChart chart;
    if (c.xmin <= c.xmax) chart.MeasureExtent(c.xmin, c.ymin, c.xmax, c.ymax);  // else nothing measured
    ChartDrawer draw = [&](ui::Surface* t) {
      chart.device.SetFont(t, c.font, 5, ui::kBlack);
      chart.device.DrawText(t, 50, 50, c.title);
    };
    ChartMetafile picture;
    EXPECT_EQ(RecordChartMetafile(chart.device, draw, nullptr, picture).status, c.expected);
    EXPECT_EQ(picture.metafile.empty(), c.expected != ExportStatus::kDone);
    EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
  }
}

// A text its font's character set cannot hold goes out in the same face with the Shift-JIS set;
// the texts that fit stay in the font's own set, and the font comes back for them.
TEST(ChartMetafile, JapaneseInALatinFontIsWrittenWithTheShiftJisSet) {
  SampleChart chart;
  chart.SetFrameExtent();
  ChartDrawer draw = [&](ui::Surface* t) {
    core::Device& d = chart.device;
    d.SetFont(t, "Arial", 5, ui::kBlack);
    d.DrawText(t, 50, 50, "Angle");
    d.DrawText(t, 50, 60, "角度 (deg)");
    d.DrawText(t, 50, 70, "café");
  };
  ChartMetafile picture;
  ASSERT_TRUE(RecordChartMetafile(chart.device, draw, nullptr, picture).Done());
  const auto fonts = Records(picture.metafile, kCreateFont);
  ASSERT_EQ(fonts.size(), 2u);
  // LOGFONT: five words, italic and underline, strike-out and character set, two more words of
  // bytes, then the face.
  const auto charSet = [](const std::vector<int16_t>& f) { return static_cast<uint8_t>(f[6] >> 8); };
  const auto face = [](const std::vector<int16_t>& f) {
    std::string name;
    for (size_t w = 9; w < f.size(); ++w) {
      for (int shift : {0, 8}) {
        const char c = static_cast<char>((static_cast<uint16_t>(f[w]) >> shift) & 0xFF);
        if (c == '\0') return name;
        name += c;
      }
    }
    return name;
  };
  EXPECT_EQ(charSet(fonts[0]), 0);
  EXPECT_EQ(charSet(fonts[1]), 128);
  EXPECT_EQ(face(fonts[0]), "Arial");
  EXPECT_EQ(face(fonts[1]), "Arial");  // the face kept
  // Everything else of the font is the same: height, weight, pitch and family, ...
  for (size_t w = 0; w < fonts[0].size(); ++w) {
    if (w != 6) {
      EXPECT_EQ(fonts[0][w], fonts[1][w]) << "word " << w;
    }
  }
  EXPECT_EQ(static_cast<uint8_t>(fonts[0][6]), static_cast<uint8_t>(fonts[1][6]));  // strike-out

  const auto texts = Records(picture.metafile, kTextOut);
  ASSERT_EQ(texts.size(), 3u);
  const auto bytes = [](const std::vector<int16_t>& t) {
    std::string out;
    for (size_t k = 0; k < static_cast<size_t>(t[0]); ++k)
      out += static_cast<char>((static_cast<uint16_t>(t[1 + k / 2]) >> (k % 2 * 8)) & 0xFF);
    return out;
  };
  EXPECT_EQ(bytes(texts[0]), "Angle");
  EXPECT_EQ(bytes(texts[1]), "\x8A\x70\x93\x78 (deg)");  // CP932
  EXPECT_EQ(bytes(texts[2]), "caf\xE9");                 // Windows-1252, in Arial again
}

// A picture wider than 16-bit twips keeps its true size on a coarser grid: fewer units per inch in
// the placeable header, and the window extent, the coordinates, pens and fonts scaled alike.
TEST(ChartMetafile, ALargeChartHasFewerUnitsPerInchAndItsTrueSize) {
  SampleChart chart;
  chart.MeasureExtent(20, 30, 620, 110);  // 600 x 80 mm: 660 x 88 mm with the margins
  ChartMetafile picture;
  ASSERT_TRUE(RecordChartMetafile(chart.device, chart.Drawer(), nullptr, picture).Done());
  // 660 mm are 37415 twips; 1261 units per inch are the most that fit 16 bits.
  EXPECT_EQ(picture.unitsPerInch, 1261);
  EXPECT_EQ(picture.width, 32764);
  EXPECT_EQ(picture.height, 4369);
  const std::vector<uint8_t>& h = picture.placeableHeader;
  EXPECT_EQ(WordAt(h, 10), 32764);
  EXPECT_EQ(WordAt(h, 12), 4369);
  EXPECT_EQ(WordAt(h, 14), 1261);
  EXPECT_EQ(WordAt(h, 20), 0xCDD7 ^ 0x9AC6 ^ 32764 ^ 4369 ^ 1261);
  EXPECT_EQ(FirstRecord(picture.metafile, kSetWindowExt), (std::vector<int16_t>{4369, 32764}));
  // The true size is the twips picture's, 660 x 88 mm at 56.69 twips per mm.
  const double mmPerUnit = 25.4 / picture.unitsPerInch;
  EXPECT_NEAR(picture.width * mmPerUnit, 660 * 56.69 / 1440 * 25.4, 0.02);
  EXPECT_NEAR(picture.height * mmPerUnit, 88 * 56.69 / 1440 * 25.4, 0.02);

  // Positions in millimetres from the picture's top-left corner, which is (-10, 114) on the chart.
  const auto mm = [&](int16_t units) { return units * mmPerUnit * 1440 / 56.69 / 25.4; };
  const auto moves = Records(picture.metafile, kMoveTo);  // y before x
  ASSERT_GE(moves.size(), 4u);
  EXPECT_NEAR(mm(moves[0][1]), 30, 0.05);  // the frame's bottom edge from (20, 30)
  EXPECT_NEAR(mm(moves[0][0]), 84, 0.05);
  EXPECT_NEAR(mm(moves[1][1]), 130, 0.05);  // its right edge from (120, 30)
  const auto lines = Records(picture.metafile, kLineTo);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_NEAR(mm(lines[1][0]), 4, 0.05);  // up to (120, 110)
  // Pens and the title's font keep their millimetres: 0.3 and 0.5 mm, 5 mm.
  const auto pens = Records(picture.metafile, kCreatePen);
  ASSERT_GE(pens.size(), 2u);
  EXPECT_EQ(pens[0][1], 15);  // 0.3 mm at 1261 units per inch
  EXPECT_EQ(pens[1][1], 25);
  const auto fonts = Records(picture.metafile, kCreateFont);
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(fonts[0][0], -248);
  // The title, centred on (70, 100) mm and moved up by half its height.
  const auto texts = Records(picture.metafile, kTextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(mm(texts[0].back()), 80, 0.05);
  EXPECT_NEAR(mm(texts[0][texts[0].size() - 2]), 14 - 2.5, 0.05);
}

TEST(MetafileFile, ReplacesALongerFileWholeAndLeavesNothingBeside) {
  TempDir dir;
  const std::string path = dir.File("chart.wmf");
  WriteAll(path, std::vector<uint8_t>(100000, 0xAB));
  SampleChart chart;
  chart.SetFrameExtent();
  ASSERT_TRUE(WriteMetafileFile(path, chart.device, chart.Drawer(), nullptr).Done());

  ChartMetafile picture;
  ASSERT_TRUE(RecordChartMetafile(chart.device, chart.Drawer(), nullptr, picture).Done());
  std::vector<uint8_t> expected = picture.placeableHeader;
  expected.insert(expected.end(), picture.metafile.begin(), picture.metafile.end());
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart.wmf"});
}

TEST(MetafileFile, AFolderThatIsNotThereIsAFileError) {
  TempDir dir;
  SampleChart chart;
  chart.SetFrameExtent();
  const ExportOutcome outcome =
      WriteMetafileFile(dir.File("missing/chart.wmf"), chart.device, chart.Drawer(), nullptr);
  EXPECT_EQ(outcome.status, ExportStatus::kFileError);
  EXPECT_EQ(outcome.file.number, base::kErrPathNotFound);
}

// wmf2gd, a strict reader, draws the exported chart; every primitive must land where the chart put
// it, in twips and on the coarser grid of a chart too wide for them. wmf2gd fits what is drawn into
// its image, so the image spans the frame, 20..120 (or 620) x 30..110 mm.
TEST(MetafileFile, Wmf2gdDrawsTheChartWhereItIs) {
  if (!ToolInstalled("wmf2gd") || !ToolInstalled("convert")) GTEST_SKIP() << "wmf2gd or ImageMagick missing";
  struct Case {
    const char* what;
    float right;  // the frame's right edge, mm
    uint16_t unitsPerInch;
    int maxWidth;
  };
  const Case cases[] = {{"in twips", 120, 1440, 1100}, {"wider than 16-bit twips", 620, 1261, 3000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string wmf = dir.File("chart.wmf"), png = dir.File("chart.png"), ppm = dir.File("chart.ppm");
    SampleChart chart;
    chart.MeasureExtent(20, 30, c.right, 110);
    ChartDrawer draw = [&](ui::Surface* t) {
      chart.Draw(t);
      chart.device.SetPen(t, 0.3F, ui::kBlack);
      chart.device.DrawLine(t, 120, 30, c.right, 30);  // the frame widened
      chart.device.DrawLine(t, c.right, 30, c.right, 110);
    };
    ASSERT_TRUE(WriteMetafileFile(wmf, chart.device, draw, nullptr).Done());
    const std::vector<uint8_t> bytes = ReadBytes(wmf);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(WordAt(bytes, 14), c.unitsPerInch);
    const double width = c.right - 20;
    ASSERT_EQ(RunTool({"wmf2gd", "--maxwidth=" + std::to_string(c.maxWidth), "--maxheight=880", "--maxpect",
                       "-t", "png", "-o", png, wmf}),
              0);
    ASSERT_EQ(RunTool({"convert", png, "-background", "white", "-flatten", "-depth", "8", ppm}), 0);
    Pixmap image;
    ASSERT_TRUE(image.Load(ppm));
    ASSERT_NEAR(image.width * 80.0 / width, image.height, 2.0);
    const auto at = [&](double x, double y, ui::Color color, int radius = 3) {
      return image.InkNear(static_cast<int>((x - 20) / width * (image.width - 1)),
                           static_cast<int>((110 - y) / 80 * (image.height - 1)), color, radius);
    };
    EXPECT_TRUE(at(70, 30, ui::kBlack));   // the frame's bottom edge
    EXPECT_TRUE(at(20, 70, ui::kBlack));   // its left edge
    EXPECT_TRUE(at(120, 70, ui::kBlack));  // the sample's right edge
    EXPECT_FALSE(at(70, 35, ui::kBlack));  // nothing just inside it
    EXPECT_TRUE(at(30, 70, kBlue));        // the circle's leftmost point
    EXPECT_TRUE(at(50, 90, kBlue));        // its top
    EXPECT_TRUE(at(90, 90, kRed));         // the arc's top
    EXPECT_FALSE(at(90, 50, kRed, 6));     // the arc is the upper half only
    EXPECT_FALSE(at(90, 90, kBlue));       // in the pen set before it
    EXPECT_TRUE(at(45, 50, kMagenta));     // the polyline's first segment
    EXPECT_TRUE(at(100, 50, kMagenta));    // its last segment
    bool title = false;
    for (double x = 55; x <= 85 && !title; x += 1) title = at(x, 100, kGreen, 8);
    EXPECT_TRUE(title);
  }
}

// LibreOffice draws the file (it drew nothing of the disk metafiles written before), and the
// title's Japanese comes through as text. One conversion: LibreOffice takes seconds to start.
TEST(MetafileFile, LibreOfficeDrawsTheChartWithItsJapaneseTitle) {
  if (!ToolInstalled("soffice") || !ToolInstalled("pdftotext"))
    GTEST_SKIP()
        << "soffice (libreoffice-draw) or pdftotext missing: no check that LibreOffice reads the file";
  TempDir dir;
  const std::string wmf = dir.File("chart.wmf");
  SampleChart chart;
  chart.SetFrameExtent();
  ChartDrawer draw = [&](ui::Surface* t) {
    chart.Draw(t);
    chart.device.SetFont(t, "Arial", 4, ui::kBlack);  // Japanese in a Latin font
    chart.device.DrawText(t, 70, 35, "凡例 Legend");
  };
  ASSERT_TRUE(WriteMetafileFile(wmf, chart.device, draw, nullptr).Done());
  ASSERT_EQ(RunTool({"soffice", "-env:UserInstallation=file://" + dir.File("profile"), "--headless",
                     "--convert-to", "pdf", "--outdir", dir.File(""), wmf}),
            0);
  const std::string text = dir.File("chart.txt");
  ASSERT_EQ(RunTool({"pdftotext", dir.File("chart.pdf"), text}), 0);
  const std::string found = test_support::ReadAll(text);
  EXPECT_NE(found.find("指向性"), std::string::npos) << found;
  EXPECT_NE(found.find("凡例"), std::string::npos) << found;
}

}  // namespace
}  // namespace documents::testing
