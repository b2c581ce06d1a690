#include "polar/polar_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace polar {
namespace {

using Laid = chart::PolarChart;

Laid Layout(float w, float h, const std::string& title = "ANTENNA RADIATION PATTERN",
            const std::string& subtitle = "") {
  Laid l;
  l.axes.Wrlen = 80;
  l.axes.Rout = 0;
  l.axes.Rcen = -40;
  l.axes.Rsstep = 10;
  l.titles.title = title;
  l.titles.subtitle = subtitle;
  LayoutNewPolarChart(l, w, h);
  return l;
}

TEST(LayoutNewPolarChart, CentresTheChartAndSizesItsFonts) {
  const Laid l = Layout(280, 200);
  EXPECT_FLOAT_EQ(l.axes.Wcenx, 140);
  EXPECT_FLOAT_EQ(l.axes.Wceny, 60);
  // Labels -30, -20, -10, 0: at most 3 characters in a division of 20 mm.
  EXPECT_NEAR(l.axes.ScaleFont.size, (20 / 2.5 / 3) * 2, 1e-4);
  EXPECT_NEAR(l.titles.angleTitleFont.size, 6.4, 1e-4);  // "Angle(degrees)" is under 25 characters
  EXPECT_NEAR(l.titles.amplitudeTitleFont.size, 6.4, 1e-4);
  EXPECT_NEAR(l.titles.titleFont.size, 9.6, 1e-4);  // 25 characters: under 40
  EXPECT_NEAR(l.titles.subtitleFont.size, 9.6, 1e-4);
  EXPECT_NEAR(l.legend.font.size, 160.0 / 30, 1e-4);
  EXPECT_NEAR(l.legend.sampleLength, 16, 1e-4);

  const Laid portrait = Layout(200, 280);
  EXPECT_FLOAT_EQ(portrait.axes.Wcenx, 105);
  EXPECT_FLOAT_EQ(portrait.axes.Wceny, 100);
}

TEST(LayoutNewPolarChart, LongTextsGetSmallerFontsCountedInCharacters) {
  const std::string fifty(50, 'X');
  Laid l = Layout(280, 200, fifty, "short");
  EXPECT_NEAR(l.titles.titleFont.size, (192.0 / 50) * 2, 1e-4);
  EXPECT_NEAR(l.titles.subtitleFont.size, l.titles.titleFont.size, 1e-4) << "never above the title's";

  // Fifty Japanese characters are fifty, not 150 bytes.
  std::string japanese;
  for (int i = 0; i < 50; ++i) japanese += "測";
  l = Layout(280, 200, japanese);
  EXPECT_NEAR(l.titles.titleFont.size, (192.0 / 50) * 2, 1e-4);

  // Without a title the subtitle keeps its own size.
  l = Layout(280, 200, "", "short");
  EXPECT_NEAR(l.titles.subtitleFont.size, 9.6, 1e-4);
  EXPECT_NEAR(l.titles.titleFont.size, 9.6, 1e-4);
}

TEST(LayoutNewPolarChart, LabelLengthCountsSignsAndDecimals) {
  Laid l;
  l.axes.Wrlen = 100;
  l.axes.Rout = 10;
  l.axes.Rcen = -40;
  l.axes.Rsstep = 5;  // 10 divisions; labels -35 .. 10
  l.axes.Ndpr = 1;    // "-35.0": 5 characters
  LayoutNewPolarChart(l, 280, 200);
  EXPECT_NEAR(l.axes.ScaleFont.size, (10 / 2.5 / 5) * 2, 1e-4);
}

TEST(LayoutNewPolarChart, ScalesWithoutDivisionsOrLabelsStillGiveSizes) {
  for (float step : {0.0f, 100.0f}) {
    Laid l;
    l.axes.Wrlen = 80;
    l.axes.Rout = 0;
    l.axes.Rcen = -40;
    l.axes.Rsstep = step;
    LayoutNewPolarChart(l, 280, 200);
    EXPECT_NEAR(l.axes.ScaleFont.size, (80 / 2.5 / 1) * 2, 1e-4) << step;  // one division, labelled "0"
  }
  Laid l;
  l.axes.Wrlen = 80;
  l.axes.Rout = 0;
  l.axes.Rcen = -40;
  l.axes.Rsstep = 10;
  l.axes.Ndpr = 8;  // no label text at all
  LayoutNewPolarChart(l, 280, 200);
  EXPECT_NEAR(l.axes.ScaleFont.size, (20 / 2.5 / 1) * 2, 1e-4);
}

}  // namespace
}  // namespace polar
