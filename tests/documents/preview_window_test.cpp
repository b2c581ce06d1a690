// The print preview, headless: it covers the main window, shows the printer page as a white area
// of 90 % of its client area with the page's proportions, and the chart on it at page scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "documents/preview_window.h"
#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "ui/key_codes.h"
#include "ui/recording_surface.h"

namespace documents::testing {
namespace {

using Kind = ui::RecordedOp::Kind;

// A headless platform whose forms draw on recording surfaces.
class DrawingPlatform : public ui::HeadlessPlatform {
 public:
  std::unique_ptr<ui::Surface> CreateSurface(double widthTwips, double heightTwips) override {
    auto surface = std::make_unique<ui::RecordingSurface>(widthTwips, heightTwips);
    last = surface.get();
    return surface;
  }
  void ResizeSurface(ui::Surface& surface, double widthTwips, double heightTwips) override {
    static_cast<ui::RecordingSurface&>(surface).SetScale(0, 0, widthTwips, heightTwips);
  }
  ui::RecordingSurface* last = nullptr;
};

class Preview : public ::testing::Test {
 protected:
  Preview() {
    mainWindow.Move(720, 1230, 8475, 5220);
    chart.device.BindPrinter(&printer);
    chart.device.BeginOutput(nullptr);  // takes the page size, as the main window did at start-up
    chart.device.SetWorldWindow(1, 2, 3, 4);
  }
  // Shows the preview and closes it with its menu item.
  void ShowAndClose(const ChartDrawer& draw) {
    platform.QueueModal("frmHpreview", [&](ui::User& user) {
      EXPECT_TRUE(preview.Visible());
      user.Click(preview.mnuEnd);
    });
    preview.ShowPreview(mainWindow, draw);
  }
  ui::RecordedOp PageArea() const {
    const std::vector<ui::RecordedOp> boxes = platform.last->OpsOf(Kind::FilledBox);
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.at(0);
  }

  DrawingPlatform platform;
  ui::Form mainWindow{platform, "frmRondax"};
  ui::RecordingSurface printer{200 * 56.69, 285 * 56.69};  // a portrait page, 200 x 285 mm
  SampleChart chart;
  PreviewWindow preview{platform, "frmHpreview", chart.device};
};

TEST_F(Preview, CoversTheMainWindowAndShowsTheWhitePortraitPage) {
  ShowAndClose(chart.Drawer());
  EXPECT_EQ(preview.Name(), "frmHpreview");
  EXPECT_EQ(preview.Caption(), "印刷ﾌﾟﾚﾋﾞｩｰ");
  EXPECT_EQ(preview.mnuEnd.Caption(), "終了(&E)");
  EXPECT_EQ(preview.BackColor(), ui::Color{0xC0C0C0});
  EXPECT_EQ(preview.Left(), 720);
  EXPECT_EQ(preview.Top(), 1230);
  EXPECT_EQ(preview.Width(), 8475);
  EXPECT_EQ(preview.Height(), 5220);
  EXPECT_FALSE(preview.Visible());
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));

  ASSERT_NE(platform.last, nullptr);
  const std::vector<ui::RecordedOp>& ops = platform.last->Ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].kind, Kind::Cls);
  EXPECT_EQ(ops[0].color, ui::Color{0xC0C0C0});
  // The page is taller than wide in a wide window: 90 % of the client height, page proportions.
  const double sw = preview.ScaleWidth(), sh = preview.ScaleHeight();
  const ui::RecordedOp page = PageArea();
  EXPECT_EQ(page.color, ui::kWhite);
  const double w = page.x2 - page.x1, h = page.y1 - page.y2;
  EXPECT_NEAR(h, 0.9 * sh, 0.5);
  EXPECT_NEAR(w / h, 200.0 / 285.0, 1e-4);
  EXPECT_NEAR(page.x1, (sw - w) / 2, 0.5);

  // The frame's bottom edge at (20, 30) to (120, 30) mm on that page.
  const std::vector<ui::RecordedOp> lines = platform.last->OpsOf(Kind::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(lines[0].x1, page.x1 + 20 / 200.0 * w, 0.5);
  EXPECT_NEAR(lines[0].x2, page.x1 + 120 / 200.0 * w, 0.5);
  EXPECT_NEAR(lines[0].y1, page.y1 - 30 / 285.0 * h, 0.5);
}

TEST_F(Preview, AChartOffThePageIsDrawnBeyondTheWhiteArea) {
  ShowAndClose([&](ui::Surface* t) { chart.device.DrawLine(t, -10, 10, 5, 10); });
  const ui::RecordedOp page = PageArea();
  const std::vector<ui::RecordedOp> lines = platform.last->OpsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(lines[0].x1, page.x1);
  EXPECT_GT(lines[0].x2, page.x1);
}

TEST_F(Preview, LeavesTheMainWindowsMappingAndDrawsAfreshEachTime) {
  ShowAndClose(chart.Drawer());
  EXPECT_EQ(chart.device.World().x0, 1);
  EXPECT_EQ(chart.device.World().width, 2);
  EXPECT_EQ(chart.device.Mode(), core::OutputMode::kSurface);
  EXPECT_FALSE(chart.device.Measuring());

  mainWindow.Move(0, 0, 5000, 9000);  // a tall main window now
  ShowAndClose([&](ui::Surface* t) { chart.device.DrawLine(t, 0, 0, 200, 285); });
  EXPECT_EQ(preview.Height(), 9000);
  const std::vector<ui::RecordedOp>& ops = platform.last->Ops();
  const auto cls =
      std::count_if(ops.begin(), ops.end(), [](const ui::RecordedOp& op) { return op.kind == Kind::Cls; });
  EXPECT_EQ(cls, 2);
  // The page's corners, as the second chart draws them: the last page area fits the width now.
  const ui::RecordedOp line = platform.last->OpsOf(Kind::Line).back();
  EXPECT_NEAR(line.x2 - line.x1, 0.9 * preview.ScaleWidth(), 0.5);
}

// The page as the last drawing put it: its box (x1, y2 top-left; x2, y1 bottom-right) and the
// primitives drawn, as comparable values.
struct Drawing {
  ui::RecordedOp page;
  std::vector<std::vector<double>> ops;
};

Drawing TakeDrawing(ui::RecordingSurface& surface) {
  Drawing d;
  for (const ui::RecordedOp& op : surface.Ops()) {
    if (op.kind == Kind::FilledBox) d.page = op;
    d.ops.push_back({static_cast<double>(op.kind), op.x1, op.y1, op.x2, op.y2});
  }
  surface.ClearOps();
  return d;
}

TEST_F(Preview, ZoomsAroundTheMiddleScrollsWithinThePageAndComesBackToTheFittedPage) {
  platform.QueueModal("frmHpreview", [&](ui::User& user) {
    ui::RecordingSurface& s = *platform.last;
    const double sw = preview.ScaleWidth(), sh = preview.ScaleHeight();
    const Drawing fitted = TakeDrawing(s);
    const double fw = fitted.page.x2 - fitted.page.x1, fh = fitted.page.y1 - fitted.page.y2;
    EXPECT_TRUE(preview.View().Fitted());

    // In: larger about the middle of the window; the chart's lines grow with it.
    user.Click(preview.mnuZoomIn);
    Drawing d = TakeDrawing(s);
    EXPECT_NEAR(d.page.x2 - d.page.x1, fw * kPreviewZoomStep, 0.5);
    EXPECT_NEAR((d.page.x1 + d.page.x2) / 2, sw / 2, 0.5);
    EXPECT_NEAR((d.page.y1 + d.page.y2) / 2, sh / 2, 0.5);
    // The page is still narrower than the window: across, the wheel leaves it where it is.
    preview.UserWheel(-1, ui::kShiftMask);
    EXPECT_TRUE(TakeDrawing(s).ops.empty());

    // Ctrl with the wheel zooms too; at the true size the page is 200 mm of screen twips wide.
    preview.UserWheel(2, ui::kCtrlMask);
    d = TakeDrawing(s);
    EXPECT_NEAR(d.page.x2 - d.page.x1, fw * std::pow(kPreviewZoomStep, 3), 0.5);
    user.Click(preview.mnuZoomActual);
    d = TakeDrawing(s);
    EXPECT_NEAR(d.page.x2 - d.page.x1, 200 * 56.69, 0.5);
    const double th = d.page.y1 - d.page.y2;
    ASSERT_GT(th, sh);

    // The wheel moves the page up by a tenth of the window a notch, and stops at its bottom edge.
    preview.UserWheel(-1, 0);
    Drawing moved = TakeDrawing(s);
    EXPECT_NEAR(moved.page.y2, d.page.y2 - 0.1 * sh, 0.5);
    for (int i = 0; i < 40; ++i) preview.UserWheel(-3, 0);
    TakeDrawing(s);
    preview.UserWheel(-1, 0);
    EXPECT_TRUE(TakeDrawing(s).ops.empty());  // at the edge nothing moves, nothing is drawn
    // Zoomed in about the middle from there, the page still fills the window.
    user.Click(preview.mnuZoomIn);
    d = TakeDrawing(s);
    EXPECT_LE(d.page.y2, 0);
    EXPECT_GE(d.page.y1, sh);
    // Shift turns the wheel across.
    preview.UserWheel(1, ui::kShiftMask);
    moved = TakeDrawing(s);
    EXPECT_NEAR(moved.page.x1, d.page.x1 + 0.1 * sw, 0.5);

    // Out as far as it goes: half the fitted page, centred again.
    for (int i = 0; i < 30; ++i) user.Click(preview.mnuZoomOut);
    TakeDrawing(s);
    user.Click(preview.mnuZoomOut);
    EXPECT_TRUE(TakeDrawing(s).ops.empty());
    EXPECT_DOUBLE_EQ(preview.View().zoom, kPreviewZoomMin);

    // Fitted again: the very drawing the preview opened with; so are steps in and out again.
    user.Click(preview.mnuZoomFit);
    EXPECT_EQ(TakeDrawing(s).ops, fitted.ops);
    user.Click(preview.mnuZoomIn);
    user.Click(preview.mnuZoomIn);
    user.Click(preview.mnuZoomOut);
    user.Click(preview.mnuZoomOut);
    d = TakeDrawing(s);
    EXPECT_TRUE(preview.View().Fitted());
    EXPECT_NEAR(d.page.y1 - d.page.y2, fh, 1e-6);
    user.Click(preview.mnuEnd);
  });
  preview.ShowPreview(mainWindow, chart.Drawer());
  // The main window's mapping is as it was.
  EXPECT_EQ(chart.device.World().x0, 1);
  EXPECT_EQ(chart.device.World().width, 2);
  EXPECT_EQ(preview.mnuView.Caption(), "表示(&V)");
  EXPECT_EQ(preview.mnuZoomIn.Shortcuts().front(), "Ctrl++");
  EXPECT_EQ(preview.mnuZoomOut.Shortcuts().front(), "Ctrl+-");
  EXPECT_EQ(preview.mnuZoomFit.Shortcuts().front(), "Ctrl+0");
  EXPECT_EQ(preview.mnuZoomActual.Shortcuts().front(), "Ctrl+1");
}

}  // namespace
}  // namespace documents::testing
