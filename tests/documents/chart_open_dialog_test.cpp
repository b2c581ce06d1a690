// The open dialog, headless: the name field following the lists, what OK does with good, missing,
// broken and impossible names, and the lists read again on every show.
#include <gtest/gtest.h>

#include <filesystem>

#include "chart_dialog_fixture.h"
#include "codecs/document_messages.h"
#include "tests/support/temp_dir.h"

namespace documents {
namespace {

using namespace documents::testing;

using test_support::TempDir;
namespace fs = std::filesystem;

// Sections A and B that read, and a trace count no document can hold.
std::vector<uint8_t> MalformedDocument() {
  Bytes b;
  b.PadTo(4096).I16(500).I16(0).PadTo(4200);
  return b.Data();
}

TEST(ChartOpenDialog, NameFieldFollowsTheFolderWithOneSeparator) {
  TempDir dir;
  RondaxRig rig;
  rig.open.Load();
  EXPECT_EQ(rig.open.txtFileName.Text(), FolderText(rig.open.dirList.Path()));
  rig.platform.QueueModal("frmlodah", [&](ui::User& user) {
    user.OpenFolder(rig.open.dirList, dir.path().string());
    EXPECT_EQ(rig.open.txtFileName.Text(), Joined(dir));
    EXPECT_EQ(rig.open.filList.Path(), dir.path().string());
    // The root ends with the separator already.
    user.OpenFolder(rig.open.dirList, "/");
    EXPECT_EQ(rig.open.txtFileName.Text(), "/");
    EXPECT_EQ(rig.open.filList.Path(), "/");
    user.Click(rig.open.cmbCancel);
  });
  rig.open.Show(ui::kModal);
}

TEST(ChartOpenDialog, OpensTheFileClickedInTheList) {
  TempDir dir;
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("a.awh"), SamplePolarChart()).Ok());
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("b.awr"), SampleRectChart()).Ok());
  WriteAll(dir.File("c.txt"), std::string_view("0 0\n"));
  RondaxRig rig;
  EXPECT_EQ(rig.open.Caption(), "入力ファイル名選択");
  EXPECT_EQ(rig.open.lblFileName.Caption(), "ﾌｧｲﾙ名(*.awh)(&N):");
  rig.platform.QueueModal("frmlodah", [&](ui::User& user) {
    user.OpenFolder(rig.open.dirList, dir.path().string());
    EXPECT_EQ(rig.open.filList.Items(), std::vector<std::string>{"a.awh"});
    user.ClickFile(rig.open.filList, "a.awh");
    EXPECT_EQ(rig.open.txtFileName.Text(), dir.File("a.awh"));
    EXPECT_TRUE(rig.open.txtFileName.HasFocus());
    EXPECT_EQ(rig.open.txtFileName.SelStart(), static_cast<int>(dir.File("a.awh").size()));
    user.Click(rig.open.cmbOK);
  });
  rig.open.Show(ui::kModal);

  EXPECT_TRUE(rig.dialogAccepted);
  EXPECT_FALSE(rig.open.Visible());
  EXPECT_EQ(rig.chartFileName, dir.File("a.awh"));
  EXPECT_EQ(Describe(rig.state.chart), Describe(SamplePolarChart()));
  EXPECT_TRUE(rig.platform.Messages().empty());
  EXPECT_EQ(rig.platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
}

TEST(ChartOpenDialog, QuadrxListsItsOwnDocuments) {
  TempDir dir;
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("a.awh"), SamplePolarChart()).Ok());
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("b.awr"), SampleRectChart()).Ok());
  QuadrxRig rig;
  EXPECT_EQ(rig.open.Name(), "frmLodar");
  EXPECT_EQ(rig.open.lblFileName.Caption(), "ﾌｧｲﾙ名(*.awr)(&N):");
  rig.open.dirList.SetPath(dir.path().string());
  EXPECT_EQ(rig.open.filList.Items(), std::vector<std::string>{"b.awr"});
}

// A file OK cannot open: the user is told, the dialog stays open with the focus in the name field,
// and neither the chart nor the main window's file name changes.
struct FailedOpen {
  const char* name;
  std::string message;
  int flags;
  int beeps;
};

TEST(ChartOpenDialog, FailedOpenKeepsTheDialogAndTheChart) {
  TempDir dir;
  WriteAll(dir.File("broken.awh"), MalformedDocument());
  const codecs::Notice unreadable = codecs::UnreadableDocumentNotice();
  const FailedOpen cases[] = {
      {"none.awh", "ﾌｧｲﾙが見つかりません。", 32, 2},
      {"broken.awh", unreadable.text, unreadable.flags, 2},
  };
  for (const FailedOpen& c : cases) {
    RondaxRig rig;
    rig.state.chart = SamplePolarChart();
    rig.platform.QueueModal("frmlodah", [&](ui::User& user) {
      user.Fill(rig.open.txtFileName, dir.File(c.name));
      user.Click(rig.open.cmbOK);
      EXPECT_TRUE(rig.open.Visible()) << c.name;
      EXPECT_TRUE(rig.open.txtFileName.HasFocus()) << c.name;
      user.Click(rig.open.cmbCancel);
    });
    rig.open.Show(ui::kModal);
    ASSERT_EQ(rig.platform.Messages().size(), 1u) << c.name;
    EXPECT_EQ(rig.platform.Messages()[0].text, c.message);
    EXPECT_EQ(rig.platform.Messages()[0].flags, c.flags);
    EXPECT_EQ(rig.platform.Messages()[0].beepsBefore, c.beeps);
    EXPECT_FALSE(rig.dialogAccepted);
    EXPECT_EQ(rig.chartFileName, "before.doc");
    EXPECT_EQ(Describe(rig.state.chart), Describe(SamplePolarChart()));
    EXPECT_EQ(rig.platform.PointerHistory().back(), ui::kPointerDefault);
  }
}

TEST(ChartOpenDialog, NameOfAFolderOrADriveIsRefusedWithoutLoading) {
  TempDir dir;
  for (const std::string& name : {std::string(), Joined(dir), std::string("A:")}) {
    ui::HeadlessPlatform platform;
    std::string chartFileName = "before.doc";
    bool accepted = true;
    int loads = 0;
    frmlodah open{platform, chartFileName, accepted, [&](const std::string&) -> int16_t {
                    ++loads;
                    return 0;
                  }};
    platform.QueueModal("frmlodah", [&](ui::User& user) {
      user.Fill(open.txtFileName, name);
      user.Click(open.cmbOK);
      EXPECT_TRUE(open.txtFileName.HasFocus());
      user.Click(open.cmbCancel);
    });
    open.Show(ui::kModal);
    ASSERT_EQ(platform.Messages().size(), 1u) << name;
    EXPECT_EQ(platform.Messages()[0].text, "ﾌｧｲﾙ名が不正です。");
    EXPECT_EQ(platform.Messages()[0].flags, 48);
    EXPECT_EQ(platform.Messages()[0].title, "入力エラー");
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(chartFileName, "before.doc");
  }
}

TEST(ChartOpenDialog, EachShowReadsTheListsAgainAndKeepsTheName) {
  TempDir dir;
  RondaxRig rig;
  rig.platform.QueueModal("frmlodah", [&](ui::User& user) {
    user.OpenFolder(rig.open.dirList, dir.path().string());
    EXPECT_TRUE(rig.open.filList.Items().empty());
    user.Click(rig.open.cmbCancel);
  });
  rig.open.Show(ui::kModal);
  ASSERT_TRUE(codecs::SaveChartDocument(dir.File("new.awh"), SamplePolarChart()).Ok());
  fs::create_directory(dir.File("sub"));
  rig.platform.QueueModal("frmlodah", [&](ui::User&) {
    EXPECT_EQ(rig.open.filList.Items(), std::vector<std::string>{"new.awh"});
    EXPECT_EQ(rig.open.dirList.Items(), std::vector<std::string>{dir.File("sub")});
    EXPECT_EQ(rig.open.txtFileName.Text(), Joined(dir));
    EXPECT_TRUE(rig.open.txtFileName.HasFocus());
    EXPECT_EQ(rig.open.txtFileName.SelStart(), static_cast<int>(Joined(dir).size()));
    rig.open.cmbCancel.RaiseClick();
  });
  rig.open.Show(ui::kModal);
  EXPECT_FALSE(rig.dialogAccepted);
}

TEST(ChartOpenDialog, DriveThatCannotBeReadIsOfferedAgainThenLeft) {
  ui::HeadlessPlatform platform;
  platform.SetRoots({"/", "/zx-no-such-drive"});
  std::string chartFileName;
  bool accepted = false;
  frmLodar open{platform, chartFileName, accepted, [](const std::string&) -> int16_t { return 1; }};
  const std::string folder = open.dirList.Path();
  platform.QueueAnswer(ui::kIdOk);      // try again
  platform.QueueAnswer(ui::kIdCancel);  // give up
  platform.QueueModal("frmLodar", [&](ui::User& user) {
    user.ChooseDrive(open.drvList, "/zx-no-such-drive");
    user.Click(open.cmbCancel);
  });
  open.Show(ui::kModal);
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, "ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。");
    EXPECT_EQ(m.flags, 49);
    EXPECT_EQ(m.title, "ﾄﾞﾗｲﾌﾞｴﾗｰ");
    EXPECT_EQ(m.beepsBefore, 2);
  }
  EXPECT_EQ(open.drvList.Drive(), "/");
  EXPECT_EQ(open.dirList.Path(), folder);
}

TEST(ChartOpenDialog, EnterGoesToOkAndEscapeToCancel) {
  RondaxRig rig;
  rig.platform.QueueModal("frmlodah", [&](ui::User& user) {
    user.Type("x");
    user.Enter();
    EXPECT_TRUE(rig.open.cmbOK.HasFocus());
    user.Focus(rig.open.txtFileName);
    user.Escape();
    EXPECT_TRUE(rig.open.cmbCancel.HasFocus());
    EXPECT_EQ(rig.open.txtFileName.Text(), FolderText(rig.open.dirList.Path()) + "x");
    user.Enter();  // on Cancel: clicks it
  });
  rig.open.Show(ui::kModal);
  EXPECT_FALSE(rig.dialogAccepted);
}

}  // namespace
}  // namespace documents
