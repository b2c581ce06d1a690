#include "documents/frm_lod_chart.h"

#include "ui/key_codes.h"
#include "ui/platform.h"

namespace documents {
namespace {

// A name that is empty or ends like a folder or a drive names no file to open.
bool NamesAFile(const std::string& name) {
  return !name.empty() && name.back() != '/' && name.back() != ':';
}

}  // namespace

ChartOpenDialog::ChartOpenDialog(ui::Platform& platform, const std::string& formName, ChartDocumentKind kind,
                                 std::string& chartFileName, bool& dialogAccepted, ChartDocumentLoad load)
    : ChartFileDialog(platform, formName, "入力ファイル名選択", kind, chartFileName, dialogAccepted),
      load_(std::move(load)) {
  PlaceButtons(cmbOK, cmbCancel);
  txtFileName.OnKeyPress = [this](int& keyAscii) { txtFileName_KeyPress(keyAscii); };
  cmbOK.OnClick = [this] { cmbOK_Click(); };
  cmbCancel.OnClick = [this] { cmbCancel_Click(); };
}

void ChartOpenDialog::txtFileName_KeyPress(int& keyAscii) {
  // As in every dialog field: Enter moves on to OK, Escape to Cancel.
  if (keyAscii == ui::kKeyReturn) {
    keyAscii = 0;
    cmbOK.SetFocus();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    cmbCancel.SetFocus();
  }
}

void ChartOpenDialog::cmbOK_Click() {
  const std::string name = txtFileName.Text();
  if (!NamesAFile(name)) {
    const codecs::Notice notice = InvalidFileNameNotice();
    GetPlatform().MsgBox(notice.text, notice.flags, notice.title);
    txtFileName.SetFocus();
    return;
  }
  if (WithHourglass([&] { return load_(name); }) != 0) {
    txtFileName.SetFocus();
    return;
  }
  Accept(name);
}

void ChartOpenDialog::cmbCancel_Click() {
  Reject();
}

}  // namespace documents
