// zxdump as a user runs it: documents, defaults and PDT files written by the codecs, dumped by the
// built program, and the JSON read back with a parser of its own.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "codecs/chart_document.h"
#include "codecs/defaults_file.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/pdt_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/zxdump_run.h"

namespace zxdump_test {
namespace {

using test_support::TempDir;

std::vector<QJsonObject> Lines(const std::string& out) {
  std::vector<QJsonObject> objects;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    EXPECT_TRUE(doc.isObject()) << line;
    objects.push_back(doc.object());
  }
  return objects;
}

std::string Str(const QJsonValue& v) {
  EXPECT_TRUE(v.isString());
  return v.toString().toStdString();
}

// The float a JSON number stands for; the dump writes the shortest text that reads back as it.
float F(const QJsonValue& v) {
  EXPECT_TRUE(v.isDouble());
  return static_cast<float>(v.toDouble());
}

long I(const QJsonValue& v) {
  EXPECT_TRUE(v.isDouble());
  return std::lround(v.toDouble());
}

template <class Chart>
void ExpectCommonParts(const QJsonObject& o, const Chart& c) {
  const QJsonArray traces = o["traces"].toArray();
  ASSERT_EQ(traces.size(), c.store.TraceCount);
  EXPECT_EQ(I(o["total_points"]), c.store.TotalPoints);
  for (int k = 1; k <= c.store.TraceCount; ++k) {
    SCOPED_TRACE(k);
    const QJsonObject t = traces[k - 1].toObject();
    const chart::TraceRecord& r = c.store.Trace(k);
    EXPECT_EQ(Str(t["file"]), r.FileName);
    EXPECT_EQ(I(t["points"]), r.Ndat);
    EXPECT_EQ(I(t["first_point"]), r.FirstPoint);
    EXPECT_EQ(I(t["color"]), r.Lcolor);
    EXPECT_EQ(I(t["type"]), r.Ltype);
    EXPECT_EQ(F(t["width"]), r.Lwidth);
    EXPECT_EQ(F(t["offset_angle"]), r.DeltaA);
    EXPECT_EQ(F(t["offset_amplitude"]), r.DeltaR);
    EXPECT_EQ(I(t["angle_column"]), r.Ica);
    EXPECT_EQ(I(t["amplitude_column"]), r.Icr);
  }

  const QJsonObject legend = o["legend"].toObject();
  EXPECT_EQ(legend["output"].toBool(), c.legend.outputOn);
  EXPECT_EQ(I(legend["position"]), c.legend.LegendPosition);
  EXPECT_EQ(F(legend["offset_x"]), c.legend.LegendOffsetX);
  EXPECT_EQ(F(legend["offset_y"]), c.legend.LegendOffsetY);
  EXPECT_EQ(F(legend["frame_width"]), c.legend.frameWidth);
  EXPECT_EQ(Str(legend["font"].toObject()["name"]), c.legend.font.name);
  const QJsonArray entries = legend["entries"].toArray();
  ASSERT_EQ(entries.size(), c.legend.entryCount);
  for (int k = 1; k <= c.legend.entryCount; ++k) {
    EXPECT_EQ(Str(entries[k - 1].toObject()["text"]), c.legend.entryText[static_cast<size_t>(k)]);
    EXPECT_EQ(entries[k - 1].toObject()["shown"].toBool(), c.legend.entryShown[static_cast<size_t>(k)]);
  }

  const QJsonObject standard = o["standard_lines"].toObject();
  EXPECT_EQ(standard["output"].toBool(), c.standardLines.outputOn);
  EXPECT_EQ(I(standard["color"]), c.standardLines.lineColor);
  EXPECT_EQ(I(standard["type"]), c.standardLines.lineType);
  EXPECT_EQ(F(standard["width"]), c.standardLines.lineWidth);
  const QJsonArray lines = standard["lines"].toArray();
  ASSERT_EQ(lines.size(), c.standardLines.count);
  for (int k = 1; k <= c.standardLines.count; ++k) {
    const QJsonObject l = lines[k - 1].toObject();
    const chart::StandardLine& s = c.standardLines.lines[static_cast<size_t>(k)];
    EXPECT_EQ(I(l["function"]), s.function);
    EXPECT_EQ(F(l["start"]), s.start);
    EXPECT_EQ(F(l["end"]), s.end);
    EXPECT_EQ(F(l["a"]), s.a);
    EXPECT_EQ(F(l["b"]), s.b);
    EXPECT_EQ(I(l["continuous"]), s.continuous);
    EXPECT_EQ(I(l["shown"]), s.shown);
  }

  const QJsonObject titles = o["titles"].toObject();
  EXPECT_EQ(Str(titles["title"]), c.titles.title);
  EXPECT_EQ(Str(titles["subtitle"]), c.titles.subtitle);
  EXPECT_EQ(Str(titles["angle_title"]), c.titles.angleTitle);
  EXPECT_EQ(Str(titles["amplitude_title"]), c.titles.amplitudeTitle);
  EXPECT_EQ(F(titles["title_font"].toObject()["size"]), c.titles.titleFont.size);
}

TEST(Zxdump, ChartDocumentsOfBothKinds) {
  TempDir dir;
  const chart::PolarChart polar = documents::testing::SamplePolarChart();
  const chart::RectChart rect = documents::testing::SampleRectChart();
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("a.awh"), polar).Ok());
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("b.AWR"), rect).Ok());

  const Outcome run = RunZxdump({dir.File("a.awh"), dir.File("b.AWR")}, dir.path());
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<QJsonObject> dumps = Lines(run.out);
  ASSERT_EQ(dumps.size(), 2u);

  const QJsonObject& p = dumps[0];
  EXPECT_EQ(Str(p["file"]), dir.File("a.awh"));
  EXPECT_EQ(Str(p["kind"]), "rondax");
  EXPECT_EQ(Str(p["layout"].toObject()["name"]), "current");
  EXPECT_EQ(I(p["layout"].toObject()["version"]), 10002);
  EXPECT_EQ(F(p["axes"].toObject()["Wceny"]), polar.axes.Wceny);
  EXPECT_EQ(I(p["axes"].toObject()["Arot"]), polar.axes.Arot);
  EXPECT_EQ(p["titles"].toObject()["angle_title_arrow"].toBool(), polar.titles.AngleTitleArrow);
  ExpectCommonParts(p, polar);

  const QJsonObject& r = dumps[1];
  EXPECT_EQ(Str(r["kind"]), "quadrx");
  EXPECT_EQ(F(r["axes"].toObject()["Alby"]), rect.axes.Alby);
  EXPECT_EQ(Str(r["axes"].toObject()["scale_font"].toObject()["name"]), "Arial");
  EXPECT_FALSE(r["titles"].toObject().contains("angle_title_arrow"));
  ExpectCommonParts(r, rect);
}

TEST(Zxdump, OlderLayoutsAreNamed) {
  // The seeds of the document fuzzer include documents in every layout the readers take.
  const std::string corpus = std::string(ZX_SOURCE_DIR) + "/tests/fuzz/corpus/chart_document/";
  struct Case {
    const char* name;
    const char* kind;
    const char* layout;
    int version;
  };
  const Case cases[] = {
      {"rondax_no_version", "rondax", "no version word", 0},
      {"quadrx_10001_floats", "quadrx", "legend offsets", 10001},
      {"quadrx_oldest_int16", "quadrx", "integer intervals", 0},
      {"rect_sample", "quadrx", "current", 10002},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = RunZxdump({"--kind", c.kind, corpus + c.name}, dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<QJsonObject> dumps = Lines(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(Str(dumps[0]["layout"].toObject()["name"]), c.layout);
    EXPECT_EQ(I(dumps[0]["layout"].toObject()["version"]), c.version);
    EXPECT_EQ(dumps[0]["layout"].toObject()["integer_intervals"].toBool(),
              std::string(c.layout) == "integer intervals");
  }
}

TEST(Zxdump, PdtHeaderAndPointCount) {
  TempDir dir;
  testing_pdt::PdtFields s;
  s.texts[5] = "\x93\x64\x94\x67";  // "電波" in CP932
  s.flags = {1, 0, 1};
  s.start = -9000;
  s.stop = 9050;
  s.step = 25;
  s.direction = 1;
  s.records = testing_pdt::SweepRecords(7);
  documents::testing::WriteAll(dir.File("m.PDT"), testing_pdt::MakePdt(s));

  const Outcome run = RunZxdump({dir.File("m.PDT")}, dir.path());
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<QJsonObject> dumps = Lines(run.out);
  ASSERT_EQ(dumps.size(), 1u);
  const QJsonObject& o = dumps[0];
  EXPECT_EQ(Str(o["kind"]), "pdt");
  EXPECT_EQ(I(o["points"]), 7);
  const QJsonObject h = o["header"].toObject();
  const QJsonArray texts = h["texts"].toArray();
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(Str(texts[0]), "ANT-01      ");  // blanks kept, as in the file
  EXPECT_EQ(Str(texts[5]), "電波" + std::string(28, ' '));
  EXPECT_EQ(h["flags"].toArray(), (QJsonArray{1, 0, 1}));
  EXPECT_EQ(I(h["step_axis_flag"]), 2);
  EXPECT_EQ(F(h["start"]), -90.0f);
  EXPECT_EQ(I(h["start_hundredths"]), -9000);
  EXPECT_EQ(F(h["stop"]), 90.5f);
  EXPECT_EQ(F(h["step"]), 0.25f);
  EXPECT_EQ(Str(h["direction"]), "reverse");
  EXPECT_EQ(I(h["ndat"]), 7);
}

TEST(Zxdump, DefaultsFilesByTheirFieldNames) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "q");
  ASSERT_TRUE(
      codecs::StoreDefaults(dir.File("RONDAX.INI"), {"T", "S", "角度", "(dB)", "0", "-40", "10", "60"}).Ok());
  documents::testing::WriteAll(dir.File("q/quadrx.ini"), std::string_view("Title\r\nSub\r\n"));

  const Outcome run = RunZxdump({dir.File("RONDAX.INI"), dir.File("q/quadrx.ini")}, dir.path());
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<QJsonObject> dumps = Lines(run.out);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(Str(dumps[0]["kind"]), "rondax_defaults");
  EXPECT_EQ(Str(dumps[0]["fields"].toObject()["angle_title"]), "角度");
  EXPECT_EQ(Str(dumps[0]["fields"].toObject()["Wrlen"]), "60");
  EXPECT_EQ(I(dumps[0]["layout"].toObject()["lines_found"]), 8);
  EXPECT_EQ(Str(dumps[1]["kind"]), "quadrx_defaults");
  EXPECT_EQ(I(dumps[1]["layout"].toObject()["lines_expected"]), 12);
  EXPECT_EQ(I(dumps[1]["layout"].toObject()["lines_found"]), 2);
  EXPECT_EQ(Str(dumps[1]["fields"].toObject()["subtitle"]), "Sub");
  EXPECT_FALSE(dumps[1]["fields"].toObject().contains("Xleft"));
}

TEST(Zxdump, TextsAreEscaped) {
  TempDir dir;
  chart::PolarChart c = documents::testing::SamplePolarChart();
  c.titles.title = "say \"hi\" \\ back\tslash\x01 and \x7f";
  c.titles.subtitle = "line 1\r\nline 2 測定";
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("e.awh"), c).Ok());
  const Outcome run = RunZxdump({dir.File("e.awh")}, dir.path());
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find(R"(say \"hi\" \\ back\tslash\u0001 and \u007f)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(R"(line 1\r\nline 2 測定)"), std::string::npos);
  EXPECT_EQ(run.out.find('\x01'), std::string::npos);
  const std::vector<QJsonObject> dumps = Lines(run.out);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(Str(dumps[0]["titles"].toObject()["title"]), c.titles.title);
  EXPECT_EQ(Str(dumps[0]["titles"].toObject()["subtitle"]), c.titles.subtitle);
}

TEST(Zxdump, UnreadableFilesGiveTheProgramsMessageAndTheOthersAreStillDumped) {
  TempDir dir;
  std::vector<uint8_t> good;
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("good.awh"), documents::testing::SamplePolarChart()).Ok());
  good = test_support::ReadBytes(dir.File("good.awh"));
  std::vector<uint8_t> cut(good.begin(), good.begin() + 4100);
  documents::testing::WriteAll(dir.File("cut.awh"), cut);
  std::vector<uint8_t> traces = good;
  traces[4096] = 0x65;  // 101 traces
  documents::testing::WriteAll(dir.File("traces.awh"), traces);
  testing_pdt::PdtFields stepped;
  stepped.stepAxis = 1;
  documents::testing::WriteAll(dir.File("step.PDT"), testing_pdt::MakePdt(stepped));
  testing_pdt::PdtFields flag;
  flag.flags = {0, 2, 0};
  documents::testing::WriteAll(dir.File("flag.pdt"), testing_pdt::MakePdt(flag));

  struct Case {
    std::string file;
    std::string message;
    std::string detail;  // empty: no detail line
  };
  const Case cases[] = {
      {"cut.awh",
       "ファイルのEOF記号が標準と異なります。または、EOF記号を越えてデータを読み込もうとしました。",
       "trace record 1 at byte offset 4100"},
      {"traces.awh", "ﾌｧｲﾙの内容が不正です。 このﾌｧｲﾙは読み込めません。", "TraceCount at byte offset 4096"},
      {"missing.awr", "ﾌｧｲﾙが見つかりません。", ""},
      {"step.PDT", "ｽﾃｯﾌﾟ軸がOFFではありません。", "step-axis flag 1 at byte offset 125"},
      {"flag.pdt", "入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。", "flag 2 at byte offset 123: neither 0 nor 1"},
      {"missing.PDT", "ﾌｧｲﾙが見つかりません。", "File not found"},
      {"QUADRX.INI", "ﾌｧｲﾙが見つかりません。", "No such file or directory"},
      {"data.txt", "cannot tell the kind of file from its name (see --kind)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Outcome run = RunZxdump({dir.File("good.awh"), dir.File(c.file), dir.File("good.awh")}, dir.path());
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(Lines(run.out).size(), 2u);
    std::string expected = "zxdump: " + dir.File(c.file) + ": " + c.message + "\n";
    if (!c.detail.empty()) expected += "zxdump: " + dir.File(c.file) + ": (" + c.detail + ")\n";
    EXPECT_EQ(run.err, expected);
  }
}

TEST(Zxdump, HelpVersionAndUsageErrors) {
  TempDir dir;
  const Outcome help = RunZxdump({"--help"}, dir.path());
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: zxdump"), std::string::npos);
  EXPECT_NE(help.out.find("JSON Lines"), std::string::npos);
  const Outcome version = RunZxdump({"--version"}, dir.path());
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("zxdump (Zorvex) ", 0), 0u);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--kind"}, {"--kind", "chart", "a.awh"}, {"--frobnicate", "a.awh"}}) {
    const Outcome r = RunZxdump(args, dir.path());
    EXPECT_EQ(r.code, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Try 'zxdump --help'"), std::string::npos);
  }
}

}  // namespace
}  // namespace zxdump_test
