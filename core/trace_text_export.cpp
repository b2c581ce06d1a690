#include "core/trace_text_export.h"

#include "base/file_replace.h"
#include "base/format.h"
#include "base/text_codec.h"
#include "core/file_helpers.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string TraceTextBytes(const chart::TraceStore& store, int n) {
  if (n < 1 || n > store.TraceCount || store.Traces.size() < static_cast<size_t>(n)) return {};
  const chart::TraceRecord& t = store.Trace(n);
  std::string out;
  out += base::Utf8ToCp932(t.FileName).value_or(t.FileName);
  out += kLineEnd;
  out += "Ndat= " + base::PrintedInteger(t.Ndat);
  out += kLineEnd;
  out += "offset Angle= " + base::PrintedNumber(t.DeltaA);
  out += kLineEnd;
  out += "offset Amplitude= " + base::PrintedNumber(t.DeltaR);
  out += kLineEnd;
  out += "Angle, Amplitude";
  out += kLineEnd;
  for (int j = 0; j < t.Ndat; ++j) {
    const auto slot = static_cast<size_t>(t.FirstPoint + j);
    if (t.FirstPoint < 0 || slot >= store.PointAngle.size() || slot >= store.PointAmplitude.size()) break;
    out += base::PrintedNumber(store.PointAngle[slot]);
    out += ',';
    out += base::PrintedNumber(store.PointAmplitude[slot]);
    out += kLineEnd;
  }
  return out;
}

base::FileError WriteFileReplacing(const std::string& path, std::string_view bytes) {
  return base::ReplaceFile(path, bytes);
}

base::FileError WriteTraceTextFile(const chart::TraceStore& store, int n, const std::string& path) {
  return WriteFileReplacing(path, TraceTextBytes(store, n));
}

std::string TextSaveLabel(int n) {
  return "ﾃﾞｰﾀNO." + base::FormatNumber(n, "##0") + "を出力するﾌｧｲﾙ名を入力して下さい。";
}

bool IsExportFileName(std::string_view name) {
  if (name.empty()) return false;
  const char last = name.back();
  return last != '\\' && last != ':' && last != '/';
}

Notice ExportFileNameNotice() {
  return {"ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

Notice OverwriteQuestion() {
  return {"このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか", ui::kMbOkCancel | ui::kMbIconQuestion,
          "ファイルの上書きチェック"};
}

bool SaveTraceText(ui::Platform& platform, const chart::TraceStore& store, int n, const std::string& path) {
  for (;;) {
    const base::FileError error = WriteTraceTextFile(store, n, path);
    if (!error) return true;
    platform.Beep();
    platform.Beep();
    const int16_t decision = DiskErrorPrompt(platform, error.number);
    if (decision == kDiskRetry) continue;
    // An error no prompt knows would otherwise end the command without a word.
    if (decision == kDiskNotFileError) ShowNotice(platform, UnexpectedErrorNotice(error.number));
    return false;
  }
}

}  // namespace core
