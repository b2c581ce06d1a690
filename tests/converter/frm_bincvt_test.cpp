#include "converter/frm_bincvt.h"

#include <gtest/gtest.h>

#include <random>

#include "converter/conversion.h"
#include "tests/support/headless_platform.h"
#include "tests/support/pdt_fixture.h"
#include "tests/support/user.h"

namespace {

using converter::frmBincvt;
using test_support::ReadAll;
using test_support::WriteAll;
using testing_pdt::MakePdt;
using testing_pdt::PdtFields;

PdtFields Good() {
  PdtFields s;
  s.records = testing_pdt::SweepRecords(4);
  return s;
}

class BincvtWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(in_);
    std::filesystem::create_directory(out_);
    WriteAll(in_ + "/A.PDT", MakePdt(Good()));
    PdtFields stepped = Good();
    stepped.stepAxis = 1;
    WriteAll(in_ + "/STEP.PDT", MakePdt(stepped));
    PdtFields cut = Good();
    cut.ndat = 10;
    WriteAll(in_ + "/CUT.PDT", MakePdt(cut));
    WriteAll(in_ + "/notes.txt", {'n'});
    WriteAll(out_ + "/old.txt", {'o', 'l', 'd'});
    form_.Show();
  }

  // Points both sides at the test's folders, as a user would with the folder lists.
  void OpenFolders() {
    user_.OpenFolder(form_.dirInp, in_);
    user_.OpenFolder(form_.dirOut, out_);
  }

  // Runs a conversion of the given names typed into the two boxes.
  void RunWith(const std::string& input, const std::string& output) {
    user_.Fill(form_.txtFilinp, input);
    user_.Fill(form_.txtFilout, output);
    platform_.ClearRecords();
    user_.Click(form_.cmdRun);
  }

  std::string Expected(const std::string& pdt) {
    codecs::HundredthsFormatter format;
    const std::string probe = dir_.File("probe.txt");
    std::filesystem::remove(probe);
    converter::ConvertPdtToText(in_ + "/" + pdt, probe, format);
    return ReadAll(probe);
  }

  void ExpectOneMessage(const char* text, int flags, const char* title, int beeps) {
    ASSERT_EQ(platform_.Messages().size(), 1u);
    const ui::MessageRecord& m = platform_.Messages()[0];
    EXPECT_EQ(m.text, text);
    EXPECT_EQ(m.flags, flags);
    EXPECT_EQ(m.title, title);
    EXPECT_EQ(m.beepsBefore, beeps);
    EXPECT_EQ(platform_.Beeps(), beeps);
  }

  test_support::TempDir dir_;
  std::string in_ = dir_.File("in");
  std::string out_ = dir_.File("out");
  ui::HeadlessPlatform platform_;
  frmBincvt form_{platform_};
  ui::User user_{form_};
};

TEST_F(BincvtWindow, LayoutInTwips) {
  EXPECT_EQ(form_.Caption(), "PDTﾌｧｲﾙ変換ﾂｰﾙ(ﾊﾞｲﾅﾘ→ﾃｷｽﾄ)");
  EXPECT_EQ(form_.Left(), 960);
  EXPECT_EQ(form_.Top(), 1245);
  EXPECT_EQ(form_.Width(), 6420);
  EXPECT_EQ(form_.Height(), 5970);
  EXPECT_FALSE(form_.HasMenuBar());
  struct Place {
    ui::Control* control;
    double left, top, width, height;
  };
  const Place places[] = {
      {&form_.lblFilin, 240, 180, 2835, 315},   {&form_.txtFilinp, 240, 480, 4575, 405},
      {&form_.lblFilout, 240, 2880, 2715, 315}, {&form_.txtFilout, 240, 3180, 4575, 405},
      {&form_.cmdRun, 5160, 1380, 1035, 435},   {&form_.cmdEnd, 5160, 2400, 1035, 435},
      {&form_.filInp, 240, 960, 2115, 1650},    {&form_.dirInp, 2520, 960, 2295, 1230},
      {&form_.drvInp, 2520, 2280, 2295, 390},   {&form_.filOut, 240, 3660, 2115, 1650},
      {&form_.dirOut, 2520, 3660, 2295, 1230},  {&form_.drvOut, 2520, 4980, 2295, 390},
  };
  for (size_t i = 0; i < std::size(places); ++i) {
    const Place& p = places[i];
    SCOPED_TRACE(p.control->Name());
    EXPECT_EQ(p.control->TabIndex(), static_cast<int>(i));
    EXPECT_EQ(p.control->Left(), p.left);
    EXPECT_EQ(p.control->Top(), p.top);
    EXPECT_EQ(p.control->Width(), p.width);
    EXPECT_EQ(p.control->Height(), p.height);
  }
  EXPECT_EQ(form_.lblFilin.Caption(), "入力ﾌｧｲﾙ名(ﾊﾞｲﾅﾘ,*.PDT)：");
  EXPECT_EQ(form_.lblFilout.Caption(), "出力ﾌｧｲﾙ名(ﾃｷｽﾄ,*.TXT)：");
  EXPECT_EQ(form_.cmdRun.Caption(), "実行");
  EXPECT_EQ(form_.cmdEnd.Caption(), "終了");
  EXPECT_EQ(form_.filInp.Pattern(), "*.PDT");
  EXPECT_EQ(form_.filOut.Pattern(), "*.txt");
  EXPECT_EQ(form_.filOut.BackColor(), std::optional<ui::Color>(0xC0C0C0));
  EXPECT_FALSE(form_.filInp.BackColor().has_value());

  // Both sides start on the current folder, the boxes empty, the focus in the input box.
  const std::string current = std::filesystem::current_path().string();
  EXPECT_EQ(form_.dirInp.Path(), current);
  EXPECT_EQ(form_.dirOut.Path(), current);
  EXPECT_EQ(form_.filInp.Path(), current);
  EXPECT_EQ(form_.filOut.Path(), current);
  EXPECT_EQ(form_.txtFilinp.Text(), "");
  EXPECT_EQ(form_.txtFilout.Text(), "");
  EXPECT_EQ(form_.ActiveControl(), &form_.txtFilinp);
  EXPECT_EQ(form_.OutputBaseName(), "");
}

TEST_F(BincvtWindow, FoldersFillTheBoxesAndTheLists) {
  OpenFolders();
  EXPECT_EQ(form_.txtFilinp.Text(), in_ + "/");
  EXPECT_EQ(form_.filInp.Items(), (std::vector<std::string>{"A.PDT", "CUT.PDT", "STEP.PDT"}));
  // No name proposed yet: the output box holds the folder alone.
  EXPECT_EQ(form_.txtFilout.Text(), out_ + "/");
  EXPECT_EQ(form_.filOut.Items(), (std::vector<std::string>{"old.txt"}));

  // A file click: folder and name in the box, the focus there, the caret at the end; the input
  // name proposes the output name.
  user_.ClickFile(form_.filInp, "A.PDT");
  EXPECT_EQ(form_.txtFilinp.Text(), in_ + "/A.PDT");
  EXPECT_EQ(form_.ActiveControl(), &form_.txtFilinp);
  EXPECT_EQ(form_.txtFilinp.SelStart(), static_cast<int>(form_.txtFilinp.Text().size()));
  EXPECT_EQ(form_.OutputBaseName(), "A.txt");
  EXPECT_EQ(form_.txtFilout.Text(), out_ + "/A.txt");

  // Another output folder keeps the proposed name; a root gets no second separator.
  std::filesystem::create_directory(out_ + "/sub");
  user_.OpenFolder(form_.dirOut, out_ + "/sub");
  EXPECT_EQ(form_.txtFilout.Text(), out_ + "/sub/A.txt");
  EXPECT_TRUE(form_.filOut.Items().empty());
  user_.OpenFolder(form_.dirOut, "/");
  EXPECT_EQ(form_.txtFilout.Text(), "/A.txt");
  user_.OpenFolder(form_.dirInp, "/");
  EXPECT_EQ(form_.txtFilinp.Text(), "/");

  user_.OpenFolder(form_.dirOut, out_);
  user_.ClickFile(form_.filOut, "old.txt");
  EXPECT_EQ(form_.txtFilout.Text(), out_ + "/old.txt");
  EXPECT_EQ(form_.ActiveControl(), &form_.txtFilout);
  EXPECT_EQ(form_.txtFilout.SelStart(), static_cast<int>(form_.txtFilout.Text().size()));
}

TEST_F(BincvtWindow, TypingAnInputNameProposesTheOutputName) {
  struct Case {
    const char* output;
    const char* input;
    const char* proposed;
  };
  const Case cases[] = {
      {"/tmp/OLD.TXT", "/data/X.PDT", "/tmp/X.txt"},
      {"OLD.TXT", "/data/X.PDT", "X.txt"},
      {"/tmp/OLD.TXT", "/data/X.Pdt", "/tmp/OLD.TXT"},  // no proposal
      {"/tmp/OLD.TXT", "/data/ｱﾝﾃﾅ.pdt", "/tmp/ｱﾝﾃﾅ.txt"},
  };
  for (const auto& c : cases) {
    user_.Fill(form_.txtFilout, c.output);
    user_.Fill(form_.txtFilinp, c.input);
    EXPECT_EQ(form_.txtFilout.Text(), c.proposed) << c.input;
  }
  // Typing into the output box proposes nothing back.
  user_.Fill(form_.txtFilinp, "/data/Y.PDT");
  user_.Fill(form_.txtFilout, "/elsewhere/Z.PDT");
  EXPECT_EQ(form_.txtFilinp.Text(), "/data/Y.PDT");
  EXPECT_EQ(form_.OutputBaseName(), "Y.txt");
  // The caret goes to the end when the box gets the focus.
  user_.Focus(form_.cmdEnd);
  user_.Focus(form_.txtFilout);
  EXPECT_EQ(form_.txtFilout.SelStart(), static_cast<int>(form_.txtFilout.Text().size()));
  EXPECT_EQ(form_.txtFilout.SelLength(), 0);
}

TEST_F(BincvtWindow, RefusalsBeforeAnythingIsOpened) {
  const std::string longName = dir_.File(std::string(300, 'x') + ".PDT");
  struct Case {
    std::string input, output;
    const char* text;
    int flags;
    const char* title;
    ui::Control* focus;
  };
  const Case cases[] = {
      {in_ + "/A.Pdt", out_ + "/a.txt", "入力ﾌｧｲﾙ名が不正です。", 48, "入力ﾌｧｲﾙ名ｴﾗｰ", &form_.txtFilinp},
      {in_ + "/A.PDT", "", "出力ﾌｧｲﾙ名が不正です。", 48, "出力ﾌｧｲﾙ名ｴﾗｰ", &form_.txtFilout},
      {in_ + "/A.PDT", out_ + "/", "出力ﾌｧｲﾙ名が不正です。", 48, "出力ﾌｧｲﾙ名ｴﾗｰ", &form_.txtFilout},
      {in_ + "/A.PDT", "A:", "出力ﾌｧｲﾙ名が不正です。", 48, "出力ﾌｧｲﾙ名ｴﾗｰ", &form_.txtFilout},
      {in_ + "/A.PDT", in_ + "/A.PDT", "出力ﾌｧｲﾙ名が不正です。", 48, "出力ﾌｧｲﾙ名ｴﾗｰ", &form_.txtFilout},
      {in_ + "/NONE.PDT", out_ + "/a.txt", "ﾌｧｲﾙが見つかりません。", 32, "FILE NOT FOUND", &form_.txtFilinp},
      {longName, out_ + "/a.txt", "入力ﾌｧｲﾙ名 or 出力ﾌｧｲﾙ名が、不正です。", 32, "データファイル名エラー",
       &form_.txtFilinp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input + " -> " + c.output);
    RunWith(c.input, c.output);
    ExpectOneMessage(c.text, c.flags, c.title, 2);
    EXPECT_EQ(form_.ActiveControl(), c.focus);
    EXPECT_FALSE(std::filesystem::exists(out_ + "/a.txt"));
    // Only the failure of the file system's checks resets the pointer; nothing showed the hourglass.
    const bool failureA = c.title == std::string("データファイル名エラー");
    EXPECT_EQ(platform_.PointerHistory(), failureA ? std::vector<int>{0} : std::vector<int>{});
  }
  const auto original = MakePdt(Good());
  EXPECT_EQ(ReadAll(in_ + "/A.PDT"), std::string(original.begin(), original.end()));
}

TEST_F(BincvtWindow, ConversionAndTheOverwriteQuestion) {
  OpenFolders();
  user_.ClickFile(form_.filInp, "A.PDT");
  platform_.ClearRecords();
  user_.Click(form_.cmdRun);
  EXPECT_TRUE(platform_.Messages().empty());
  EXPECT_EQ(platform_.Beeps(), 0);
  EXPECT_EQ(platform_.PointerHistory(), (std::vector<int>{11, 0}));
  EXPECT_EQ(ReadAll(out_ + "/A.txt"), Expected("A.PDT"));
  // The new file shows in the output list at once.
  EXPECT_EQ(form_.filOut.Items(), (std::vector<std::string>{"A.txt", "old.txt"}));

  // Cancel keeps the file there; OK replaces it.
  user_.ClickFile(form_.filOut, "old.txt");
  platform_.ClearRecords();
  platform_.QueueAnswer(ui::kIdCancel);
  user_.Click(form_.cmdRun);
  ExpectOneMessage("このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか", 33, "ファイルの上書きチェック",
                   2);
  EXPECT_EQ(ReadAll(out_ + "/old.txt"), "old");
  EXPECT_EQ(form_.ActiveControl(), &form_.txtFilout);
  EXPECT_TRUE(platform_.PointerHistory().empty());

  platform_.ClearRecords();
  platform_.QueueAnswer(ui::kIdOk);
  user_.Click(form_.cmdRun);
  ExpectOneMessage("このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか", 33, "ファイルの上書きチェック",
                   2);
  EXPECT_EQ(ReadAll(out_ + "/old.txt"), Expected("A.PDT"));
  EXPECT_EQ(platform_.PointerHistory(), (std::vector<int>{11, 0}));
}

TEST_F(BincvtWindow, StepAxisAndBrokenFiles) {
  OpenFolders();
  user_.ClickFile(form_.filInp, "STEP.PDT");
  platform_.ClearRecords();
  user_.Click(form_.cmdRun);
  // No beep, and the focus stays on the button.
  ExpectOneMessage("ｽﾃｯﾌﾟ軸がOFFではありません。", 0, "PDTﾃﾞｰﾀｴﾗｰ", 0);
  EXPECT_EQ(form_.ActiveControl(), &form_.cmdRun);
  EXPECT_EQ(platform_.PointerHistory(), (std::vector<int>{11, 0}));
  const std::string stepText = ReadAll(out_ + "/STEP.txt");
  EXPECT_EQ(std::count(stepText.begin(), stepText.end(), '\n'), 6);
  EXPECT_EQ(stepText, Expected("STEP.PDT"));

  user_.ClickFile(form_.filInp, "CUT.PDT");
  platform_.ClearRecords();
  user_.Click(form_.cmdRun);
  ExpectOneMessage("入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。", 32, "データ変換エラー", 2);
  EXPECT_EQ(form_.ActiveControl(), &form_.txtFilinp);
  EXPECT_EQ(platform_.PointerHistory(), (std::vector<int>{11, 0}));
  // Everything up to the last complete record stays.
  const std::string cutText = ReadAll(out_ + "/CUT.txt");
  EXPECT_EQ(std::count(cutText.begin(), cutText.end(), '\n'), 16);
  EXPECT_EQ(cutText, Expected("CUT.PDT"));

  // An output that cannot be opened is the same failure.
  RunWith(in_ + "/A.PDT", out_ + "/no/such/folder/x.txt");
  ExpectOneMessage("入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。", 32, "データ変換エラー", 2);
  EXPECT_EQ(form_.ActiveControl(), &form_.txtFilinp);
}

TEST_F(BincvtWindow, DriveThatIsNotReady) {
  std::random_device random;
  const std::string missing = "/zx-no-drive-" + std::to_string(random());
  ui::HeadlessPlatform platform;
  platform.SetRoots({"/", missing});
  frmBincvt form(platform);
  form.Show();
  ui::User user(form);
  const struct {
    ui::DriveList& drive;
    ui::DirList& folder;
  } sides[] = {{form.drvInp, form.dirInp}, {form.drvOut, form.dirOut}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.drive.Name());
    user.OpenFolder(side.folder, dir_.path().string());
    platform.ClearRecords();
    // OK tries again (and fails again); Cancel goes back to the drive of the folder still shown.
    platform.QueueAnswer(ui::kIdOk);
    platform.QueueAnswer(ui::kIdCancel);
    user.ChooseDrive(side.drive, missing);
    ASSERT_EQ(platform.Messages().size(), 2u);
    for (const auto& m : platform.Messages()) {
      EXPECT_EQ(m.text, "ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。");
      EXPECT_EQ(m.flags, 49);
      EXPECT_EQ(m.title, "ﾄﾞﾗｲﾌﾞｴﾗｰ");
      EXPECT_EQ(m.beepsBefore, 2);
    }
    EXPECT_EQ(side.drive.Drive(), "/");
    EXPECT_EQ(side.folder.Path(), dir_.path().string());
  }
}

TEST_F(BincvtWindow, EndAndClose) {
  user_.Click(form_.cmdEnd);
  EXPECT_TRUE(platform_.QuitRequested());
  EXPECT_TRUE(platform_.Messages().empty());

  ui::HeadlessPlatform platform;
  frmBincvt form(platform);
  form.Show();
  ui::User user(form);
  EXPECT_TRUE(user.Close());
  EXPECT_TRUE(platform.QuitRequested());
}

}  // namespace
