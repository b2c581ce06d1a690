#include "documents/chart_file_dialog.h"

#include <filesystem>

#include "base/file_names.h"
#include "codecs/chart_document.h"
#include "ui/control_error.h"
#include "ui/dialog_frame.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace documents {
namespace {

int Tell(ui::Platform& platform, const codecs::Notice& notice) {
  return platform.MsgBox(notice.text, notice.flags, notice.title);
}

std::string LabelFor(ChartDocumentKind kind) {
  return std::string("ﾌｧｲﾙ名(") + DocumentPattern(kind) + ")(&N):";
}

}  // namespace

const char* DocumentExtension(ChartDocumentKind kind) {
  return kind == ChartDocumentKind::kRondax ? "awh" : "awr";
}

const char* DocumentPattern(ChartDocumentKind kind) {
  return kind == ChartDocumentKind::kRondax ? codecs::kRondaxDocumentPattern : codecs::kQuadrxDocumentPattern;
}

codecs::Notice InvalidFileNameNotice() {
  return {"ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

codecs::Notice DriveNotReadyNotice() {
  return {"ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。", ui::kMbOkCancel | ui::kMbIconExclamation,
          "ﾄﾞﾗｲﾌﾞｴﾗｰ"};
}

ChartFileDialog::ChartFileDialog(ui::Platform& platform, const std::string& formName,
                                 const std::string& caption, ChartDocumentKind kind,
                                 std::string& chartFileName, bool& dialogAccepted)
    : Form(platform, formName), kind_(kind), chartFileName_(chartFileName), dialogAccepted_(dialogAccepted) {
  SetCaption(caption);
  ui::MakeDialogFrame(*this);
  // The same arrangement as the export dialogs: name across the top, files on the left, folders
  // and drives on the right with the buttons below them, and below those the margin of the sides.
  Move(1080, 1200, 6390, 4920);
  lblFileName.SetCaption(LabelFor(kind));
  lblFileName.Move(240, 180, 3000, 255);
  txtFileName.Move(240, 480, 5775, 330);
  filList.Move(240, 960, 2775, 2670);
  filList.SetPattern(DocumentPattern(kind));
  dirList.Move(3240, 960, 2775, 2040);
  drvList.Move(3240, 3270, 2775, 360);
  // The file list shows the folder the folder list starts on.
  try {
    filList.SetPath(dirList.Path());
  } catch (const ui::ControlError&) {
  }

  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  drvList.OnChange = [this] { drvList_Change(); };
  dirList.OnChange = [this] { dirList_Change(); };
  filList.OnClick = [this] { filList_Click(); };
  txtFileName.OnGotFocus = [this] { txtFileName_GotFocus(); };
}

void ChartFileDialog::PlaceButtons(ui::CommandButton& ok, ui::CommandButton& cancel) {
  ok.SetCaption("ＯＫ");
  ok.Move(3240, 3840, 1275, 420);
  cancel.SetCaption("ｷｬﾝｾﾙ");
  cancel.Move(4740, 3840, 1275, 420);
  // The label comes just before the name field, so that its mnemonic leads there.
  ui::Control* const order[] = {&lblFileName, &txtFileName, &filList, &dirList, &drvList, &ok, &cancel};
  for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->SetTabIndex(i);
}

void ChartFileDialog::TakeFileChoice(ChartFileDialog& from) {
  from.Load();
  Load();
  // A folder that has gone away since is simply not taken.
  try {
    drvList.SetDrive(from.drvList.Drive());
  } catch (const ui::ControlError&) {
  }
  try {
    dirList.SetPath(from.dirList.Path());
  } catch (const ui::ControlError&) {
  }
  try {
    filList.SetPath(from.filList.Path());
  } catch (const ui::ControlError&) {
  }
  txtFileName.SetText(from.txtFileName.Text());
}

void ChartFileDialog::Accept(const std::string& name) {
  chartFileName_ = name;
  dialogAccepted_ = true;
  Hide();
}

void ChartFileDialog::Reject() {
  dialogAccepted_ = false;
  Hide();
}

void ChartFileDialog::Form_Load() {
  txtFileName.SetText(base::JoinFolder(dirList.Path()));
}

void ChartFileDialog::Form_Activate() {
  // Files may have come and gone since the dialog was last shown.
  filList.Refresh();
  dirList.Refresh();
  drvList.Refresh();
  Shown();
  txtFileName.SetFocus();
}

void ChartFileDialog::drvList_Change() {
  ui::Platform& platform = GetPlatform();
  for (;;) {
    try {
      // A bare drive means that drive's current folder.
      dirList.SetPath(drvList.Drive());
      return;
    } catch (const ui::ControlError&) {
      platform.Beep();
      platform.Beep();
      if (Tell(platform, DriveNotReadyNotice()) == ui::kIdOk) continue;
      // Back to the drive of the folder still shown, which leaves the folder where it is.
      try {
        drvList.SetDrive(dirList.Path());
      } catch (const ui::ControlError&) {
      }
      return;
    }
  }
}

void ChartFileDialog::dirList_Change() {
  txtFileName.SetText(base::JoinFolder(dirList.Path()));
  try {
    filList.SetPath(dirList.Path());
  } catch (const ui::ControlError&) {
    // The folder went away between the two lists; the file list keeps what it showed.
  }
}

void ChartFileDialog::filList_Click() {
  if (filList.FileName().empty()) return;
  txtFileName.SetText(base::JoinFolder(filList.Path(), filList.FileName()));
  txtFileName.SetFocus();
}

void ChartFileDialog::txtFileName_GotFocus() {
  // Where a file name is typed after the folder.
  txtFileName.SetSelStart(10000);
}

}  // namespace documents
