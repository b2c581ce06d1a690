// Printing through Qt into a PDF file: the page is the printer's, the chart stands at its true
// millimetre position on it, and a printer that cannot be had is a message, not a crash.
#include <gtest/gtest.h>

#include <regex>

#include "documents/print_settings.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "tests/support/qt_output_devices.h"
#include "tests/support/temp_dir.h"
#include "ui/printer.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

using test_support::TempDir;

constexpr double kMarginMm = 10 / 72.0 * 25.4;  // the PDF printer's 10-point margins
constexpr double kDpi = 100;

class PrintToPdf : public ::testing::Test {
 protected:
  void SetUp() override { platform.SetOutputDevices(&devices); }
  PrintOutcome Print(const PrintSettings& settings) {
    return PrintChart(ChartOutput{platform, chart.device, chart.Drawer(), &window}, settings, "chart.awh");
  }
  ui::OutputDevices& devices = ui::qt::testing::TestDevices();
  ui::HeadlessPlatform platform;
  ui::RecordingSurface window{9000, 6000};
  SampleChart chart;
  TempDir dir;
};

TEST_F(PrintToPdf, TheChartLandsAtItsMillimetresOnTheA4Page) {
  if (!ToolInstalled("pdftoppm") || !ToolInstalled("pdfinfo")) GTEST_SKIP() << "poppler-utils missing";
  const std::string pdf = dir.File("print.pdf");
  platform.QueueAnswer(ui::kIdYes);
  ASSERT_EQ(Print(PrintSettings{pdf, 210, 297}), PrintOutcome::kPrinted);

  const std::string info = dir.File("info.txt");
  ASSERT_EQ(RunTool({"pdfinfo", pdf}, info), 0);
  std::smatch size;
  const std::string text = test_support::ReadAll(info);
  ASSERT_TRUE(std::regex_search(text, size, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"))) << text;
  EXPECT_NEAR(std::stod(size[1]), 595.28, 0.5);
  EXPECT_NEAR(std::stod(size[2]), 841.89, 0.5);
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(Pages:\s+1\n)"))) << text;

  ASSERT_EQ(RunTool({"pdftoppm", "-r", "100", "-singlefile", pdf, dir.File("page")}), 0);
  Pixmap page;
  ASSERT_TRUE(page.Load(dir.File("page.ppm")));
  ASSERT_NEAR(page.width, 210 / 25.4 * kDpi, 1);
  // Chart millimetres count from the printable area's lower-left corner.
  const auto at = [&](double x, double y, ui::Color c, int radius = 2) {
    return page.InkNear(static_cast<int>((kMarginMm + x) / 25.4 * kDpi),
                        static_cast<int>((297 - kMarginMm - y) / 25.4 * kDpi), c, radius);
  };
  EXPECT_TRUE(at(70, 30, ui::kBlack));   // the frame's bottom edge, 30 mm up
  EXPECT_FALSE(at(70, 32, ui::kBlack));  // and not 2 mm off
  EXPECT_FALSE(at(70, 28, ui::kBlack));
  EXPECT_TRUE(at(20, 70, ui::kBlack));  // its left edge, 20 mm in
  EXPECT_FALSE(at(22, 70, ui::kBlack));
  EXPECT_TRUE(at(30, 70, kBlue));
  EXPECT_TRUE(at(90, 90, kRed));
  EXPECT_TRUE(at(45, 50, kMagenta));
}

TEST_F(PrintToPdf, AFileThatCannotBeWrittenIsReported) {
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_EQ(Print(PrintSettings{dir.File("missing/print.pdf"), 210, 297}), PrintOutcome::kFailed);
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text.rfind("印刷できませんでした。\r\n", 0), 0u)
      << platform.Messages()[1].text;
  EXPECT_EQ(platform.Messages()[1].title, "印刷エラー");
}

TEST_F(PrintToPdf, NoSystemPrinterIsAMessage) {
  std::string error;
  if (OpenChartPrinter(devices, PrintSettings{}, "chart.awh", error) != nullptr)
    GTEST_SKIP() << "this machine has a printer";
  EXPECT_EQ(error, ui::kNoPrinterMessage);
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_EQ(Print(PrintSettings{}), PrintOutcome::kNoPrinter);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, ui::kNoPrinterMessage);
  EXPECT_EQ(platform.Messages()[0].title, ui::kNoPrinterTitle);
}

TEST_F(PrintToPdf, TheLayoutPrinterGivesThePdfPageAndWritesNothing) {
  const std::string pdf = dir.File("layout.pdf");
  std::unique_ptr<ui::Printer> layout = OpenLayoutPrinter(devices, PrintSettings{pdf, 200, 285});
  ASSERT_NE(layout, nullptr);
  EXPECT_NEAR(layout->ScaleWidth() / 56.69, 200 - 2 * kMarginMm, 0.3);
  EXPECT_NEAR(layout->ScaleHeight() / 56.69, 285 - 2 * kMarginMm, 0.3);
  EXPECT_GT(layout->TextWidth("Pattern"), 0);
  layout.reset();
  EXPECT_TRUE(dir.Entries().empty());
  EXPECT_NE(OpenLayoutPrinter(devices, PrintSettings{}), nullptr);
}

}  // namespace
}  // namespace documents::testing
