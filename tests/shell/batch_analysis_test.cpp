#include "shell/batch_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

using analysis::MaskVerdict;
using analysis::TraceAnalysis;

// A row with every figure defined, the mask passed.
TraceAnalysis FullRow() {
  TraceAnalysis row;
  row.trace = 1;
  row.label = "E面";
  analysis::PatternMetrics& m = row.metrics;
  m.hasPeak = true;
  m.peak = 2.15;
  m.peakAngle = -0.0;
  m.beamwidths = {{3, 78.12345, -39, 39}, {10, 131.5, -65, 66.5}, {6, std::nullopt, 0, 0}};
  m.firstNullWidth = 180;
  m.frontToBack = 0;
  m.sideLobe = analysis::SideLobe{-12.25, 135};
  row.mask.verdict = MaskVerdict::kPass;
  row.mask.worst = analysis::MarginAt{1.5, -20, 4};
  return row;
}

TEST(MetricsCsv, HeaderFixedColumnsThenTheExtraLevels) {
  std::vector<TraceAnalysis> rows{FullRow()};
  TraceAnalysis bare;  // no finite point: nothing is defined
  bare.trace = 2;
  bare.label = "b.txt";
  rows.push_back(bare);
  const std::vector<double> levels{3, 10, 6};
  EXPECT_EQ(
      MetricsCsv(rows, levels),
      "trace,label,peak_db,peak_deg,bw3_deg,bw10_deg,fnbw_deg,fb_db,sll_db,sll_deg,mask,margin_db,margin_deg,"
      "margin_line,bw6_deg\n"
      "1,E面,2.15,0,78.123,131.5,180,0,-12.25,135,pass,1.5,-20,4,\n"
      "2,b.txt,,,,,,,,,,,,,\n");
}

TEST(MetricsCsv, MaskColumnSaysPassFailOrNothing) {
  TraceAnalysis row = FullRow();
  row.mask.verdict = MaskVerdict::kFail;
  row.mask.worst = analysis::MarginAt{-3.25, 12.5, 2};
  const std::vector<double> levels{3, 10};
  EXPECT_NE(MetricsCsv({&row, 1}, levels).find(",fail,-3.25,12.5,2\n"), std::string::npos);
  row.mask = {};
  EXPECT_NE(MetricsCsv({&row, 1}, levels).find(",135,,,,\n"), std::string::npos);
}

TEST(MetricsCsv, FieldsAreQuotedAsCsvQuotesThem) {
  EXPECT_EQ(CsvField("plain text"), "plain text");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvField("cr\r"), "\"cr\r\"");
  EXPECT_EQ(CsvField(""), "");
}

TEST(MetricsCsv, BeamwidthColumnsNameTheirLevel) {
  EXPECT_EQ(BeamwidthColumn(6), "bw6_deg");
  EXPECT_EQ(BeamwidthColumn(1.5), "bw1.5_deg");
  EXPECT_EQ(BeamwidthColumn(20), "bw20_deg");
}

TEST(MaskCheckLines, OnlyTracesThatDoNotPass) {
  std::vector<TraceAnalysis> rows{FullRow(), FullRow(), FullRow()};
  rows[1].trace = 2;
  rows[1].label = "H面";
  rows[1].mask.verdict = MaskVerdict::kFail;
  rows[1].mask.worst = analysis::MarginAt{-2.5, 12.25, 3};
  rows[2].trace = 3;
  rows[2].label = "far";
  rows[2].mask = {};
  EXPECT_EQ(MaskFailureLines(rows),
            (std::vector<std::string>{"trace 2 (H面): 不合格: margin -2.5 dB at 12.25 deg, standard line 3",
                                      "trace 3 (far): no shown standard line reaches it"}));
  EXPECT_FALSE(EveryTracePasses(rows));
  rows.resize(1);
  EXPECT_TRUE(MaskFailureLines(rows).empty());
  EXPECT_TRUE(EveryTracePasses(rows));
}

}  // namespace
}  // namespace shell
