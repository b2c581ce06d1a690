#include "cartesian/rect_axes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "rect_chart_fixture.h"

namespace cartesian {
namespace {

using fixture::kCodeBlack;
using fixture::kCodeWhite;
using fixture::PlacedText;
using fixture::RectChartFixture;
using fixture::Seg;

constexpr double kTol = 0.006;  // the record file's two decimals

bool Near(double a, double b) {
  return std::fabs(a - b) < kTol;
}

std::vector<std::string> TextsOf(const std::vector<PlacedText>& texts, size_t first, size_t n) {
  std::vector<std::string> out;
  for (size_t i = first; i < first + n && i < texts.size(); ++i) out.push_back(texts[i].text);
  return out;
}

// The lines of the frame (40, 60)-(220, 150) split into its four sides and everything inside.
struct Classified {
  int sides = 0;
  std::vector<Seg> bottomTicks, topTicks, leftTicks, rightTicks;  // marks starting on an edge
  std::vector<Seg> inner;                                         // grid lines and their pieces
};

Classified Classify(const std::vector<Seg>& segs) {
  Classified c;
  for (Seg s : segs) {
    if (s.Vertical() && s.y1 > s.y2) std::swap(s.y1, s.y2);
    if (s.Horizontal() && s.x1 > s.x2) std::swap(s.x1, s.x2);
    const bool fullHeight = s.Vertical() && Near(s.y1, 60) && Near(s.y2, 150);
    const bool fullWidth = s.Horizontal() && Near(s.x1, 40) && Near(s.x2, 220);
    if ((fullHeight && (Near(s.x1, 40) || Near(s.x1, 220))) ||
        (fullWidth && (Near(s.y1, 60) || Near(s.y1, 150)))) {
      ++c.sides;
    } else if (s.Vertical() && s.Length() < 2.01 && Near(s.y1, 60)) {
      c.bottomTicks.push_back(s);
    } else if (s.Vertical() && s.Length() < 2.01 && Near(s.y2, 150)) {
      c.topTicks.push_back(s);
    } else if (s.Horizontal() && s.Length() < 2.01 && Near(s.x1, 40)) {
      c.leftTicks.push_back(s);
    } else if (s.Horizontal() && s.Length() < 2.01 && Near(s.x2, 220)) {
      c.rightTicks.push_back(s);
    } else {
      c.inner.push_back(s);
    }
  }
  return c;
}

int CountLength(const std::vector<Seg>& segs, double length) {
  return static_cast<int>(
      std::count_if(segs.begin(), segs.end(), [&](const Seg& s) { return Near(s.Length(), length); }));
}

TEST(DrawRectAxes, RangeNotAWholeNumberOfIntervalsSpreadsTheLabelsOverTheFullWidth) {
  RectChartFixture f;
  f.axes.Axright = 170;  // 350 / 45 = 7.78 intervals: 9 positions 22.5 mm apart
  f.axes.Ndpa = 2;
  const std::vector<PlacedText> texts = f.Texts();
  EXPECT_THAT(TextsOf(texts, 0, 9), ::testing::ElementsAre("-180.00", "-136.25", "-92.50", "-48.75", "-5.00",
                                                           "38.75", "82.50", "126.25", "170.00"));
  for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(texts[i].x, 40 + 22.5 * static_cast<double>(i), kTol) << i;
  EXPECT_EQ(Classify(f.LinesInColor(kCodeBlack)).bottomTicks.size(), 7u);
}

TEST(DrawRectAxes, RightBelowLeftRunsTheLabelsDownAndKeepsTheFrame) {
  RectChartFixture f;
  f.axes.Axleft = 180;
  f.axes.Axright = -180;
  const std::vector<PlacedText> texts = f.Texts();
  EXPECT_THAT(TextsOf(texts, 0, 9),
              ::testing::ElementsAre("180", "135", "90", "45", "0", "-45", "-90", "-135", "-180"));
  for (size_t i = 1; i < 9; ++i) EXPECT_GT(texts[i].x, texts[i - 1].x);
  const Classified c = Classify(f.LinesInColor(kCodeBlack));
  EXPECT_EQ(c.sides, 4);
  EXPECT_EQ(c.bottomTicks.size(), 7u);
  EXPECT_EQ(c.leftTicks.size(), 3u);
}

TEST(DrawRectAxes, AmplitudeLabelsFromBottomToTop) {
  RectChartFixture f;
  f.axes.Ndpr = 1;
  const std::vector<PlacedText> texts = f.Texts();
  EXPECT_THAT(TextsOf(texts, 9, 5), ::testing::ElementsAre("-40.0", "-30.0", "-20.0", "-10.0", "0.0"));
  for (size_t i = 9; i < 14; ++i) EXPECT_NEAR(texts[i].x, 40 - 4.0 / 5, kTol);  // S / 5 left of the frame
}

TEST(DrawRectAxes, MinorTicksOfHalfLength) {
  struct Case {
    float xcsstep, ycsstep;
    int bottomMinors, leftMinors;
  };
  const Case cases[] = {
      {45, 10, 0, 0},          // minor interval equal to the major one: none
      {15, 10.0f / 3, 16, 8},  // a third: two per interval
      {90, 20, 0, 0},          // larger than the major one: none (not minus one)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xcsstep);
    RectChartFixture f;
    f.axes.Xcsstep = c.xcsstep;
    f.axes.Ycsstep = c.ycsstep;
    const Classified k = Classify(f.LinesInColor(kCodeBlack));
    EXPECT_EQ(CountLength(k.bottomTicks, 2), 7);
    EXPECT_EQ(CountLength(k.bottomTicks, 1), c.bottomMinors);
    EXPECT_EQ(CountLength(k.leftTicks, 2), 3);
    EXPECT_EQ(CountLength(k.leftTicks, 1), c.leftMinors);
    if (c.bottomMinors == 16) {
      std::vector<double> xs;
      for (const Seg& s : k.bottomTicks) {
        if (Near(s.Length(), 1)) xs.push_back(s.x1);
      }
      EXPECT_NEAR(xs[0], 47.5, kTol);  // 22.5 / 3 right of the left side
      EXPECT_NEAR(xs[1], 55, kTol);
    }
  }
}

// Minor interval 15 across and 5 up: 7 + 16 inner positions across, 3 + 4 up.
TEST(DrawRectAxes, SixGridTypes) {
  const double dash[] = {0, 0, 0.2, 3, 1.5};  // line types 2..4 in the record file
  for (int16_t igrid = 0; igrid <= 5; ++igrid) {
    SCOPED_TRACE(igrid);
    RectChartFixture f;
    f.axes.Igrid = igrid;
    f.axes.Xcsstep = 15;
    f.axes.Ycsstep = 5;
    const Classified c = Classify(f.LinesInColor(kCodeBlack));
    EXPECT_EQ(c.sides, 4);  // first and last positions are always the full frame sides
    if (igrid == 0 || igrid == 5) {
      EXPECT_EQ(CountLength(c.bottomTicks, 2), 7);
      EXPECT_EQ(CountLength(c.bottomTicks, 1), 16);
      EXPECT_EQ(CountLength(c.leftTicks, 2), 3);
      EXPECT_EQ(CountLength(c.leftTicks, 1), 4);
      const size_t far = igrid == 5 ? 23 : 0;
      EXPECT_EQ(c.topTicks.size(), far);
      EXPECT_EQ(c.rightTicks.size(), igrid == 5 ? 7u : 0u);
      EXPECT_TRUE(c.inner.empty());
      continue;
    }
    // Dashes that start on an edge look like ticks to Classify: take every line inside the sides.
    std::vector<Seg> inner = c.inner;
    for (const auto* marks : {&c.bottomTicks, &c.topTicks, &c.leftTicks, &c.rightTicks}) {
      inner.insert(inner.end(), marks->begin(), marks->end());
    }
    if (igrid == 1) {  // solid: one line per position, no ticks
      EXPECT_EQ(inner.size(), c.inner.size());
    }
    std::map<long, double> across, up;  // drawn length per grid position (0.01 mm keys)
    for (const Seg& s : inner) {
      ASSERT_TRUE(s.Vertical() || s.Horizontal());
      EXPECT_GE(std::min(s.x1, s.x2), 40 - kTol);
      EXPECT_LE(std::max(s.x1, s.x2), 220 + kTol);
      EXPECT_GE(std::min(s.y1, s.y2), 60 - kTol);
      EXPECT_LE(std::max(s.y1, s.y2), 150 + kTol);
      if (igrid > 1) {
        EXPECT_LE(s.Length(), dash[igrid] + kTol);
      }
      if (s.Vertical())
        across[std::lround(s.x1 * 100)] += s.Length();
      else
        up[std::lround(s.y1 * 100)] += s.Length();
    }
    EXPECT_EQ(across.size(), 23u);  // minor positions are grid lines just like the majors
    EXPECT_EQ(up.size(), 7u);
    if (igrid == 1) {
      for (const auto& [x, length] : across) EXPECT_NEAR(length, 90, kTol) << x;
      for (const auto& [y, length] : up) EXPECT_NEAR(length, 180, kTol) << y;
    }
  }
}

TEST(DrawRectAxes, WhiteAxisColourDrawsFrameAndTicksButNoGridLines) {
  RectChartFixture f;
  f.axes.Ialcol = ui::kWhite;
  f.axes.Igrid = 1;
  Classified c = Classify(f.LinesInColor(kCodeWhite));
  EXPECT_EQ(c.sides, 4);
  EXPECT_TRUE(c.inner.empty());
  EXPECT_TRUE(f.LinesInColor(kCodeBlack).empty());

  f.axes.Igrid = 0;
  c = Classify(f.LinesInColor(kCodeWhite));
  EXPECT_EQ(c.sides, 4);
  EXPECT_EQ(c.bottomTicks.size(), 7u);
  EXPECT_EQ(c.leftTicks.size(), 3u);
}

// Scale labels 4 mm, axis titles 5 mm, title 6 mm, subtitle 5 mm. Texts are read back at the bottom
// of their line: a top-aligned text of height h placed at y ends at y - h.
TEST(DrawRectAxes, TitlesStackBelowTheChart) {
  RectChartFixture f;
  f.titles.subtitle = "first\r\nsecond";
  std::vector<PlacedText> t = f.Texts();
  ASSERT_EQ(t.size(), 14u + 5u);
  const PlacedText& angleTitle = t[14];
  EXPECT_EQ(angleTitle.text, "Angle(degrees)");
  EXPECT_NEAR(angleTitle.x, 130, kTol);
  EXPECT_NEAR(angleTitle.y, 60 - 1.2 * 4 - 0.2 * 5 - 5, kTol);
  // Right-aligned against the widest amplitude label ("-40": three half-width characters of 2 mm).
  const PlacedText& amplitudeTitle = t[15];
  EXPECT_EQ(amplitudeTitle.text, "(dB)");
  EXPECT_NEAR(amplitudeTitle.x, 40 - 0.8 - 6 - 0.2 * 5, kTol);
  EXPECT_NEAR(amplitudeTitle.y, 105 - 2.5, kTol);
  const PlacedText& title = t[16];
  EXPECT_EQ(title.text, "ANTENNA RADIATION PATTERN");
  const double yt = 60 - 1.2 * 4 - 1.2 * 5;
  EXPECT_NEAR(title.y, yt - 0.3 * 6 - 6, kTol);
  EXPECT_EQ(t[17].text, "first");
  EXPECT_NEAR(t[17].x, 130, kTol);
  EXPECT_NEAR(t[17].y, yt - 1.3 * 6 - 0.1 * 5 - 5, kTol);
  EXPECT_EQ(t[18].text, "second");
  EXPECT_NEAR(t[18].y, yt - 1.3 * 6 - 0.1 * 5 - 10, kTol);

  // Without a title the subtitle moves up into its place; an empty amplitude title draws nothing.
  f.titles.title.clear();
  f.titles.amplitudeTitle.clear();
  t = f.Texts();
  ASSERT_EQ(t.size(), 14u + 3u);
  EXPECT_EQ(t[15].text, "first");
  EXPECT_NEAR(t[15].y, yt - 0.1 * 5 - 5, kTol);
}

// Axes the settings dialogs let through although they leave a single major position, and a loaded
// document's intervals of 0: the frame and the end labels are drawn, nothing divides by zero.
TEST(DrawRectAxes, SingleMajorPositionDrawsTheFrameAndTheEndLabels) {
  struct Case {
    const char* what;
    float left, right, step, bottom, top, ystep;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"left equal to right", 10, 10, 45, -40, 0, 10, {"10", "10"}},
      {"range under half an interval", 0, 20, 45, -40, 0, 10, {"0", "20"}},
      {"interval of 0", -180, 180, 0, -40, 0, 10, {"-180", "180"}},
      {"both axes single", 5, 5, 0, -3, -3, 0, {"5", "5", "-3", "-3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectChartFixture f;
    f.axes.Axleft = c.left, f.axes.Axright = c.right, f.axes.Xsstep = f.axes.Xcsstep = c.step;
    f.axes.Aybot = c.bottom, f.axes.Aytop = c.top, f.axes.Ysstep = f.axes.Ycsstep = c.ystep;
    f.AddTrace({{-10, -20}, {10, -20}}, fixture::kRed);
    f.AddStandardLine(1, -10, 10, 0, -20);
    f.standardLines.lineColor = fixture::kRed;
    const std::string file = f.RecordFile();
    EXPECT_EQ(file.find("nan"), std::string::npos);
    EXPECT_EQ(file.find("inf"), std::string::npos);
    const Classified k = Classify(f.LinesInColor(kCodeBlack));
    EXPECT_EQ(k.sides, 4);
    const std::vector<PlacedText> t = f.Texts();
    std::vector<std::string> labels;
    for (const PlacedText& p : t) {
      if (p.text.find_first_not_of("-0123456789") == std::string::npos) labels.push_back(p.text);
    }
    if (c.labels.size() == 2) {
      EXPECT_THAT(std::vector<std::string>(labels.begin(), labels.begin() + 2),
                  ::testing::ElementsAreArray(c.labels));
      EXPECT_NEAR(t[0].x, 40, kTol);
      EXPECT_NEAR(t[1].x, 220, kTol);
    } else {
      EXPECT_THAT(labels, ::testing::ElementsAreArray(c.labels));
    }
    // An axis without extent leaves nothing to place data on; otherwise the data is still drawn.
    const bool usable = c.left != c.right && c.bottom != c.top;
    EXPECT_EQ(f.LinesInColor(fixture::kCodeRed).empty(), !usable);
  }
}

// On a window the dotted grid is a row of dots, the other grids and the frame are lines.
TEST(DrawRectAxes, DottedGridOnAWindowIsDots) {
  for (int16_t igrid : {1, 2}) {
    SCOPED_TRACE(igrid);
    RectChartFixture f;
    f.axes.Igrid = igrid;
    ui::RecordingSurface window(9000, 6000);
    f.device.BeginPageOutput(&window);
    window.ClearOps();
    DrawRectAxes(f.device, &window, f);
    const auto dots = window.OpsOf(ui::RecordedOp::Kind::Point);
    const auto lines = window.OpsOf(ui::RecordedOp::Kind::Line);
    if (igrid == 1) {
      EXPECT_TRUE(dots.empty());
      EXPECT_EQ(lines.size(), 4u + 7u + 3u);
    } else {
      EXPECT_EQ(lines.size(), 4u);  // the frame sides
      // A dot every 1.35 mm along 7 grid lines of 90 mm and 3 of 180 mm, ends included.
      EXPECT_NEAR(static_cast<double>(dots.size()), 7 * (90 / 1.35 + 1) + 3 * (180 / 1.35 + 1), 12);
    }
  }
}

TEST(GridTypeName, SixNamesAndTheirValues) {
  for (int16_t i = 0; i <= 5; ++i) EXPECT_EQ(GridTypeValue(GridTypeName(i)), i);
  EXPECT_EQ(GridTypeName(0), "片側目盛り");
  EXPECT_EQ(GridTypeName(5), "両側目盛り");
  EXPECT_EQ(GridTypeName(6), "");
  EXPECT_EQ(GridTypeValue("目盛りのみ"), -1);  // Rondax's name, not Quadrx's
}

}  // namespace
}  // namespace cartesian
