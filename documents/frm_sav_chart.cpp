#include "documents/frm_sav_chart.h"

#include <filesystem>

#include "ui/key_codes.h"
#include "ui/platform.h"

namespace documents {
namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// Where the file name starts: after the last separator. The separator and the dot are ASCII, so
// byte positions are safe in UTF-8 text.
size_t FileNameStart(const std::string& text) {
  const size_t slash = text.rfind(kSeparator);
  return slash == std::string::npos ? 0 : slash + 1;
}

// A folder alone, or a name that is nothing but an extension (a hidden file the file list would
// not even show), is no document name.
bool NamesADocument(const std::string& text) {
  const size_t start = FileNameStart(text);
  return start < text.size() && text[start] != '.';
}

}  // namespace

std::string CompleteDocumentName(const std::string& text, ChartDocumentKind kind) {
  const std::string extension = DocumentExtension(kind);
  const std::string dotted = "." + extension;
  if (EndsWith(text, dotted) || EndsWith(text, Upper(dotted))) return text;
  const size_t start = FileNameStart(text);
  if (start >= text.size()) return text;
  const size_t dot = text.find('.', start);
  if (dot == std::string::npos) return text + dotted;
  return text.substr(0, dot + 1) + extension;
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
  if (!NamesADocument(name)) {
    const Notice notice = InvalidFileNameNotice();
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
