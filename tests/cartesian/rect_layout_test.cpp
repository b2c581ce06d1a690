#include "cartesian/rect_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace cartesian {
namespace {

struct NewChart : chart::RectChart {
  // The new-chart dialog's built-in values.
  NewChart() {
    axes.Axleft = -180, axes.Axright = 180, axes.Xsstep = axes.Xcsstep = 45, axes.Axlen = 120;
    axes.Aytop = 0, axes.Aybot = -40, axes.Ysstep = axes.Ycsstep = 5, axes.Aylen = 80;
  }
};

TEST(LayoutNewRectChart, BuiltInChartOnALandscapePage) {
  NewChart c;
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.axes.Albx, 78.5f);
  EXPECT_FLOAT_EQ(c.axes.Alby, 55);
  // min((120 / (6 * 8)) * 2, 80 / (2.5 * 8)) = min(5, 4)
  EXPECT_FLOAT_EQ(c.axes.ScaleFont.size, 4);
  EXPECT_FLOAT_EQ(c.titles.angleTitleFont.size, 240.0f / 35);
  EXPECT_FLOAT_EQ(c.titles.amplitudeTitleFont.size, 240.0f / 35);
  EXPECT_FLOAT_EQ(c.titles.titleFont.size, 240.0f / 35);
  EXPECT_FLOAT_EQ(c.titles.subtitleFont.size, 240.0f / 35);
  EXPECT_FLOAT_EQ(c.legend.font.size, 4);
  EXPECT_FLOAT_EQ(c.legend.sampleLength, 12);
}

TEST(LayoutNewRectChart, PortraitPageShiftsTheFrameRight) {
  NewChart c;
  LayoutNewRectChart(c, 190, 277);
  EXPECT_FLOAT_EQ(c.axes.Albx, 35 + 5);
  EXPECT_FLOAT_EQ(c.axes.Alby, 98.5f);
}

TEST(LayoutNewRectChart, LongTextsShrinkAndTheSubtitleNeverOutgrowsTheTitle) {
  NewChart c;
  c.titles.title = std::string(48, 'T');
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.titles.titleFont.size, 120 * 1.15f * 2 / 48);
  EXPECT_FLOAT_EQ(c.titles.subtitleFont.size, c.titles.titleFont.size);  // empty subtitle, capped

  c.titles.title.clear();  // no title: nothing caps the subtitle
  c.titles.subtitle = std::string(60, 's');
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.titles.titleFont.size, 240.0f / 35);
  EXPECT_FLOAT_EQ(c.titles.subtitleFont.size, 120 * 1.15f * 2 / 60);
}

TEST(LayoutNewRectChart, TextLengthCountsCharactersNotBytes) {
  NewChart c;
  std::string title;
  for (int i = 0; i < 40; ++i) title += "ｱ";  // 40 characters, 120 bytes: not long
  c.titles.title = title;
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.titles.titleFont.size, 240.0f / 35);
  c.titles.title += "測";  // 41 characters
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.titles.titleFont.size, 120 * 1.15f * 2 / 41);
}

TEST(LayoutNewRectChart, UndividedAxisLeavesTheScaleSizeToTheOther) {
  NewChart c;
  c.axes.Axright = c.axes.Axleft;  // a single major position across
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.axes.ScaleFont.size, 4);

  c.axes.Aytop = c.axes.Aybot;  // and up: the axis-title size
  LayoutNewRectChart(c, 277, 190);
  EXPECT_FLOAT_EQ(c.axes.ScaleFont.size, 240.0f / 35);
}

}  // namespace
}  // namespace cartesian
