#include "core/cut_import.h"

#include <gtest/gtest.h>

#include "core/import_command.h"
#include "store_fixture.h"
#include "tests/core/fake_platform.h"
#include "tests/support/data_state_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/message_box.h"

namespace core {
namespace {

using testing::FakePlatform;

codecs::PatternCut Cut(const std::string& label, int points, int16_t angleColumn = 3,
                       int16_t amplitudeColumn = 4) {
  codecs::PatternCut cut;
  cut.label = label;
  cut.angleColumn = angleColumn;
  cut.amplitudeColumn = amplitudeColumn;
  for (int j = 0; j < points; ++j) cut.points.push_back({static_cast<float>(j), static_cast<float>(-j)});
  return cut;
}

TEST(KindByName, NecListingsAndDelimitedTextByTheirEnding) {
  EXPECT_EQ(KindByName("dipole.out"), DataFileKind::kNecOutput);
  EXPECT_EQ(KindByName("/a/YAGI.NOU"), DataFileKind::kNecOutput);
  EXPECT_EQ(KindByName("gain.CSV"), DataFileKind::kDelimited);
  EXPECT_EQ(KindByName("gain.tsv"), DataFileKind::kDelimited);
  EXPECT_EQ(KindByName("a.txt"), DataFileKind::kPdtOrText);
  EXPECT_EQ(KindByName("a.pdt"), DataFileKind::kPdtOrText);
  EXPECT_EQ(KindByName("out"), DataFileKind::kPdtOrText);
}

TEST(ImportCuts, SeveralCutsTakeTheNextFreeLines) {
  testing::OwnedDataState state;
  state.store = testing::MakeStore({5});
  FakePlatform platform;
  std::vector<std::pair<int, std::string>> offered;
  int lineAsked = 0;
  const CutImport import{"dipole.out",
                         {Cut("290 MHz, φ = 0°", 37, 1, 5), Cut("", 10, 2, 3)},
                         [&] {
                           ++lineAsked;
                           return std::optional<LineAttributes>();
                         },
                         [&](int n, const std::string& label) { offered.emplace_back(n, label); }};
  ASSERT_EQ(ImportCuts(state, platform, import), CutImportOutcome::kAdded);
  EXPECT_EQ(lineAsked, 0);  // the line dialog is for a single trace
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0].text, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:47");
  ASSERT_EQ(state.store.TraceCount, 3);
  EXPECT_TRUE(state.flags.DataChanged);
  EXPECT_TRUE(StoreIsConsistent(state.store));
  const chart::TraceRecord& a = state.store.Trace(2);
  EXPECT_EQ(a.FileName, "dipole.out");
  EXPECT_EQ(a.Ndat, 37);
  EXPECT_EQ(a.Ica, 1);
  EXPECT_EQ(a.Icr, 5);
  EXPECT_EQ(a.Lcolor, NextTraceLine(2).Lcolor);
  const chart::TraceRecord& b = state.store.Trace(3);
  EXPECT_EQ(b.Lcolor, NextTraceLine(3).Lcolor);
  EXPECT_EQ(b.Ica, 2);
  EXPECT_EQ(testing::Amplitudes(state.store, 3).back(), -9);
  EXPECT_EQ(offered, (std::vector<std::pair<int, std::string>>{{2, "290 MHz, φ = 0°"}}));
}

TEST(ImportCuts, OneCutTakesTheLineDialogsAnswer) {
  testing::OwnedDataState state;
  FakePlatform platform;
  CutImport import{"a.csv",
                   {Cut("", 3)},
                   [] {
                     return std::optional<LineAttributes>(LineAttributes{0xFF0000, 4, 1});
                   },
                   {}};
  ASSERT_EQ(ImportCuts(state, platform, import), CutImportOutcome::kAdded);
  EXPECT_EQ(state.store.Trace(1).Lcolor, 0xFF0000u);
  EXPECT_EQ(state.store.Trace(1).Ltype, 4);
  // Cancel in the line dialog or the point count: nothing changes.
  import.chooseLine = [] { return std::optional<LineAttributes>();
};
testing::OwnedDataState other;
EXPECT_EQ(ImportCuts(other, platform, import), CutImportOutcome::kStopped);
import.cuts = {Cut("", 3), Cut("", 4)};
platform.answers = {ui::kIdCancel};
EXPECT_EQ(ImportCuts(other, platform, import), CutImportOutcome::kStopped);
EXPECT_EQ(other.store.TraceCount, 0);
EXPECT_FALSE(other.flags.DataChanged);
}  // namespace

// The limits hold for all the cuts together: none of them goes in when they would pass one.
TEST(ImportCuts, LimitsWithTheImportsMessages) {
  const std::string traces = "ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。";
  const std::string points = "ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、32768を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。";
  const struct {
    const char* name;
    int traces;  // in the store before
    int points;  // in the store before
    std::vector<int> cuts;
    const char* message;
  } cases[] = {
      {"101 traces", 98, 1, {2, 2, 2}, traces.c_str()},
      {"32768 points", 10, 3100, {1000, 768}, points.c_str()},
      {"a cut without points", 0, 0, {3, 0}, "ﾃﾞｰﾀﾌｧｲﾙが不正です。"},
  };
  for (const auto& c : cases) {
    testing::OwnedDataState state;
    for (int t = 1; t <= c.traces; ++t) testing::Import(state.store, c.points, t);
    const chart::TraceStore before = state.store;
    FakePlatform platform;
    CutImport import{"x.out", {}, {}, {}};
    for (const int n : c.cuts) import.cuts.push_back(Cut("", n));
    EXPECT_EQ(ImportCuts(state, platform, import), CutImportOutcome::kStopped) << c.name;
    ASSERT_FALSE(platform.shown.empty()) << c.name;
    EXPECT_EQ(platform.shown.back().text, c.message) << c.name;
    EXPECT_EQ(state.store.TraceCount, before.TraceCount) << c.name;
    EXPECT_EQ(state.store.TotalPoints, before.TotalPoints) << c.name;
  }
  // One point fewer goes in.
  testing::OwnedDataState state;
  for (int t = 1; t <= 10; ++t) testing::Import(state.store, 3100, t);
  FakePlatform platform;
  EXPECT_EQ(ImportCuts(state, platform, {"x.out", {Cut("", 1000), Cut("", 767)}, {}, {}}),
            CutImportOutcome::kAdded);
  EXPECT_EQ(state.store.TotalPoints, 32767);
}

TEST(ImportCuts, ACutOfMoreThan3601PointsKeepsTheFirst3601) {
  testing::OwnedDataState state;
  FakePlatform platform;
  ASSERT_EQ(ImportCuts(state, platform, {"x.csv", {Cut("", 3700), Cut("", 2)}, {}, {}}),
            CutImportOutcome::kAdded);
  ASSERT_EQ(platform.shown.size(), 2u);
  EXPECT_EQ(platform.shown[0].text, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、3601個以下で\r\nなくてはなりません。");
  EXPECT_EQ(platform.shown[1].text, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:3603");
  EXPECT_EQ(state.store.Trace(1).Ndat, 3601);
  EXPECT_EQ(state.store.Trace(2).Ndat, 2);
}

// Through the data window's import: the file's kind by its name, the cuts the dialog takes, and a
// file that cannot be read ends with the import's message and the place it went wrong.
TEST(RunImport, FileOfCutsThroughTheCutDialog) {
  test_support::TempDir dir;
  const std::string csv = dir.Write("two.csv", "Phi[deg],Theta[deg],Gain\n0,0,1\n0,10,2\n90,0,3\n90,10,4\n");
  testing::OwnedDataState state;
  FakePlatform platform;
  size_t offeredCuts = 0;
  ImportDialogs dialogs;
  dialogs.chooseFile = [&] { return std::optional<std::string>(csv); };
  dialogs.chooseCuts = [&](const std::string& name, const CutReadOptions& options,
                           const codecs::CutsRead& read) {
    EXPECT_EQ(name, csv);
    EXPECT_EQ(options.kind, DataFileKind::kDelimited);
    offeredCuts = read.cuts.size();
    return std::optional<std::vector<codecs::PatternCut>>(std::vector<codecs::PatternCut>{read.cuts[1]});
  };
  dialogs.chooseLine = [] { return std::optional<LineAttributes>(LineAttributes{}); };
  ASSERT_EQ(RunImport(state, platform, dialogs), ImportOutcome::kAdded);
  EXPECT_EQ(offeredCuts, 2u);
  ASSERT_EQ(state.store.TraceCount, 1);
  EXPECT_EQ(state.store.Trace(1).FileName, csv);
  EXPECT_EQ(testing::Amplitudes(state.store, 1), (std::vector<float>{3, 4}));

  const std::string bad = dir.Write("bad.csv", "Angle,Gain\n0,1\n10,x\n");
  dialogs.chooseFile = [&] { return std::optional<std::string>(bad); };
  std::optional<codecs::ReadProblem> problem;
  dialogs.reportProblem = [&](const codecs::ReadProblem& p) { problem = p; };
  EXPECT_EQ(RunImport(state, platform, dialogs), ImportOutcome::kStopped);
  EXPECT_EQ(platform.shown.back().text, "ﾃﾞｰﾀﾌｧｲﾙが不正です。");
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->line, 3);
  EXPECT_EQ(problem->column, 4);
  EXPECT_EQ(state.store.TraceCount, 1);
}

}  // namespace core
}  // namespace core
