// The print command: the question, the measuring pass and the page check with its three beeps,
// and the chart on the printer at its true millimetre position.
#include <gtest/gtest.h>

#include "documents/export_messages.h"
#include "documents/print_chart.h"
#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

constexpr double kTwipsPerMm = 56.69;
constexpr double kPageWidth = 200, kPageHeight = 285;

using Kind = ui::RecordedOp::Kind;

struct PrintFixture {
  ui::HeadlessPlatform platform;
  ui::RecordingSurface window{9000, 6000};
  ui::RecordingSurface printer{kPageWidth * kTwipsPerMm, kPageHeight* kTwipsPerMm};
  SampleChart chart;

  PrintFixture() {
    chart.device.BindPrinter(&printer);
    chart.device.BeginOutput(&window);  // the window's page mapping, as after a redraw
    chart.device.SetWorldWindow(0, 0, chart.device.PageWidth(), chart.device.PageHeight());
    window.ClearOps();
  }
  PrintOutcome Print(const ChartDrawer& draw, ui::Printer* to) {
    return PrintChart(ChartOutput{platform, chart.device, draw, &window}, to);
  }
  PrintOutcome Print(const ChartDrawer& draw) { return Print(draw, &printer); }
};

TEST(PrintChart, NoMeansNothingHappens) {
  PrintFixture f;
  f.chart.SetFrameExtent();
  f.platform.QueueAnswer(ui::kIdNo);
  EXPECT_EQ(f.Print(f.chart.Drawer()), PrintOutcome::kDeclined);
  ASSERT_EQ(f.platform.Messages().size(), 1u);
  EXPECT_EQ(f.platform.Messages()[0].text, "印刷を開始してよろしいですか？");
  EXPECT_EQ(f.platform.Messages()[0].flags, 4);
  EXPECT_EQ(f.platform.Messages()[0].title, "印刷確認");
  EXPECT_TRUE(f.printer.Ops().empty());
  EXPECT_EQ(f.chart.device.Extent().xmin, 20);  // not even measured
  EXPECT_TRUE(f.platform.PointerHistory().empty());
}

TEST(PrintChart, PageCheckRefusesWhatLeavesThePrintableArea) {
  struct Case {
    const char* what;
    float cx, cy, r;
    bool prints;
  };
  const Case cases[] = {
      {"centre 5 mm from the left edge, radius 60", 5, 150, 60, false},
      {"well inside", 100, 150, 60, true},
      {"touching the left and bottom edges exactly", 60, 60, 60, true},
      {"touching the right and top edges exactly", 140, 225, 60, true},
      {"past the right edge", 141, 150, 60, false},
      {"below the bottom edge", 100, 59, 60, false},
      {"above the top edge", 100, 226, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintFixture f;
    const ChartDrawer draw = [&](ui::Surface* t) { f.chart.device.DrawCircle(t, c.cx, c.cy, c.r); };
    f.platform.QueueAnswer(ui::kIdYes);
    if (!c.prints) f.platform.QueueAnswer(ui::kIdOk);
    const PrintOutcome outcome = f.Print(draw);
    EXPECT_EQ(outcome, c.prints ? PrintOutcome::kPrinted : PrintOutcome::kOffPage);
    // The extent box holds what the measuring pass found, printed or not.
    EXPECT_FLOAT_EQ(f.chart.device.Extent().xmin, c.cx - c.r);
    EXPECT_FLOAT_EQ(f.chart.device.Extent().ymax, c.cy + c.r);
    EXPECT_FALSE(f.chart.device.Measuring());
    EXPECT_TRUE(f.window.Ops().empty()) << "the measuring pass drew";
    EXPECT_EQ(f.platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
    if (c.prints) {
      EXPECT_EQ(f.platform.Messages().size(), 1u);
      EXPECT_EQ(f.printer.OpsOf(Kind::Circle).size(), 1u);
      EXPECT_EQ(f.printer.Ops().back().kind, Kind::EndDoc);
    } else {
      ASSERT_EQ(f.platform.Messages().size(), 2u);
      const ui::MessageRecord& refusal = f.platform.Messages()[1];
      EXPECT_EQ(refusal.text,
                "ｸﾞﾗﾌが、印字領域からはみ出していますので、印刷できません。\r\n"
                "ﾌﾟﾘﾝﾀあるいは、ｸﾞﾗﾌの設定を変更をしてください。");
      EXPECT_EQ(refusal.flags, 48);
      EXPECT_EQ(refusal.title, "印刷エラー");
      EXPECT_EQ(refusal.beepsBefore, 3);
      EXPECT_TRUE(f.printer.Ops().empty());
    }
  }
}

TEST(PrintChart, DrawsAtTrueMillimetresOnThePrinterPage) {
  PrintFixture f;
  core::Device& d = f.chart.device;
  const float x0 = d.World().x0, ww = d.World().width, dx0 = d.Frame().x0, dw = d.Frame().width;
  f.platform.QueueAnswer(ui::kIdYes);
  ASSERT_EQ(f.Print(f.chart.Drawer()), PrintOutcome::kPrinted);

  const double top = kPageHeight * kTwipsPerMm;  // device y of the page's bottom edge
  const std::vector<ui::RecordedOp> lines = f.printer.OpsOf(Kind::Line);
  ASSERT_FALSE(lines.empty());
  // The frame's bottom edge, (20, 30) to (120, 30) mm.
  EXPECT_NEAR(lines[0].x1, 20 * kTwipsPerMm, 0.5);
  EXPECT_NEAR(lines[0].y1, top - 30 * kTwipsPerMm, 0.5);
  EXPECT_NEAR(lines[0].x2, 120 * kTwipsPerMm, 0.5);
  EXPECT_NEAR(lines[0].y2, top - 30 * kTwipsPerMm, 0.5);
  const std::vector<ui::RecordedOp> circles = f.printer.OpsOf(Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0].x1, 50 * kTwipsPerMm, 0.5);
  EXPECT_NEAR(circles[0].y1, top - 70 * kTwipsPerMm, 0.5);
  EXPECT_NEAR(circles[0].radius, 20 * kTwipsPerMm, 0.5);
  EXPECT_EQ(f.printer.Ops().back().kind, Kind::EndDoc);

  // The window's mapping is the window's again; the mode is the screen's.
  EXPECT_EQ(d.Mode(), core::OutputMode::kSurface);
  EXPECT_EQ(d.World().x0, x0);
  EXPECT_EQ(d.World().width, ww);
  EXPECT_EQ(d.Frame().x0, dx0);
  EXPECT_EQ(d.Frame().width, dw);
}

TEST(PrintChart, WithoutAWindowTheChartIsMeasuredOnThePrinterPage) {
  PrintFixture f;
  f.platform.QueueAnswer(ui::kIdYes);
  ASSERT_EQ(PrintChart(ChartOutput{f.platform, f.chart.device, f.chart.Drawer(), nullptr}, &f.printer),
            PrintOutcome::kPrinted);
  EXPECT_FLOAT_EQ(f.chart.device.Extent().xmin, 20);
  EXPECT_FLOAT_EQ(f.chart.device.Extent().xmax, 120);
  EXPECT_FALSE(f.printer.OpsOf(Kind::Line).empty());
}

TEST(PrintChart, NoPrinterIsToldAndNothingIsAsked) {
  PrintFixture f;
  f.platform.QueueAnswer(ui::kIdOk);
  EXPECT_EQ(f.Print(f.chart.Drawer(), nullptr), PrintOutcome::kNoPrinter);
  ASSERT_EQ(f.platform.Messages().size(), 1u);
  EXPECT_EQ(f.platform.Messages()[0].text, ui::kNoPrinterMessage);
  EXPECT_EQ(f.platform.Messages()[0].flags, 48);
  EXPECT_EQ(f.platform.Messages()[0].beepsBefore, 2);
}

TEST(PrintChart, AFailedJobIsReportedWithItsReason) {
  struct BrokenPrinter : ui::RecordingSurface {
    using RecordingSurface::RecordingSurface;
    std::string LastError() const override { return "ﾌﾟﾘﾝﾀに出力できません。: /nowhere/chart.pdf"; }
  };
  PrintFixture f;
  BrokenPrinter broken{kPageWidth * kTwipsPerMm, kPageHeight * kTwipsPerMm};
  f.platform.QueueAnswer(ui::kIdYes);
  f.platform.QueueAnswer(ui::kIdOk);
  EXPECT_EQ(f.Print(f.chart.Drawer(), &broken), PrintOutcome::kFailed);
  ASSERT_EQ(f.platform.Messages().size(), 2u);
  EXPECT_EQ(f.platform.Messages()[1].text,
            "印刷できませんでした。\r\nﾌﾟﾘﾝﾀに出力できません。: /nowhere/chart.pdf");
  EXPECT_EQ(f.platform.Messages()[1].title, "印刷エラー");
  EXPECT_EQ(f.platform.Messages()[1].beepsBefore, 2);
}

}  // namespace
}  // namespace documents::testing
