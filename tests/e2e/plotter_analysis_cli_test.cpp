// The plotters' analysis options end to end: the built rondax and quadrx write the metrics as CSV,
// check the traces against the standard lines with exit 0 or 3, and write reference masks into the
// standard lines of the documents they save.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <sstream>

#include "analysis/chart_analysis.h"
#include "codecs/chart_document.h"
#include "shell/batch_analysis.h"
#include "tests/e2e/plotter_run.h"

namespace plotter_e2e {
namespace {

constexpr const char* kHeader =
    "trace,label,peak_db,peak_deg,bw3_deg,bw10_deg,fnbw_deg,fb_db,sll_db,sll_deg,mask,margin_db,margin_deg,"
    "margin_line";

// A pencil beam in dBi, piecewise linear, as "angle, level" lines: 40 dBi on the boresight, a side
// lobe of `lobe` dBi at 12 degrees. Under S.465-6 with D/lambda = 100 (32 - 25 log phi from 1
// degree) the lobe's margin is 32 - 25 log 12 - lobe = 5.020 - lobe dB; every other point keeps at
// least 4.5 dB under the mask.
std::string BeamText(double lobe) {
  const std::pair<int, double> points[] = {{-180, -15}, {-48, -15}, {-20, -10}, {-12, 0}, {-5, 10},
                                           {-1, 20},    {0, 40},    {1, 20},    {5, 10},  {12, lobe},
                                           {20, -10},   {48, -15},  {180, -15}};
  std::string text = "Angle Level\n";
  for (const auto& [angle, level] : points)
    text += std::to_string(angle) + ", " + std::to_string(level) + "\n";
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;
  for (char c : row) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

// What the analysis makes of a saved document, as the command line's CSV spells it.
template <class Document>
std::string CsvOf(const std::string& bytes, std::span<const double> levels) {
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Document d;
  EXPECT_TRUE(codecs::ParseChartDocument(data, {}, d).Ok());
  analysis::MetricOptions options;
  options.beamwidthLevels.assign(levels.begin(), levels.end());
  return shell::MetricsCsv(analysis::AnalyseChart(d.store, d.legend, d.standardLines, options, 0), levels);
}

std::string SavedCsv(const Program& program, const std::string& path, std::span<const double> levels) {
  const std::string bytes = ReadAll(path);
  return std::string(program.extension) == "awh" ? CsvOf<chart::PolarChart>(bytes, levels)
                                                 : CsvOf<chart::RectChart>(bytes, levels);
}

chart::StandardLineTable SavedLines(const Program& program, const std::string& path) {
  const std::string bytes = ReadAll(path);
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (std::string(program.extension) == "awh") {
    chart::PolarChart d;
    EXPECT_TRUE(codecs::ParseChartDocument(data, {}, d).Ok());
    return d.standardLines;
  }
  chart::RectChart d;
  EXPECT_TRUE(codecs::ParseChartDocument(data, {}, d).Ok());
  return d.standardLines;
}

class PlotterAnalysisCli : public ::testing::TestWithParam<Program> {
 protected:
  const Program& P() const { return GetParam(); }
  std::string Doc(const std::string& base) const { return dir.File(base + "." + P().extension); }
  Result Run(const std::vector<std::string>& args) {
    return plotter_e2e::Run(P(), args, dir.path().string());
  }
  std::string Err(const std::string& text) const { return std::string(P().name) + ": " + text + "\n"; }
  static std::string Sample(const std::string& name) {
    return std::string(ZX_SOURCE_DIR) + "/samples/" + name;
  }
  // A chart of the passing beam (trace 1) and the failing one (trace 2) under S.465-6, D/lambda 100.
  std::string MaskedChart() {
    WriteAll(dir.File("good.txt"), BeamText(0));
    WriteAll(dir.File("bad.txt"), BeamText(8));
    const std::string doc = Doc("masked");
    const Result r =
        Run({"--new", "--data", dir.File("good.txt"), "--legend", "good", "--data", dir.File("bad.txt"),
             "--legend", "bad", "--mask", "s465:d_lambda=100", "--save", doc});
    EXPECT_EQ(r.code, 0) << r.err;
    return doc;
  }

  TempDir dir;
};

TEST_P(PlotterAnalysisCli, MetricsOfADipoleAsCsv) {
  const Result r = Run({"--new", "--data", Sample("DIPOLE_E.PDT"), "--legend", "E面, \"λ/2\"", "--data",
                        Sample("HORN_H.PDT"), "--metrics", dir.File("m.csv"), "--beamwidth", "6,3", "--save",
                        Doc("dipole")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  // The figures of the chart the run saved, as the analysis gives them.
  const std::string csv = ReadAll(dir.File("m.csv"));
  const double levels[] = {3, 10, 6};
  EXPECT_EQ(csv, SavedCsv(P(), Doc("dipole"), levels));
  const std::vector<std::string> lines = Lines(csv);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(kHeader) + ",bw6_deg");
  EXPECT_TRUE(lines[1].starts_with("1,\"E面, \"\"λ/2\"\"\",")) << lines[1];
  const std::vector<std::string> dipole = Fields(lines[1]);
  ASSERT_EQ(dipole.size(), 15u) << lines[1];
  EXPECT_EQ(dipole[1], "E面, λ/2");
  // A half-wave dipole's E-plane, measured: about 78 degrees at -3 dB, a little less from the
  // highest sample of the ripple; two equal lobes (F/B and side lobe near 0).
  EXPECT_GT(std::stod(dipole[4]), 66) << lines[1];
  EXPECT_LT(std::stod(dipole[4]), 82) << lines[1];
  EXPECT_GT(std::stod(dipole[5]), std::stod(dipole[4]));
  EXPECT_GT(std::stod(dipole[14]), std::stod(dipole[4]));  // -6 dB wider than -3 dB
  EXPECT_LT(std::stod(dipole[14]), std::stod(dipole[5]));
  EXPECT_NEAR(std::stod(dipole[7]), 0, 1);
  EXPECT_NEAR(std::stod(dipole[8]), 0, 1);
  EXPECT_EQ(dipole[10], "");  // no standard line: no verdict
  EXPECT_EQ(dipole[11], "");
  const std::vector<std::string> horn = Fields(lines[2]);
  ASSERT_EQ(horn.size(), 15u);
  EXPECT_EQ(horn[0], "2");
  EXPECT_EQ(horn[1], "HORN_H.PDT");  // no legend text: the file's name
}

TEST_P(PlotterAnalysisCli, MetricsOnStandardOutputBesideTheOtherOutputs) {
  const std::string doc = MaskedChart();
  const Result toFile = Run({"--metrics", dir.File("m.csv"), doc});
  ASSERT_EQ(toFile.code, 0) << toFile.err;
  const Result r = Run({"--metrics", "-", "--export", dir.File("m.svg"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, ReadAll(dir.File("m.csv")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("m.svg")));
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], kHeader);
  const std::vector<std::string> good = Fields(lines[1]);
  const std::vector<std::string> bad = Fields(lines[2]);
  EXPECT_EQ(good[1], "good");
  EXPECT_EQ(good[2], "40");
  EXPECT_EQ(good[3], "0");
  EXPECT_EQ(good[10], "pass");
  EXPECT_EQ(bad[10], "fail");
  EXPECT_EQ(bad[11], "-2.98");  // 32 - 25 log 12 - 8
  EXPECT_EQ(bad[12], "12");
  EXPECT_EQ(bad[13], "3");  // lines from -180: -180..-48, -48..-1, 1..48, 48..180

  // The CSV file is an output as the others are: never replaced without --force.
  const std::string before = ReadAll(dir.File("m.csv"));
  const Result again = Run({"--metrics", dir.File("m.csv"), "--beamwidth", "6", doc});
  EXPECT_EQ(again.code, 1);
  EXPECT_EQ(again.err, Err(dir.File("m.csv") + ": このﾌｧｲﾙは既に存在します。 (use --force to overwrite)"));
  EXPECT_EQ(ReadAll(dir.File("m.csv")), before);
  const Result forced = Run({"--force", "--metrics", dir.File("m.csv"), "--beamwidth", "6", doc});
  EXPECT_EQ(forced.code, 0) << forced.err;
  EXPECT_TRUE(ReadAll(dir.File("m.csv")).starts_with(std::string(kHeader) + ",bw6_deg\n"));
}

TEST_P(PlotterAnalysisCli, CheckMaskExitsWithThreeAndNamesTheFailingTraces) {
  const std::string doc = MaskedChart();
  Result r = Run({"--check-mask", doc});
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.err, Err("trace 2 (bad): 不合格: margin -2.98 dB at 12 deg, standard line 3"));
  EXPECT_EQ(r.out, "");

  // 3 dB of tolerance takes the lobe; 2.9 dB does not.
  r = Run({"--check-mask", "--tolerance", "3", doc});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  r = Run({"--check-mask", "--tolerance", "2.9", "--metrics", "-", doc});
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.out.find(",fail,-2.98,12,3\n"), std::string::npos) << r.out;

  // The good beam alone passes.
  WriteAll(dir.File("good.txt"), BeamText(0));
  r = Run({"--new", "--data", dir.File("good.txt"), "--mask", "s465:d_lambda=100", "--check-mask"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST_P(PlotterAnalysisCli, CheckMaskNeedsLinesAndTraces) {
  WriteAll(dir.File("good.txt"), BeamText(0));
  Result r = Run({"--new", "--data", dir.File("good.txt"), "--check-mask"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err("--check-mask: the chart shows no standard line to check against"));
  r = Run({"--new", "--mask", "fcc25209", "--check-mask"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err("--check-mask: the chart holds no trace to check"));
  // A trace the lines do not reach does not pass: FCC's lines start at 1.5 degrees.
  WriteAll(dir.File("narrow.txt"), "0, 0\n0.5, -1\n1, -3\n");
  r = Run({"--new", "--data", dir.File("narrow.txt"), "--mask", "fcc25209", "--check-mask"});
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.err, Err("trace 1 (narrow.txt): no shown standard line reaches it"));
}

TEST_P(PlotterAnalysisCli, ReferenceMaskSavedIntoTheStandardLines) {
  const std::string doc = Doc("f699");
  Result r = Run({"--new", "--mask", "f699:d_lambda=200,gmax=46", "--save", doc});
  ASSERT_EQ(r.code, 0) << r.err;
  const chart::StandardLineTable lines = SavedLines(P(), doc);
  ASSERT_EQ(lines.count, 7);
  EXPECT_TRUE(lines.outputOn);
  // From the far negative side: -10 dBi, 32 - 25 log, G1, the main beam across the boresight, ...
  EXPECT_FLOAT_EQ(lines.lines[1].start, -180);
  EXPECT_FLOAT_EQ(lines.lines[1].b, -10);
  EXPECT_EQ(lines.lines[4].function, 2);
  EXPECT_FLOAT_EQ(lines.lines[4].a, -100);  // -2.5e-3 * 200^2
  EXPECT_FLOAT_EQ(lines.lines[4].b, 46);
  EXPECT_NEAR(lines.lines[5].b, 36.515, 1e-3);  // G1 = 2 + 15 log 200
  EXPECT_FLOAT_EQ(lines.lines[7].end, 180);

  // zxdump reads the same lines back.
  const Result dump = RunTool({ZXDUMP_PATH, doc}, dir.path().string());
  ASSERT_EQ(dump.code, 0) << dump.err;
  EXPECT_NE(dump.out.find("\"standard_lines\""), std::string::npos);
  EXPECT_NE(dump.out.find("\"standard_lines\":{\"output\":true"), std::string::npos) << dump.out;
  EXPECT_NE(dump.out.find("{\"function\":2,\"start\":-0.30796996,\"end\":0.30796996,\"a\":-100,\"b\":46,"),
            std::string::npos)
      << dump.out;

  // Appended to an opened chart, relative to the peak; replacing takes the old lines away.
  const std::string both = Doc("both");
  r = Run({"--mask", "fcc25209:gmax=40,relative,append", "--save", both, doc});
  ASSERT_EQ(r.code, 0) << r.err;
  const chart::StandardLineTable appended = SavedLines(P(), both);
  ASSERT_EQ(appended.count, 15);
  EXPECT_FLOAT_EQ(appended.lines[4].b, 46);
  EXPECT_FLOAT_EQ(appended.lines[8].start, -180);
  EXPECT_FLOAT_EQ(appended.lines[8].b, -50);  // -10 - 40
  r = Run({"--force", "--mask", "fcc25209", "--save", both, both});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(SavedLines(P(), both).count, 8);

  // 8 + 7 + 8 lines fit; 8 more would pass 30: refused, nothing written.
  r = Run({"--mask", "f699:d_lambda=200,gmax=46,append", "--save", Doc("more"), both});
  ASSERT_EQ(r.code, 0) << r.err;
  r = Run({"--mask", "s580:d_lambda=100,append", "--save", Doc("full"), Doc("more")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(SavedLines(P(), Doc("full")).count, 23);
  r = Run({"--mask", "s580:d_lambda=100,append", "--save", Doc("over"), Doc("full")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err("--mask s580:d_lambda=100,append: 規格線は、30本までしか入力できません"));
  EXPECT_FALSE(std::filesystem::exists(Doc("over")));
}

TEST_P(PlotterAnalysisCli, BadNumbersAreUsageErrorsAndNothingIsWritten) {
  const std::string doc = std::string("c.") + P().extension;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--check-mask", "--tolerance", "abc", doc}, "--tolerance abc: 入力パラメータが不正です。"},
      {{"--metrics", "m.csv", "--beamwidth", "6,x", doc}, "--beamwidth 6,x: x: 入力パラメータが不正です。"},
      {{"--new", "--mask", "s465:d_lambda=0", "--save", "m." + std::string(P().extension)},
       "--mask s465:d_lambda=0: d_lambda=0: 入力パラメータが不正です。 (D/λ, a number above 0)"},
      {{"--new", "--mask", "f699:d_lambda=200,gmax=x", "--save", "m." + std::string(P().extension)},
       "--mask f699:d_lambda=200,gmax=x: gmax=x: 入力パラメータが不正です。 (Gmax, a number of dBi)"},
  };
  for (const auto& [args, reason] : cases) {
    const Result r = Run(args);
    EXPECT_EQ(r.code, 2) << reason;
    EXPECT_TRUE(r.err.starts_with(std::string(P().name) + ": " + reason)) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_P(PlotterAnalysisCli, HelpNamesTheAnalysisOptions) {
  const Result r = Run({"--help"});
  ASSERT_EQ(r.code, 0);
  for (const char* text :
       {"--metrics FILE", "--beamwidth X[,Y]...", "--check-mask", "--tolerance DB",
        "--mask NAME[:PARAM=VALUE,...]", "ITU-R S.465-6 (01/2010)", "ITU-R S.580-6 (01/2004)",
        "47 CFR 25.209(a)(1)", "ITU-R F.699-8 (01/2018)", "3 a trace failed --check-mask"}) {
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, PlotterAnalysisCli, ::testing::Values(kRondax, kQuadrx),
                         [](const ::testing::TestParamInfo<Program>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace plotter_e2e
