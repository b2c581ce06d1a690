// Import through the data list window and its three dialogs: PDT and text files end to end, the
// limits of the store, every Cancel, the dialogs' own checks and keys, and malformed files.
#include <gtest/gtest.h>

#include <filesystem>

#include "frm_data_fixture.h"
#include "tests/support/pdt_fixture.h"

namespace core {
namespace {

using testing::DataWindowTest;
using testing::MakeStore;
using Texts = std::vector<std::string>;

std::string PdtBytes(int records, std::optional<int16_t> ndat = std::nullopt) {
  testing_pdt::PdtFields pdt;
  pdt.records = testing_pdt::SweepRecords(records, 100);
  pdt.ndat = ndat;
  const std::vector<uint8_t> bytes = testing_pdt::MakePdt(pdt);
  return {bytes.begin(), bytes.end()};
}

class ImportDialogTest : public DataWindowTest {
 protected:
  // The store, the flag and the grid are as they were before a refused or cancelled import.
  void ExpectNothingImported(const chart::TraceStore& before, const Texts& row1, const std::string& what) {
    EXPECT_EQ(state.store.TraceCount, before.TraceCount) << what;
    EXPECT_EQ(state.store.TotalPoints, before.TotalPoints) << what;
    EXPECT_EQ(state.store.PointAngle, before.PointAngle) << what;
    EXPECT_FALSE(state.flags.DataChanged) << what;
    EXPECT_EQ(RowTexts(1), row1) << what;
    EXPECT_EQ(RowTexts(before.TraceCount + 1), Texts(8)) << what;
    EXPECT_EQ(window.dataLoc.lstslnt.ListCount(), 0) << what;
    EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault) << what;
  }
};

TEST_F(ImportDialogTest, PdtFileThroughTheFileList) {
  const std::string path = dir.Write("horn.pdt", PdtBytes(361));
  platform.QueueModal("frmDataInput", [&](ui::User& user) {
    frmDataInput& d = window.dataInput;
    EXPECT_EQ(d.Caption(), "データファイル選択");
    EXPECT_TRUE(d.txtFileName.HasFocus());
    user.OpenFolder(d.dirList, dir.path().string());
    EXPECT_EQ(d.filList.Path(), dir.path().string());
    user.ClickFile(d.filList, "horn.pdt");
    EXPECT_EQ(d.txtFileName.Text(), path);
    user.Click(d.cmbOK);
  });
  platform.QueueAnswer(ui::kIdOk);  // the point count
  platform.QueueModal("frmDataSet", [&](ui::User& user) {
    frmDataSet& d = window.dataSet;
    EXPECT_EQ(d.Caption(), "入力データ設定");
    EXPECT_EQ(d.cmbLcolor.Text(), "Black");
    EXPECT_EQ(d.cmbLtype.Text(), "実線");
    EXPECT_EQ(d.txtLwidth.Text(), "0.30");
    user.Choose(d.cmbLcolor, "Red");
    user.Fill(d.txtLwidth, "0.5");
    user.Enter();
    user.Click(d.cmdOK);
  });
  bool enabledAfter = false;
  const DataCommandResult result = Run([&](ui::User& user) {
    user.Click(window.mnuDataInput);
    enabledAfter = TraceCommandsEnabled();
  });
  ExpectScriptUsed();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:361");
  EXPECT_EQ(platform.Messages()[0].flags, 1);
  EXPECT_EQ(platform.Messages()[0].title, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ");
  EXPECT_TRUE(result.changed);
  EXPECT_TRUE(enabledAfter);
  ASSERT_EQ(state.store.TraceCount, 1);
  EXPECT_EQ(state.store.Trace(1).Ndat, 361);
  EXPECT_FLOAT_EQ(state.store.PointAngle[0], -180);
  EXPECT_FLOAT_EQ(state.store.PointAngle[360], 180);
  EXPECT_EQ(RowTexts(1), (Texts{path, "1", "2", "Red", "実線", "0.50", "0.00", "0.00"}));
  EXPECT_EQ(window.grdDflist.Row(), 1);
  // The wait cursor while the file was read, the normal one afterwards.
  EXPECT_EQ(platform.PointerHistory().front(), ui::kPointerHourglass);
  EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault);
}

TEST_F(ImportDialogTest, TextFileThroughTheReadPosition) {
  state.store = MakeStore({3});
  // A CP932 heading, an empty line, then data with commas and blanks and a line number first.
  const std::string path = dir.Write("ant.txt",
                                     "\x8a\x70\x93\x78 Amp\r\n\r\n1 -180.0, -12.5\r\n"
                                     "2 -179.0, -12.0\r\n3 1.5D+01 2.0d-01\r\nend\r\n");
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    frmDataLoc& d = window.dataLoc;
    EXPECT_EQ(d.Caption(), "データ読み込み位置指定");
    EXPECT_EQ(d.lstslnt.Items(),
              (Texts{"角度 Amp", "", "1 -180.0, -12.5", "2 -179.0, -12.0", "3 1.5D+01 2.0d-01", "end"}));
    EXPECT_EQ(d.lstslnt.ListIndex(), 0);
    EXPECT_TRUE(d.txtacn.HasFocus());
    EXPECT_EQ(d.chkasln.Value(), ui::kChecked);
    EXPECT_FALSE(d.txtslns.Enabled());
    user.Fill(d.txtacn, "2");
    user.Enter();
    EXPECT_TRUE(d.txtrcn.HasFocus());
    user.Fill(d.txtrcn, "3");
    user.Enter();
    EXPECT_TRUE(d.cmdOK.HasFocus());
    user.Click(d.cmdOK);
  });
  platform.QueueAnswer(ui::kIdOk);
  QueueLine();
  EXPECT_TRUE(RunMenu(window.mnuDataInput).changed);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts(), Texts{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:3"});
  ASSERT_EQ(state.store.TraceCount, 2);
  const chart::TraceRecord& t = state.store.Trace(2);
  EXPECT_EQ(t.FirstPoint, 3);
  EXPECT_EQ(t.Ndat, 3);
  EXPECT_EQ(t.Ica, 2);
  EXPECT_EQ(t.Icr, 3);
  EXPECT_EQ(testing::Angles(state.store, 2), (std::vector<float>{-180, -179, 15}));
  EXPECT_EQ(testing::Amplitudes(state.store, 2), (std::vector<float>{-12.5f, -12, 0.2f}));
  EXPECT_EQ(RowTexts(2), (Texts{path, "2", "3", "Black", "実線", "0.30", "0.00", "0.00"}));
  EXPECT_EQ(window.grdDflist.Row(), 2);
  EXPECT_EQ(window.dataLoc.lstslnt.ListCount(), 0);  // the preview is let go
}

TEST_F(ImportDialogTest, FixedStartRowFromTheList) {
  const std::string path = dir.Write("fixed.txt", "1 10\n2 20\n3 30\n4 40\n");
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    frmDataLoc& d = window.dataLoc;
    user.Click(d.chkasln);
    EXPECT_TRUE(d.txtslns.Enabled());
    EXPECT_TRUE(d.lblslns.Enabled());
    user.Choose(d.lstslnt, 2);  // the third line
    EXPECT_EQ(d.txtslns.Text(), "3");
    // Escape in the start row puts the first line and 1 back.
    user.Focus(d.txtslns);
    user.Escape();
    EXPECT_EQ(d.txtslns.Text(), "1");
    EXPECT_EQ(d.lstslnt.ListIndex(), 0);
    EXPECT_TRUE(d.cmdCancel.HasFocus());
    user.Choose(d.lstslnt, 2);
    user.Click(d.cmdOK);
  });
  platform.QueueAnswer(ui::kIdOk);
  QueueLine();
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
  EXPECT_EQ(testing::Angles(state.store, 1), (std::vector<float>{3, 4}));

  // The next time the start row and the automatic start are reset; the columns are kept.
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    frmDataLoc& d = window.dataLoc;
    EXPECT_EQ(d.txtslns.Text(), "1");
    EXPECT_EQ(d.chkasln.Value(), ui::kChecked);
    EXPECT_FALSE(d.txtslns.Enabled());
    user.Fill(d.txtacn, "2");
    user.Fill(d.txtrcn, "1");
    user.Click(d.cmdCancel);
  });
  RunMenu(window.mnuDataInput);
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    EXPECT_EQ(window.dataLoc.txtacn.Text(), "2");
    EXPECT_EQ(window.dataLoc.txtrcn.Text(), "1");
    user.Click(window.dataLoc.cmdCancel);
  });
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
}

TEST_F(ImportDialogTest, ReadPositionFieldChecks) {
  const std::string path = dir.Write("cols.txt", "1 2\n");
  QueueFile(path);
  platform.QueueModal("frmDataLoc", [&](ui::User& user) {
    frmDataLoc& d = window.dataLoc;
    for (const char* bad : {"0", "31", "1.5", "", "a"}) {
      user.Fill(d.txtacn, bad);
      user.Enter();
      EXPECT_TRUE(d.txtacn.HasFocus()) << bad;
      // Selecting the whole text when the focus comes back.
      EXPECT_EQ(d.txtacn.SelLength(), static_cast<int>(std::string(bad).size())) << bad;
    }
    user.Fill(d.txtacn, "30");
    user.Enter();
    EXPECT_TRUE(d.txtrcn.HasFocus());
    user.Fill(d.txtrcn, "99");
    user.Escape();  // the default goes back, so the check passes
    EXPECT_EQ(d.txtrcn.Text(), "2");
    EXPECT_TRUE(d.cmdCancel.HasFocus());
    user.Click(d.chkasln);
    user.Fill(d.txtslns, "x");
    user.Enter();
    EXPECT_TRUE(d.txtslns.HasFocus());
    user.Fill(d.txtslns, "-3");  // any whole number is a start row
    user.Enter();
    EXPECT_TRUE(d.cmdOK.HasFocus());
    user.Focus(d.txtacn);
    user.Escape();
    EXPECT_EQ(d.txtacn.Text(), "1");
    user.Click(d.cmdCancel);
  });
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts(), Texts(6, "入力パラメータが不正です。"));
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.flags, 48);
    EXPECT_EQ(m.title, "入力エラー");
    EXPECT_EQ(m.beepsBefore, 1);
  }
  EXPECT_EQ(state.store.TraceCount, 0);
}

TEST_F(ImportDialogTest, EveryCancelLeavesStoreAndGridAsTheyWere) {
  state.store = MakeStore({4});
  const chart::TraceStore before = state.store;
  const std::string text = dir.Write("good.txt", "1 2\n3 4\n");
  const std::string pdt = dir.Write("good.pdt", PdtBytes(5));
  RunMenu(window.mnuExit);
  const Texts shownRow1 = RowTexts(1);

  QueueCancel("frmDataInput", window.dataInput.cmbCancel);
  RunMenu(window.mnuDataInput);
  ExpectNothingImported(before, shownRow1, "file dialog");

  QueueFile(text);
  QueueCancel("frmDataLoc", window.dataLoc.cmdCancel);
  RunMenu(window.mnuDataInput);
  ExpectNothingImported(before, shownRow1, "read position");

  QueueFile(text);
  QueuePosition();
  platform.QueueAnswer(ui::kIdCancel);
  RunMenu(window.mnuDataInput);
  ExpectNothingImported(before, shownRow1, "text point count");

  QueueFile(pdt);
  platform.QueueAnswer(ui::kIdCancel);
  RunMenu(window.mnuDataInput);
  ExpectNothingImported(before, shownRow1, "PDT point count");

  QueueFile(text);
  QueuePosition();
  platform.QueueAnswer(ui::kIdOk);
  platform.QueueModal("frmDataSet", [&](ui::User& user) {
    user.Choose(window.dataSet.cmbLcolor, "Cyan");
    user.Click(window.dataSet.cmdCancel);
  });
  RunMenu(window.mnuDataInput);
  ExpectNothingImported(before, shownRow1, "line dialog");

  // The close box of a dialog is its Cancel.
  platform.QueueModal("frmDataInput", [](ui::User& user) { EXPECT_FALSE(user.Close()); });
  RunMenu(window.mnuDataInput);
  ExpectNothingImported(before, shownRow1, "close box");
  ExpectScriptUsed();

  // The line dialog kept what it showed when it was cancelled.
  EXPECT_EQ(window.dataSet.cmbLcolor.Text(), "Cyan");
}

TEST_F(ImportDialogTest, LineDialogOfTheNewTrace) {
  const std::string path = dir.Write("a.txt", "1 2\n");
  QueueFile(path);
  QueuePosition();
  platform.QueueAnswer(ui::kIdOk);
  platform.QueueModal("frmDataSet", [&](ui::User& user) {
    frmDataSet& d = window.dataSet;
    user.Fill(d.cmbLcolor, "Purple");
    user.Enter();
    EXPECT_TRUE(d.cmbLcolor.HasFocus());
    user.Escape();  // Black again
    EXPECT_EQ(d.cmbLcolor.Text(), "Black");
    EXPECT_TRUE(d.cmdCancel.HasFocus());
    user.Fill(d.cmbLtype, "点線");
    user.Enter();
    EXPECT_TRUE(d.cmdOK.HasFocus());
    user.Fill(d.cmbLtype, "破線");
    user.Escape();
    EXPECT_EQ(d.cmbLtype.Text(), "実線");
    user.Fill(d.txtLwidth, "0");
    user.Enter();
    EXPECT_TRUE(d.txtLwidth.HasFocus());
    user.Fill(d.txtLwidth, "1.5");
    user.Escape();  // only the focus moves
    EXPECT_EQ(d.txtLwidth.Text(), "1.5");
    user.Choose(d.cmbLtype, "１点鎖線");
    user.Click(d.cmdOK);
  });
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts(),
            (Texts{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:1", "入力パラメータが不正です。", "入力パラメータが不正です。"}));
  ASSERT_EQ(state.store.TraceCount, 1);
  EXPECT_EQ(state.store.Trace(1).Ltype, 5);
  EXPECT_FLOAT_EQ(state.store.Trace(1).Lwidth, 1.5f);
  // The next import offers the same values.
  QueueFile(path);
  QueuePosition();
  platform.QueueAnswer(ui::kIdOk);
  platform.QueueModal("frmDataSet", [&](ui::User& user) {
    EXPECT_EQ(window.dataSet.cmbLtype.Text(), "１点鎖線");
    EXPECT_EQ(window.dataSet.txtLwidth.Text(), "1.5");
    user.Click(window.dataSet.cmdOK);
  });
  RunMenu(window.mnuDataInput);
  EXPECT_EQ(RowTexts(2)[4], "１点鎖線");
}

TEST_F(ImportDialogTest, FileDialogRefusesMissingAndEmptyFiles) {
  const std::string empty = dir.Write("empty.txt", "");
  const std::string good = dir.Write("good.txt", "5 6\n");
  platform.QueueModal("frmDataInput", [&](ui::User& user) {
    frmDataInput& d = window.dataInput;
    for (const std::string& name : {dir.File("none.txt"), dir.path().string(), std::string(), empty}) {
      user.Fill(d.txtFileName, name);
      user.Click(d.cmbOK);
      EXPECT_TRUE(d.Visible()) << name;
      EXPECT_TRUE(d.txtFileName.HasFocus()) << name;
    }
    user.Fill(d.txtFileName, good);
    user.Enter();
    EXPECT_TRUE(d.cmbOK.HasFocus());
    user.Enter();  // Enter on the button presses it
  });
  QueuePosition();
  for (int i = 0; i < 5; ++i) platform.QueueAnswer(ui::kIdOk);  // four refusals, then the count
  QueueLine();
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
  const auto& m = platform.Messages();
  ASSERT_EQ(m.size(), 5u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m[i].text, "ﾌｧｲﾙが見つかりません。");
    EXPECT_EQ(m[i].flags, 32);
    EXPECT_EQ(m[i].title, "FILE NOT FOUND");
    EXPECT_EQ(m[i].beepsBefore, 2);
  }
  EXPECT_EQ(m[3].text, "このﾌｧｲﾙにはﾃﾞｰﾀがありません。");
  EXPECT_EQ(m[3].flags, 48);
  EXPECT_EQ(m[3].title, "FILE ERROR");
  EXPECT_EQ(m[3].beepsBefore, 2);
  EXPECT_EQ(state.store.Trace(1).FileName, good);
  EXPECT_EQ(window.dataInput.ChosenName(), good);
}

TEST_F(ImportDialogTest, FileDialogKeepsItsFolderAndName) {
  std::filesystem::create_directory(dir.path() / "sub");
  const std::string inner = dir.Write("sub/inner.txt", "1 1\n");
  platform.QueueModal("frmDataInput", [&](ui::User& user) {
    frmDataInput& d = window.dataInput;
    user.OpenFolder(d.dirList, (dir.path() / "sub").string());
    user.ClickFile(d.filList, "inner.txt");
    user.Click(d.cmbCancel);
  });
  RunMenu(window.mnuDataInput);
  dir.Write("sub/later.txt", "2 2\n");
  platform.QueueModal("frmDataInput", [&](ui::User& user) {
    frmDataInput& d = window.dataInput;
    EXPECT_EQ(d.dirList.Path(), (dir.path() / "sub").string());
    EXPECT_EQ(d.txtFileName.Text(), inner);
    // The lists are read again when the dialog comes up.
    EXPECT_EQ(d.filList.Items(), (Texts{"inner.txt", "later.txt"}));
    user.OpenFolder(d.dirList, dir.path().string());
    EXPECT_EQ(d.filList.Path(), dir.path().string());
    user.Click(d.cmbCancel);
  });
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ImportDialogTest, DriveThatIsNotReady) {
  platform.SetRoots({"/", "/zx_no_such_drive/"});
  platform.QueueAnswer(ui::kIdOk);      // try again: still not there
  platform.QueueAnswer(ui::kIdCancel);  // back to the drive of the folder shown
  platform.QueueModal("frmDataInput", [&](ui::User& user) {
    frmDataInput& d = window.dataInput;
    const std::string folder = d.dirList.Path();
    user.ChooseDrive(d.drvList, "/zx_no_such_drive/");
    EXPECT_EQ(d.drvList.Drive(), "/");
    EXPECT_EQ(d.dirList.Path(), folder);
    user.Click(d.cmbCancel);
  });
  RunMenu(window.mnuDataInput);
  ExpectScriptUsed();
  EXPECT_EQ(MessageTexts(), Texts(2, "ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。"));
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.flags, 49);
    EXPECT_EQ(m.title, "ﾄﾞﾗｲﾌﾞｴﾗｰ");
    EXPECT_EQ(m.beepsBefore, 2);
  }
}

TEST_F(ImportDialogTest, HundredFirstTraceRefused) {
  for (int i = 1; i <= 100; ++i) testing::Import(state.store, 1, i);
  const DataCommandResult result = RunMenu(window.mnuDataInput);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。");
  EXPECT_EQ(platform.Messages()[0].flags, 0);
  EXPECT_EQ(platform.Messages()[0].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
  EXPECT_EQ(platform.ShownForms(), Texts{"frmData"});  // no file dialog
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(state.store.TraceCount, 100);
  EXPECT_EQ(RowTexts(100)[0], "trace100.txt");
}

TEST_F(ImportDialogTest, TotalOf32768PointsRefused) {
  for (int i = 1; i <= 10; ++i) testing::Import(state.store, 3200, i);  // 32000 points
  std::string lines;
  for (int i = 0; i < 768; ++i) lines += std::to_string(i) + " -1\r\n";
  const std::string file768 = dir.Write("768.txt", lines);
  const std::string file767 = dir.Write("767.txt", lines.substr(lines.find('\n') + 1));

  QueueFile(file768);
  QueuePosition();
  platform.QueueAnswer(ui::kIdOk);
  const DataCommandResult refused = RunMenu(window.mnuDataInput);
  EXPECT_EQ(MessageTexts(),
            (Texts{"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:768",
                   "ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、32768を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。"}));
  EXPECT_EQ(platform.Messages()[1].title, "ﾃﾞｰﾀ入力ｴﾗｰ");
  EXPECT_FALSE(refused.changed);
  EXPECT_EQ(state.store.TotalPoints, 32000);
  EXPECT_EQ(RowTexts(11), Texts(8));

  EXPECT_TRUE(ImportText(file767).changed);
  ExpectScriptUsed();
  EXPECT_EQ(state.store.TotalPoints, 32767);
  EXPECT_EQ(RowTexts(11)[0], file767);
}

// Files that are not what they seem: each ends with the import's own message, nothing imported,
// nothing crashed.
TEST_F(ImportDialogTest, MalformedFiles) {
  std::string binary;
  for (int i = 0; i < 4096; ++i)
    binary += static_cast<char>((i * 97 + 13) % 256 == '\n' ? 'A' : (i * 97 + 13) % 256);
  std::string nuls = "Angle Amp\r\n";
  nuls += std::string("\0\0\0\0", 4) + "1 2\r\n";
  const std::string longLine = std::string(200000, 'x') + "\r\n" + std::string(100000, '7') + "a\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool textDialog;  // offered in the read-position dialog
    Texts messages;
    std::vector<int> answers = {};
  };
  const std::string invalid = "ﾃﾞｰﾀﾌｧｲﾙが不正です。";
  const Case cases[] = {
      // Named PDT, but the flags are not those of a PDT file: read as text, and no data line.
      {"words.pdt", "Angle Amp\r\nnone here\r\n", true, {invalid}},
      {"binary.txt", binary, true, {invalid}},
      {"nul.txt", nuls, true, {invalid}},
      {"long.txt", longLine, true, {invalid}},
      // A PDT file that announces far more records than it holds, or than the buffer takes.
      {"short.pdt", PdtBytes(3, 30000), true, {invalid}},
      {"huge.pdt", PdtBytes(3700), true, {invalid}},
      // A count below zero is a file of no points, which makes no trace.
      {"negative.pdt", PdtBytes(2, -5), false, {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:0", invalid}, {ui::kIdOk}},
  };
  state.store = MakeStore({2});
  const chart::TraceStore before = state.store;
  RunMenu(window.mnuExit);
  const Texts row1 = RowTexts(1);
  for (const Case& c : cases) {
    platform.ClearRecords();
    const std::string path = dir.Write(c.name, c.bytes);
    QueueFile(path);
    for (const int answer : c.answers) platform.QueueAnswer(answer);
    if (c.textDialog) {
      platform.QueueModal("frmDataLoc", [&](ui::User& user) {
        // Every preview line is valid UTF-8 and holds no control character but tab.
        for (const std::string& line : window.dataLoc.lstslnt.Items()) {
          for (const char ch : line)
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\t') << c.name;
          EXPECT_LE(line.size(), 3u * 8192u) << c.name;
        }
        user.Click(window.dataLoc.cmdOK);
      });
    }
    RunMenu(window.mnuDataInput);
    EXPECT_EQ(MessageTexts(), c.messages) << c.name;
    EXPECT_EQ(platform.PendingModalScripts(), 0) << c.name;
    ExpectNothingImported(before, row1, c.name);
  }
}

}  // namespace
}  // namespace core
