#include "codecs/delimited_text_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace codecs {
namespace {

CutsRead ReadText(std::string_view bytes, DelimitedReadOptions options = {}) {
  MemoryByteSource source(bytes);
  TextLineReader file(source);
  return ReadDelimitedText(file, options);
}

using Points = std::vector<std::pair<float, float>>;

Points PointsOf(const PatternCut& cut) {
  Points points;
  for (const CutPoint& p : cut.points) points.emplace_back(p.angle, p.amplitude);
  return points;
}

std::string Problem(const CutsRead& read) {
  return read.problem ? DescribeProblem(*read.problem) : std::string("no problem");
}

// One cut in each dialect the simulators and spreadsheets write: the columns are found from their
// names, whatever the delimiter, the quotes, the decimal sign and the line ends.
TEST(DelimitedTextReader, DialectsGiveTheSameCut) {
  const Points expected = {{-90, -12.5F}, {0, 2.25F}, {90, -12.5F}};
  const struct {
    const char* name;
    std::string bytes;
    int16_t angleColumn;
    int16_t amplitudeColumn;
  } cases[] = {
      {"comma", "Angle,Gain(dB)\n-90,-12.5\n0,2.25\n90,-12.5\n", 1, 2},
      {"quoted, HFSS", "\"Theta [deg]\",\"dB(GainTotal) []\"\n\"-90\",\"-12.5\"\n0,2.25\n90,-12.5\n", 1, 2},
      {"tab, CST", "Theta [deg.]\tPhi   [deg.]\tAbs(Dir.)[dBi   ]\n-90\t0\t-12.5\n0\t0\t2.25\n90\t0\t-12.5\n",
       1, 3},
      {"semicolon, decimal comma", "Phi[deg];Gain [dB]\n-90;-12,5\n0;2,25\n90;-12,5\n", 1, 2},
      {"BOM and CR LF",
       "\xEF\xBB\xBF"
       "Angle,Gain(dB)\r\n-90,-12.5\r\n0,2.25\r\n90,-12.5\r\n",
       1, 2},
      {"CR", "Angle,Gain(dB)\r-90,-12.5\r0,2.25\r90,-12.5", 1, 2},
      {"no header", "-90,-12.5\n0,2.25\n90,-12.5\n", 1, 2},
      {"level after other columns",
       "Index,Angle,Phase(Theta)[deg],Gain[dBi],\n1,-90,5,-12.5,\n2,0,6,2.25,\n3,90,7,-12.5,\n", 2, 4},
      {"radians", "Theta [rad],Gain\n-1.5707963267948966,-12.5\n0,2.25\n1.5707963267948966,-12.5\n", 1, 2},
      {"blank lines", "\n\nAngle,Gain\n\n-90,-12.5\n0,2.25\n  \n90,-12.5\n\n", 1, 2},
  };
  for (const auto& c : cases) {
    const CutsRead read = ReadText(c.bytes);
    ASSERT_TRUE(read.Good()) << c.name << ": " << Problem(read);
    ASSERT_EQ(read.cuts.size(), 1u) << c.name;
    const PatternCut& cut = read.cuts[0];
    EXPECT_EQ(cut.angleColumn, c.angleColumn) << c.name;
    EXPECT_EQ(cut.amplitudeColumn, c.amplitudeColumn) << c.name;
    EXPECT_EQ(cut.label, "") << c.name;
    ASSERT_EQ(cut.points.size(), expected.size()) << c.name;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(cut.points[i].angle, expected[i].first, 1e-4) << c.name;
      EXPECT_FLOAT_EQ(cut.points[i].amplitude, expected[i].second) << c.name;
    }
  }
}

// An HFSS export of two frequencies and two planes: each frequency and PHI is a cut of its own,
// and THETA, which varies from row to row, is the angle.
TEST(DelimitedTextReader, SeveralFrequenciesAndPlanesAreCuts) {
  const std::string file =
      "\"Freq [GHz]\",\"Phi [deg]\",\"Theta [deg]\",\"dB(GainTotal) []\",\"dB(GainTheta) []\"\n"
      "2.4,0,-90,-10,-11\n2.4,0,0,3,2\n2.4,0,90,-10,-11\n"
      "2.4,90,-90,-9,-12\n2.4,90,0,3.5,2\n2.4,90,90,-9,-12\n"
      "2.45,0,-90,-8,-13\n2.45,0,0,4,2\n2.45,0,90,-8,-13\n"
      "2.45,90,-90,-7,-14\n2.45,90,0,4.5,2\n2.45,90,90,-7,-14\n";
  const CutsRead read = ReadText(file);
  ASSERT_TRUE(read.Good()) << Problem(read);
  ASSERT_EQ(read.cuts.size(), 4u);
  const char* labels[] = {"2.4 GHz, φ = 0°", "2.4 GHz, φ = 90°", "2.45 GHz, φ = 0°", "2.45 GHz, φ = 90°"};
  const Points points[] = {{{-90, -10}, {0, 3}, {90, -10}},
                           {{-90, -9}, {0, 3.5F}, {90, -9}},
                           {{-90, -8}, {0, 4}, {90, -8}},
                           {{-90, -7}, {0, 4.5F}, {90, -7}}};
  for (size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(read.cuts[c].label, labels[c]);
    EXPECT_EQ(read.cuts[c].angleColumn, 3);
    EXPECT_EQ(read.cuts[c].amplitudeColumn, 4);
    EXPECT_EQ(read.cuts[c].firstLine, 2 + 3 * static_cast<int>(c));
    EXPECT_EQ(PointsOf(read.cuts[c]), points[c]) << c;
  }
  EXPECT_EQ(FindCutKey(read.cuts[2], "freq")->value, 2.45);
  EXPECT_EQ(FindCutKey(read.cuts[3], "phi")->value, 90);

  // Another amplitude by its name without the unit; the angle by number.
  const CutsRead theta = ReadText(file, {"3", "dB(GainTheta)", AmplitudeScale::kAsIs});
  ASSERT_TRUE(theta.Good()) << Problem(theta);
  EXPECT_EQ(theta.cuts[1].amplitudeColumn, 5);
  EXPECT_EQ(PointsOf(theta.cuts[1]), (Points{{-90, -12}, {0, 2}, {90, -12}}));
}

TEST(DelimitedTextReader, LinearLevelsInDecibelsWhenAsked) {
  const std::string file = "Angle,Power\n0,100\n10,1\n20,0\n";
  const CutsRead asIs = ReadText(file);
  EXPECT_EQ(PointsOf(asIs.cuts[0]), (Points{{0, 100}, {10, 1}, {20, 0}}));
  // A level of nothing is a null, 10 dB below the cut's lowest level.
  const CutsRead power = ReadText(file, {"", "", AmplitudeScale::kPower});
  EXPECT_EQ(PointsOf(power.cuts[0]), (Points{{0, 20}, {10, 0}, {20, -10}}));
  const CutsRead field = ReadText(file, {"", "", AmplitudeScale::kField});
  EXPECT_EQ(PointsOf(field.cuts[0]), (Points{{0, 40}, {10, 0}, {20, -10}}));
}

TEST(DelimitedTextReader, ProblemsNameTheirLineAndColumn) {
  const struct {
    const char* name;
    std::string bytes;
    DelimitedReadOptions options;
    int line;
    int column;
    const char* what;
  } cases[] = {
      {"header only", "Theta [deg],Gain [dB]\n", {}, 1, 0, "no row of numbers"},
      {"empty", "", {}, 0, 0, "holds no line"},
      {"ragged row",
       "Angle,Gain\n0,1\n10\n20,3\n",
       {},
       3,
       3,
       "the row has 1 fields; column 2 (Gain) is missing"},
      {"empty field", "Angle,Gain,Note\n0,1,a\n10,,b\n", {}, 3, 4, "an empty field in column 2 (Gain)"},
      {"word in a field",
       "Angle;Gain\n0;1\n10;abc\n",
       {},
       3,
       4,
       "\"abc\" in column 2 (Gain) is not a number"},
      {"no numeric column", "Name,Remark\nfoo,bar\nbaz,qux\n", {}, 2, 0, "no column holds numbers"},
      {"name not there",
       "Angle,Gain\n0,1\n10,2\n",
       {"Theta", "", AmplitudeScale::kAsIs},
       1,
       0,
       "no column named \"Theta\" (there are Angle, Gain)"},
      {"number not there",
       "Angle,Gain\n0,1\n10,2\n",
       {"", "3", AmplitudeScale::kAsIs},
       1,
       0,
       "there is no column 3"},
      {"open quote", "Angle,Gain\n0,1\n\"10,2\n", {}, 3, 0, "quote is not closed"},
      {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20), {}, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const CutsRead read = ReadText(c.bytes, c.options);
    ASSERT_TRUE(read.problem) << c.name;
    EXPECT_TRUE(read.cuts.empty()) << c.name;
    EXPECT_NE(read.problem->what.find(c.what), std::string::npos) << c.name << ": " << read.problem->what;
    if (c.line > 0) {
      EXPECT_EQ(read.problem->line, c.line) << c.name;
    }
    if (c.column > 0) {
      EXPECT_EQ(read.problem->column, c.column) << c.name;
    }
  }
}

TEST(DelimitedTextReader, HeaderNames) {
  const struct {
    const char* name;
    const char* base;
    const char* unit;
  } cases[] = {
      {"Theta [deg]", "theta", "deg"},
      {"Phi[deg]", "phi", "deg"},
      {"dB(GainTotal) []", "db(gaintotal)", ""},
      {"Abs(Dir.)[dBi   ]", "abs(dir.)", "dbi"},
      {"Gain(dB)", "gain", "db"},
      {"Angle", "angle", ""},
      {"Theta [rad]", "theta", "rad"},
      {"Freq [GHz]", "freq", "ghz"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColumnBaseName(c.name), c.base) << c.name;
    EXPECT_EQ(ColumnUnit(c.name), c.unit) << c.name;
  }
  std::vector<DelimitedField> fields;
  ASSERT_TRUE(SplitDelimited("a,\"b,\"\"c\"\"\", d", ',', fields));
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[1].text, "b,\"c\"");
  EXPECT_EQ(fields[2].column, 13);  // where its blank starts
}

TEST(DelimitedTextReader, ReadsAFile) {
  const test_support::TempDir folder;
  const std::string path = folder.Write("cut.csv", "Angle,Gain(dB)\n-90,-12.5\n0,2.25\n");
  EXPECT_EQ(ReadDelimitedTextFile(path, {}).cuts.size(), 1u);
  EXPECT_NE(ReadDelimitedTextFile(folder.File("missing.csv"), {}).fileError, 0);
}

}  // namespace
}  // namespace codecs
