#include "shell/batch_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/data_import.h"
#include "core/file_helpers.h"
#include "core/store_ops.h"
#include "documents/export_messages.h"
#include "tests/support/stand_in_devices.h"
#include "ui/controls.h"
#include "ui/message_box.h"

namespace shell {
namespace {

struct AnswerCase {
  const char* what;
  int flags;
  int answer;
  bool report;
};

// The boxes the commands really show, answered as the command line must: questions get the answer
// that goes on with the work, messages are reported, and a prompt that could go round again (retry,
// insert the disk) is given up.
TEST(BatchAnswers, GoOnWithTheWorkAndNeverLoop) {
  const AnswerCase cases[] = {
      {"print question", documents::kPrintQuestion.flags, ui::kIdYes, false},
      {"point count check", core::PointCountNotice(37).flags, ui::kIdOk, false},
      {"off the page", documents::kOffPageMessage.flags, ui::kIdOk, true},
      {"data file invalid", core::DataFileInvalidNotice().flags, ui::kIdOk, true},
      {"file not found", ui::kMbIconQuestion, ui::kIdOk, true},
      {"disk error prompt", ui::kMbRetryCancel | ui::kMbIconExclamation, ui::kIdCancel, true},
      {"drive not ready", documents::kDriveError.flags, ui::kIdCancel, true},
      {"exit question", ui::kMbOkCancel | ui::kMbIconExclamation | ui::kMbDefaultButton2, ui::kIdCancel,
       true},
      {"overwrite question", documents::kOverwriteQuestion.flags, ui::kIdOk, false},
      {"abort retry ignore", ui::kMbAbortRetryIgnore, ui::kIdAbort, true},
      {"stop with yes/no", ui::kMbYesNo | ui::kMbIconStop, ui::kIdNo, true},
  };
  for (const AnswerCase& c : cases) {
    const BatchAnswer a = AnswerOnCommandLine(c.flags);
    EXPECT_EQ(a.answer, c.answer) << c.what;
    EXPECT_EQ(a.report, c.report) << c.what;
    // The answer is always one of the box's own buttons.
    const std::vector<int> buttons = ui::MsgBoxAnswers(c.flags);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), a.answer), buttons.end()) << c.what;
  }
}

TEST(BatchPlatform, ReportsOneLinePerMessageNamingTheFile) {
  std::ostringstream err;
  BatchPlatform platform("rondax", err, {});
  platform.MsgBox("ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", 0, "ﾃﾞｰﾀ入力ｴﾗｰ");
  platform.SetSubject("a.txt");
  EXPECT_EQ(platform.MsgBox("ﾃﾞｰﾀﾌｧｲﾙが不正です。", 0, "ﾃﾞｰﾀ入力ｴﾗｰ"), ui::kIdOk);
  EXPECT_EQ(platform.MsgBox("印刷を開始してよろしいですか？", ui::kMbYesNo, "印刷確認"), ui::kIdYes);
  EXPECT_EQ(err.str(),
            "rondax: ﾄﾚｰｽ数は、100本までです。 これ以上、ﾃﾞｰﾀは、入力できません。\n"
            "rondax: a.txt: ﾃﾞｰﾀﾌｧｲﾙが不正です。\n");
  EXPECT_EQ(platform.Reported(), 2);
}

class AskingForm : public ui::Form {
 public:
  explicit AskingForm(ui::Platform& platform) : Form(platform, "frmAsk") {
    cmdOK.OnClick = [this] {
      accepted = true;
      Hide();
    };
  }
  ui::CommandButton cmdOK{*this, "cmdOK"};
  bool accepted = false;
};

TEST(BatchPlatform, ModalFormsRunTheirScriptAndAreClosedAfterIt) {
  std::ostringstream err;
  BatchPlatform platform("quadrx", err, {});
  AskingForm form(platform);
  form.Show(ui::kModal);  // no script: closed as if cancelled
  EXPECT_FALSE(form.accepted);
  EXPECT_FALSE(form.Visible());

  platform.OnModal("frmAsk", [](ui::Form& f) { static_cast<AskingForm&>(f).cmdOK.OnClick(); });
  form.Show(ui::kModal);
  EXPECT_TRUE(form.accepted);
  EXPECT_FALSE(form.Visible());

  // A script that leaves the form open (a check refused the fields) does not hang the run.
  platform.OnModal("frmAsk", [](ui::Form&) {});
  form.Show(ui::kModal);
  EXPECT_FALSE(form.Visible());
}

TEST(BatchPlatform, WindowsDrawOnTheToolkitsSurfacesAtTheClassicScreensResolution) {
  std::ostringstream err;
  documents::testing::StandInDevices devices;
  devices.fonts = {"IPAMincho"};
  BatchPlatform platform("rondax", err, &devices);
  EXPECT_NE(platform.CreateSurface(1500, 3000), nullptr);
  EXPECT_EQ(devices.surfaces, (std::vector<std::vector<double>>{{1500, 3000, 15, 15}}));
  EXPECT_DOUBLE_EQ(platform.ScreenTwipsPerPixelX(), 15);
  EXPECT_EQ(platform.InstalledFontNames(), std::vector<std::string>{"IPAMincho"});
  // The commands find the same devices on the platform.
  EXPECT_EQ(platform.Devices(), &devices);
  BatchPlatform without("rondax", err, nullptr);
  EXPECT_EQ(without.CreateSurface(10, 10), nullptr);
  EXPECT_TRUE(without.InstalledFontNames().empty());
}

}  // namespace
}  // namespace shell
