// The save-as dialog, headless: the name completed on leaving the field, the overwrite question,
// Cancel putting the name back, a disk error, and a save then open through both dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "chart_dialog_fixture.h"
#include "tests/support/temp_dir.h"

namespace documents {
namespace {

using namespace documents::testing;

using test_support::TempDir;
namespace fs = std::filesystem;

struct Completion {
  ChartDocumentKind kind;
  const char* typed;
  const char* completed;
};

TEST(CompleteDocumentName, ExtensionAddedOrReplacedInTheFileNameOnly) {
  constexpr auto kR = ChartDocumentKind::kRondax;
  constexpr auto kQ = ChartDocumentKind::kQuadrx;
  const Completion cases[] = {
      {kR, "CHART", "CHART.awh"},
      {kR, "CHART.TXT", "CHART.awh"},
      {kR, "A.B.C", "A.awh"},
      {kR, "CHART.AWH", "CHART.AWH"},
      {kR, "chart.awh", "chart.awh"},
      {kR, "CHART.Awh", "CHART.awh"},  // neither spelling of the extension: replaced
      {kR, "CHART.", "CHART.awh"},
      {kR, "CHART.awr", "CHART.awh"},
      {kQ, "CHART", "CHART.awr"},
      {kQ, "CHART.AWR", "CHART.AWR"},
      {kQ, "A.B.C", "A.awr"},
      {kQ, "CHART.awh", "CHART.awr"},
      // Folders keep their dots; only the file name is completed.
      {kR, "/home/user/my.charts/CHART", "/home/user/my.charts/CHART.awh"},
      {kQ, "/home/user/my.charts/A.B.C", "/home/user/my.charts/A.awr"},
      {kR, "../CHART.TXT", "../CHART.awh"},
      {kR, "/data/ｱﾝﾃﾅ.txt", "/data/ｱﾝﾃﾅ.awh"},
      // No file name to complete.
      {kR, "", ""},
      {kR, "/home/user/", "/home/user/"},
  };
  for (const Completion& c : cases) {
    EXPECT_EQ(CompleteDocumentName(c.typed, c.kind), c.completed) << c.typed;
  }
}

TEST(ChartSaveDialog, LeavingTheNameFieldCompletesItAndKeysMoveOn) {
  QuadrxRig rig;
  EXPECT_EQ(rig.saveAs.Name(), "frmSavar");
  EXPECT_EQ(rig.saveAs.Caption(), "出力ファイル名選択");
  EXPECT_EQ(rig.saveAs.lblFileName.Caption(), "ﾌｧｲﾙ名(*.awr)(&N):");
  rig.platform.QueueModal("frmSavar", [&](ui::User& user) {
    user.Fill(rig.saveAs.txtFileName, "CHART");
    user.Tab();
    EXPECT_EQ(rig.saveAs.txtFileName.Text(), "CHART.awr");
    user.Fill(rig.saveAs.txtFileName, "A.B.C");
    user.Enter();
    EXPECT_TRUE(rig.saveAs.cmdOK.HasFocus());
    EXPECT_EQ(rig.saveAs.txtFileName.Text(), "A.awr");
    user.Fill(rig.saveAs.txtFileName, "CHART.TXT");
    user.Escape();
    EXPECT_TRUE(rig.saveAs.cmdCancel.HasFocus());
    EXPECT_EQ(rig.saveAs.txtFileName.Text(), "CHART.awr");
    user.Enter();  // clicks Cancel
  });
  rig.saveAs.Show(ui::kModal);
  EXPECT_FALSE(rig.dialogAccepted);
  EXPECT_TRUE(rig.platform.Messages().empty());
}

TEST(ChartSaveDialog, DecliningTheOverwriteQuestionLeavesTheFileAndTheDialog) {
  TempDir dir;
  const std::string path = dir.File("chart.awh");
  WriteAll(path, std::string_view("old"));
  RondaxRig rig;
  rig.state.chart = SamplePolarChart();
  rig.platform.QueueAnswer(ui::kIdCancel);
  rig.platform.QueueAnswer(ui::kIdOk);
  rig.platform.QueueModal("frmSavah", [&](ui::User& user) {
    user.Fill(rig.saveAs.txtFileName, path);
    user.Click(rig.saveAs.cmdOK);
    EXPECT_TRUE(rig.saveAs.Visible());
    EXPECT_TRUE(rig.saveAs.txtFileName.HasFocus());
    EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>({'o', 'l', 'd'}));
    EXPECT_FALSE(rig.dialogAccepted);
    EXPECT_EQ(rig.chartFileName, "before.doc");
    user.Click(rig.saveAs.cmdOK);  // and now OK to the question
  });
  rig.saveAs.Show(ui::kModal);
  ASSERT_EQ(rig.platform.Messages().size(), 2u);
  EXPECT_EQ(rig.platform.Messages()[0].text, OverwriteExistingQuestion().text);
  EXPECT_TRUE(rig.dialogAccepted);
  EXPECT_EQ(rig.chartFileName, path);
  EXPECT_EQ(ReadBytes(path), codecs::SerializeChartDocument(SamplePolarChart()).bytes);
  EXPECT_EQ(rig.platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault,
                                                             ui::kPointerHourglass, ui::kPointerDefault}));
}

TEST(ChartSaveDialog, CancelPutsBackTheNameOfWhenItWasShown) {
  TempDir dir;
  RondaxRig rig;
  rig.platform.QueueModal("frmSavah", [&](ui::User& user) {
    user.OpenFolder(rig.saveAs.dirList, dir.path().string());
    user.Focus(rig.saveAs.txtFileName);
    user.Type("first");
    user.Click(rig.saveAs.cmdOK);
  });
  rig.saveAs.Show(ui::kModal);
  ASSERT_TRUE(rig.dialogAccepted);
  EXPECT_EQ(rig.chartFileName, dir.File("first.awh"));

  rig.platform.QueueModal("frmSavah", [&](ui::User& user) {
    EXPECT_EQ(rig.saveAs.txtFileName.Text(), dir.File("first.awh"));
    user.Fill(rig.saveAs.txtFileName, "elsewhere");
    user.OpenFolder(rig.saveAs.dirList, "/");
    user.Click(rig.saveAs.cmdCancel);
  });
  rig.saveAs.Show(ui::kModal);
  EXPECT_FALSE(rig.dialogAccepted);
  EXPECT_EQ(rig.saveAs.txtFileName.Text(), dir.File("first.awh"));
  EXPECT_EQ(rig.chartFileName, dir.File("first.awh"));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"first.awh"});
}

TEST(ChartSaveDialog, NameWithoutAFileIsRefused) {
  TempDir dir;
  for (const std::string& name : {std::string(), Joined(dir), Joined(dir, ".awh")}) {
    RondaxRig rig;
    rig.platform.QueueModal("frmSavah", [&](ui::User& user) {
      user.Fill(rig.saveAs.txtFileName, name);
      user.Click(rig.saveAs.cmdOK);
      EXPECT_TRUE(rig.saveAs.txtFileName.HasFocus());
      user.Click(rig.saveAs.cmdCancel);
    });
    rig.saveAs.Show(ui::kModal);
    ASSERT_EQ(rig.platform.Messages().size(), 1u) << name;
    EXPECT_EQ(rig.platform.Messages()[0].text, "ﾌｧｲﾙ名が不正です。");
    EXPECT_EQ(rig.platform.Messages()[0].flags, 48);
    EXPECT_FALSE(rig.dialogAccepted);
    EXPECT_TRUE(dir.Entries().empty());
  }
}

TEST(ChartSaveDialog, DiskErrorOffersRetryAndTheDialogStays) {
  TempDir dir;
  WriteAll(dir.File("plain.txt"), std::string_view("not a folder"));
  RondaxRig rig;
  rig.platform.QueueAnswer(ui::kIdRetry);
  rig.platform.QueueAnswer(ui::kIdCancel);
  rig.platform.QueueModal("frmSavah", [&](ui::User& user) {
    user.Fill(rig.saveAs.txtFileName, dir.File("plain.txt") + "/chart");
    user.Click(rig.saveAs.cmdOK);
    EXPECT_TRUE(rig.saveAs.Visible());
    EXPECT_TRUE(rig.saveAs.txtFileName.HasFocus());
    user.Click(rig.saveAs.cmdCancel);
  });
  rig.saveAs.Show(ui::kModal);
  ASSERT_EQ(rig.platform.Messages().size(), 2u);
  EXPECT_EQ(rig.platform.Messages()[1].text, "指定されたパスが存在しません。");
  EXPECT_EQ(rig.platform.Messages()[1].beepsBefore, 2);
  EXPECT_FALSE(rig.dialogAccepted);
  EXPECT_EQ(rig.chartFileName, "before.doc");
}

TEST(ChartSaveDialog, TakesTheOpenDialogsChoice) {
  TempDir dir;
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("a.awh"), SamplePolarChart()).Ok());
  RondaxRig rig;
  rig.platform.QueueModal("frmlodah", [&](ui::User& user) {
    user.OpenFolder(rig.open.dirList, dir.path().string());
    user.ClickFile(rig.open.filList, "a.awh");
    user.Click(rig.open.cmbOK);
  });
  rig.open.Show(ui::kModal);
  ASSERT_TRUE(rig.dialogAccepted);

  rig.saveAs.TakeFileChoice(rig.open);
  EXPECT_EQ(rig.saveAs.drvList.Drive(), "/");
  EXPECT_EQ(rig.saveAs.dirList.Path(), dir.path().string());
  EXPECT_EQ(rig.saveAs.filList.Path(), dir.path().string());
  EXPECT_EQ(rig.saveAs.filList.Items(), std::vector<std::string>{"a.awh"});
  EXPECT_EQ(rig.saveAs.txtFileName.Text(), dir.File("a.awh"));
  // Shown for the first time afterwards, the dialog keeps what it took.
  rig.platform.QueueModal("frmSavah", [&](ui::User& user) { user.Click(rig.saveAs.cmdCancel); });
  rig.saveAs.Show(ui::kModal);
  EXPECT_EQ(rig.saveAs.txtFileName.Text(), dir.File("a.awh"));
}

TEST(ChartSaveDialog, TakingFromAnOpenDialogNeverShownGivesItsFolder) {
  RondaxRig rig;
  rig.saveAs.TakeFileChoice(rig.open);
  EXPECT_EQ(rig.saveAs.txtFileName.Text(), FolderText(rig.open.dirList.Path()));
}

// Save as, then open, through the dialogs of each plotter.
template <class Rig>
class ChartDialogRoundTrip : public ::testing::Test {};
using Rigs = ::testing::Types<RondaxRig, QuadrxRig>;
TYPED_TEST_SUITE(ChartDialogRoundTrip, Rigs);

void SetSample(chart::PolarChart& chart) {
  chart = SamplePolarChart();
}
void SetSample(chart::RectChart& chart) {
  chart = SampleRectChart();
}

TYPED_TEST(ChartDialogRoundTrip, SaveAsThenOpenGivesTheChartBack) {
  TempDir dir;
  TypeParam rig;
  SetSample(rig.state.chart);
  const std::string saved = rig.state.chart.titles.title;
  const std::string extension = DocumentExtension(rig.open.Kind());
  rig.platform.QueueModal(rig.saveAs.Name(), [&](ui::User& user) {
    user.OpenFolder(rig.saveAs.dirList, dir.path().string());
    user.Focus(rig.saveAs.txtFileName);
    user.Type("chart");
    user.Click(rig.saveAs.cmdOK);
  });
  rig.saveAs.Show(ui::kModal);
  ASSERT_TRUE(rig.dialogAccepted);
  const std::string path = dir.File("chart." + extension);
  EXPECT_EQ(rig.chartFileName, path);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"chart." + extension});

  EXPECT_TRUE(rig.platform.Messages().empty());

  // Another window, with a new chart, opens what the first one saved.
  TypeParam other;
  other.platform.QueueModal(other.open.Name(), [&](ui::User& user) {
    user.OpenFolder(other.open.dirList, dir.path().string());
    user.ClickFile(other.open.filList, "chart." + extension);
    user.Click(other.open.cmbOK);
  });
  other.open.Show(ui::kModal);
  ASSERT_TRUE(other.dialogAccepted);
  EXPECT_EQ(other.chartFileName, path);
  EXPECT_EQ(Describe(other.state.chart), Describe(rig.state.chart));
  EXPECT_EQ(other.state.chart.titles.title, saved);
  EXPECT_TRUE(other.platform.Messages().empty());
}

}  // namespace
}  // namespace documents
