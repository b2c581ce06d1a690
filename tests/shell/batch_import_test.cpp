#include "shell/batch_import.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/store_ops.h"
#include "shell/batch_platform.h"
#include "tests/support/data_state_fixture.h"
#include "tests/support/nec2c.h"
#include "tests/support/temp_dir.h"

namespace shell {
namespace {

using test_support::TempDir;

struct BatchImportTest : ::testing::Test {
  std::ostringstream err;
  BatchPlatform platform{"rondax", err, {}};
  core::testing::OwnedDataState data;
  TempDir dir;

  bool Import(const std::string& specText) {
    std::string error;
    const std::optional<DataSpec> spec = ParseDataSpec(specText, error);
    if (!spec) ADD_FAILURE() << error;
    return spec && ImportDataSpec(data, platform, *spec);
  }
};

TEST_F(BatchImportTest, TextFilesStartAtTheirFirstDataLineAndRememberTheirColumns) {
  const std::string file = dir.Write("a.txt", "Angle Amp\r\n\r\n-180.0, -12.5\r\n0 -3\r\n180 -12.5\r\n");
  ASSERT_TRUE(Import(file));
  const std::string three = dir.Write("b.txt", "x 1 2\r\n10 -1 -2\r\n20 -3 -4\r\n");
  ASSERT_TRUE(Import(three + ":1:3:2:color=Blue,width=0.5"));

  ASSERT_EQ(data.store.TraceCount, 2);
  const chart::TraceRecord& a = data.store.Trace(1);
  EXPECT_EQ(a.Ndat, 3);
  EXPECT_EQ(a.FileName, file);
  EXPECT_EQ(a.Lcolor, DefaultTraceLine(1).Lcolor);
  EXPECT_FLOAT_EQ(data.store.PointAngle[0], -180);
  EXPECT_FLOAT_EQ(data.store.PointAmplitude[0], -12.5F);

  const chart::TraceRecord& b = data.store.Trace(2);
  EXPECT_EQ(b.Ndat, 2);  // from line 2 of the file
  EXPECT_EQ(b.Ica, 1);
  EXPECT_EQ(b.Icr, 3);
  EXPECT_EQ(b.Lcolor, 0xFF0000U);
  EXPECT_EQ(b.Ltype, DefaultTraceLine(2).Ltype);
  EXPECT_FLOAT_EQ(b.Lwidth, 0.5F);
  EXPECT_FLOAT_EQ(data.store.PointAmplitude[static_cast<size_t>(b.FirstPoint)], -2);
  EXPECT_TRUE(core::StoreIsConsistent(data.store));
  EXPECT_EQ(err.str(), "");  // the point-count question is answered, not reported
}

TEST_F(BatchImportTest, PdtFilesByTheirName) {
  ASSERT_TRUE(Import(std::string(ZX_SOURCE_DIR) + "/samples/DIPOLE_E.PDT"));
  ASSERT_EQ(data.store.TraceCount, 1);
  EXPECT_GT(data.store.Trace(1).Ndat, 100);
}

TEST_F(BatchImportTest, RefusalsShowTheDataWindowsMessagesAndAddNothing) {
  const std::string empty = dir.Write("empty.txt", "");
  const std::string words = dir.Write("words.txt", "no numbers here\r\n");
  const std::string fixedOnText = dir.Write("fixed.txt", "1 2\r\n3 4\r\ntext\r\n");
  // A data file that could not be read names the line where it went wrong, after the message.
  const std::pair<std::string, std::string> cases[] = {
      {dir.File("missing.txt"), "ﾌｧｲﾙが見つかりません。"},
      {dir.path().string(), "ﾌｧｲﾙが見つかりません。"},  // a folder is no data file
      {empty, "このﾌｧｲﾙにはﾃﾞｰﾀがありません。"},
      {words, "ﾃﾞｰﾀﾌｧｲﾙが不正です。\nrondax: " + words + ":1: no line holds numbers in columns 1 and 2"},
      // A fixed start on a text line gives no point.
      {fixedOnText + ":1:2:3", "ﾃﾞｰﾀﾌｧｲﾙが不正です。\nrondax: " + fixedOnText +
                                   ":3: no numbers in columns 1 and 2 where the data begin"},
  };
  for (const auto& [spec, message] : cases) {
    err.str("");
    EXPECT_FALSE(Import(spec)) << spec;
    const std::string file = spec.substr(0, spec.find(':'));
    EXPECT_EQ(err.str(), "rondax: " + file + ": " + message + "\n") << spec;
  }
  EXPECT_EQ(data.store.TraceCount, 0);
  EXPECT_EQ(data.store.TotalPoints, 0);
}

TEST_F(BatchImportTest, TooManyTextPointsAreCutWithTheMessageAndKept) {
  std::string text;
  for (int i = 0; i < 3700; ++i) text += std::to_string(i) + " -1\r\n";
  ASSERT_TRUE(Import(dir.Write("long.txt", text)));
  EXPECT_EQ(data.store.Trace(1).Ndat, 3601);
  EXPECT_NE(err.str().find("ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、3601個以下で なくてはなりません。"), std::string::npos)
      << err.str();
}

TEST_F(BatchImportTest, TheStoresLimitsHold) {
  const std::string file = dir.Write("p.txt", "0 -1\r\n");
  for (int i = 0; i < chart::kMaxTraces; ++i) ASSERT_TRUE(Import(file));
  err.str("");
  EXPECT_FALSE(Import(file));
  EXPECT_EQ(err.str(),
            "rondax: " + file + ": ﾄﾚｰｽ数は、100本までです。 これ以上、ﾃﾞｰﾀは、入力できません。\n");
  EXPECT_EQ(data.store.TraceCount, 100);
}

TEST_F(BatchImportTest, NecListingsByCut) {
  const std::string listing =
      dir.Write("dipole.out", test_support::RunNec2c(test_support::kCoarseDipoleDeck));
  const struct {
    std::string spec;
    std::vector<std::string> labels;
    int amplitudeColumn;
  } cases[] = {
      {listing, {"290 MHz, φ = 0°"}, 5},
      {listing + ":cut=all",
       {"290 MHz, φ = 0°", "290 MHz, φ = 90°", "300 MHz, φ = 0°", "300 MHz, φ = 90°"},
       5},
      {listing + ":cut=phi=90:gain=vertc", {"290 MHz, φ = 90°", "300 MHz, φ = 90°"}, 3},
      {listing + ":cut=freq=300,nulls=drop,color=Red", {"300 MHz, φ = 0°", "300 MHz, φ = 90°"}, 5},
      {listing + ":cut=3", {"300 MHz, φ = 0°"}, 5},
  };
  for (const auto& c : cases) {
    core::testing::OwnedDataState fresh;
    std::string error;
    const std::optional<DataSpec> spec = ParseDataSpec(c.spec, error);
    ASSERT_TRUE(spec) << error;
    ImportedTraces imported;
    ASSERT_TRUE(ImportDataSpec(fresh, platform, *spec, &imported)) << c.spec << err.str();
    EXPECT_EQ(imported.first, 1);
    EXPECT_EQ(imported.labels, c.labels) << c.spec;
    ASSERT_EQ(fresh.store.TraceCount, static_cast<int>(c.labels.size()));
    const int points =
        c.spec.find("nulls=drop") != std::string::npos ? 17 : 19;  // theta 0 and 180 have no gain
    for (int n = 1; n <= fresh.store.TraceCount; ++n) {
      EXPECT_EQ(fresh.store.Trace(n).Ndat, points);
      EXPECT_EQ(fresh.store.Trace(n).FileName, listing);
      EXPECT_EQ(fresh.store.Trace(n).Icr, c.amplitudeColumn);
    }
  }
  EXPECT_EQ(err.str(), "");
  err.str("");
  EXPECT_FALSE(Import(listing + ":cut=theta=90"));
  EXPECT_EQ(err.str(), "rondax: " + listing +
                           ": cut=theta=90: no cut has theta = 90 (1: 290 MHz, φ = 0°; 2: 290 MHz, φ = 90°; "
                           "3: 300 MHz, φ = 0°; 4: 300 MHz, φ = 90°)\n");
  EXPECT_EQ(data.store.TraceCount, 0);
}

TEST_F(BatchImportTest, DelimitedTextByColumnName) {
  const std::string csv =
      dir.Write("gain.csv",
                "\"Freq [GHz]\",\"Phi [deg]\",\"Theta [deg]\",\"dB(GainTotal) []\",\"dB(GainPhi) []\"\r\n"
                "2.4,0,0,1,-1\r\n2.4,0,90,2,-2\r\n2.45,0,0,3,-3\r\n2.45,0,90,4,-4\r\n");
  ImportedTraces imported;
  std::string error;
  const std::optional<DataSpec> spec =
      ParseDataSpec(csv + ":angle=Theta:amplitude=dB(GainPhi):cut=all", error);
  ASSERT_TRUE(spec) << error;
  ASSERT_TRUE(ImportDataSpec(data, platform, *spec, &imported)) << err.str();
  EXPECT_EQ(imported.labels, (std::vector<std::string>{"2.4 GHz", "2.45 GHz"}));
  ASSERT_EQ(data.store.TraceCount, 2);
  EXPECT_EQ(data.store.Trace(2).Ica, 3);
  EXPECT_EQ(data.store.Trace(2).Icr, 5);
  EXPECT_FLOAT_EQ(data.store.PointAmplitude[3], -4);

  const std::string bad = dir.Write("bad.csv", "Angle,Gain\n0,1\n10,x\n");
  err.str("");
  EXPECT_FALSE(Import(bad));
  EXPECT_EQ(err.str(), "rondax: " + bad + ": ﾃﾞｰﾀﾌｧｲﾙが不正です。\nrondax: " + bad +
                           ":3:4: \"x\" in column 2 (Gain) is not a number\n");
  err.str("");
  EXPECT_FALSE(Import(csv + ":amplitude=Gain"));
  EXPECT_NE(err.str().find(csv + ":1: no column named \"Gain\""), std::string::npos) << err.str();
  EXPECT_EQ(data.store.TraceCount, 2);
}

TEST_F(BatchImportTest, StandardInput) {
  std::string error;
  std::istringstream in("Angle;Gain\n-90;-3,5\n0;0\n90;-3,5\n");
  const std::optional<DataSpec> csv = ParseDataSpec("-:angle=1", error);
  ASSERT_TRUE(csv) << error;
  ASSERT_TRUE(ImportDataSpec(data, platform, *csv, nullptr, &in)) << err.str();
  EXPECT_EQ(data.store.Trace(1).FileName, "-");
  EXPECT_EQ(data.store.Trace(1).Ndat, 3);
  EXPECT_FLOAT_EQ(data.store.PointAmplitude[0], -3.5F);

  // A NEC listing shows what it is; numbers in columns are read as always.
  std::istringstream listing(test_support::RunNec2c(test_support::kCoarseDipoleDeck));
  ASSERT_TRUE(ImportDataSpec(data, platform, *ParseDataSpec("-", error), nullptr, &listing)) << err.str();
  EXPECT_EQ(data.store.Trace(2).Ndat, 19);
  std::istringstream columns("x y\n1 2\n3 4\n");
  ASSERT_TRUE(ImportDataSpec(data, platform, *ParseDataSpec("-", error), nullptr, &columns)) << err.str();
  EXPECT_EQ(data.store.Trace(3).Ndat, 2);

  std::istringstream words("no numbers\n");
  EXPECT_FALSE(ImportDataSpec(data, platform, *ParseDataSpec("-", error), nullptr, &words));
  EXPECT_EQ(err.str(),
            "rondax: standard input: ﾃﾞｰﾀﾌｧｲﾙが不正です。\n"
            "rondax: standard input:1: no line holds numbers in columns 1 and 2\n");
}

TEST_F(BatchImportTest, ATraceWithoutADrawablePointIsAWarning) {
  // A vertical dipole has no horizontal field: NEC gives every direction -999.99.
  const std::string listing =
      dir.Write("dipole.out", test_support::RunNec2c(test_support::kCoarseDipoleDeck));
  ASSERT_TRUE(Import(listing + ":gain=horiz"));
  EXPECT_EQ(data.store.TraceCount, 1);
  EXPECT_NE(err.str().find("warning: trace 1 has no point that can be drawn"), std::string::npos)
      << err.str();
}

TEST(BatchLegend, EntriesUpToTheTraceAreAddedAndTheLegendSwitchedOn) {
  chart::LegendSettings legend;
  SetLegendText(legend, 3, "H plane");
  EXPECT_TRUE(legend.outputOn);
  EXPECT_EQ(legend.entryCount, 3);
  EXPECT_EQ(legend.entryText[1], "");
  EXPECT_TRUE(legend.entryShown[1]);
  EXPECT_EQ(legend.entryText[3], "H plane");
  EXPECT_TRUE(legend.entryShown[3]);
  SetLegendText(legend, 1, "E plane");
  EXPECT_EQ(legend.entryCount, 3);
  EXPECT_EQ(legend.entryText[1], "E plane");
  EXPECT_EQ(legend.entryText[3], "H plane");
  SetLegendText(legend, 101, "no such trace");
  EXPECT_EQ(legend.entryCount, 3);
}

TEST(BatchNormalise, EveryTraceAsTheOffsetDialogDoesIt) {
  chart::TraceStore store;
  chart::PointBuffer buffer;
  const auto add = [&](std::initializer_list<std::pair<float, float>> points) {
    buffer.BufferCount = 0;
    for (const auto& [a, r] : points) {
      ++buffer.BufferCount;
      buffer.BufferAngle[static_cast<size_t>(buffer.BufferCount)] = a;
      buffer.BufferAmplitude[static_cast<size_t>(buffer.BufferCount)] = r;
    }
    ASSERT_EQ(core::AddTraceFromBuffer(store, buffer, {"t", 1, 2}, {}), core::ImportCheck::kOk);
  };
  add({{0, -12}, {30, -3}, {60, -7}});
  add({{0, -5}, {30, -1}, {60, -1}});
  chart::TraceStore peak = store;
  EXPECT_TRUE(NormaliseEveryTrace(peak, NormaliseMode::kPeak));
  EXPECT_FLOAT_EQ(peak.PointAmplitude[1], 0);
  EXPECT_FLOAT_EQ(peak.Trace(1).DeltaR, 3);
  EXPECT_FLOAT_EQ(peak.Trace(2).DeltaR, 1);
  EXPECT_FLOAT_EQ(peak.PointAngle[1], 30);

  chart::TraceStore both = store;
  EXPECT_TRUE(NormaliseEveryTrace(both, NormaliseMode::kBoth));
  EXPECT_FLOAT_EQ(both.PointAngle[0], -30);
  EXPECT_FLOAT_EQ(both.PointAngle[4], 0);  // the first of trace 2's equal maxima
  EXPECT_FLOAT_EQ(both.Trace(2).DeltaA, -30);
  EXPECT_FLOAT_EQ(both.PointAmplitude[4], 0);

  chart::TraceStore direction = store;
  EXPECT_TRUE(NormaliseEveryTrace(direction, NormaliseMode::kDirection));
  EXPECT_FLOAT_EQ(direction.PointAmplitude[1], -3);
  EXPECT_FLOAT_EQ(direction.Trace(1).DeltaA, -30);

  chart::TraceStore none;
  EXPECT_FALSE(NormaliseEveryTrace(none, NormaliseMode::kBoth));
}

}  // namespace
}  // namespace shell
