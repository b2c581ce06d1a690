// The command line with the toolkit its main hands in: the toolkit is started only for a run
// with work to do, and the layout printer, the pictures and the print job all come from the
// devices handed in.
#include "shell/batch_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "shell/batch_platform.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/stand_in_devices.h"
#include "tests/support/temp_dir.h"

namespace shell::testing {
namespace {

using namespace documents::testing;
using documents::ChartOutput;
using test_support::TempDir;

// A plotter whose window holds the sample chart, measured as its last redraw left it.
class SampleBatchChart : public BatchChart {
 public:
  explicit SampleBatchChart(BatchPlatform& platform) : platform_(platform) { chart_.SetFrameExtent(); }
  bool Open(const std::string& /*path*/) override { return true; }
  bool New(const std::string& /*defaultsPath*/) override { return true; }
  core::DataState Data() override { return {store_, buffer_, flags_}; }
  chart::LegendSettings& Legend() override { return legend_; }
  chart::StandardLineTable& StandardLines() override { return lines_; }
  void Redraw() override {}
  bool Save(const std::string& /*path*/, base::ExistingFile /*existing*/) override { return true; }
  ChartOutput Output() override { return ChartOutput{platform_, chart_.device, chart_.Drawer(), nullptr}; }

 private:
  BatchPlatform& platform_;
  SampleChart chart_;
  chart::TraceStore store_;
  chart::PointBuffer buffer_;
  chart::SharedFlags flags_;
  chart::LegendSettings legend_;
  chart::StandardLineTable lines_;
};

class BatchRun : public ::testing::Test {
 protected:
  BatchRun() {
    program.info = {"rondax", "awh", "RONDAX.INI", 1};
    program.makeChart = [this](BatchPlatform& platform, ui::Printer& layoutPrinter) {
      layoutPrinters.push_back(&layoutPrinter);
      return std::make_unique<SampleBatchChart>(platform);
    };
  }
  int Run(const std::vector<std::string>& args) {
    const BatchToolkit toolkit{[this] { ++starts; }, devices};
    return RunBatch(program, toolkit, args, out, err);
  }

  BatchProgram program;
  StandInDevices devices;
  std::vector<ui::Printer*> layoutPrinters;
  int starts = 0;
  std::ostringstream out, err;
  TempDir dir;
};

TEST_F(BatchRun, NothingToDoStartsNoToolkit) {
  WriteAll(dir.File("taken.svg"), std::string_view("old"));
  EXPECT_EQ(Run({"--help"}), kBatchExitDone);
  EXPECT_EQ(Run({"--version"}), kBatchExitDone);
  EXPECT_EQ(Run({"--export"}), kBatchExitUsage);
  // A refused output is refused before any work.
  EXPECT_EQ(Run({"--export", dir.File("taken.svg"), dir.File("chart.awh")}), kBatchExitFailed);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(devices.opened.empty());
  EXPECT_TRUE(layoutPrinters.empty());
}

TEST_F(BatchRun, PicturesAndPrintsComeFromTheDevicesHandedIn) {
  const std::string svg = dir.File("chart.svg"), png = dir.File("chart.png"), pdf = dir.File("print.pdf");
  ASSERT_EQ(Run({"--export", svg, "--export", png, "--dpi", "150", dir.File("chart.awh")}), kBatchExitDone)
      << err.str();
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(devices.pictures.size(), 2u);
  EXPECT_EQ(devices.pictures[0].format, ui::PictureFormat::kSvg);
  EXPECT_EQ(devices.pictures[1].format, ui::PictureFormat::kPng);
  EXPECT_EQ(devices.pictures[1].dpi, 150);
  EXPECT_EQ(test_support::ReadAll(svg), "picture 110x88");
  // A run that prints nothing lays out on the page that only measures, without asking for the
  // system's printers.
  EXPECT_EQ(devices.opened, std::vector<std::string>{"page"});
  EXPECT_EQ(layoutPrinters.size(), 1u);

  // One that prints into a PDF lays out on that PDF's page, and prints on it.
  devices.opened.clear();
  ASSERT_EQ(Run({"--print", "--to-pdf", pdf, dir.File("chart.awh")}), kBatchExitDone) << err.str();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(devices.opened, std::vector<std::string>(2, "pdf " + pdf + " 210x297"));
  std::filesystem::remove(pdf);
  devices.opened.clear();
  ASSERT_EQ(Run({"--print", "--to-pdf", pdf, "--paper", "A3", dir.File("chart.awh")}), kBatchExitDone)
      << err.str();
  EXPECT_EQ(devices.opened, std::vector<std::string>(2, "pdf " + pdf + " 297x420"));

  // One that prints on the system's printer lays out on the default printer's page.
  devices.hasDefaultPrinter = true;
  devices.opened.clear();
  ASSERT_EQ(Run({"--print", dir.File("chart.awh")}), kBatchExitDone) << err.str();
  EXPECT_EQ(devices.opened, (std::vector<std::string>{"measuring", "default"}));
}

TEST_F(BatchRun, APrinterAndPaperByNameAndAJobNamedAfterTheChart) {
  devices.printers = {"office"};
  ASSERT_EQ(Run({"--print", "--printer", "office", "--paper", "420x297", dir.File("chart.awh")}),
            kBatchExitDone)
      << err.str();
  ASSERT_FALSE(devices.printerRequests.empty());
  const ui::PrinterRequest& job = devices.printerRequests.back();
  EXPECT_EQ(job.name, "office");
  EXPECT_EQ(job.paperWidthMm, 420);
  EXPECT_EQ(job.paperHeightMm, 297);
  EXPECT_EQ(job.jobTitle, "chart.awh");

  // A printer the system does not have is a usage error naming it, before any work.
  const size_t opened = devices.opened.size();
  EXPECT_EQ(Run({"--print", "--printer", "gone", dir.File("chart.awh")}), kBatchExitUsage);
  EXPECT_NE(err.str().find("--printer gone: no such printer"), std::string::npos) << err.str();
  EXPECT_EQ(devices.opened.size(), opened);
}

}  // namespace
}  // namespace shell::testing
