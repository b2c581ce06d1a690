// Saving a chart and opening it again gives back every field the layout holds, for both kinds.
#include <gtest/gtest.h>

#include "codecs/chart_document.h"
#include "tests/support/chart_fixtures.h"

namespace codecs {
namespace {

using namespace documents::testing;

chart::PolarChart Sample(chart::PolarChart*) {
  return SamplePolarChart();
}
chart::RectChart Sample(chart::RectChart*) {
  return SampleRectChart();
}

// Serialises and parses back into a chart that starts out unlike the one saved.
template <class Chart>
Chart RoundTrip(const Chart& chart) {
  SerializedDocument doc = SerializeChartDocument(chart);
  EXPECT_TRUE(doc.result.Ok()) << doc.result.where;
  Chart back;
  const DocResult r = ParseChartDocument(doc.bytes, EveryFont(), back);
  EXPECT_TRUE(r.Ok()) << r.where << " at " << r.offset;
  return back;
}

template <class Chart>
class ChartRoundTrip : public ::testing::Test {
 protected:
  Chart chart = Sample(static_cast<Chart*>(nullptr));
};

using Kinds = ::testing::Types<chart::PolarChart, chart::RectChart>;
TYPED_TEST_SUITE(ChartRoundTrip, Kinds);

TYPED_TEST(ChartRoundTrip, EveryFieldComesBack) {
  // The sample sets slot 0 (the first point of trace 1), which has no point record of its own.
  ASSERT_EQ(this->chart.store.Trace(1).FirstPoint, 0);
  EXPECT_EQ(Describe(RoundTrip(this->chart)), Describe(this->chart));
}

TYPED_TEST(ChartRoundTrip, EmptyStoreWritesZeroCounts) {
  this->chart.store = chart::TraceStore{};
  this->chart.legend.entryCount = 0;
  const SerializedDocument doc = SerializeChartDocument(this->chart);
  ASSERT_TRUE(doc.result.Ok());
  ASSERT_EQ(doc.bytes.size(), 4096u + 6);  // N, T and E, nothing else
  EXPECT_EQ(I16At(doc.bytes, 4096), 0);
  EXPECT_EQ(I16At(doc.bytes, 4098), 0);
  EXPECT_EQ(I16At(doc.bytes, 4100), 0);
  const TypeParam back = RoundTrip(this->chart);
  EXPECT_EQ(back.store.TraceCount, 0);
  EXPECT_EQ(back.store.TotalPoints, 0);
  EXPECT_TRUE(back.store.PointAngle.empty());
  EXPECT_EQ(Describe(back), Describe(this->chart));
}

TYPED_TEST(ChartRoundTrip, NoStandardLinesOpenWithTheDefaultLineAttributes) {
  this->chart.standardLines.count = 0;
  const SerializedDocument doc = SerializeChartDocument(this->chart);
  ASSERT_TRUE(doc.result.Ok());
  // m = 0, then the chart's own shared fields are still written...
  EXPECT_EQ(I16At(doc.bytes, 3072), 0);
  EXPECT_EQ(I16At(doc.bytes, 3078), 4);
  // ...but a count outside 1..30 leaves them unread.
  TypeParam expected = this->chart;
  expected.standardLines.lineColor = 0x000000;
  expected.standardLines.lineType = 1;
  expected.standardLines.lineWidth = 0.3f;
  expected.standardLines.outputOn = true;
  EXPECT_EQ(Describe(RoundTrip(this->chart)), Describe(expected));
}

TYPED_TEST(ChartRoundTrip, StaleSlotsOfAnEarlierChartAreKept) {
  // A new chart only sets TraceCount to 0; the next import appends behind the old slots.
  this->chart.store.TraceCount = 0;
  AppendTrace(this->chart.store, 4, 10.0f);
  ASSERT_EQ(this->chart.store.Trace(1).FirstPoint, 8);
  this->chart.store.Traces.resize(1);
  EXPECT_EQ(Describe(RoundTrip(this->chart)), Describe(this->chart));
}

TYPED_TEST(ChartRoundTrip, SinglePointStoreKeepsItsOnlyPoint) {
  this->chart.store = chart::TraceStore{};
  AppendTrace(this->chart.store, 1, 42.0f);
  this->chart.store.PointAmplitude[0] = -7.25f;
  const TypeParam back = RoundTrip(this->chart);
  ASSERT_EQ(back.store.TotalPoints, 1);
  EXPECT_EQ(back.store.PointAngle[0], 42.0f);
  EXPECT_EQ(back.store.PointAmplitude[0], -7.25f);
}

TYPED_TEST(ChartRoundTrip, FullTablesAtTheirLimits) {
  auto& c = this->chart;
  c.store = chart::TraceStore{};
  for (int k = 1; k <= 100; ++k)
    AppendTrace(c.store, k == 100 ? 32767 - 99 * 327 : 327, static_cast<float>(k));
  ASSERT_EQ(c.store.TotalPoints, 32767);
  c.legend.entryCount = 100;
  for (size_t k = 1; k <= 100; ++k) {
    c.legend.entryText[k] = "凡例" + std::to_string(k);
    c.legend.entryShown[k] = k % 3 != 0;
  }
  c.standardLines.count = 30;
  for (size_t k = 1; k <= 30; ++k) {
    c.standardLines.lines[k] = {static_cast<int16_t>(1 + k % 3),
                                static_cast<float>(k),
                                -static_cast<float>(k),
                                0.5f * static_cast<float>(k),
                                2.0f,
                                static_cast<int16_t>(k % 2),
                                1};
  }
  const SerializedDocument doc = SerializeChartDocument(c);
  ASSERT_TRUE(doc.result.Ok());
  EXPECT_EQ(I16At(doc.bytes, 3072), 30);
  EXPECT_EQ(Describe(RoundTrip(c)), Describe(c));
}

TYPED_TEST(ChartRoundTrip, OpeningReplacesTheWholeChart) {
  // Whatever the target held before, it ends up as the document: nothing of it is kept.
  TypeParam target = this->chart;
  target.store = chart::TraceStore{};
  for (int k = 0; k < 5; ++k) AppendTrace(target.store, 50, 0);
  target.legend.entryCount = 7;
  target.standardLines.count = 9;
  TypeParam saved = Sample(static_cast<TypeParam*>(nullptr));
  saved.legend.entryCount = 1;
  const SerializedDocument doc = SerializeChartDocument(saved);
  ASSERT_TRUE(ParseChartDocument(doc.bytes, EveryFont(), target).Ok());
  EXPECT_EQ(Describe(target), Describe(saved));
  EXPECT_EQ(target.store.Traces.size(), 2u);
  EXPECT_EQ(target.store.PointAngle.size(), 8u);
  EXPECT_TRUE(target.legend.entryText[2].empty());
}

TEST(PolarRoundTrip, ArrowFlagBothWays) {
  for (bool arrow : {true, false}) {
    chart::PolarChart c = SamplePolarChart();
    c.titles.AngleTitleArrow = arrow;
    EXPECT_EQ(RoundTrip(c).titles.AngleTitleArrow, arrow);
  }
}

TEST(RectRoundTrip, IntervalsTheOldRuleWouldRejectStayFloats) {
  // The dialogs accept minor intervals that do not divide the major one.
  struct Case {
    float xs, xcs, ys, ycs;
  };
  for (const Case& k : {Case{45, 20, 5, 5}, Case{30, 10, 10, 3}, Case{45, 0.0f, 10, 5},
                        Case{1e-11f, 1e-11f, 5, 5}, Case{30000, 0.5f, 10, 10}, Case{7, -2, -5, 2.5f}}) {
    chart::RectChart c = SampleRectChart();
    c.axes.Xsstep = k.xs;
    c.axes.Xcsstep = k.xcs;
    c.axes.Ysstep = k.ys;
    c.axes.Ycsstep = k.ycs;
    SCOPED_TRACE(::testing::Message() << k.xs << "/" << k.xcs << " " << k.ys << "/" << k.ycs);
    EXPECT_EQ(Describe(RoundTrip(c)), Describe(c));
  }
}

TEST(FontTable, NamesNotInTheTableOpenAsMinchoOthersStay) {
  chart::PolarChart c = SamplePolarChart();
  SerializedDocument doc = SerializeChartDocument(c);
  chart::PolarChart back;
  ASSERT_TRUE(ParseChartDocument(doc.bytes, Fonts({"Arial", "ＭＳ ゴシック"}), back).Ok());
  EXPECT_EQ(back.titles.titleFont.name, "Arial");
  EXPECT_EQ(back.titles.subtitleFont.name, "ＭＳ ゴシック");
  EXPECT_EQ(back.titles.angleTitleFont.name, "ＭＳ 明朝");  // Times New Roman is not listed
  EXPECT_EQ(back.legend.font.name, "ＭＳ 明朝");
  EXPECT_EQ(back.titles.angleTitleFont.size, 3.5f);  // only the name is replaced
}

}  // namespace
}  // namespace codecs
