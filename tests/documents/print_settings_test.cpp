// Where printing goes: the settings read from the environment's values, and the printer they name
// among the toolkit's devices.
#include "documents/print_settings.h"

#include <gtest/gtest.h>

#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "tests/support/stand_in_devices.h"
#include "ui/printer.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

TEST(PrintSettings, ReadFromTheEnvironmentsValues) {
  struct Case {
    const char* pdf;
    const char* page;
    std::string file;
    double w, h;
    bool given = false;  // the printer takes the paper rather than its own
  };
  const Case cases[] = {
      {nullptr, nullptr, "", 210, 297},
      {"/tmp/a.pdf", nullptr, "/tmp/a.pdf", 210, 297},
      {"/tmp/a.pdf", "297x420", "/tmp/a.pdf", 297, 420, true},
      {"/tmp/a.pdf", "100.5x80", "/tmp/a.pdf", 100.5, 80, true},
      {nullptr, "A3", "", 297, 420, true},
      {nullptr, "letter", "", 215.9, 279.4, true},
      {"/tmp/a.pdf", "a4", "/tmp/a.pdf", 210, 297, true},
      {nullptr, "B5", "", 210, 297},                        // not a paper known by name
      {"/tmp/a.pdf", "297x420mm", "/tmp/a.pdf", 210, 297},  // not a size: A4
      {"/tmp/a.pdf", "1x1", "/tmp/a.pdf", 210, 297},
      {"/tmp/a.pdf", "1e9x1e9", "/tmp/a.pdf", 210, 297},
      {"/tmp/a.pdf", "nan x nan", "/tmp/a.pdf", 210, 297},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page != nullptr ? c.page : "(none)");
    const PrintSettings s = PrintSettingsFrom(c.pdf, c.page);
    EXPECT_EQ(s.pdfFile, c.file);
    EXPECT_EQ(s.pageWidthMm, c.w);
    EXPECT_EQ(s.pageHeightMm, c.h);
    EXPECT_EQ(s.paperGiven, c.given);
  }
}

TEST(PrintSettings, TheJobIsNamedAfterTheChartsFile) {
  EXPECT_EQ(PrintJobTitle("noname.awh"), "noname.awh");
  EXPECT_EQ(PrintJobTitle("/home/user/charts/chart.awh"), "chart.awh");
  EXPECT_EQ(PrintJobTitle("data/ダイポール.awr"), "ダイポール.awr");
}

TEST(PrintSettings, NameThePdfPrinterOrTheSystemsOwn) {
  StandInDevices devices;
  std::string error = "before";
  EXPECT_EQ(OpenChartPrinter(devices, PrintSettings{}, "noname.awh", error), nullptr);
  EXPECT_EQ(error, ui::kNoPrinterMessage);
  devices.hasDefaultPrinter = true;
  EXPECT_NE(OpenChartPrinter(devices, PrintSettings{}, "chart.awh", error), nullptr);
  EXPECT_EQ(error, "");
  EXPECT_NE(OpenChartPrinter(devices, PrintSettings{"/tmp/job.pdf", 297, 420}, "chart.awh", error), nullptr);
  // The layout printer only measures when no file is named, and never asks for the system's.
  EXPECT_NE(OpenLayoutPrinter(devices, PrintSettings{}), nullptr);
  EXPECT_NE(OpenLayoutPrinter(devices, PrintSettings{"/tmp/layout.pdf", 200, 285}), nullptr);
  EXPECT_EQ(devices.opened, (std::vector<std::string>{"default", "default", "pdf /tmp/job.pdf 297x420",
                                                      "measuring", "pdf /tmp/layout.pdf 200x285"}));
  // The system's printer gets the job's title, and its own paper unless one was asked for.
  ASSERT_EQ(devices.printerRequests.size(), 2u);
  EXPECT_EQ(devices.printerRequests[1].name, "");
  EXPECT_EQ(devices.printerRequests[1].jobTitle, "chart.awh");
  EXPECT_EQ(devices.printerRequests[1].paperWidthMm, 0);
  EXPECT_EQ(devices.printerRequests[1].paperHeightMm, 0);
}

TEST(PrintSettings, ANamedPrinterAndPaperGoToTheJobAndTheLayout) {
  StandInDevices devices;
  devices.printers = {"office"};
  PrintSettings settings = PrintSettingsFrom(nullptr, "420x297");
  settings.printerName = "office";
  std::string error;
  std::unique_ptr<ui::Printer> job = OpenChartPrinter(devices, settings, "chart.awr", error);
  ASSERT_NE(job, nullptr);
  EXPECT_NEAR(job->ScaleWidth(), 420 * StandInDevices::kTwipsPerMm, 1);
  EXPECT_NE(OpenLayoutPrinter(devices, settings), nullptr);
  EXPECT_EQ(devices.opened, (std::vector<std::string>{"printer office", "printer office"}));
  ASSERT_EQ(devices.printerRequests.size(), 2u);
  EXPECT_EQ(devices.printerRequests[0].jobTitle, "chart.awr");
  EXPECT_EQ(devices.printerRequests[0].paperWidthMm, 420);
  EXPECT_EQ(devices.printerRequests[0].paperHeightMm, 297);

  // A printer that is gone leaves the layout on the measuring page.
  settings.printerName = "gone";
  EXPECT_EQ(OpenChartPrinter(devices, settings, "chart.awr", error), nullptr);
  EXPECT_EQ(error, ui::kNoPrinterMessage);
  EXPECT_NE(OpenLayoutPrinter(devices, settings), nullptr);
  EXPECT_EQ(devices.opened.back(), "measuring");
}

class PrintCommand : public ::testing::Test {
 protected:
  PrintOutcome Print(const PrintSettings& settings) {
    return PrintChart(ChartOutput{platform, chart.device, chart.Drawer(), &window}, settings, "chart.awh");
  }
  StandInDevices devices;
  ui::HeadlessPlatform platform;
  ui::RecordingSurface window{9000, 6000};
  SampleChart chart;
};

TEST_F(PrintCommand, PrintsOnThePrinterOfTheSettingsFromThePlatformsDevices) {
  platform.SetOutputDevices(&devices);
  platform.QueueAnswer(ui::kIdYes);
  EXPECT_EQ(Print(PrintSettings{"/tmp/job.pdf", 210, 297}), PrintOutcome::kPrinted);
  EXPECT_EQ(devices.opened, (std::vector<std::string>{"pdf /tmp/job.pdf 210x297"}));
  EXPECT_EQ(platform.UnexpectedMessages(), 0);
}

TEST_F(PrintCommand, WithoutDevicesThereIsNoPrinter) {
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_EQ(Print(PrintSettings{"/tmp/job.pdf", 210, 297}), PrintOutcome::kNoPrinter);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, ui::kNoPrinterMessage);
  EXPECT_EQ(platform.Messages()[0].title, ui::kNoPrinterTitle);
  EXPECT_TRUE(devices.opened.empty());
}

}  // namespace
}  // namespace documents::testing
