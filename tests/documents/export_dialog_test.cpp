// The export file dialogs, headless: name completion, the overwrite question, the folder and file
// lists, and what happens to names that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "documents/export_file_dialog.h"
#include "documents/frm_fl_h31.h"
#include "documents/frm_fl_wmf.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/export_test_support.h"
#include "tests/support/headless_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/key_codes.h"

namespace documents::testing {
namespace {

using test_support::TempDir;

TEST(CompleteExportName, CompletesOrReplacesTheExtensionOfTheFileName) {
  struct Case {
    const char* text;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"chart", "wmf", "chart.wmf"},
      {"chart.emf", "wmf", "chart.wmf"},
      {"chart.wmf", "wmf", "chart.wmf"},
      {"chart.WMF", "wmf", "chart.WMF"},
      {"chart.Wmf", "wmf", "chart.wmf"},
      {"A.B.C", "wmf", "A.wmf"},
      {"chart.", "wmf", "chart.wmf"},
      {"/data/run.2/chart", "wmf", "/data/run.2/chart.wmf"},  // dots of folders stay
      {"/data/run.2/chart.txt", "wmf", "/data/run.2/chart.wmf"},
      {"/data/", "wmf", "/data/"},  // no file name yet
      {"", "wmf", ""},
      {"chart", "h31", "chart.h31"},
      {"chart.H31", "h31", "chart.H31"},
      {"chart.wmf", "h31", "chart.h31"},
      {"図面", "h31", "図面.h31"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompleteExportName(c.text, c.extension), c.expected) << c.text << " ." << c.extension;
  }
}

class ExportDialog : public ::testing::Test {
 protected:
  std::string Folder() const { return dir.path().string(); }
  std::string File(const std::string& name) const { return dir.File(name); }
  // Opens the test folder in the dialog's folder list.
  void GoToFolder(ui::User& user) { user.OpenFolder(wmf.dirList, Folder()); }

  TempDir dir;
  ui::HeadlessPlatform platform;
  chart::SharedFlags flags;
  frmflWMF wmf{platform, flags};
};

TEST_F(ExportDialog, ShowsItsCaptionsAndStartsInTheFolderList) {
  EXPECT_EQ(wmf.Caption(), "メタファイル形式出力ファイル名選択");
  EXPECT_EQ(wmf.lblFileName.Caption(), "出力ﾌｧｲﾙ名(*.wmf)(&N):");
  EXPECT_EQ(wmf.filList.Pattern(), "*.wmf");
  EXPECT_EQ(wmf.cmdOK.Caption(), "ＯＫ");
  EXPECT_EQ(wmf.cmdCancel.Caption(), "ｷｬﾝｾﾙ");
  frmflH31 h31{platform, flags};
  EXPECT_EQ(h31.Caption(), "花子Ver.3.1ベクトルファイル名選択");
  EXPECT_EQ(h31.lblFileName.Caption(), "出力ﾌｧｲﾙ名(*.H31)(&N):");
  EXPECT_EQ(h31.filList.Pattern(), "*.H31");

  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    EXPECT_EQ(wmf.ActiveControl(), &wmf.txtFileName);
    const std::string start = wmf.dirList.Path();
    EXPECT_EQ(wmf.txtFileName.Text(), start == "/" ? "/" : start + "/");
    user.Click(wmf.cmdCancel);
  });
  flags.DialogAccepted = true;
  wmf.Show(ui::kModal);
  EXPECT_FALSE(flags.DialogAccepted);
}

TEST_F(ExportDialog, TypedNameIsCompletedAndChosen) {
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    GoToFolder(user);
    EXPECT_EQ(wmf.txtFileName.Text(), Folder() + "/");
    user.Focus(wmf.txtFileName);
    user.Type("chart");
    user.Enter();  // to OK, completing the name on the way
    EXPECT_EQ(wmf.ActiveControl(), &wmf.cmdOK);
    EXPECT_EQ(wmf.txtFileName.Text(), File("chart.wmf"));
    user.Enter();
  });
  wmf.Show(ui::kModal);
  EXPECT_TRUE(flags.DialogAccepted);
  EXPECT_EQ(wmf.ChosenPath(), File("chart.wmf"));
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(dir.Entries().empty()) << "choosing a name writes nothing";
}

TEST_F(ExportDialog, EscapeGoesToCancel) {
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    user.Focus(wmf.txtFileName);
    user.Escape();
    EXPECT_EQ(wmf.ActiveControl(), &wmf.cmdCancel);
    user.Enter();
  });
  wmf.Show(ui::kModal);
  EXPECT_FALSE(flags.DialogAccepted);
}

TEST_F(ExportDialog, AnExistingFileIsOverwrittenOnlyOnOk) {
  WriteAll(File("chart.wmf"), std::string_view("old"));
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    GoToFolder(user);
    user.ClickFile(wmf.filList, "chart.wmf");
    EXPECT_EQ(wmf.txtFileName.Text(), File("chart.wmf"));
    EXPECT_EQ(wmf.ActiveControl(), &wmf.txtFileName);
    user.Click(wmf.cmdOK);  // answered Cancel: the dialog stays
    EXPECT_TRUE(wmf.Visible());
    EXPECT_EQ(wmf.ActiveControl(), &wmf.txtFileName);
    user.Click(wmf.cmdOK);  // answered OK
  });
  platform.QueueAnswer(ui::kIdCancel);
  platform.QueueAnswer(ui::kIdOk);
  wmf.Show(ui::kModal);
  EXPECT_TRUE(flags.DialogAccepted);
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, "このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか");
    EXPECT_EQ(m.flags, 33);
    EXPECT_EQ(m.title, "ファイルの上書きチェック");
  }
  EXPECT_EQ(test_support::ReadAll(File("chart.wmf")), "old") << "the dialog itself writes nothing";
}

TEST_F(ExportDialog, AFolderAloneIsNoFileName) {
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    GoToFolder(user);
    user.Click(wmf.cmdOK);
    EXPECT_TRUE(wmf.Visible());
    user.Click(wmf.cmdCancel);
  });
  platform.QueueAnswer(ui::kIdOk);
  wmf.Show(ui::kModal);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾌｧｲﾙ名が不正です。");
  EXPECT_EQ(platform.Messages()[0].flags, 48);
  EXPECT_EQ(platform.Messages()[0].title, "入力エラー");
  EXPECT_FALSE(flags.DialogAccepted);
}

TEST_F(ExportDialog, AMissingFolderIsADiskErrorThatCanBeRetried) {
  const std::string missing = File("later") + "/chart";
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    user.Fill(wmf.txtFileName, missing);
    user.Click(wmf.cmdOK);  // Retry: still missing; Cancel: stays
    EXPECT_TRUE(wmf.Visible());
    EXPECT_EQ(wmf.ActiveControl(), &wmf.txtFileName);
    std::filesystem::create_directory(File("later"));
    user.Click(wmf.cmdOK);  // now it is there
  });
  platform.QueueAnswer(ui::kIdRetry);
  platform.QueueAnswer(ui::kIdCancel);
  wmf.Show(ui::kModal);
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, "指定されたパスが存在しません。");
    EXPECT_EQ(m.title, "ディスクエラー");
    EXPECT_EQ(m.beepsBefore, 2);
  }
  EXPECT_TRUE(flags.DialogAccepted);
  EXPECT_EQ(wmf.ChosenPath(), missing + ".wmf");
}

TEST_F(ExportDialog, AFolderOfTheNameCannotBeWrittenOver) {
  std::filesystem::create_directory(File("chart.wmf"));
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    user.Fill(wmf.txtFileName, File("chart.wmf"));
    user.Click(wmf.cmdOK);
    EXPECT_TRUE(wmf.Visible());
    user.Click(wmf.cmdCancel);
  });
  wmf.Show(ui::kModal);
  ASSERT_EQ(platform.Messages().size(), 1u);  // told, not silently refused
  EXPECT_EQ(platform.Messages()[0].text, "予期しないｴﾗｰ # 75が発生しました:Path/File access error");
  EXPECT_EQ(platform.Messages()[0].flags, 16);
  EXPECT_FALSE(flags.DialogAccepted);
}

TEST_F(ExportDialog, ADriveThatIsNotReadyCanBeRetriedOrLeft) {
  const std::string drive = File("card");  // a drive whose medium is not there
  platform.SetRoots({"/", drive});
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    GoToFolder(user);
    user.ChooseDrive(wmf.drvList, drive);  // OK: still not there; Cancel: back to the folder's drive
    EXPECT_EQ(wmf.drvList.Drive(), "/");
    EXPECT_EQ(wmf.dirList.Path(), Folder());
    user.Click(wmf.cmdCancel);
  });
  platform.QueueAnswer(ui::kIdOk);
  platform.QueueAnswer(ui::kIdCancel);
  wmf.Show(ui::kModal);
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.text, "ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。");
    EXPECT_EQ(m.flags, 49);
    EXPECT_EQ(m.title, "ﾄﾞﾗｲﾌﾞｴﾗｰ");
    EXPECT_EQ(m.beepsBefore, 2);
  }
}

TEST_F(ExportDialog, KeepsItsFolderAndTextBetweenUses) {
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    GoToFolder(user);
    user.Fill(wmf.txtFileName, File("a"));
    user.Click(wmf.cmdOK);
  });
  wmf.Show(ui::kModal);
  platform.QueueModal("frmflWMF", [&](ui::User& user) {
    EXPECT_EQ(wmf.dirList.Path(), Folder());
    EXPECT_EQ(wmf.txtFileName.Text(), File("a.wmf"));
    user.Click(wmf.cmdCancel);
  });
  wmf.Show(ui::kModal);
}

}  // namespace
}  // namespace documents::testing
