#include "polar/polar_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "polar/polar_axes_scale.h"
#include "tests/polar/chart_fixture.h"

namespace polar {
namespace {

using testing::ChartState;
using testing::Only;
using testing::Record;
using testing::RecordTarget;
using testing::ScreenTarget;

std::vector<Record> DrawAxes(const ChartState& chart) {
  RecordTarget t;
  DrawPolarAxes(t.device, nullptr, chart);
  return t.Records();
}

// Lines in page coordinates.
struct Seg {
  double x1, y1, x2, y2;
};
std::vector<Seg> Lines(const std::vector<Record>& records) {
  std::vector<Seg> out;
  for (const Record& r : Only(records, 'L')) out.push_back({r.v[0], 200 - r.v[1], r.v[2], 200 - r.v[3]});
  return out;
}
bool HasLine(const std::vector<Seg>& lines, double x1, double y1, double x2, double y2) {
  for (const Seg& s : lines) {
    if (std::fabs(s.x1 - x1) < 0.011 && std::fabs(s.y1 - y1) < 0.011 && std::fabs(s.x2 - x2) < 0.011 &&
        std::fabs(s.y2 - y2) < 0.011) {
      return true;
    }
  }
  return false;
}

// The text records with the alignment record ("F") in force for each.
struct Text {
  double x, y;  // record values (y from the top of the page)
  int align;
  std::string text;
};
std::vector<Text> Texts(const std::vector<Record>& records) {
  std::vector<Text> out;
  int align = 0;
  for (const Record& r : records) {
    if (r.kind == 'F') align = static_cast<int>(r.v[0]);
    if (r.kind == 'T') out.push_back({r.v[0], r.v[1], align, r.text});
  }
  return out;
}
const Text* Find(const std::vector<Text>& texts, const std::string& text) {
  for (const Text& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}
// The pointer points into the list: a list that dies with the expression must not be searched.
const Text* Find(std::vector<Text>&& texts, const std::string& text) = delete;

TEST(ComputePolarScale, DivisionsOfBothScales) {
  struct Case {
    float rout, rcen, rsstep, rcsstep, asstep, acsstep;
    int n, m, na, ma;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {0, -40, 10, 2, 30, 10, 4, 5, 6, 3},
      {0, -40, -10, 5, 30, -15, 4, 2, 6, 2},   // signs do not matter
      {0, -40, 15, 15, 45, 45, 3, 1, 4, 1},    // nearest(2.67)
      {0, -40, 16, 16, 30, 30, 2, 1, 6, 1},    // nearest(2.5) goes to the even 2
      {10, -30, 40, 10, 180, 30, 1, 4, 1, 6},  // one division each
      // Guards: intervals that do not divide the range, or too finely, leave no division.
      {0, -40, 100, 10, 400, 30, 0, 0, 1, 0},  // interval above twice the range
      {0, -40, 0, 1, 0, 1, 0, 0, 1, 0},        // zero intervals
      {0, -40, 10, 0, 30, 0, 4, 0, 6, 0},      // zero minor intervals
      {0, -40, 1e-6f, 1e-6f, 1e-6f, 1e-6f, 0, 0, 1, 0},
      {0, -40, 10, 1e-6f, 30, 1e-6f, 4, 0, 6, 0},
      {-10, -10, 5, 5, 30, 30, 0, 0, 6, 1},  // rim value equal to the centre value
      {0, -40, nan, 1, nan, 1, 0, 0, 1, 0},
      {0, -40, inf, 1, inf, 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    chart::PolarAxisSettings a;
    a.Wrlen = 80;
    a.Rout = c.rout;
    a.Rcen = c.rcen;
    a.Rsstep = c.rsstep;
    a.Rcsstep = c.rcsstep;
    a.Asstep = c.asstep;
    a.Acsstep = c.acsstep;
    const PolarScale s = ComputePolarScale(a);
    EXPECT_EQ(s.n, c.n) << c.rsstep;
    EXPECT_EQ(s.m, c.m) << c.rsstep << "/" << c.rcsstep;
    EXPECT_EQ(s.na, c.na) << c.asstep;
    EXPECT_EQ(s.ma, c.ma) << c.asstep << "/" << c.acsstep;
    EXPECT_TRUE(std::isfinite(s.dr) && std::isfinite(s.dm) && std::isfinite(s.da) && std::isfinite(s.dma));
  }
}

TEST(AngleLabelText, ThreeLabelsForBothRanges) {
  struct Case {
    float top;
    int16_t rot, range;
    const char* labels[3];  // top, right end, left end
  };
  const Case cases[] = {
      {90, 1, 2, {"90", "±180", "0"}},     {0, -1, 1, {"0", "270", "90"}},
      {0, 1, 1, {"0", "90", "270"}},       {0, 1, 2, {"0", "90", "-90"}},
      {180, 1, 1, {"180", "270", "90"}},   {180, 1, 2, {"±180", "-90", "90"}},
      {-90, 1, 1, {"270", "0", "180"}},    {-90, -1, 2, {"-90", "±180", "0"}},
      {359.95f, 1, 1, {"0", "90", "270"}},  // 359.95 prints as 0 with no decimals
  };
  for (const Case& c : cases) {
    const float at[3] = {c.top, c.top + c.rot * 90.0f, c.top + c.rot * 270.0f};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(AngleLabelText(at[i], 0, c.range), c.labels[i]) << c.top << " " << c.rot << " " << c.range;
    }
  }
  EXPECT_EQ(AngleLabelText(-180, 1, 2), "±180.0");
  EXPECT_EQ(AngleLabelText(-179.95f, 0, 2), "±180");
  EXPECT_EQ(AngleLabelText(45, 9, 1), "");
}

TEST(DrawPolarAxes, TicksOnlyDrawsTheRimBaselineAndVerticalAxisWithTicks) {
  ChartState chart;
  chart.axes.Igrid = 0;
  chart.axes.Rcsstep = 5;  // two minor divisions per division
  chart.titles.AngleTitleArrow = false;
  const std::vector<Record> records = DrawAxes(chart);
  const std::vector<Record> arcs = Only(records, 'A');
  ASSERT_EQ(arcs.size(), 1u) << "only the outer semicircle";
  EXPECT_NEAR(arcs[0].v[2], 80, 0.01);
  const std::vector<Seg> lines = Lines(records);
  EXPECT_TRUE(HasLine(lines, 180, 50, 20, 50)) << "baseline";
  EXPECT_TRUE(HasLine(lines, 100, 130, 100, 50)) << "vertical axis";
  // Major ticks (2 mm) at the circles of 60, 40 and 20 mm on both halves of the baseline and on the
  // vertical axis; minor ticks (1 mm) half-way.
  for (double r : {60.0, 40.0, 20.0}) {
    EXPECT_TRUE(HasLine(lines, 100 + r, 50, 100 + r, 52)) << r;
    EXPECT_TRUE(HasLine(lines, 100 - r, 50, 100 - r, 52)) << r;
    EXPECT_TRUE(HasLine(lines, 102, 50 + r, 98, 50 + r)) << r;
  }
  for (double r : {70.0, 50.0, 30.0, 10.0}) {
    EXPECT_TRUE(HasLine(lines, 100 + r, 50, 100 + r, 51)) << r;
    EXPECT_TRUE(HasLine(lines, 101, 50 + r, 99, 50 + r)) << r;
  }
  // Rim ticks of 4 mm every 30 degrees; no spoke reaches the centre.
  for (int deg = 30; deg <= 150; deg += 30) {
    const double c = std::cos(deg * M_PI / 180), s = std::sin(deg * M_PI / 180);
    EXPECT_TRUE(HasLine(lines, 100 + 80 * c, 50 + 80 * s, 100 + 76 * c, 50 + 76 * s)) << deg;
  }
  int toCentre = 0;
  for (const Seg& s : lines) {
    if (std::fabs(s.x2 - 100) < 0.01 && std::fabs(s.y2 - 50) < 0.01) ++toCentre;
  }
  EXPECT_EQ(toCentre, 1) << "only the vertical axis";
}

TEST(DrawPolarAxes, SolidGridDrawsCirclesAndSpokes) {
  ChartState chart;
  chart.axes.Igrid = 1;
  const std::vector<Record> records = DrawAxes(chart);
  const std::vector<Record> arcs = Only(records, 'A');
  ASSERT_EQ(arcs.size(), 4u);
  for (size_t k = 0; k < arcs.size(); ++k) {
    EXPECT_NEAR(arcs[k].v[0], 100, 0.01);
    EXPECT_NEAR(arcs[k].v[1], 150, 0.01);
    EXPECT_NEAR(arcs[k].v[2], 80 - 20.0 * static_cast<double>(k), 0.01);
    EXPECT_NEAR(arcs[k].v[3], 0, 0.01);
    EXPECT_NEAR(arcs[k].v[4], M_PI, 0.01);
  }
  const std::vector<Seg> lines = Lines(records);
  for (int deg = 30; deg <= 150; deg += 30) {
    const double c = std::cos(deg * M_PI / 180), s = std::sin(deg * M_PI / 180);
    EXPECT_TRUE(HasLine(lines, 100 + 80 * c, 50 + 80 * s, 100, 50)) << deg;
  }
  int vertical = 0;
  for (const Seg& s : lines) {
    if (std::fabs(s.x1 - 100) < 0.01 && std::fabs(s.x2 - 100) < 0.01 && std::fabs(s.y2 - 50) < 0.01)
      ++vertical;
  }
  EXPECT_EQ(vertical, 1) << "the vertical spoke, and no separate vertical axis";
}

TEST(DrawPolarAxes, DashedGridCirclesAreDashedButTheRimIsSolid) {
  ChartState chart;
  chart.axes.Igrid = 3;
  const std::vector<Record> records = DrawAxes(chart);
  const std::vector<Record> arcs = Only(records, 'A');
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].v[2], 80, 0.01);
  // Dashes lie on the inner circles.
  int onInner = 0;
  for (const Seg& s : Lines(records)) {
    const double r1 = std::hypot(s.x1 - 100, s.y1 - 50);
    for (double r : {60.0, 40.0, 20.0}) {
      if (std::fabs(r1 - r) < 0.05) ++onInner;
    }
  }
  EXPECT_GT(onInner, 60);
}

TEST(DrawPolarAxes, GridSpokesAreLighterExceptTheVerticalOneAndInTheRecordFile) {
  ChartState chart;
  chart.axes.Alwid = 1.2f;  // 8 pixels on the screen target; 3/4 of it is 6
  ScreenTarget t;
  DrawPolarAxes(t.device, &t.surface, chart);
  int light = 0, vertical = 0;
  for (const ui::RecordedOp& op : t.surface.OpsOf(ui::RecordedOp::Kind::Line)) {
    const bool toCentre = std::fabs(t.PageX(op.x2) - 100) < 0.01 && std::fabs(t.PageY(op.y2) - 50) < 0.01;
    if (!toCentre) continue;
    if (std::fabs(t.PageX(op.x1) - 100) < 0.01) {
      EXPECT_EQ(op.drawWidth, 8);
      ++vertical;
    } else {
      EXPECT_EQ(op.drawWidth, 6);
      ++light;
    }
  }
  EXPECT_EQ(vertical, 1);
  EXPECT_EQ(light, 4);

  // The record file gives every spoke the axis width.
  const std::vector<Record> records = DrawAxes(chart);
  for (const Record& r : Only(records, 'W')) {
    EXPECT_NEAR(r.v[0], 1.2, 0.001);
  }
}

TEST(DrawPolarAxes, ScaleLabelsUnderTheBaselineAndAtTheEnds) {
  ChartState chart;
  chart.axes.Arange = 2;
  chart.axes.Atop = 90;
  const std::vector<Text> texts = Texts(DrawAxes(chart));
  // Amplitude labels hang (top-aligned) under the right half of the baseline, 0.2 fs below it; the
  // record's y is the bottom of the text line, one font height lower.
  const char* amplitude[] = {"0", "-10", "-20", "-30", "-40"};
  for (int k = 0; k < 5; ++k) {
    const Text* t = Find(texts, amplitude[k]);
    ASSERT_NE(t, nullptr) << amplitude[k];
    EXPECT_NEAR(t->x, 180 - 20 * k, 0.01);
    EXPECT_NEAR(t->y, 200 - (50 - 0.8) + 4, 0.01);
    EXPECT_EQ(t->align, 2);
  }
  const Text* top = Find(texts, "90");
  ASSERT_NE(top, nullptr);
  EXPECT_NEAR(top->x, 100, 0.01);
  EXPECT_NEAR(top->y, 200 - 130.4, 0.01);
  EXPECT_EQ(top->align, 2);
  const Text* right = Find(texts, "±180");
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR(right->x, 180.8, 0.01);
  EXPECT_NEAR(right->y, 200 - 49.2, 0.01);
  EXPECT_EQ(right->align, 1);
  const Text* left = Find(texts, "0");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->x, 180) << "the first \"0\" is the rim's amplitude label";
  bool leftEnd = false;
  for (const Text& t : texts) {
    if (t.text == "0" && std::fabs(t.x - 19.2) < 0.01) {
      leftEnd = true;
      EXPECT_NEAR(t.y, 200 - 49.2, 0.01);
      EXPECT_EQ(t.align, 3);
    }
  }
  EXPECT_TRUE(leftEnd);
}

TEST(DrawPolarAxes, UnitTextBetweenTheLabelsOrAtHalfTheRadius) {
  ChartState chart;
  std::vector<Text> texts = Texts(DrawAxes(chart));
  const Text* unit = Find(texts, "(dB)");
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->x, 150, 0.01);  // R - 1.5 dr
  EXPECT_NEAR(unit->y, 200 - 45 + 5, 0.01);
  EXPECT_EQ(unit->align, 2);

  chart.axes.Rsstep = 40;  // one division
  texts = Texts(DrawAxes(chart));
  unit = Find(texts, "(dB)");
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->x, 140, 0.01);

  chart.titles.amplitudeTitle.clear();
  texts = Texts(DrawAxes(chart));
  EXPECT_EQ(Find(texts, "(dB)"), nullptr);
}

TEST(DrawPolarAxes, RotationArrowAndAngleTitle) {
  for (int16_t rot : {int16_t{1}, int16_t{-1}}) {
    ChartState chart;
    chart.axes.Arot = rot;
    const std::vector<Record> records = DrawAxes(chart);
    const std::vector<Seg> lines = Lines(records);
    const double base = 50 + 80 + 1.3 * 4;
    EXPECT_TRUE(HasLine(lines, 100, base, 100, base + 8)) << "stem";
    const double rho = 80 + 1.3 * 4 + 0.05 * 80;
    auto at = [&](int deg, double& x, double& y) {
      x = 100 + rot * rho * std::sin(deg * M_PI / 180);
      y = 50 + rho * std::cos(deg * M_PI / 180);
    };
    for (int i = 1; i <= 5; ++i) {
      double x1, y1, x2, y2;
      at(i - 1, x1, y1);
      at(i, x2, y2);
      EXPECT_TRUE(HasLine(lines, x1, y1, x2, y2)) << "arc piece " << i << " rot " << rot;
    }
    double px, py;
    at(5, px, py);
    const double l = 2 * rho * M_PI / 180;
    const double hx = px - rot * l * std::cos(20 * M_PI / 180), hy = l * std::sin(20 * M_PI / 180);
    EXPECT_TRUE(HasLine(lines, hx, py + hy, px, py)) << rot;
    EXPECT_TRUE(HasLine(lines, hx, py - hy, px, py)) << rot;

    const std::vector<Text> texts = Texts(records);
    const Text* title = Find(texts, "Angle(degrees)");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, px + rot * 0.5, 0.01);
    EXPECT_NEAR(title->y, 200 - py + 2.5, 0.01);  // vertically centred on the arrow's tip
    EXPECT_EQ(title->align, rot == 1 ? 1 : 3);
  }

  ChartState chart;
  chart.titles.AngleTitleArrow = false;
  const std::vector<Record> records = DrawAxes(chart);
  const std::vector<Text> texts = Texts(records);
  const Text* title = Find(texts, "Angle(degrees)");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x, 100.5, 0.01);
  EXPECT_NEAR(title->y, 200 - (50 + 84 + 5.2) + 2.5, 0.01);
  EXPECT_FALSE(HasLine(Lines(records), 100, 135.2, 100, 143.2));
}

TEST(DrawPolarAxes, TitleAndSubtitleStackUnderTheChart) {
  ChartState chart;
  chart.titles.subtitle = "Line one\r\nLine two";
  std::vector<Text> texts = Texts(DrawAxes(chart));
  // Title at cy - 2 fu - 0.3 fT = 37.6, subtitle 1.1 fT + 0.1 fS lower, one line per font height.
  const Text* title = Find(texts, "ANTENNA RADIATION PATTERN");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x, 100, 0.01);
  EXPECT_NEAR(title->y, 200 - 37.6 + 8, 0.01);
  const Text* one = Find(texts, "Line one");
  const Text* two = Find(texts, "Line two");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NEAR(one->y, 200 - 28.2 + 6, 0.01);
  EXPECT_NEAR(two->y, 200 - 28.2 + 12, 0.01);
  EXPECT_EQ(one->align, 2);

  // Without a title the subtitle takes its place.
  chart.titles.title.clear();
  texts = Texts(DrawAxes(chart));
  one = Find(texts, "Line one");
  ASSERT_NE(one, nullptr);
  EXPECT_NEAR(one->y, 200 - 37.0 + 6, 0.01);
}

TEST(DrawPolarAxes, DegenerateScalesDrawWhatCanBeDrawn) {
  struct Case {
    const char* what;
    float rout, rcen, rsstep, rcsstep, asstep, acsstep;
    int16_t ndpr;
    float wrlen;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"interval over twice the range", 0, -40, 100, 10, 30, 30, 0, 80},
      {"zero intervals", 0, -40, 0, 0, 0, 0, 0, 80},
      {"tiny intervals", 0, -40, 1e-7f, 1e-7f, 1e-7f, 1e-7f, 0, 80},
      {"rim equals centre", -10, -10, 10, 10, 30, 30, 0, 80},
      {"angle interval over 360", 0, -40, 10, 10, 500, 30, 0, 80},
      {"not numbers", nan, -40, nan, inf, nan, inf, 0, 80},
      {"unknown decimals", 0, -40, 10, 10, 30, 30, 9, 80},
      {"no radius", 0, -40, 10, 10, 30, 30, 0, 0},
  };
  for (const Case& c : cases) {
    ChartState chart;
    chart.axes.Rout = c.rout;
    chart.axes.Rcen = c.rcen;
    chart.axes.Rsstep = c.rsstep;
    chart.axes.Rcsstep = c.rcsstep;
    chart.axes.Asstep = c.asstep;
    chart.axes.Acsstep = c.acsstep;
    chart.axes.Ndpr = c.ndpr;
    chart.axes.Wrlen = c.wrlen;
    for (int16_t grid = 0; grid <= 5; ++grid) {
      chart.axes.Igrid = grid;
      RecordTarget t;
      DrawPolarAxes(t.device, nullptr, chart);
      const std::string file = t.out.str();
      EXPECT_EQ(file.find("nan"), std::string::npos) << c.what << " grid " << grid;
      EXPECT_EQ(file.find("inf"), std::string::npos) << c.what << " grid " << grid;
      const std::vector<Record> records = t.Records();
      EXPECT_GE(Only(records, 'A').size(), 1u) << c.what << " the rim";
      EXPECT_TRUE(HasLine(Lines(records), 100 + c.wrlen, 50, 100 - c.wrlen, 50)) << c.what << " baseline";
    }
  }
}

TEST(DrawPolarAxes, AnIntervalOverTwiceTheRangeLeavesOnlyTheRimLabel) {
  ChartState chart;
  chart.axes.Rsstep = 100;
  const std::vector<Record> records = DrawAxes(chart);
  ASSERT_EQ(Only(records, 'A').size(), 1u);
  const std::vector<Text> texts = Texts(records);
  const Text* rim = Find(texts, "0");
  ASSERT_NE(rim, nullptr);
  EXPECT_NEAR(rim->x, 180, 0.01);
  EXPECT_EQ(Find(texts, "-100"), nullptr);
  const Text* unit = Find(texts, "(dB)");
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->x, 140, 0.01);
}

}  // namespace
}  // namespace polar
