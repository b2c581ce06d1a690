#include "documents/frm_sav_chart.h"

#include "base/file_names.h"
#include "ui/key_codes.h"
#include "ui/platform.h"

namespace documents {
std::string CompleteDocumentName(const std::string& text, ChartDocumentKind kind) {
  return base::CompleteExtension(text, DocumentExtension(kind));
}

ChartSaveDialog::ChartSaveDialog(ui::Platform& platform, const std::string& formName, ChartDocumentKind kind,
                                 std::string& chartFileName, bool& dialogAccepted, ChartDocumentSave save)
    : ChartFileDialog(platform, formName, "出力ファイル名選択", kind, chartFileName, dialogAccepted),
      save_(std::move(save)) {
  PlaceButtons(cmdOK, cmdCancel);
  txtFileName.OnKeyPress = [this](int& keyAscii) { txtFileName_KeyPress(keyAscii); };
  txtFileName.OnLostFocus = [this] { txtFileName_LostFocus(); };
  cmdOK.OnClick = [this] { cmdOK_Click(); };
  cmdCancel.OnClick = [this] { cmdCancel_Click(); };
}

void ChartSaveDialog::Shown() {
  shownText_ = txtFileName.Text();
}

void ChartSaveDialog::txtFileName_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyReturn) {
    keyAscii = 0;
    cmdOK.SetFocus();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    cmdCancel.SetFocus();
  }
}

void ChartSaveDialog::txtFileName_LostFocus() {
  const std::string completed = CompleteDocumentName(txtFileName.Text(), Kind());
  if (completed != txtFileName.Text()) txtFileName.SetText(completed);
}

void ChartSaveDialog::cmdOK_Click() {
  const std::string name = txtFileName.Text();
  if (!base::NamesAFile(name)) {
    const codecs::Notice notice = InvalidFileNameNotice();
    GetPlatform().MsgBox(notice.text, notice.flags, notice.title);
    txtFileName.SetFocus();
    return;
  }
  if (WithHourglass([&] { return save_(name, true); }) != 0) {
    txtFileName.SetFocus();
    return;
  }
  Accept(name);
}

void ChartSaveDialog::cmdCancel_Click() {
  txtFileName.SetText(shownText_);
  Reject();
}

}  // namespace documents
