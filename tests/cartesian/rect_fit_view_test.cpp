#include "cartesian/rect_fit_view.h"

#include <gtest/gtest.h>

#include "cartesian/rect_layout.h"
#include "core/view_fit.h"
#include "rect_chart_fixture.h"

namespace cartesian {
namespace {

using fixture::RectChartFixture;

TEST(FitWorldWindow, LimitingSideGetsTheMarginTheOtherIsCentred) {
  // 100 x 20 mm on a 4000 x 2000 device: the width limits.
  core::WorldWindow b = *core::FitWorldWindow(10, 110, 30, 50, 4000, -2000);
  EXPECT_FLOAT_EQ(b.x1, 5);
  EXPECT_FLOAT_EQ(b.x2, 115);
  EXPECT_FLOAT_EQ(b.y1, 40 - 27.5f);
  EXPECT_FLOAT_EQ(b.y2, 40 + 27.5f);
  // 100 x 80 mm on the same device: the height limits.
  b = *core::FitWorldWindow(10, 110, 0, 80, 4000, -2000);
  EXPECT_FLOAT_EQ(b.y1, -4);
  EXPECT_FLOAT_EQ(b.y2, 84);
  EXPECT_FLOAT_EQ(b.x1, 60 - 88);
  EXPECT_FLOAT_EQ(b.x2, 60 + 88);
  // One millimetre is as long across as up.
  EXPECT_FLOAT_EQ((b.x2 - b.x1) / 4000, (b.y2 - b.y1) / 2000);
}

TEST(FitWorldWindow, PointLikeExtentStaysFinite) {
  const core::WorldWindow b = *core::FitWorldWindow(50, 50, 20, 20, 4000, -2000);
  EXPECT_GT(b.x2, b.x1);
  EXPECT_GT(b.y2, b.y1);
  EXPECT_FLOAT_EQ((b.x1 + b.x2) / 2, 50);
  EXPECT_FLOAT_EQ((b.y1 + b.y2) / 2, 20);
}

int RedLines(const ui::RecordingSurface& s) {
  int n = 0;
  for (const ui::RecordedOp& op : s.OpsOf(ui::RecordedOp::Kind::Line)) n += op.color == fixture::kRed;
  return n;
}

struct WindowChart : RectChartFixture {
  ui::RecordingSurface window{9000, 6000};
  WindowChart() {
    device.BindPrinter(&printer);
    AddTrace({{-90, -20}, {90, -20}}, fixture::kRed);
  }
};

TEST(FitViewToWindow, NewChartFillsTheWindowWithEqualScales) {
  WindowChart f;
  // The new-chart sequence: page mapped into the window, layout, then the fit.
  f.device.ResumeMeasuring();
  f.device.BeginOutput(&f.window);
  LayoutNewRectChart(f, f.device.PageWidth(), f.device.PageHeight());
  FitViewToWindow(f.device, f.window, f, FitScale::kPage);

  EXPECT_FALSE(f.device.Measuring());
  const core::Device& d = f.device;
  ASSERT_LT(d.Extent().xmin, d.Extent().xmax);
  ASSERT_LT(d.Extent().ymin, d.Extent().ymax);
  // The world window holds the measured box and keeps the window's proportions.
  EXPECT_NEAR(std::fabs(d.Frame().width / d.World().width), std::fabs(d.Frame().height / d.World().height),
              1e-3);
  EXPECT_LE(d.World().x0, d.Extent().xmin);
  EXPECT_GE(d.World().x0 + d.World().width, d.Extent().xmax);
  EXPECT_LE(d.World().y0, d.Extent().ymin);
  EXPECT_GE(d.World().y0 + d.World().height, d.Extent().ymax);
  // 5 % of the measured size on the side that limits.
  const float w = d.Extent().xmax - d.Extent().xmin, h = d.Extent().ymax - d.Extent().ymin;
  if (w / 9000 > h / 6000) {
    EXPECT_NEAR(d.Extent().xmin - d.World().x0, 0.05f * w, 1e-3);
  } else {
    EXPECT_NEAR(d.Extent().ymin - d.World().y0, 0.05f * h, 1e-3);
  }
  // The window was cleared first, then drawn on: the frame's left side runs the frame's height.
  const auto& ops = f.window.Ops();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, ui::RecordedOp::Kind::Cls);
  EXPECT_EQ(RedLines(f.window), 1);  // the trace
  EXPECT_FALSE(f.window.OpsOf(ui::RecordedOp::Kind::Text).empty());
}

TEST(FitViewToWindow, RefitAfterAResizeKeepsTheChartCentred) {
  WindowChart f;
  f.device.BeginOutput(&f.window);
  FitViewToWindow(f.device, f.window, f, FitScale::kPage);
  const float cx = f.device.World().x0 + f.device.World().width / 2;
  const float cy = f.device.World().y0 + f.device.World().height / 2;
  f.window.SetScale(0, 0, 3000, 6000);  // narrower: now the width limits
  FitViewToWindow(f.device, f.window, f);
  EXPECT_NEAR(f.device.World().x0 + f.device.World().width / 2, cx, 0.05);
  EXPECT_NEAR(f.device.World().y0 + f.device.World().height / 2, cy, 0.05);
  EXPECT_NEAR(std::fabs(f.device.World().width) / 3000, std::fabs(f.device.World().height) / 6000, 1e-5);
}

TEST(FitViewToWindow, WindowOfNoSizeIsNotDrawnOn) {
  WindowChart f;
  f.window.SetScale(0, 0, 0, 0);
  f.device.BeginOutput(&f.window);
  FitViewToWindow(f.device, f.window, f, FitScale::kPage);
  EXPECT_FALSE(f.device.Measuring());
  EXPECT_EQ(RedLines(f.window), 0);
  EXPECT_TRUE(f.window.OpsOf(ui::RecordedOp::Kind::Text).empty());
}

}  // namespace
}  // namespace cartesian
