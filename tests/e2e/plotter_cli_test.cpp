// The plotters' command line, end to end: the built rondax and quadrx run as processes with no
// display, on small files the tests make; every form of the command line, its exit status, its
// messages on standard error and the files it leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>
#include <span>

#include "codecs/chart_document.h"
#include "codecs/nec_output_reader.h"
#include "tests/e2e/plotter_run.h"
#include "tests/support/golden.h"
#include "tests/support/nec2c.h"

namespace plotter_e2e {
namespace {

// What a saved chart holds, for either kind.
struct ChartSummary {
  bool read = false;
  std::string title;
  int traces = 0;
  std::vector<uint32_t> colors;
  std::vector<int> types;
  std::vector<float> deltaA, deltaR;
  std::vector<float> peaks;  // the highest amplitude of each trace
  std::vector<std::vector<float>> amplitudes;
  std::vector<std::string> files;
  int legendEntries = 0;
  bool legendOn = false;
  std::vector<std::string> legendTexts;
  std::vector<float>
      axes;  // Rout, Rcen, Rsstep, Wrlen or Axleft, Axright, Xsstep, Axlen, Aytop, Aybot, Ysstep, Aylen
};

template <class Document>
void Fill(const Document& d, ChartSummary& s) {
  s.read = true;
  s.title = d.titles.title;
  s.traces = d.store.TraceCount;
  for (int k = 1; k <= d.store.TraceCount; ++k) {
    const chart::TraceRecord& t = d.store.Trace(k);
    s.colors.push_back(t.Lcolor);
    s.types.push_back(t.Ltype);
    s.deltaA.push_back(t.DeltaA);
    s.deltaR.push_back(t.DeltaR);
    float peak = -1e10F;
    for (int j = 0; j < t.Ndat; ++j)
      peak = std::max(peak, d.store.PointAmplitude[static_cast<size_t>(t.FirstPoint + j)]);
    s.peaks.push_back(peak);
    s.amplitudes.emplace_back(d.store.PointAmplitude.begin() + t.FirstPoint,
                              d.store.PointAmplitude.begin() + t.FirstPoint + t.Ndat);
    s.files.push_back(t.FileName);
  }
  s.legendEntries = d.legend.entryCount;
  s.legendOn = d.legend.outputOn;
  for (int k = 1; k <= d.legend.entryCount; ++k)
    s.legendTexts.push_back(d.legend.entryText[static_cast<size_t>(k)]);
}

ChartSummary Summarise(const Program& program, const std::string& path) {
  const std::string bytes = ReadAll(path);
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ChartSummary s;
  if (std::string(program.extension) == "awh") {
    chart::PolarChart d;
    if (!codecs::ParseChartDocument(data, {}, d).Ok()) return s;
    Fill(d, s);
    s.axes = {d.axes.Rout, d.axes.Rcen, d.axes.Rsstep, d.axes.Wrlen};
  } else {
    chart::RectChart d;
    if (!codecs::ParseChartDocument(data, {}, d).Ok()) return s;
    Fill(d, s);
    const auto& a = d.axes;
    s.axes = {a.Axleft, a.Axright, a.Xsstep, a.Axlen, a.Aytop, a.Aybot, a.Ysstep, a.Aylen};
  }
  return s;
}

// A measured pattern as a text file: a header line, then "angle, amplitude" from -180 to 180.
std::string PatternText(float peakAt) {
  std::string text = "Angle(deg) Amp(dB)\r\n";
  for (int a = -180; a <= 180; a += 2) {
    const double amp = -30.0 * (1 - std::cos((a - peakAt) * M_PI / 360.0)) - 2;
    text += std::to_string(a) + ", " + std::to_string(amp) + "\r\n";
  }
  return text;
}

// The new-chart dialog's fields as a defaults file: title first, the last field as given.
std::string DefaultsFile(const Program& program, const std::string& last) {
  std::vector<std::string> lines =
      std::string(program.extension) == "awh"
          ? std::vector<std::string>{"MY TITLE", "", "Angle", "(dBi)", "0", "-30", "5"}
          : std::vector<std::string>{"MY TITLE", "",    "Angle", "(dBi)", "-90", "90",
                                     "30",       "100", "0",     "-30",   "5"};
  lines.push_back(last);
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class PlotterCli : public ::testing::TestWithParam<Program> {
 protected:
  const Program& P() const { return GetParam(); }
  std::string Doc(const std::string& base) const { return dir.File(base + "." + P().extension); }
  Result Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
             const std::string& input = {}) {
    return plotter_e2e::Run(P(), args, dir.path().string(), env, input);
  }
  std::string Err(const std::string& subject, const std::string& text) const {
    return std::string(P().name) + ": " + (subject.empty() ? "" : subject + ": ") + text + "\n";
  }
  // A chart of two traces made by the command line, for the commands that load one.
  std::string MakeChart(const std::string& base = "chart") {
    WriteAll(dir.File("e.txt"), PatternText(20));
    const std::string doc = Doc(base);
    const Result r = Run({"--new", "--data", dir.File("e.txt"), "--legend", "E面", "--data",
                          std::string(ZX_SOURCE_DIR) + "/samples/HORN_H.PDT", "--save", doc});
    EXPECT_EQ(r.code, 0) << r.err;
    return doc;
  }

  TempDir dir;
};

TEST_P(PlotterCli, HelpAndVersionOnStandardOutput) {
  Result r = Run({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with(std::string("Usage: ") + P().name + " [CHART." + P().extension + "]\n"))
      << r.out;
  EXPECT_NE(
      r.out.find("Exit status: 0 done, 1 the work failed, 2 usage error, 3 a trace failed --check-mask."),
      std::string::npos);

  r = Run({"--version"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, std::string(P().name) + " (Zorvex) 0.1.0\n");
  EXPECT_EQ(r.err, "");
}

TEST_P(PlotterCli, UsageErrorsExitWithTwoAndTouchNothing) {
  const std::string doc = std::string("c.") + P().extension;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus", doc}, "unknown option --bogus"},
      {{"--export", "x.gif", doc}, "--export x.gif: name a file ending in .h31, .wmf, .svg, .pdf or .png"},
      {{"--export", "x.svg"}, "no chart document given (or --new to make one)"},
      {{doc, "-f"}, "nothing to do: give --export, --print, --save, --metrics or --check-mask"},
      {{"--new", "--data", "a.txt:1:99", "--export", "x.svg"},
       "--data a.txt:1:99: column \"99\": 入力パラメータが不正です。 (columns are 1 to 30)"},
      {{"--new", "--save", "x.txt"},
       std::string("--save x.txt: name a chart document ending in .") + P().extension},
  };
  for (const auto& [args, reason] : cases) {
    const Result r = Run(args);
    EXPECT_EQ(r.code, 2) << reason;
    EXPECT_TRUE(r.err.starts_with(std::string(P().name) + ": " + reason + "\nUsage: ")) << r.err;
    EXPECT_NE(r.err.find(std::string("Try '") + P().name + " --help' for more."), std::string::npos);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_P(PlotterCli, NewChartFromDataFilesWithEveryExport) {
  WriteAll(dir.File("e.txt"), PatternText(20));
  WriteAll(dir.File("h.txt"), "a b c\r\n" + PatternText(-40));
  const std::string out = dir.File("n");
  const Result r = Run({"--new",
                        "--data",
                        dir.File("e.txt"),
                        "--legend",
                        "E面",
                        "--data",
                        dir.File("h.txt:1:2:3:color=Red,type=2,width=0.5"),
                        "--data",
                        std::string(ZX_SOURCE_DIR) + "/samples/HORN_H.PDT",
                        "--legend",
                        "Horn H",
                        "--save",
                        Doc("n"),
                        "--export",
                        out + ".h31",
                        "--export",
                        out + ".wmf",
                        "--export",
                        out + ".svg",
                        "--export",
                        out + ".pdf",
                        "--export",
                        out + ".png",
                        "--dpi",
                        "100"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");

  const ChartSummary s = Summarise(P(), Doc("n"));
  ASSERT_TRUE(s.read);
  EXPECT_EQ(s.title, "ANTENNA RADIATION PATTERN");  // the dialog's built-in values
  EXPECT_EQ(s.traces, 3);
  EXPECT_EQ(s.colors, (std::vector<uint32_t>{0x000000, 0x0000FF, 0x00FF00}));
  EXPECT_EQ(s.types, (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(s.legendOn);
  EXPECT_EQ(s.legendTexts, (std::vector<std::string>{"E面", "", "Horn H"}));

  const std::string h31 = ReadAll(out + ".h31");
  EXPECT_TRUE(h31.starts_with("P")) << h31.substr(0, 40);
  EXPECT_TRUE(h31.ends_with("\r\nN\r\n"));
  const std::string wmf = ReadAll(out + ".wmf");
  ASSERT_GE(wmf.size(), 22U);
  EXPECT_EQ(wmf.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
  const Result gd = RunTool({"wmf2gd", "-o", dir.File("n.gd.png"), out + ".wmf"}, dir.path().string());
  if (gd.code >= 0) {
    EXPECT_EQ(gd.code, 0) << gd.err;
  }

  // The pictures are the metafile's area at true size: the SVG's millimetres, the PNG's pixels at
  // 100 dots per inch, the PDF's page in points.
  const std::string svg = ReadAll(out + ".svg");
  std::smatch size;
  ASSERT_TRUE(std::regex_search(svg, size, std::regex("width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\"")));
  const double widthMm = std::stod(size[1]);
  const double heightMm = std::stod(size[2]);
  const int16_t wmfRight =
      static_cast<int16_t>(static_cast<uint8_t>(wmf[10]) | (static_cast<uint8_t>(wmf[11]) << 8));
  EXPECT_NEAR(widthMm, wmfRight / 56.69, 0.1);
  const std::string png = ReadAll(out + ".png");
  ASSERT_GE(png.size(), 24U);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  const auto be32 = [&](size_t at) {
    return (static_cast<uint8_t>(png[at]) << 24) | (static_cast<uint8_t>(png[at + 1]) << 16) |
           (static_cast<uint8_t>(png[at + 2]) << 8) | static_cast<uint8_t>(png[at + 3]);
  };
  EXPECT_NEAR(be32(16), widthMm / 25.4 * 100, 1.5);
  EXPECT_NEAR(be32(20), heightMm / 25.4 * 100, 1.5);
  EXPECT_TRUE(ReadAll(out + ".pdf").starts_with("%PDF"));
  const Result info = RunTool({"pdfinfo", out + ".pdf"}, dir.path().string());
  if (info.code >= 0) {
    std::smatch pts;
    ASSERT_TRUE(std::regex_search(info.out, pts, std::regex("Page size: +([0-9.]+) x ([0-9.]+) pts")))
        << info.out;
    EXPECT_NEAR(std::stod(pts[1]), widthMm / 25.4 * 72, 1.0);
    EXPECT_NEAR(std::stod(pts[2]), heightMm / 25.4 * 72, 1.0);
  }
}

TEST_P(PlotterCli, ExportsOfALoadedChartShareOneLoad) {
  const std::string doc = MakeChart();
  const Result r = Run({"--export", dir.File("a.svg"), "--export", dir.File("a.h31"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(ReadAll(dir.File("a.svg")).find("<svg"), std::string::npos);
  EXPECT_NE(ReadAll(dir.File("a.h31")).find("ANTENNA RADIATION PATTERN"), std::string::npos);
}

// Exporting measures on a page of its own: it neither loads Qt's print support nor asks for the
// default printer, which printing does. Qt names every plugin it loads when asked to.
TEST_P(PlotterCli, OnlyPrintingLoadsThePrintSupport) {
  const std::string doc = MakeChart();
  const std::vector<std::string> tellPlugins{"QT_DEBUG_PLUGINS=1"};
  Result r = Run({"--export", dir.File("a.svg"), "--export", dir.File("a.wmf"), "--export", dir.File("a.h31"),
                  "--export", dir.File("a.pdf"), doc},
                 tellPlugins);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("platforms"), std::string::npos) << "Qt named no plugin: " << r.err;
  EXPECT_EQ(r.err.find("printsupport"), std::string::npos) << r.err;
  r = Run({"--print", "--to-pdf", dir.File("p.pdf"), doc}, tellPlugins);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("printsupport"), std::string::npos) << r.err;
}

// The programs load the font configuration themselves; without a configuration file the font
// library's own fallback takes over, once, as it did before, and finds the same fonts: the texts are
// measured and named as with the system's file.
TEST_P(PlotterCli, WithoutAFontConfigurationFileTheTextsComeOutAsWithIt) {
  const std::string doc = MakeChart();
  Result r = Run({"--export", dir.File("with.svg"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  std::string noFile = "FONTCONFIG_FILE=";
  noFile += dir.File("none.conf");
  r = Run({"--export", dir.File("without.svg"), doc}, {noFile});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadAll(dir.File("without.svg")), ReadAll(dir.File("with.svg")));
  size_t said = 0;
  for (size_t at = r.err.find("Fontconfig error"); at != std::string::npos;
       at = r.err.find("Fontconfig error", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << r.err;
}

// A chart that fits 16-bit twips is exported as before but for the header's type word, 1 now (a
// memory metafile, which LibreOffice draws; it drew nothing of a disk metafile). The stored files
// are an earlier build's exports of the corpus charts with that one word changed.
TEST_P(PlotterCli, MetafileOfAChartThatFitsIsAsBeforeButForTheTypeWord) {
  const std::string name = P().name == std::string("rondax") ? "rondax_no_version" : "quadrx_10002_45_20";
  const std::string doc = Doc("chart");
  WriteAll(doc, ReadAll(std::string(ZX_SOURCE_DIR) + "/tests/fuzz/corpus/chart_document/" + name));
  const Result r = Run({"--export", dir.File("chart.wmf"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string wmf = ReadAll(dir.File("chart.wmf"));
  ASSERT_GT(wmf.size(), 24U);
  EXPECT_EQ(wmf.substr(22, 2), std::string("\x01\x00", 2));
  test_support::ExpectMatchesGolden(wmf, "tests/e2e/golden/" + name + ".wmf");
}

TEST_P(PlotterCli, ALoadedChartTakesMoreTracesWithTheNextDefaultLine) {
  const std::string doc = MakeChart();  // two traces, a legend entry for the first
  WriteAll(dir.File("more.txt"), PatternText(0));
  const Result r = Run({"--data", dir.File("more.txt"), "--legend", "added", "--save", Doc("more"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  const ChartSummary s = Summarise(P(), Doc("more"));
  EXPECT_EQ(s.traces, 3);
  EXPECT_EQ(s.colors.back(), 0x00FF00U);  // Green, the third colour
  EXPECT_EQ(s.legendTexts, (std::vector<std::string>{"E面", "", "added"}));
}

TEST_P(PlotterCli, NewChartsTakeTheDefaultsFileNamedAndNotTheCurrentFolders) {
  // The current folder's defaults file is the window's; the command line reads only the one named.
  WriteAll(dir.File(std::string(P().extension) == "awh" ? "RONDAX.INI" : "QUADRX.INI"),
           "FROM THE FOLDER\r\n");
  Result r = Run({"--new", "--save", Doc("builtin")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Summarise(P(), Doc("builtin")).title, "ANTENNA RADIATION PATTERN");

  WriteAll(dir.File("my.ini"), DefaultsFile(P(), "60"));
  r = Run({"--new", "--defaults", dir.File("my.ini"), "--save", Doc("mine")});
  ASSERT_EQ(r.code, 0) << r.err;
  const ChartSummary s = Summarise(P(), Doc("mine"));
  EXPECT_EQ(s.title, "MY TITLE");
  ASSERT_FALSE(s.axes.empty());
  EXPECT_FLOAT_EQ(s.axes.back(), 60);  // the radius, or the amplitude axis length
  EXPECT_FLOAT_EQ(s.axes[std::string(P().extension) == "awh" ? 1 : 5], -30);

  // A field the dialog's check refuses is reported with its message, and no chart is made.
  WriteAll(dir.File("bad.ini"), DefaultsFile(P(), "abc"));
  r = Run({"--new", "--defaults", dir.File("bad.ini"), "--save", Doc("bad")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err(dir.File("bad.ini"), "入力パラメータが不正です。"));
  EXPECT_FALSE(std::filesystem::exists(Doc("bad")));

  r = Run({"--new", "--defaults", dir.File("none.ini"), "--save", Doc("bad")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err(dir.File("none.ini"), "ﾌｧｲﾙが見つかりません。"));
  EXPECT_FALSE(std::filesystem::exists(Doc("bad")));
}

TEST_P(PlotterCli, NormalisationOfEveryTrace) {
  WriteAll(dir.File("e.txt"), PatternText(20));
  WriteAll(dir.File("h.txt"), PatternText(-40));
  const Result r = Run({"--new", "--data", dir.File("e.txt"), "--data", dir.File("h.txt"), "--normalise",
                        "both", "--save", Doc("n")});
  ASSERT_EQ(r.code, 0) << r.err;
  const ChartSummary s = Summarise(P(), Doc("n"));
  ASSERT_EQ(s.traces, 2);
  EXPECT_EQ(s.peaks, (std::vector<float>{0, 0}));
  EXPECT_FLOAT_EQ(s.deltaR[0], 2);
  EXPECT_FLOAT_EQ(s.deltaA[0], -20);
  EXPECT_FLOAT_EQ(s.deltaA[1], 40);
}

TEST_P(PlotterCli, OutputsAreCheckedBeforeAnyWorkAndReplacedOnlyWithForce) {
  const std::string doc = MakeChart();
  WriteAll(dir.File("old.svg"), "old");
  Result r = Run({"--export", dir.File("new.png"), "--export", dir.File("old.svg"), doc});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err(dir.File("old.svg"), "このﾌｧｲﾙは既に存在します。 (use --force to overwrite)"));
  EXPECT_EQ(ReadAll(dir.File("old.svg")), "old");
  EXPECT_FALSE(std::filesystem::exists(dir.File("new.png")));  // checked before any work

  // So is a folder that is not there.
  r = Run(
      {"--export", dir.File("new.png"), "--save", dir.File("no/such/x." + std::string(P().extension)), doc});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err,
            Err(dir.File("no/such/x." + std::string(P().extension)), "指定されたパスが存在しません。"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("new.png")));

  r = Run({"--force", "--export", dir.File("new.png"), "--export", dir.File("old.svg"), doc});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(ReadAll(dir.File("old.svg")).find("<svg"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir.File("new.png")));
}

TEST_P(PlotterCli, DataFilesTheImportRefuses) {
  WriteAll(dir.File("words.txt"), "no numbers\r\nat all\r\n");
  WriteAll(dir.File("empty.txt"), "");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir.File("missing.txt"), "ﾌｧｲﾙが見つかりません。"},
      {dir.File("empty.txt"), "このﾌｧｲﾙにはﾃﾞｰﾀがありません。"},
      {dir.File("words.txt"), "ﾃﾞｰﾀﾌｧｲﾙが不正です。\n" + std::string(P().name) + ": " +
                                  dir.File("words.txt") + ":2: no line holds numbers in columns 1 and 2"},
  };
  for (const auto& [file, message] : cases) {
    const Result r = Run({"--new", "--data", file, "--export", dir.File("x.svg")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, Err(file, message));
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.svg")));
  }
}

// Every cut of a NEC listing a trace of its own, with its own line and legend text, and through a
// saved document and back exactly as the reader gave them.
TEST_P(PlotterCli, NecCutsRoundTripThroughADocument) {
  const std::string listing = dir.File("dipole.out");
  WriteAll(listing, test_support::RunNec2c(test_support::kDipoleDeck));
  const Result r = Run({"--new", "--data", listing + ":cut=all", "--save", Doc("nec")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const ChartSummary s = Summarise(P(), Doc("nec"));
  ASSERT_EQ(s.traces, 4);
  EXPECT_EQ(s.legendTexts, (std::vector<std::string>{"290 MHz, φ = 0°", "290 MHz, φ = 90°", "300 MHz, φ = 0°",
                                                     "300 MHz, φ = 90°"}));
  EXPECT_TRUE(s.legendOn);
  EXPECT_EQ(std::set<uint32_t>(s.colors.begin(), s.colors.end()).size(), 4u);
  const codecs::CutsRead read = codecs::ReadNecOutputFile(listing, {});
  ASSERT_EQ(read.cuts.size(), 4u);
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(s.files[c], listing);
    ASSERT_EQ(s.amplitudes[c].size(), read.cuts[c].points.size());
    for (size_t i = 0; i < s.amplitudes[c].size(); ++i)
      EXPECT_EQ(s.amplitudes[c][i], read.cuts[c].points[i].amplitude);
  }
  // Opened and saved again, the traces and their legend are what they were.
  const Result again = Run({"--save", Doc("again"), Doc("nec")});
  ASSERT_EQ(again.code, 0) << again.err;
  const ChartSummary t = Summarise(P(), Doc("again"));
  EXPECT_EQ(t.amplitudes, s.amplitudes);
  EXPECT_EQ(t.colors, s.colors);
  EXPECT_EQ(t.legendTexts, s.legendTexts);

  // A cut that is not there names the cuts that are.
  const Result none = Run({"--new", "--data", listing + ":cut=theta=45", "--save", Doc("none")});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("no cut has theta = 45 (1: 290 MHz"), std::string::npos) << none.err;
  EXPECT_FALSE(std::filesystem::exists(Doc("none")));
}

// "-" reads the data file from standard input; a delimited file's fault is named by line and column.
TEST_P(PlotterCli, DataFromStandardInputAndItsFaults) {
  WriteAll(dir.File("gain.csv"), "Theta [deg];Gain [dBi]\r\n-90;-3,5\r\n0;0\r\n90;-3,5\r\n");
  const Result r = Run({"--new", "--data", "-:format=csv", "--save", Doc("in")}, {}, dir.File("gain.csv"));
  ASSERT_EQ(r.code, 0) << r.err;
  const ChartSummary s = Summarise(P(), Doc("in"));
  ASSERT_EQ(s.traces, 1);
  EXPECT_EQ(s.files[0], "-");
  EXPECT_EQ(s.amplitudes[0], (std::vector<float>{-3.5F, 0, -3.5F}));

  WriteAll(dir.File("bad.csv"), "Theta [deg];Gain [dBi]\r\n-90;-3,5\r\n0;\r\n");
  const Result bad = Run({"--new", "--data", "-:format=csv", "--save", Doc("bad")}, {}, dir.File("bad.csv"));
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(bad.err,
            Err("standard input", "ﾃﾞｰﾀﾌｧｲﾙが不正です。") +
                Err("standard input:3:3", "an empty field in column 2 (Gain [dBi]) is not a number"));
  const Result twice = Run({"--new", "--data", "-", "--data", "-", "--save", Doc("twice")});
  EXPECT_EQ(twice.code, 2);
  EXPECT_NE(twice.err.find("standard input is read by one --data only"), std::string::npos) << twice.err;
}

TEST_P(PlotterCli, ChartsThatCannotBeOpened) {
  WriteAll(dir.File("short.") + std::string(P().extension), "abc");
  WriteAll(dir.File("chart.txt"), "abc");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir.File("chart.txt"), "ﾌｧｲﾙ名が不正です。"},
      {Doc("missing"), "ﾌｧｲﾙが見つかりません。"},
      {dir.File("short.") + std::string(P().extension),
       "ファイルのEOF記号が標準と異なります。または、EOF記号を越えてデータを読み込もうとしました。"},
  };
  for (const auto& [chart, message] : cases) {
    const Result r = Run({"--export", dir.File("x.svg"), chart});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, Err(chart, message));
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.svg")));
  }
}

TEST_P(PlotterCli, PrintingToAFileWithThePageCheck) {
  const std::string doc = MakeChart();
  Result r = Run({"--print", "--to-pdf", dir.File("p.pdf"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");  // no question
  EXPECT_TRUE(ReadAll(dir.File("p.pdf")).starts_with("%PDF"));
  const Result text = RunTool({"pdftotext", dir.File("p.pdf"), "-"}, dir.path().string());
  if (text.code >= 0) {
    EXPECT_NE(text.out.find("ANTENNA RADIATION PATTERN"), std::string::npos) << text.out;
  }
  const Result info = RunTool({"pdfinfo", dir.File("p.pdf")}, dir.path().string());
  if (info.code >= 0) {
    EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
  }

  // --paper sets the PDF's page.
  r = Run({"--print", "--to-pdf", dir.File("a3.pdf"), "--paper", "A3", doc});
  ASSERT_EQ(r.code, 0) << r.err;
  const Result a3 = RunTool({"pdfinfo", dir.File("a3.pdf")}, dir.path().string());
  if (a3.code >= 0) {
    EXPECT_NE(a3.out.find("(A3)"), std::string::npos) << a3.out;
  }
  r = Run({"--print", "--to-pdf", dir.File("b5.pdf"), "--paper", "B5", doc});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--paper B5"), std::string::npos) << r.err;

  // The environment's print file stands in for the printer, as for the window.
  r = Run({"--print", doc}, {"ZORVEX_PRINT_PDF=" + (dir.File("env.pdf"))});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(ReadAll(dir.File("env.pdf")).starts_with("%PDF"));

  // A chart larger than the page is refused.
  WriteAll(dir.File("big.ini"), DefaultsFile(P(), "400"));
  r = Run({"--new", "--defaults", dir.File("big.ini"), "--print", "--to-pdf", dir.File("big.pdf")});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err(dir.File("big.pdf"),
                       "ｸﾞﾗﾌが、印字領域からはみ出していますので、印刷できません。 "
                       "ﾌﾟﾘﾝﾀあるいは、ｸﾞﾗﾌの設定を変更をしてください。"));
  EXPECT_FALSE(std::filesystem::exists(dir.File("big.pdf")));
}

TEST_P(PlotterCli, SavingAChartAgainKeepsItAndMayReplaceIt) {
  const std::string doc = MakeChart();
  Result r = Run({"--save", Doc("copy"), doc});
  ASSERT_EQ(r.code, 0) << r.err;
  const ChartSummary before = Summarise(P(), doc);
  const ChartSummary copy = Summarise(P(), Doc("copy"));
  ASSERT_TRUE(copy.read);
  EXPECT_EQ(copy.traces, before.traces);
  EXPECT_EQ(copy.colors, before.colors);
  EXPECT_EQ(copy.legendTexts, before.legendTexts);
  EXPECT_EQ(copy.axes, before.axes);

  r = Run({"--save", doc, doc});
  EXPECT_EQ(r.code, 1);
  r = Run({"--save", doc, "--force", doc});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(ReadAll(Doc("copy")) == ReadAll(doc)) << "saving in place differs from saving a copy";
}

// A document of the oldest layout, laid out by hand: no version word, Quadrx's four intervals as
// 16-bit integers, the legend texts in the trace records.
std::string OldestDocument(bool quadrx) {
  std::string b;
  const auto i16 = [&](int v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
  };
  const auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  const auto f32 = [&](float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    u32(bits);
  };
  const auto str = [&](const std::string& s) {
    i16(static_cast<int>(s.size()));
    b += s;
  };
  str("OLD TITLE");
  str("");
  str("Angle(degrees)");
  str("(dB)");
  if (quadrx) {
    for (float v : {-90.0F, 90.0F, 100.0F, 30.0F, 0.0F, -30.0F, 70.0F, 50.0F}) f32(v);
    for (int v : {30, 10, 10, 5}) i16(v);
    f32(0.3F);
    u32(0);
  } else {
    for (float v : {0.0F, -40.0F, 10.0F, 5.0F, 0.0F, 30.0F, 10.0F}) f32(v);
    i16(1);
    i16(1);
    for (float v : {60.0F, 100.0F, 90.0F, 0.3F}) f32(v);
    u32(0);
  }
  for (int k = 0; k < 6; ++k) str("Arial");
  for (int k = 0; k < 6; ++k) f32(2.0F + static_cast<float>(k));
  for (int k = 0; k < 6; ++k) u32(0);
  i16(0);
  i16(1);
  i16(2);
  f32(1.0F);
  i16(-1);
  i16(3);
  i16(0);
  f32(10.0F);
  u32(0);
  f32(0.3F);
  if (!quadrx) {
    f32(4.5F);
    f32(-2.0F);
  }
  b.resize(3072, '\0');
  i16(0);  // no standard lines
  b.resize(4096, '\0');
  i16(1);  // one trace of three points
  i16(3);
  u32(0x0000FF);
  i16(1);
  f32(0.3F);
  i16(0);
  i16(3);
  str("H-pol");
  i16(-1);
  str("h.pdt");
  f32(0);
  f32(0);
  i16(1);
  i16(2);
  for (int slot = 1; slot < 3; ++slot) {
    f32(static_cast<float>(slot));
    f32(-static_cast<float>(slot));
  }
  return b;
}

TEST_P(PlotterCli, SavingAnOlderLayoutWritesTheCurrentOne) {
  const bool quadrx = std::string(P().extension) == "awr";
  WriteAll(Doc("old"), OldestDocument(quadrx));
  const Result r = Run({"--save", Doc("new"), Doc("old")});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string old = ReadAll(Doc("old"));
  const std::span<const uint8_t> oldBytes(reinterpret_cast<const uint8_t*>(old.data()), old.size());
  std::vector<uint8_t> current;
  if (quadrx) {
    chart::RectChart d;
    ASSERT_TRUE(codecs::ParseChartDocument(oldBytes, {}, d).Ok());
    current = codecs::SerializeChartDocument(d).bytes;
  } else {
    chart::PolarChart d;
    ASSERT_TRUE(codecs::ParseChartDocument(oldBytes, {}, d).Ok());
    current = codecs::SerializeChartDocument(d).bytes;
  }
  const std::string written = ReadAll(Doc("new"));
  EXPECT_TRUE(written == std::string(current.begin(), current.end())) << "not the current layout";
  EXPECT_FALSE(written == old);
  const ChartSummary s = Summarise(P(), Doc("new"));
  EXPECT_EQ(s.title, "OLD TITLE");
  EXPECT_EQ(s.legendTexts, std::vector<std::string>{"H-pol"});
}

// The chart of a document with its title and legend in another face, as the document's bytes.
template <class Chart>
std::string InFace(const std::string& bytes, const std::string& face) {
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Chart chart;
  EXPECT_TRUE(codecs::ParseChartDocument(data, {}, chart).Ok());
  chart.titles.title = "Pattern";
  chart.titles.titleFont.name = face;
  chart.legend.font.name = face;
  const std::vector<uint8_t> out = codecs::SerializeChartDocument(chart).bytes;
  return {out.begin(), out.end()};
}

template <class Chart>
std::vector<std::string> TitleAndLegendFaces(const std::string& bytes) {
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Chart chart;
  if (!codecs::ParseChartDocument(data, {}, chart).Ok()) return {};
  return {chart.titles.titleFont.name, chart.legend.font.name};
}

// Every face of the font table has an installed stand-in: a document naming it keeps the name
// through an open and a save, and its pictures are drawn in the stand-in (the SVG names it, then
// a generic family; the PDF embeds it).
TEST_P(PlotterCli, EveryFaceOfTheTableSurvivesOpenAndSave) {
  struct Face {
    std::string name, svgFamily, pdfFont;
  };
  const std::vector<Face> faces = {
      {"ＭＳ 明朝", "IPAMincho, serif", "IPAMincho"},
      {"ＭＳ ゴシック", "IPAGothic, sans-serif", "IPAGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho, serif", "IPAPMincho"},
      {"ＭＳ Ｐゴシック", "IPAPGothic, sans-serif", "IPAPGothic"},
      {"Arial", "Liberation Sans, sans-serif", "LiberationSans"},
      {"Times New Roman", "Liberation Serif, serif", "LiberationSerif"},
      {"Courier New", "Liberation Mono, monospace", "LiberationMono"},
      {"CenturyOldst", "C059, serif", "C059"},
      {"Embassy JS", "Z003, serif", "Z003"},
      {"Fraktur JS", "Blankenburg_UNZ1A, serif", "Blankenburg"},
  };
  const bool quadrx = std::string(P().extension) == "awr";
  const std::string chart = ReadAll(MakeChart());
  const bool pdffonts = RunTool({"pdffonts", "-v"}, dir.path().string()).code != -1;
  for (const Face& face : faces) {
    SCOPED_TRACE(face.name);
    WriteAll(Doc("face"), quadrx ? InFace<chart::RectChart>(chart, face.name)
                                 : InFace<chart::PolarChart>(chart, face.name));
    const Result r = Run({"--force", "--save", Doc("saved"), "--export", dir.File("f.svg"), "--export",
                          dir.File("f.pdf"), Doc("face")});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string saved = ReadAll(Doc("saved"));
    EXPECT_EQ(
        quadrx ? TitleAndLegendFaces<chart::RectChart>(saved) : TitleAndLegendFaces<chart::PolarChart>(saved),
        (std::vector<std::string>{face.name, face.name}));
    const std::string svg = ReadAll(dir.File("f.svg"));
    EXPECT_NE(svg.find(">Pattern</text>"), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"" + face.svgFamily + "\""), std::string::npos) << face.svgFamily;
    if (!pdffonts) continue;
    const Result fonts = RunTool({"pdffonts", dir.File("f.pdf")}, dir.path().string());
    EXPECT_NE(fonts.out.find(face.pdfFont), std::string::npos) << fonts.out;
  }
  if (!pdffonts) GTEST_SKIP() << "poppler-utils missing: the PDF fonts were not checked";
}

INSTANTIATE_TEST_SUITE_P(Programs, PlotterCli, ::testing::Values(kRondax, kQuadrx),
                         [](const ::testing::TestParamInfo<Program>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
}  // namespace plotter_e2e
