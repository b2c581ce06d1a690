#include "converter/frm_bincvt.h"

#include "converter/conversion.h"
#include "converter/messages.h"
#include "converter/output_name.h"
#include "converter/path_checks.h"
#include "ui/form_placement.h"

namespace converter {
namespace {

constexpr ui::Color kLightGrey = 0xC0C0C0;

}  // namespace

frmBincvt::frmBincvt(ui::Platform& platform) : Form(platform, "frmBincvt") {
  Layout();
  ConnectEvents();
}

void frmBincvt::Layout() {
  SetCaption(std::string(kCaption));
  // The lowest list ends 180 twips above the bottom of the client area, as the first label starts
  // 180 below its top.
  Move(960, 1245, 6420, 5970);

  lblFilin.SetCaption("入力ﾌｧｲﾙ名(ﾊﾞｲﾅﾘ,*.PDT)：");
  lblFilin.Move(240, 180, 2835, 315);
  txtFilinp.Move(240, 480, 4575, 405);
  lblFilout.SetCaption("出力ﾌｧｲﾙ名(ﾃｷｽﾄ,*.TXT)：");
  lblFilout.Move(240, 2880, 2715, 315);
  txtFilout.Move(240, 3180, 4575, 405);
  cmdRun.SetCaption("実行");
  cmdRun.Move(5160, 1380, 1035, 435);
  cmdEnd.SetCaption("終了");
  cmdEnd.Move(5160, 2400, 1035, 435);
  filInp.Move(240, 960, 2115, 1650);
  filInp.SetPattern("*.PDT");
  dirInp.Move(2520, 960, 2295, 1230);
  drvInp.Move(2520, 2280, 2295, 390);
  filOut.Move(240, 3660, 2115, 1650);
  filOut.SetPattern("*.txt");
  filOut.SetBackColor(kLightGrey);
  dirOut.Move(2520, 3660, 2295, 1230);
  drvOut.Move(2520, 4980, 2295, 390);

  ui::Control* const order[] = {&lblFilin, &txtFilinp, &lblFilout, &txtFilout, &cmdRun, &cmdEnd,
                                &filInp,   &dirInp,    &drvInp,    &filOut,    &dirOut, &drvOut};
  for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->SetTabIndex(i);
  // Both sides start on the current folder; the lists do, so the file lists only need it too.
  filInp.SetPath(dirInp.Path());
  filOut.SetPath(dirOut.Path());
  txtFilinp.SetFocus();
}

void frmBincvt::ConnectEvents() {
  drvInp.OnChange = [this] { DriveChanged(InputSide()); };
  drvOut.OnChange = [this] { DriveChanged(OutputSide()); };
  dirInp.OnChange = [this] { FolderChanged(InputSide(), {}); };
  dirOut.OnChange = [this] { FolderChanged(OutputSide(), outputBaseName_); };
  filInp.OnClick = [this] { FileClicked(InputSide()); };
  filOut.OnClick = [this] { FileClicked(OutputSide()); };
  // The caret goes to the end, where a file name is typed after the folder.
  txtFilinp.OnGotFocus = [this] { txtFilinp.SetSelStart(10000); };
  txtFilout.OnGotFocus = [this] { txtFilout.SetSelStart(10000); };
  txtFilinp.OnChange = [this] { InputTextChanged(); };
  cmdRun.OnClick = [this] { cmdRun_Click(); };
  cmdEnd.OnClick = [this] { cmdEnd_Click(); };
  // The window opens where it was last left; its controls stay where they are at any size, so its
  // size stays the one laid out.
  OnLoad = [this] { ui::RestorePlacement(*this, ui::PlacementPart::kPlaceOnly); };
  // Closing the window ends the program as the end button does.
  OnUnload = [this](bool&) {
    ui::KeepPlacement(*this);
    GetPlatform().Quit();
  };
}

void frmBincvt::DriveChanged(const Side& side) {
  for (;;) {
    try {
      // A bare drive means that drive's current folder.
      side.folder.SetPath(side.drive.Drive());
      return;
    } catch (const ui::ControlError&) {
      TwoBeeps();
      if (ShowMessage(kDriveNotReady) == ui::kIdOk) continue;
      // Back to the drive of the folder still shown; the folder list stays where it is, since
      // that drive's current folder is the one it shows.
      try {
        side.drive.SetDrive(side.folder.Path());
      } catch (const ui::ControlError&) {
      }
      return;
    }
  }
}

void frmBincvt::FolderChanged(const Side& side, const std::string& name) {
  side.text.SetText(JoinFolder(side.folder.Path(), name));
  try {
    side.files.SetPath(side.folder.Path());
  } catch (const ui::ControlError&) {
    // The folder went away between the two lists; the file list keeps what it showed.
  }
}

void frmBincvt::FileClicked(const Side& side) {
  if (side.files.FileName().empty()) return;
  side.text.SetText(JoinFolder(side.files.Path(), side.files.FileName()));
  side.text.SetFocus();
}

void frmBincvt::InputTextChanged() {
  const auto proposal = ProposeOutputName(txtFilinp.Text(), txtFilout.Text());
  if (!proposal) return;
  outputBaseName_ = proposal->baseName;
  txtFilout.SetText(proposal->outputText);
}

void frmBincvt::TwoBeeps() {
  GetPlatform().Beep();
  GetPlatform().Beep();
}

int frmBincvt::ShowMessage(const Message& message) {
  return GetPlatform().MsgBox(std::string(message.text), message.flags, std::string(message.title));
}

void frmBincvt::FailAndFocus(const Message& message, ui::TextBox& focus) {
  TwoBeeps();
  ShowMessage(message);
  focus.SetFocus();
}

void frmBincvt::cmdRun_Click() {
  const std::string input = txtFilinp.Text();
  const std::string output = txtFilout.Text();
  const PathCheckResult check = CheckPaths(input, output);
  switch (check.check) {
    case PathCheck::Ok:
      break;
    case PathCheck::BadInputName:
      return FailAndFocus(kBadInputName, txtFilinp);
    case PathCheck::BadOutputName:
      return FailAndFocus(kBadOutputName, txtFilout);
    case PathCheck::InputNotFound:
      return FailAndFocus(kInputNotFound, txtFilinp);
    case PathCheck::Rejected:
      FailAndFocus(kBadPaths, txtFilinp);
      SetMousePointer(ui::kPointerDefault);
      return;
  }
  if (check.outputExists) {
    TwoBeeps();
    if (ShowMessage(kOverwriteQuestion) != ui::kIdOk) {
      txtFilout.SetFocus();
      return;
    }
  }

  SetMousePointer(ui::kPointerHourglass);
  const ConversionResult result = ConvertPdtToText(input, output, format_);
  switch (result.status) {
    case ConversionStatus::Converted:
      filOut.Refresh();
      break;
    case ConversionStatus::StepAxisNotOff:
      ShowMessage(kStepAxisNotOff);
      break;
    case ConversionStatus::Failed:
      FailAndFocus(kConversionFailed, txtFilinp);
      break;
  }
  SetMousePointer(ui::kPointerDefault);
}

void frmBincvt::cmdEnd_Click() {
  GetPlatform().Quit();
}

}  // namespace converter
