// The metafile export: the picture's frame and placeable header, the refusals, the file written
// beside the old one, and an independent reader (wmf2gd) drawing what we wrote.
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

constexpr uint16_t kSetWindowExt = 0x020C;

TEST(ChartMetafile, ChartOf100By80MmGivesA110By88MmPicture) {
  SampleChart chart;
  chart.SetFrameExtent();
  ChartMetafile picture;
  ASSERT_TRUE(
      RecordChartMetafile(chart.device, chart.Drawer(), nullptr, ui::MetafileType::kDisk, picture).Done());

  EXPECT_EQ(picture.widthTwips, 6236);
  EXPECT_EQ(picture.heightTwips, 4989);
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
  ASSERT_TRUE(RecordChartMetafile(d, chart.Drawer(), nullptr, ui::MetafileType::kMemory, picture).Done());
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

TEST(ChartMetafile, RefusesWhatItCannotDrawFaithfully) {
  struct Case {
    const char* what;
    float xmin, xmax, ymin, ymax;
    std::string font;
    ExportStatus expected;
  };
  const Case cases[] = {
      {"nothing measured yet", 100000, -100000, 100000, -100000, "ＭＳ 明朝", ExportStatus::kNothingToExport},
      {"a chart without height", 20, 120, 30, 30, "ＭＳ 明朝", ExportStatus::kNothingToExport},
      {"wider than 16-bit twips", 0, 600, 0, 100, "ＭＳ 明朝", ExportStatus::kTooLarge},
      {"Japanese title in a Latin font", 20, 120, 30, 110, "Arial", ExportStatus::kUnencodableText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleChart chart;
    if (c.xmin <= c.xmax) chart.MeasureExtent(c.xmin, c.ymin, c.xmax, c.ymax);  // else nothing measured
    const std::string font = c.font;
    ChartDrawer draw = [&](ui::Surface* t) {
      chart.device.SetFont(t, font, 5, ui::kBlack);
      chart.device.DrawText(t, 50, 50, chart.title);
    };
    ChartMetafile picture;
    EXPECT_EQ(RecordChartMetafile(chart.device, draw, nullptr, ui::MetafileType::kDisk, picture).status,
              c.expected);
    EXPECT_TRUE(picture.metafile.empty());
    EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
  }
}

TEST(MetafileFile, ReplacesALongerFileWholeAndLeavesNothingBeside) {
  TempDir dir;
  const std::string path = dir.File("chart.wmf");
  WriteAll(path, std::vector<uint8_t>(100000, 0xAB));
  SampleChart chart;
  chart.SetFrameExtent();
  ASSERT_TRUE(WriteMetafileFile(path, chart.device, chart.Drawer(), nullptr).Done());

  ChartMetafile picture;
  ASSERT_TRUE(
      RecordChartMetafile(chart.device, chart.Drawer(), nullptr, ui::MetafileType::kDisk, picture).Done());
  std::vector<uint8_t> expected = picture.placeableHeader;
  expected.insert(expected.end(), picture.metafile.begin(), picture.metafile.end());
  EXPECT_EQ(ReadAll(path), expected);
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
// it. wmf2gd fits what is drawn into its image, so the image spans the frame, 20..120 x 30..110 mm.
TEST(MetafileFile, Wmf2gdDrawsTheChartWhereItIs) {
  if (!ToolInstalled("wmf2gd") || !ToolInstalled("convert")) GTEST_SKIP() << "wmf2gd or ImageMagick missing";
  TempDir dir;
  const std::string wmf = dir.File("chart.wmf"), png = dir.File("chart.png"), ppm = dir.File("chart.ppm");
  SampleChart chart;
  chart.SetFrameExtent();
  ASSERT_TRUE(WriteMetafileFile(wmf, chart.device, chart.Drawer(), nullptr).Done());
  ASSERT_EQ(
      RunTool({"wmf2gd", "--maxwidth=1100", "--maxheight=880", "--maxpect", "-t", "png", "-o", png, wmf}), 0);
  ASSERT_EQ(RunTool({"convert", png, "-background", "white", "-flatten", "-depth", "8", ppm}), 0);
  Pixmap image;
  ASSERT_TRUE(image.Load(ppm));
  ASSERT_NEAR(image.width * 80.0 / 100.0, image.height, 2.0);
  const auto at = [&](double x, double y, ui::Color c, int radius = 3) {
    return image.InkNear(static_cast<int>((x - 20) / 100 * (image.width - 1)),
                         static_cast<int>((110 - y) / 80 * (image.height - 1)), c, radius);
  };
  EXPECT_TRUE(at(70, 30, ui::kBlack));   // the frame's bottom edge
  EXPECT_TRUE(at(20, 70, ui::kBlack));   // its left edge
  EXPECT_TRUE(at(120, 70, ui::kBlack));  // its right edge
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

}  // namespace
}  // namespace documents::testing
