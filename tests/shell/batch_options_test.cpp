#include "shell/batch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

const BatchProgramInfo kRondax{"rondax", "awh", "RONDAX.INI", 8};
const BatchProgramInfo kQuadrx{"quadrx", "awr", "QUADRX.INI", 12};

ParsedCommandLine Parse(const std::vector<std::string>& args, const BatchProgramInfo& program = kRondax) {
  return ParseBatchCommandLine(program, args);
}

TEST(BatchInvocation, OptionsAskForTheCommandLineAndADocumentAloneForTheWindow) {
  EXPECT_FALSE(IsBatchInvocation(std::vector<std::string>{}));
  EXPECT_FALSE(IsBatchInvocation(std::vector<std::string>{"chart.awh"}));
  EXPECT_FALSE(IsBatchInvocation(std::vector<std::string>{"-"}));  // a file named "-"
  EXPECT_TRUE(IsBatchInvocation(std::vector<std::string>{"--help"}));
  EXPECT_TRUE(IsBatchInvocation(std::vector<std::string>{"chart.awh", "-f"}));

  char name[] = "rondax";
  char chart[] = "chart.awh";
  char option[] = "--version";
  char* windowArgs[] = {name, chart, nullptr};
  char* batchArgs[] = {name, option, nullptr};
  EXPECT_FALSE(IsBatchInvocation(2, windowArgs));
  EXPECT_TRUE(IsBatchInvocation(2, batchArgs));
  EXPECT_FALSE(IsBatchInvocation(1, windowArgs));
}

TEST(BatchOptions, ExportKindsFollowTheExtensionInEitherCase) {
  EXPECT_EQ(ExportKindOf("a.h31"), ExportKind::kRecordFile);
  EXPECT_EQ(ExportKindOf("dir.x/A.H31"), ExportKind::kRecordFile);
  EXPECT_EQ(ExportKindOf("a.WMF"), ExportKind::kMetafile);
  EXPECT_EQ(ExportKindOf("a.svg"), ExportKind::kSvg);
  EXPECT_EQ(ExportKindOf("a.Pdf"), ExportKind::kPdf);
  EXPECT_EQ(ExportKindOf("a.png"), ExportKind::kPng);
  EXPECT_EQ(ExportKindOf("a.emf"), std::nullopt);
  EXPECT_EQ(ExportKindOf("png"), std::nullopt);
  EXPECT_EQ(ExportKindOf("dir.png/chart"), std::nullopt);
}

TEST(BatchOptions, ExportsShareOneLoadInTheOrderGiven) {
  const ParsedCommandLine p = Parse({"--export", "a.svg", "--dpi", "150", "c.awh", "--export=b.h31", "-f"});
  ASSERT_TRUE(p.options) << p.error;
  const BatchOptions& o = *p.options;
  EXPECT_EQ(o.chart, "c.awh");
  ASSERT_EQ(o.exports.size(), 2U);
  EXPECT_EQ(o.exports[0].path, "a.svg");
  EXPECT_EQ(o.exports[0].kind, ExportKind::kSvg);
  EXPECT_EQ(o.exports[1].path, "b.h31");
  EXPECT_EQ(o.exports[1].kind, ExportKind::kRecordFile);
  EXPECT_DOUBLE_EQ(o.dpi, 150);
  EXPECT_TRUE(o.force);
  EXPECT_FALSE(o.print);
  EXPECT_EQ(o.Outputs(), (std::vector<std::string>{"a.svg", "b.h31"}));
}

TEST(BatchOptions, NewChartWithDataLegendsAndEveryOutput) {
  const ParsedCommandLine p = Parse({"--new", "--defaults", "my.ini", "--data", "a.pdt", "--legend",
                                     "E plane", "--data", "b.txt:2:3:color=Red", "--normalise", "both",
                                     "--save", "n.AWH", "--export", "n.png", "--print", "--to-pdf", "p.pdf"});
  ASSERT_TRUE(p.options) << p.error;
  const BatchOptions& o = *p.options;
  EXPECT_TRUE(o.newChart);
  EXPECT_FALSE(o.chart);
  EXPECT_EQ(o.defaultsFile, "my.ini");
  ASSERT_EQ(o.data.size(), 2U);
  EXPECT_EQ(o.data[0].file, "a.pdt");
  EXPECT_EQ(o.data[0].legend, "E plane");
  EXPECT_EQ(o.data[1].file, "b.txt");
  EXPECT_EQ(o.data[1].position.angleColumn, 2);
  EXPECT_FALSE(o.data[1].legend);
  EXPECT_EQ(o.normalise, NormaliseMode::kBoth);
  EXPECT_TRUE(o.print);
  EXPECT_FALSE(o.paper);
  EXPECT_FALSE(o.printer);
  EXPECT_EQ(o.Outputs(), (std::vector<std::string>{"n.AWH", "n.png", "p.pdf"}));
}

TEST(BatchOptions, PrintingOnANamedPrinterAndPaper) {
  const ParsedCommandLine p = Parse({"--print", "--printer", "office", "--paper=letter", "c.awh"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->printer, "office");
  EXPECT_EQ(p.options->paper, "letter");
  EXPECT_TRUE(p.options->Outputs().empty());
}

TEST(BatchOptions, HelpAndVersionNeedNothingElse) {
  const ParsedCommandLine help = Parse({"--help"});
  ASSERT_TRUE(help.options);
  EXPECT_TRUE(help.options->help);
  const ParsedCommandLine version = Parse({"c.awh", "--version"});
  ASSERT_TRUE(version.options);
  EXPECT_TRUE(version.options->version);
  EXPECT_EQ(BatchVersion(kQuadrx), "quadrx (Zorvex) 0.1.0\n");
  EXPECT_NE(BatchUsage(kQuadrx).find("QUADRX.INI, 12 lines"), std::string::npos);
  EXPECT_NE(BatchUsage(kQuadrx).find("--save OUT.awr"), std::string::npos);
  EXPECT_EQ(BatchUsage(kQuadrx).find("awh"), std::string::npos);
}

TEST(BatchOptions, SavingOverTheChartReadIsAllowed) {
  const ParsedCommandLine p = Parse({"--save", "./c.awh", "--force", "c.awh"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->saveTo, "./c.awh");
}

struct UsageCase {
  std::vector<std::string> args;
  const char* error;  // a part of the reason
};

// The arguments as they would be typed, in the test's name.
void PrintTo(const UsageCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
}

class BatchUsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(BatchUsageErrors, AreRefusedWithTheirReason) {
  const ParsedCommandLine p = Parse(GetParam().args);
  EXPECT_FALSE(p.options);
  EXPECT_NE(p.error.find(GetParam().error), std::string::npos) << p.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchUsageErrors,
    ::testing::Values(
        UsageCase{{"--bogus", "c.awh"}, "unknown option --bogus"},
        UsageCase{{"--export"}, "--export needs an output file"},
        UsageCase{{"--export", "a.jpg", "c.awh"}, "ending in .h31, .wmf, .svg, .pdf or .png"},
        UsageCase{{"--export", "a.svg"}, "no chart document given"},
        UsageCase{{"--export", "a.svg", "c.awh", "d.awh"}, "one chart document at a time"},
        UsageCase{{"c.awh"}, "nothing to do"}, UsageCase{{"--force", "c.awh"}, "nothing to do"},
        UsageCase{{"--new", "--data", "a.pdt"}, "nothing to do"},
        UsageCase{{"--new", "c.awh", "--export", "a.svg"}, "--new makes a chart"},
        UsageCase{{"--defaults", "x.ini", "--export", "a.svg", "c.awh"}, "--defaults belongs to --new"},
        UsageCase{{"--to-pdf", "p.pdf", "--export", "a.svg", "c.awh"}, "--to-pdf belongs to --print"},
        UsageCase{{"--paper", "A4", "--export", "a.svg", "c.awh"}, "--paper belongs to --print"},
        UsageCase{{"--printer", "lp", "--export", "a.svg", "c.awh"}, "--printer belongs to --print"},
        UsageCase{{"--print", "--paper", "B5", "c.awh"}, "--paper B5: no such paper"},
        UsageCase{{"--print", "--paper", "297x", "c.awh"}, "--paper 297x: no such paper"},
        UsageCase{{"--print", "--paper", "A4", "--paper", "A3", "c.awh"}, "--paper given twice"},
        UsageCase{{"--print", "--paper"}, "--paper needs a paper size"},
        UsageCase{{"--print", "--printer", "", "c.awh"}, "--printer needs a printer name"},
        UsageCase{{"--print", "--printer", "a", "--printer", "b", "c.awh"}, "--printer given twice"},
        UsageCase{{"--print", "--printer", "lp", "--to-pdf", "p.pdf", "c.awh"}, "one or the other"},
        UsageCase{{"--save", "out.awr", "c.awh"}, "ending in .awh"},
        UsageCase{{"--save", "a.awh", "--save", "b.awh", "c.awh"}, "--save given twice"},
        UsageCase{{"--print", "--print", "c.awh"}, "--print given twice"},
        UsageCase{{"--print=yes", "c.awh"}, "--print takes no value"},
        UsageCase{{"--dpi", "0", "--export", "a.png", "c.awh"}, "--dpi needs a resolution"},
        UsageCase{{"--dpi", "96x", "--export", "a.png", "c.awh"}, "--dpi needs a resolution"},
        UsageCase{{"--dpi", "96", "--dpi", "96", "--export", "a.png", "c.awh"}, "--dpi given twice"},
        UsageCase{{"--export", "a.svg", "--export", "./a.svg", "c.awh"}, "named for two outputs"},
        UsageCase{{"--export", "x.pdf", "--print", "--to-pdf", "x.pdf", "c.awh"}, "named for two outputs"},
        UsageCase{{"--new", "--legend", "A", "--export", "a.svg"}, "--legend must follow the --data"},
        UsageCase{{"--new", "--data", "a.pdt", "--legend", "A", "--legend", "B", "--export", "a.svg"},
                  "--legend given twice"},
        UsageCase{{"--new", "--data", "a.txt:0:2", "--export", "a.svg"}, "入力パラメータが不正です。"},
        UsageCase{{"--new", "--data", "a.txt:color=Pink", "--export", "a.svg"}, "入力パラメータが不正です。"},
        UsageCase{{"--new", "--normalise", "max", "--export", "a.svg"}, "peak, direction or both"},
        UsageCase{{"--new", "--save", "", "--export", "a.svg"}, "empty file name"}));

TEST(BatchOptions, ManyChartsIntoAFolderInEachFormat) {
  const ParsedCommandLine p = Parse({"-d", "out", "a.awh", "--format", "PNG,svg,h31", "-j", "4", "dir/b.awh",
                                     "--dpi", "96", "--normalise", "peak", "-f", "-", "--", "-c.awh"});
  ASSERT_TRUE(p.options) << p.error;
  const BatchOptions& o = *p.options;
  EXPECT_EQ(o.outputFolder, "out");
  EXPECT_EQ(o.charts, (std::vector<std::string>{"a.awh", "dir/b.awh", "-", "-c.awh"}));
  EXPECT_FALSE(o.chart);
  EXPECT_EQ(o.formats,
            (std::vector<ExportKind>{ExportKind::kPng, ExportKind::kSvg, ExportKind::kRecordFile}));
  EXPECT_EQ(o.jobs, 4);
  EXPECT_DOUBLE_EQ(o.dpi, 96);
  EXPECT_TRUE(o.Outputs().empty());

  const ParsedCommandLine one = Parse({"--dir=out", "--format=wmf", "--jobs=1", "a.awh"});
  ASSERT_TRUE(one.options) << one.error;
  EXPECT_EQ(one.options->formats, std::vector<ExportKind>{ExportKind::kMetafile});
  EXPECT_EQ(one.options->jobs, 1);
  EXPECT_EQ(Parse({"-d", "out", "--format", "pdf", "a.awh"}).options->jobs, 1);
}

TEST(BatchOptions, FormatNamesAreTheExportsExtensions) {
  for (const ExportKind kind : {ExportKind::kRecordFile, ExportKind::kMetafile, ExportKind::kSvg,
                                ExportKind::kPdf, ExportKind::kPng}) {
    EXPECT_EQ(ExportKindNamed(ExportKindName(kind)), kind);
    EXPECT_EQ(ExportKindOf("a." + ExportKindName(kind)), kind);
  }
  EXPECT_EQ(ExportKindNamed("emf"), std::nullopt);
  EXPECT_EQ(ExportKindNamed(""), std::nullopt);
}

// "FMT:-" is standard output in that format; a file may still be named "svg:-.svg".
TEST(BatchOptions, ExportsToStandardOutputNameTheirFormat) {
  const ParsedCommandLine p = Parse({"--export", "SVG:-", "--export", "svg:-.svg", "c.awh"});
  ASSERT_TRUE(p.options) << p.error;
  ASSERT_EQ(p.options->exports.size(), 2U);
  EXPECT_EQ(p.options->exports[0].path, "-");
  EXPECT_EQ(p.options->exports[0].kind, ExportKind::kSvg);
  EXPECT_EQ(p.options->exports[1].path, "svg:-.svg");
}

INSTANTIATE_TEST_SUITE_P(
    ManyCharts, BatchUsageErrors,
    ::testing::Values(
        UsageCase{{"-d", "out", "--format", "png,emf", "a.awh"}, "--format: unknown format emf"},
        UsageCase{{"-d", "out", "--format", "png,,svg", "a.awh"}, "--format needs formats"},
        UsageCase{{"-d", "out", "--format", "png,PNG", "a.awh"}, "--format: PNG named twice"},
        UsageCase{{"-d", "out", "--format", "png", "--format", "svg", "a.awh"}, "--format given twice"},
        UsageCase{{"-d", "out", "a.awh"}, "-d needs --format"},
        UsageCase{{"-d", "out", "--format", "png"}, "-d needs the chart documents"},
        UsageCase{{"-d", "", "--format", "png", "a.awh"}, "empty file name"},
        UsageCase{{"-d", "a", "-d", "b", "--format", "png", "a.awh"}, "-d given twice"},
        UsageCase{{"--format", "png", "--export", "x.svg", "a.awh"}, "--format belongs to -d"},
        UsageCase{{"-j", "2", "--export", "x.svg", "a.awh"}, "-j belongs to -d"},
        UsageCase{{"-d", "out", "--format", "png", "-j", "0", "a.awh"},
                  "-j needs a number of threads from 1"},
        UsageCase{{"-d", "out", "--format", "png", "-j", "1.5", "a.awh"}, "-j needs a number of threads"},
        UsageCase{{"-d", "out", "--format", "png", "-j", "257", "a.awh"}, "-j needs a number of threads"},
        UsageCase{{"-d", "out", "--format", "png", "-j", "2", "--jobs", "2", "a.awh"}, "--jobs given twice"},
        UsageCase{{"-d", "out", "--format", "png", "--new"}, "--new belongs to a run of one chart"},
        UsageCase{{"-d", "out", "--format", "png", "--export", "x.svg", "a.awh"}, "--export belongs to"},
        UsageCase{{"-d", "out", "--format", "png", "--print", "a.awh"}, "--print belongs to"},
        UsageCase{{"-d", "out", "--format", "png", "--data", "x.pdt", "a.awh"}, "--data belongs to"},
        UsageCase{{"-d", "out", "--format", "png", "--metrics", "-", "a.awh"}, "--metrics belongs to"},
        UsageCase{{"-d", "out", "--format", "png", "--check-mask", "a.awh"}, "--check-mask belongs to"},
        UsageCase{{"--export", "-", "c.awh"}, "name the format of standard output, as svg:- or h31:-"},
        UsageCase{{"--export", "jpg:-", "c.awh"}, "ending in .h31, .wmf, .svg, .pdf or .png"},
        UsageCase{{"--export", "svg:-", "--export", "png:-", "c.awh"}, "named for two outputs"},
        UsageCase{{"--export", "svg:-", "--metrics", "-", "c.awh"}, "named for two outputs"}));

TEST(BatchOptions, OptionsAfterTheDoubleDashAreFileNames) {
  const ParsedCommandLine p = Parse({"--export", "a.svg", "--", "-odd.awh"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->chart, "-odd.awh");
}

}  // namespace
}  // namespace shell
