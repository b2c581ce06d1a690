#include "shell/batch_analysis_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/batch_options.h"

namespace shell {
namespace {

const BatchProgramInfo kRondax{"rondax", "awh", "RONDAX.INI", 8};

ParsedCommandLine Parse(const std::vector<std::string>& args) {
  return ParseBatchCommandLine(kRondax, args);
}

TEST(BatchAnalysisOptions, MetricsAndTheMaskCheckAreWorkOfTheirOwn) {
  const ParsedCommandLine p = Parse({"--metrics", "m.csv", "c.awh"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->analysis.metricsTo, "m.csv");
  EXPECT_EQ(p.options->Outputs(), std::vector<std::string>{"m.csv"});

  const ParsedCommandLine toOut = Parse({"--metrics", "-", "--check-mask", "c.awh"});
  ASSERT_TRUE(toOut.options) << toOut.error;
  EXPECT_TRUE(toOut.options->analysis.checkMask);
  EXPECT_TRUE(toOut.options->Outputs().empty());  // standard output is no file to check

  const ParsedCommandLine alone = Parse({"--check-mask", "--tolerance=1.5", "c.awh"});
  ASSERT_TRUE(alone.options) << alone.error;
  EXPECT_DOUBLE_EQ(*alone.options->analysis.tolerance, 1.5);
}

TEST(BatchAnalysisOptions, BeamwidthLevelsAddColumnsBeyondThreeAndTen) {
  const ParsedCommandLine p = Parse({"--metrics", "-", "--beamwidth", "6,3,1.5,6,10,20", "c.awh"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->analysis.BeamwidthLevels(), (std::vector<double>{3, 10, 6, 1.5, 20}));
}

TEST(BatchAnalysisOptions, MaskSpecsNameTheMaskAndItsParameters) {
  std::string error;
  const std::optional<MaskRequest> s465 = ParseMaskSpec("S465:d_lambda=120", error);
  ASSERT_TRUE(s465) << error;
  EXPECT_EQ(s465->mask, analysis::ReferenceMask::kItuRS465);
  EXPECT_DOUBLE_EQ(s465->parameters.dOverLambda, 120);
  EXPECT_EQ(s465->placement, analysis::LinePlacement::kReplace);
  EXPECT_FALSE(s465->parameters.relativeToPeak);

  const std::optional<MaskRequest> f699 = ParseMaskSpec("f699:d_lambda=200,gmax=46,relative,append", error);
  ASSERT_TRUE(f699) << error;
  EXPECT_EQ(f699->mask, analysis::ReferenceMask::kItuRF699);
  EXPECT_DOUBLE_EQ(f699->parameters.gmax, 46);
  EXPECT_TRUE(f699->parameters.relativeToPeak);
  EXPECT_EQ(f699->placement, analysis::LinePlacement::kAppend);

  const std::optional<MaskRequest> fcc = ParseMaskSpec("fcc25209", error);
  ASSERT_TRUE(fcc) << error;
  EXPECT_EQ(fcc->mask, analysis::ReferenceMask::kFcc25209);
  EXPECT_TRUE(std::isnan(fcc->parameters.dOverLambda));

  const std::optional<MaskRequest> s580 = ParseMaskSpec("s580:d_lambda=50,relative,gmax=-3", error);
  ASSERT_TRUE(s580) << error;
  EXPECT_TRUE(s580->parameters.relativeToPeak);
}

struct UsageCase {
  std::vector<std::string> args;
  std::string message;  // a part of the error
};

class BatchAnalysisUsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(BatchAnalysisUsageErrors, AreRefusedWithTheirReason) {
  const ParsedCommandLine p = Parse(GetParam().args);
  ASSERT_FALSE(p.options);
  EXPECT_NE(p.error.find(GetParam().message), std::string::npos) << p.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchAnalysisUsageErrors,
    ::testing::Values(
        UsageCase{{"--metrics"}, "--metrics needs a CSV file"},
        UsageCase{{"--metrics", "", "c.awh"}, "empty file name"},
        UsageCase{{"--metrics", "a.csv", "--metrics", "b.csv", "c.awh"}, "--metrics given twice"},
        UsageCase{{"--metrics", "a.svg", "--export", "a.svg", "c.awh"}, "named for two outputs"},
        UsageCase{{"--metrics", "c.awh", "c.awh"}, "is both the chart and an output"},
        UsageCase{{"--check-mask=yes", "c.awh"}, "--check-mask takes no value"},
        UsageCase{{"--check-mask", "--check-mask", "c.awh"}, "--check-mask given twice"},
        UsageCase{{"--check-mask", "--tolerance", "x", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--check-mask", "--tolerance", "nan", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--check-mask", "--tolerance", "-1", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--check-mask", "--tolerance", "1dB", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--tolerance", "1", "--export", "a.svg", "c.awh"}, "--tolerance belongs to --check-mask"},
        UsageCase{{"--metrics", "-", "--beamwidth", "6,x", "c.awh"}, "x: 入力パラメータが不正です。"},
        UsageCase{{"--metrics", "-", "--beamwidth", "0", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--metrics", "-", "--beamwidth", "inf", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--metrics", "-", "--beamwidth", "6,", "c.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--beamwidth", "6", "--check-mask", "c.awh"}, "--beamwidth belongs to --metrics"},
        UsageCase{{"--mask", "s465:d_lambda=100", "c.awh"}, "nothing to do"},
        UsageCase{{"--new", "--mask", "s999", "--save", "a.awh"}, "unknown mask \"s999\""},
        UsageCase{{"--new", "--mask", "s465", "--save", "a.awh"}, "s465 needs d_lambda"},
        UsageCase{{"--new", "--mask", "s465:d_lambda=0", "--save", "a.awh"},
                  "d_lambda=0: 入力パラメータが不正です。"},
        UsageCase{{"--new", "--mask", "s465:d_lambda=-3", "--save", "a.awh"}, "入力パラメータが不正です。"},
        UsageCase{{"--new", "--mask", "s580:d_lambda=40", "--save", "a.awh"}, "50 or more"},
        UsageCase{{"--new", "--mask", "f699:d_lambda=200", "--save", "a.awh"}, "f699 needs gmax"},
        UsageCase{{"--new", "--mask", "f699:d_lambda=200,gmax=big", "--save", "a.awh"},
                  "gmax=big: 入力パラメータが不正です。"},
        UsageCase{{"--new", "--mask", "f699:d_lambda=200,gmax=30", "--save", "a.awh"},
                  "first side lobe G1 = 36.52"},
        UsageCase{{"--new", "--mask", "fcc25209:d_lambda=100", "--save", "a.awh"}, "takes no d_lambda"},
        UsageCase{{"--new", "--mask", "s465:d_lambda=100,gmax=40", "--save", "a.awh"},
                  "gmax belongs to f699"},
        UsageCase{{"--new", "--mask", "fcc25209:relative", "--save", "a.awh"}, "fcc25209 needs gmax"},
        UsageCase{{"--new", "--mask", "fcc25209:wide", "--save", "a.awh"}, "unknown mask parameter"},
        UsageCase{{"--new", "--mask", "fcc25209:append=1", "--save", "a.awh"}, "append takes no value"},
        UsageCase{{"--new", "--mask", "s465:d_lambda", "--save", "a.awh"}, "d_lambda needs =VALUE"},
        UsageCase{{"--new", "--mask", "s465:d_lambda=1,d_lambda=2", "--save", "a.awh"},
                  "d_lambda given twice"},
        UsageCase{{"--new", "--mask", "fcc25209", "--mask", "fcc25209", "--save", "a.awh"},
                  "--mask given twice"}));

}  // namespace
}  // namespace shell
