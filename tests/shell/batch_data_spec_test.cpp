#include "shell/batch_data_spec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/line_style.h"

namespace shell {
namespace {

struct SpecCase {
  const char* text;
  const char* file;
  int angleColumn;
  int amplitudeColumn;
  bool automaticStart;
  int startRow;
};

class DataSpecPositions : public ::testing::TestWithParam<SpecCase> {};

TEST_P(DataSpecPositions, NumbersAreReadFromTheRight) {
  const SpecCase& c = GetParam();
  std::string error;
  const std::optional<DataSpec> spec = ParseDataSpec(c.text, error);
  ASSERT_TRUE(spec) << error;
  EXPECT_EQ(spec->file, c.file);
  EXPECT_EQ(spec->position.angleColumn, c.angleColumn);
  EXPECT_EQ(spec->position.amplitudeColumn, c.amplitudeColumn);
  EXPECT_EQ(spec->position.automaticStart, c.automaticStart);
  if (!c.automaticStart) {
    EXPECT_EQ(spec->position.startRow, c.startRow);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DataSpecPositions,
                         ::testing::Values(SpecCase{"a.pdt", "a.pdt", 1, 2, true, 1},
                                           SpecCase{"data/a.txt:3:5", "data/a.txt", 3, 5, true, 1},
                                           SpecCase{"a.txt:1:2:10", "a.txt", 1, 2, false, 10},
                                           SpecCase{"a.txt:30:1:0", "a.txt", 30, 1, false, 0},
                                           // Colons of the file's own name stay in the name.
                                           SpecCase{"run:7/a.txt", "run:7/a.txt", 1, 2, true, 1},
                                           SpecCase{"x:1:2:3:4", "x:1", 2, 3, false, 4},
                                           SpecCase{"a.txt:5", "a.txt:5", 1, 2, true, 1},
                                           SpecCase{"a.txt:2:4:color=Red", "a.txt", 2, 4, true, 1},
                                           SpecCase{"a.pdt:width=0.5", "a.pdt", 1, 2, true, 1}));

TEST(DataSpec, NecListingsAndDelimitedTextByNameFormatOrKeys) {
  const struct {
    const char* text;
    const char* file;
    std::optional<core::DataFileKind> kind;
    const char* cut;
  } cases[] = {
      {"a.txt", "a.txt", std::nullopt, ""},
      {"a.csv:1:2", "a.csv", core::DataFileKind::kPdtOrText, ""},
      {"run/dipole.out", "run/dipole.out", core::DataFileKind::kNecOutput, ""},
      {"dipole.out:cut=phi=0:gain=vertc", "dipole.out", core::DataFileKind::kNecOutput, "phi=0"},
      {"dipole.out:cut=theta=90,gain=horiz,color=Red", "dipole.out", core::DataFileKind::kNecOutput,
       "theta=90"},
      {"listing.lst:gain=total", "listing.lst", core::DataFileKind::kNecOutput, ""},
      {"a:b.csv:angle=Theta:amplitude=dB(GainTotal) []:cut=all", "a:b.csv", core::DataFileKind::kDelimited,
       "all"},
      {"gain.txt:format=csv:cut=2", "gain.txt", core::DataFileKind::kDelimited, "2"},
      {"-:format=nec", "-", core::DataFileKind::kNecOutput, ""},
      {"-", "-", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    std::string error;
    const std::optional<DataSpec> spec = ParseDataSpec(c.text, error);
    ASSERT_TRUE(spec) << c.text << ": " << error;
    EXPECT_EQ(spec->file, c.file) << c.text;
    EXPECT_EQ(spec->kind, c.kind) << c.text;
    EXPECT_EQ(spec->cut, c.cut) << c.text;
  }
  std::string error;
  const std::optional<DataSpec> nec = ParseDataSpec("d.out:gain=vertc:nulls=drop:color=Blue", error);
  ASSERT_TRUE(nec) << error;
  EXPECT_EQ(nec->cutOptions.nec.gain, codecs::NecGain::kVertical);
  EXPECT_EQ(nec->cutOptions.nec.nulls, codecs::NullPoints::kDrop);
  EXPECT_EQ(nec->color, 0xFF0000U);
  const std::optional<DataSpec> csv = ParseDataSpec("g.csv:angle=2:amplitude=Abs(Dir.)[dBi]:db=20", error);
  ASSERT_TRUE(csv) << error;
  EXPECT_EQ(csv->cutOptions.delimited.angle, "2");
  EXPECT_EQ(csv->cutOptions.delimited.amplitude, "Abs(Dir.)[dBi]");
  EXPECT_EQ(csv->cutOptions.delimited.scale, codecs::AmplitudeScale::kField);
}

TEST(DataSpec, ChoosingCuts) {
  codecs::CutsRead read;
  for (const auto& [f, phi] : {std::pair{290.0, 0.0}, {290.0, 90.0}, {300.0, 0.0}}) {
    codecs::PatternCut cut;
    cut.label = codecs::CutValueText(f) + " MHz, φ = " + codecs::CutValueText(phi) + "°";
    cut.keys = {{"freq", f}, {"phi", phi}};
    read.cuts.push_back(cut);
  }
  const struct {
    const char* spec;
    std::vector<std::string> labels;  // empty: refused
  } cases[] = {
      {"", {"290 MHz, φ = 0°"}},
      {"all", {"290 MHz, φ = 0°", "290 MHz, φ = 90°", "300 MHz, φ = 0°"}},
      {"2", {"290 MHz, φ = 90°"}},
      {"phi=0", {"290 MHz, φ = 0°", "300 MHz, φ = 0°"}},
      {"PHI=90.0", {"290 MHz, φ = 90°"}},
      {"f=300", {"300 MHz, φ = 0°"}},
      {"theta=90", {}},
      {"4", {}},
      {"0", {}},
      {"phi", {}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto chosen = ChooseCuts(c.spec, read, error);
    if (c.labels.empty()) {
      EXPECT_FALSE(chosen) << c.spec;
      EXPECT_FALSE(error.empty()) << c.spec;
      continue;
    }
    ASSERT_TRUE(chosen) << c.spec << ": " << error;
    std::vector<std::string> labels;
    for (const auto& cut : *chosen) labels.push_back(cut.label);
    EXPECT_EQ(labels, c.labels) << c.spec;
  }
}

TEST(DataSpec, LineStyleByNameOrNumber) {
  std::string error;
  const std::optional<DataSpec> spec = ParseDataSpec("a.txt:1:2:color=blue,type=３,width=0.5", error);
  EXPECT_FALSE(spec);  // a full-width digit is no line type
  const std::optional<DataSpec> byNumber = ParseDataSpec("a.txt:1:2:color=blue,type=3,width=0.5", error);
  ASSERT_TRUE(byNumber) << error;
  EXPECT_EQ(byNumber->color, 0xFF0000U);
  EXPECT_EQ(byNumber->lineType, 3);
  EXPECT_FLOAT_EQ(*byNumber->width, 0.5F);
  const std::optional<DataSpec> byName = ParseDataSpec("a.txt:type=２点鎖線,colour=White", error);
  ASSERT_TRUE(byName) << error;
  EXPECT_EQ(byName->lineType, 6);
  EXPECT_EQ(byName->color, core::kColorWhite);
}

TEST(DataSpec, RefusalsSayWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.txt:0:2", "columns are 1 to 30"},
      {"a.txt:1:31", "columns are 1 to 30"},
      {"a.txt:color=Pink", "a colour name"},
      {"a.txt:type=7", "a line type 1 to 6"},
      {"a.txt:width=0.01", "above 0.01"},
      {"a.txt:width=thin", "above 0.01"},
      {"a.txt:size=3", "unknown key"},
      {"a.out:gain=left", "gain=total, vertc or horiz"},
      {"a.out:nulls=zero", "nulls=below or drop"},
      {"a.csv:db=30", "db=10 for a linear power"},
      {"a.csv:cut=", "cut=all, a number from 1"},
      {"a.csv:gain=total", "gain= and nulls= are for a NEC listing"},
      {"a.out:angle=Theta", "are for delimited text"},
      {"a.txt:cut=all", "cut= is for a NEC listing or delimited text"},
      {"a.txt:1:2:format=csv", "columns by number are for numbers in columns"},
      {"a.dat:format=xls", "format=nec, csv or text"},
      {"a.txt:color=Red,bold", "is not KEY=VALUE"},
      {":1:2", "no data file"},
      {"", "no data file"},
  };
  for (const auto& [text, reason] : cases) {
    std::string error;
    EXPECT_FALSE(ParseDataSpec(text, error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
  }
}

TEST(DataSpec, DefaultLinesGoThroughTheDrawnColoursThenTheLineTypes) {
  EXPECT_EQ(DefaultTraceLine(1).Lcolor, core::kColorBlack);
  EXPECT_EQ(DefaultTraceLine(1).Ltype, 1);
  EXPECT_FLOAT_EQ(DefaultTraceLine(1).Lwidth, 0.3F);
  EXPECT_EQ(DefaultTraceLine(2).Lcolor, 0x0000FFU);  // Red
  EXPECT_EQ(DefaultTraceLine(7).Lcolor, 0xFFFF00U);  // Cyan
  EXPECT_EQ(DefaultTraceLine(7).Ltype, 1);
  EXPECT_EQ(DefaultTraceLine(8).Lcolor, core::kColorBlack);
  EXPECT_EQ(DefaultTraceLine(8).Ltype, 2);
  // Every one of 42 traces looks different, and none is White (not drawn).
  std::set<std::pair<uint32_t, int>> seen;
  for (int n = 1; n <= 42; ++n) {
    const core::LineAttributes line = DefaultTraceLine(n);
    EXPECT_NE(line.Lcolor, core::kColorWhite);
    seen.insert({line.Lcolor, line.Ltype});
  }
  EXPECT_EQ(seen.size(), 42U);
  EXPECT_EQ(DefaultTraceLine(43).Lcolor, DefaultTraceLine(1).Lcolor);
  EXPECT_EQ(DefaultTraceLine(43).Ltype, DefaultTraceLine(1).Ltype);
}

TEST(DataSpec, AGivenStyleReplacesOnlyWhatItNames) {
  std::string error;
  const std::optional<DataSpec> spec = ParseDataSpec("a.txt:width=1.2", error);
  ASSERT_TRUE(spec) << error;
  const core::LineAttributes line = TraceLine(*spec, 9);
  EXPECT_EQ(line.Lcolor, DefaultTraceLine(9).Lcolor);
  EXPECT_EQ(line.Ltype, DefaultTraceLine(9).Ltype);
  EXPECT_FLOAT_EQ(line.Lwidth, 1.2F);
}

}  // namespace
}  // namespace shell
