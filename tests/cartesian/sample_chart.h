#pragma once
// A full sample chart: a new chart's layout, three drawn traces and a hidden one, a mask of standard
// lines with joins, ticks on all four sides with minor ticks and a framed legend beside the frame. The traces
// are made with plain arithmetic (no library functions) so that the drawing is the same on every
// machine.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cartesian/rect_layout.h"
#include "rect_chart_fixture.h"

namespace cartesian::fixture {

// 0 at multiples of period, 1 half-way between.
inline float Triangle(float a, float period) {
  const float m = a / period - std::floor(a / period);
  return 1 - std::fabs(2 * m - 1);
}

inline void BuildSampleChart(RectChartFixture& f) {
  chart::RectAxisSettings& ax = f.axes;
  ax.Axleft = -180, ax.Axright = 180, ax.Xsstep = 45, ax.Xcsstep = 15, ax.Axlen = 150;
  ax.Aytop = 0, ax.Aybot = -40, ax.Ysstep = 10, ax.Ycsstep = 2, ax.Aylen = 90;
  ax.Igrid = 5;
  f.titles.subtitle = "測定周波数 1.5GHz\r\nＥ面 (水平偏波)";
  f.titles.amplitudeTitle = "(dBi)";
  LayoutNewRectChart(f, kPageWidth, kPageHeight);

  std::vector<core::Point2> co, cross, hidden, partial;
  for (int i = 0; i <= 180; ++i) {
    const float a = -180 + 2 * static_cast<float>(i);
    const float u = a / 40;
    const float mainLobe = -12 * u * u;
    const float sideLobes = -24 - 10 * Triangle(a + 20, 40);
    float r = std::max(mainLobe, sideLobes);
    if (std::fabs(a) > 150) r = -38 - 8 * Triangle(a, 20);  // back lobes dip under the frame
    co.push_back({a, r});
    cross.push_back({a, -22 - 12 * std::fabs(a) / 180 - 4 * Triangle(a, 30)});
    hidden.push_back({a, -10});
  }
  for (int i = 0; i <= 60; ++i) {
    const float a = -90 + 3 * static_cast<float>(i);
    partial.push_back({a, 3 - (a / 30) * (a / 30) * 4});  // peaks above the frame's top
  }
  f.AddTrace(co, kRed, 1, 0.4f);
  f.AddTrace(cross, kBlue, 3, 0.3f);
  f.AddTrace(hidden, ui::kWhite, 1, 0.3f);
  f.AddTrace(partial, kGreen, 5, 0.3f);

  f.standardLines.lineColor = kMagenta;
  f.standardLines.lineType = 4;
  f.standardLines.lineWidth = 0.3f;
  f.AddStandardLine(1, -180, -30, 0, -25).continuous = 1;
  f.AddStandardLine(2, -30, 30, 0.01f, -10).continuous = 1;
  f.AddStandardLine(1, 30, 180, 0, -25);
  f.AddStandardLine(3, 90, 180, -20, 5).shown = 0;

  f.legend.outputOn = true;
  f.legend.frameOn = 1;
  f.legend.LegendPosition = 8;
  f.legend.entryCount = 3;
  f.legend.entryText[1] = "Co-pol (E)";
  f.legend.entryText[2] = "Cross-pol";
  f.legend.entryText[3] = "not drawn";
  for (int k = 1; k <= 3; ++k) f.legend.entryShown[static_cast<size_t>(k)] = true;
}

}  // namespace cartesian::fixture
