#include "shell/batch_import.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/store_ops.h"
#include "shell/batch_platform.h"
#include "tests/support/data_state_fixture.h"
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
  const std::pair<std::string, std::string> cases[] = {
      {dir.File("missing.txt"), "ﾌｧｲﾙが見つかりません。"},
      {dir.path().string(), "ﾌｧｲﾙが見つかりません。"},  // a folder is no data file
      {empty, "このﾌｧｲﾙにはﾃﾞｰﾀがありません。"},
      {words, "ﾃﾞｰﾀﾌｧｲﾙが不正です。"},
      {fixedOnText + ":1:2:3", "ﾃﾞｰﾀﾌｧｲﾙが不正です。"},  // a fixed start on a text line gives no point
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
