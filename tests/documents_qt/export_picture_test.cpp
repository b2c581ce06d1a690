// SVG, PDF and PNG pictures of a chart as Qt paints them: the same area as the metafile, at its
// true size, and the chart where it belongs in them.
#include <gtest/gtest.h>

#include <regex>

#include "documents/export_picture.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/qt_output_devices.h"
#include "tests/support/temp_dir.h"

namespace documents::testing {
namespace {

using test_support::TempDir;

class ChartPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.SetFrameExtent();  // 100 x 80 mm, so the picture is 110 x 88 mm
  }
  ui::OutputDevices& devices = ui::qt::testing::TestDevices();
  SampleChart chart;
  TempDir dir;
};

uint32_t BigEndian32(const std::vector<uint8_t>& b, size_t at) {
  return (uint32_t{b.at(at)} << 24) | (uint32_t{b.at(at + 1)} << 16) | (uint32_t{b.at(at + 2)} << 8) |
         b.at(at + 3);
}

TEST_F(ChartPicture, SvgDeclaresItsSizeInMillimetres) {
  const std::string path = dir.File("chart.svg");
  ASSERT_TRUE(WriteSvg(devices, path, chart.device, chart.Drawer()).Done());
  const std::string svg = test_support::ReadAll(path);
  std::smatch size;
  ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"(width="([0-9.]+)mm" height="([0-9.]+)mm")")));
  EXPECT_NEAR(std::stod(size[1]), 110, 0.05);
  EXPECT_NEAR(std::stod(size[2]), 88, 0.05);
  EXPECT_NE(svg.find("Pattern"), std::string::npos);
  // Named by the face that stands in for the chart's ＭＳ 明朝 here, so other programs find it, and
  // by its generic family, so that those without it still show the text.
  EXPECT_NE(svg.find("font-family=\"IPAMincho, serif\""), std::string::npos);
  EXPECT_EQ(svg.find("ＭＳ"), std::string::npos);
  EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
  EXPECT_EQ(chart.device.Printer(), nullptr);
}

TEST_F(ChartPicture, PdfPageIsThePicture) {
  if (!ToolInstalled("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
  const std::string pdf = dir.File("chart.pdf"), info = dir.File("info.txt");
  ASSERT_TRUE(WritePdf(devices, pdf, chart.device, chart.Drawer()).Done());
  ASSERT_EQ(RunTool({"pdfinfo", pdf}, info), 0);
  std::smatch size;
  const std::string text = test_support::ReadAll(info);
  ASSERT_TRUE(std::regex_search(text, size, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"))) << text;
  // Qt gives a page a whole number of points.
  EXPECT_NEAR(std::stod(size[1]), 110 / 25.4 * 72, 0.5);
  EXPECT_NEAR(std::stod(size[2]), 88 / 25.4 * 72, 0.5);
}

TEST_F(ChartPicture, PngHasThePixelsOfItsResolutionAndTheChartInThem) {
  const std::string png = dir.File("chart.png");
  ASSERT_TRUE(WritePng(devices, png, 150, chart.device, chart.Drawer()).Done());
  const std::vector<uint8_t> bytes = ReadBytes(png);
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(BigEndian32(bytes, 16), 650u);  // 110 mm at 150 dpi
  EXPECT_EQ(BigEndian32(bytes, 20), 520u);  // 88 mm

  if (!ToolInstalled("convert")) GTEST_SKIP() << "ImageMagick missing";
  const std::string ppm = dir.File("chart.ppm");
  ASSERT_EQ(RunTool({"convert", png, "-depth", "8", ppm}), 0);
  Pixmap image;
  ASSERT_TRUE(image.Load(ppm));
  const auto at = [&](double x, double y, ui::Color c) {
    return image.InkNear(static_cast<int>((x - 15) / 25.4 * 150), static_cast<int>((114 - y) / 25.4 * 150), c,
                         2);
  };
  EXPECT_TRUE(at(70, 30, ui::kBlack));
  EXPECT_TRUE(at(20, 70, ui::kBlack));
  EXPECT_FALSE(at(70, 33, ui::kBlack));
  EXPECT_TRUE(at(30, 70, kBlue));
  EXPECT_TRUE(at(90, 90, kRed));
  EXPECT_TRUE(at(45, 50, kMagenta));
  EXPECT_FALSE(at(17, 28, ui::kBlack));  // the margin is empty
}

TEST_F(ChartPicture, RefusesAPngBeyondItsPixelLimit) {
  const std::string png = dir.File("chart.png");
  const ExportOutcome outcome = WritePng(devices, png, 100000, chart.device, chart.Drawer());
  EXPECT_EQ(outcome.status, ExportStatus::kRenderError);
  EXPECT_FALSE(outcome.Describe().empty());
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(ChartPicture, NothingMeasuredNothingWritten) {
  chart.device.ResetExtent();
  EXPECT_EQ(WriteSvg(devices, dir.File("chart.svg"), chart.device, chart.Drawer()).status,
            ExportStatus::kNothingToExport);
  EXPECT_TRUE(dir.Entries().empty());
}

}  // namespace
}  // namespace documents::testing
