// The device layer's state, frames, pens and plain shapes.
#include <cmath>
#include <limits>

#include "tests/core/device_fixture.h"

namespace devicetest {
namespace {

using Kind = ui::RecordedOp::Kind;

TEST_F(DeviceTest, MeasuringALineOnlyGrowsTheBox) {
  device.StartMeasuring();
  device.DrawLine(&window, 10, 20, 30, 5);
  EXPECT_FLOAT_EQ(device.Extent().xmin, 10);
  EXPECT_FLOAT_EQ(device.Extent().xmax, 30);
  EXPECT_FLOAT_EQ(device.Extent().ymin, 5);
  EXPECT_FLOAT_EQ(device.Extent().ymax, 20);
  EXPECT_TRUE(window.Ops().empty());
}

TEST_F(DeviceTest, MeasuringShapesAndDots) {
  device.StartMeasuring();
  device.DrawCircle(&window, 50, 40, 5);
  device.DrawDot(&window, 70, 30);
  EXPECT_FLOAT_EQ(device.Extent().xmin, 45);
  EXPECT_FLOAT_EQ(device.Extent().xmax, 70);
  EXPECT_FLOAT_EQ(device.Extent().ymin, 30);
  EXPECT_FLOAT_EQ(device.Extent().ymax, 45);
  device.SetPen(&window, 3, ui::kBlack);  // nothing while measuring
  EXPECT_EQ(window.DrawWidth(), 1);
  EXPECT_TRUE(window.Ops().empty());
}

struct FitCase {
  double pageW, pageH;      // printer page, mm
  double targetW, targetH;  // window scale, twips
  double dx0, dy0, dw, dh;
};

// The page is fitted into the window at 90 % of its limiting side, centred, with the page's
// proportions, and painted white.
TEST_F(DeviceTest, WindowOutputFitsThePageCentred) {
  const FitCase cases[] = {
      {210, 297, 9000, 6000, 2590.909, 5700, 3818.182, -5400},  // portrait page, wide window
      {297, 210, 6000, 9000, 300, 6409.091, 5400, -3818.182},   // landscape page, tall window
      {200, 100, 1000, 1000, 50, 725, 900, -450},
  };
  for (const FitCase& c : cases) {
    ui::RecordingSurface page(c.pageW * kTwipsPerMm, c.pageH * kTwipsPerMm);
    ui::RecordingSurface target(c.targetW, c.targetH);
    device.BindPrinter(&page);
    UseMode(core::OutputMode::kSurface);
    device.BeginOutput(&target);
    EXPECT_NEAR(device.PageWidth(), c.pageW, 1e-3);
    EXPECT_NEAR(device.PageHeight(), c.pageH, 1e-3);
    EXPECT_NEAR(device.Frame().x0, c.dx0, 1e-2);
    EXPECT_NEAR(device.Frame().y0, c.dy0, 1e-2);
    EXPECT_NEAR(device.Frame().width, c.dw, 1e-2);
    EXPECT_NEAR(device.Frame().height, c.dh, 1e-2);
    ASSERT_EQ(target.Ops().size(), 1u);
    const ui::RecordedOp& box = target.Ops()[0];
    EXPECT_EQ(box.kind, Kind::FilledBox);
    EXPECT_EQ(box.color, ui::kWhite);
    EXPECT_NEAR(box.x1, c.dx0, 1e-2);
    EXPECT_NEAR(box.y1, c.dy0, 1e-2);
    EXPECT_NEAR(box.x2, c.dx0 + c.dw, 1e-2);
    EXPECT_NEAR(box.y2, c.dy0 + c.dh, 1e-2);

    // World millimetres on the page land on the white area's corners.
    device.SetWorldWindow(0, 0, static_cast<float>(c.pageW), static_cast<float>(c.pageH));
    device.DrawLine(&target, 0, 0, static_cast<float>(c.pageW), static_cast<float>(c.pageH));
    const ui::RecordedOp& line = target.Ops().back();
    EXPECT_NEAR(line.x1, c.dx0, 1e-2);
    EXPECT_NEAR(line.y1, c.dy0, 1e-2);
    EXPECT_NEAR(line.x2, c.dx0 + c.dw, 1e-2);
    EXPECT_NEAR(line.y2, c.dy0 + c.dh, 1e-2);
  }
}

TEST_F(DeviceTest, MeasuringWindowOutputPaintsNoPage) {
  device.ResumeMeasuring();
  device.BeginOutput(&window);
  EXPECT_TRUE(window.Ops().empty());
  EXPECT_NEAR(device.PageWidth(), 210, 1e-3);
}

TEST_F(DeviceTest, PictureOutputCoversTheWholeAreaYUp) {
  window.SetScale(100, 200, 3000, 1500);
  window.SetBackColor(0x808080);
  device.BeginPictureOutput(&window);
  EXPECT_FLOAT_EQ(device.Frame().x0, 100);
  EXPECT_FLOAT_EQ(device.Frame().y0, 1700);
  EXPECT_FLOAT_EQ(device.Frame().width, 3000);
  EXPECT_FLOAT_EQ(device.Frame().height, -1500);
  ASSERT_EQ(window.Ops().size(), 1u);
  EXPECT_EQ(window.Log()[0], "box 100.00,200.00 3100.00,1700.00 #808080 w1");
}

TEST_F(DeviceTest, PrinterOutputDrawsOnThePrinterAtTrueSize) {
  UseMode(core::OutputMode::kPrinter);
  device.BeginOutput(&window);
  device.SetWorldWindow(0, 0, device.PageWidth(), device.PageHeight());
  device.SetPen(&window, 0.5f, 0x0000FF);
  device.DrawLine(&window, 10, 20, 110, 20);
  EXPECT_TRUE(window.Ops().empty());
  ASSERT_EQ(printer.Ops().size(), 1u);
  const ui::RecordedOp& line = printer.Ops()[0];
  EXPECT_NEAR(line.x1, 10 * kTwipsPerMm, 1e-2);
  EXPECT_NEAR(line.y1, (297 - 20) * kTwipsPerMm, 1e-2);
  EXPECT_NEAR(line.x2, 110 * kTwipsPerMm, 1e-2);
  EXPECT_EQ(line.color, 0x0000FFu);
  // 0.5 mm at 56.69 twips per mm and 15 twips per pixel is 1.89 pixels.
  EXPECT_EQ(line.drawWidth, 2);
}

struct PenCase {
  float width;
  int pixels;
};

TEST_F(DeviceTest, PenWidthInPixels) {
  IdentityWindow();  // 1 twip per mm
  device.SetScreenPixelSize(1);
  const PenCase cases[] = {
      {0.01f, 1},  // never thinner than one pixel
      {0, 1},     {-3, 1},
      {1.4f, 1},  {2.5f, 2},  // halves go to the even neighbour
      {3.5f, 4},  {std::numeric_limits<float>::quiet_NaN(), 1},
  };
  for (const PenCase& c : cases) {
    device.SetPen(&window, c.width, ui::kBlack);
    EXPECT_EQ(window.DrawWidth(), c.pixels) << c.width;
  }
  device.SetScreenPixelSize(0);  // not yet known: still a usable pen
  device.SetPen(&window, 5, ui::kBlack);
  EXPECT_EQ(window.DrawWidth(), 1);
}

TEST_F(DeviceTest, ScreenPenOfAHundredthMillimetreIsOnePixel) {
  UseMode(core::OutputMode::kSurface);
  device.BeginOutput(&window);
  device.SetWorldWindow(0, 0, device.PageWidth(), device.PageHeight());
  device.SetPen(&window, 0.01f, 0x00FF00);
  EXPECT_EQ(window.DrawWidth(), 1);
  EXPECT_EQ(device.PenColor(), 0x00FF00u);
}

TEST_F(DeviceTest, CircleAndDotUseThePenColour) {
  IdentityWindow();
  device.SetPen(&window, 1, 0xFF0000);
  device.DrawCircle(&window, 100, 200, 30);
  device.DrawDot(&window, 5, 6);
  const std::vector<std::string> log = window.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "circle 100.00,800.00 30.00 #FF0000 w1");
  EXPECT_EQ(log[1], "pset 5.00,994.00 #FF0000 w1");
}

TEST_F(DeviceTest, CircleRadiusIsTheMeanOfBothScales) {
  window.SetScale(0, 0, 2000, 1000);
  device.BeginPictureOutput(&window);
  device.SetWorldWindow(0, 0, 100, 100);  // 20 units per mm across, 10 down
  window.ClearOps();
  device.DrawCircle(&window, 50, 50, 2);
  EXPECT_DOUBLE_EQ(window.Ops().at(0).radius, 30);
}

// A degenerate world window or device frame maps everything onto the origin: no division by
// zero, no infinities handed to the target.
TEST_F(DeviceTest, DegenerateWindowsDrawFiniteCoordinates) {
  for (int degenerate = 0; degenerate < 2; ++degenerate) {
    window.ClearOps();
    window.SetScale(0, 0, degenerate == 0 ? 1000 : 0, degenerate == 0 ? 1000 : 0);
    device.BeginPictureOutput(&window);
    if (degenerate == 0) {
      device.SetWorldWindow(5, 5, 5, 5);
    } else {
      device.SetWorldWindow(0, 0, 100, 100);
    }
    device.SetPen(&window, 1, ui::kBlack);
    device.SetFont(&window, "Arial", 3, ui::kBlack);
    device.DrawLine(&window, 1, 2, 3, 4);
    device.DrawCircle(&window, 1, 2, 3);
    device.DrawText(&window, 1, 2, "text");
    device.DrawTextBlock(&window, 1, 2, "a\r\nb");
    EXPECT_TRUE(std::isfinite(device.TextWidthMm(&window, "text")));
    SetPoints({{0, 0}, {10, 10}, {20, 0}});
    for (int16_t type = 1; type <= 6; ++type) {
      device.DrawPolyline(&window, 0, 100, 0, 100, 0, 0, 0, 0, 3, ui::kBlack, type, 0.3f, 1);
      device.DrawArc(&window, 10, 10, 5, 0, 90, ui::kBlack, type, 0.3f, 1);
    }
    device.StartMeasuring();
    device.DrawText(&window, 1, 2, "text");
    device.DrawTextBlock(&window, 1, 2, "a\r\nb");
    device.StopMeasuring();
    for (float v : {device.Extent().xmin, device.Extent().xmax, device.Extent().ymin, device.Extent().ymax})
      EXPECT_TRUE(std::isfinite(v));
    for (const ui::RecordedOp& op : window.Ops()) {
      for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius}) {
        EXPECT_TRUE(std::isfinite(v)) << ui::RecordingSurface::Describe(op);
      }
    }
  }
}

TEST_F(DeviceTest, NoTargetNoPrinterNoFileIsHarmless) {
  device.BindPrinter(nullptr);
  for (const core::OutputMode mode : {core::OutputMode::kSurface, core::OutputMode::kPrinter,
                                      core::OutputMode::kMetafile, core::OutputMode::kRecordFile}) {
    scopes.emplace_back(device, mode);  // no metafile or record file bound
    device.BeginOutput(nullptr);
    device.SetWorldWindow(0, 0, 100, 100);
    device.SetPen(nullptr, 1, ui::kBlack);
    device.SetFont(nullptr, "Arial", 3, ui::kBlack);
    device.SetTextAlign(1, 1);
    EXPECT_EQ(device.TextWidthMm(nullptr, "abc"), 0);
    device.DrawLine(nullptr, 0, 0, 1, 1);
    device.DrawDot(nullptr, 0, 0);
    device.DrawCircle(nullptr, 0, 0, 1);
    device.DrawArc(nullptr, 0, 0, 1, 0, 90, ui::kBlack, 1, 0.3f, 1);
    device.DrawText(nullptr, 0, 0, "abc");
    device.DrawTextBlock(nullptr, 0, 0, "abc");
    device.EndRecordFile();
  }
  EXPECT_NEAR(device.PageWidth(), 0, 0);  // never measured without a printer
}

TEST_F(DeviceTest, PageSizeComesFromThePrinter) {
  ui::RecordingSurface letter(215.9 * kTwipsPerMm, 279.4 * kTwipsPerMm);
  device.BindPrinter(&letter);
  UseMode(core::OutputMode::kRecordFile);
  device.BeginOutput(nullptr);
  EXPECT_NEAR(device.PageWidth(), 215.9, 1e-3);
  EXPECT_NEAR(device.PageHeight(), 279.4, 1e-3);
  EXPECT_EQ(RecordLines().at(0), "P215.90,279.40");
}

}  // namespace
}  // namespace devicetest
