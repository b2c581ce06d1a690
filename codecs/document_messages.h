#pragma once
// The messages of the document and defaults files, with their flags and titles. They are data
// here: the dialogs show them, and zxdump prints their texts.
#include <string>

#include "codecs/document_result.h"

namespace codecs {

inline constexpr const char* kCrLf = "\r\n";

// Open: no file under the name given.
inline Notice FileNotFoundNotice() {
  return {"ﾌｧｲﾙが見つかりません。", kNoticeIconQuestion, "FILE NOT FOUND"};
}

// Open: the file is there but is not a chart document this program can read.
inline Notice UnreadableDocumentNotice() {
  return {std::string("ﾌｧｲﾙの内容が不正です。") + kCrLf + "このﾌｧｲﾙは読み込めません。",
          kNoticeIconExclamation, "ﾌｧｲﾙ読込ｴﾗｰ"};
}

// Save: item names the text, e.g. "ﾀｲﾄﾙ", "凡例 No.3".
inline Notice UnencodableTextNotice(const std::string& item) {
  return {item + "には、保存できない文字が含まれています。", kNoticeIconExclamation, "ﾌｧｲﾙ保存ｴﾗｰ"};
}

inline Notice TextTooLongNotice(const std::string& item) {
  return {item + "の文字数が多すぎるため、保存できません。", kNoticeIconExclamation, "ﾌｧｲﾙ保存ｴﾗｰ"};
}

// Save: the titles and font names together do not fit before the standard lines.
inline Notice SectionAFullNotice(size_t textBytes) {
  return {std::string("ﾀｲﾄﾙとﾌｫﾝﾄ名の文字数が多すぎるため、保存できません。") + kCrLf + "(合計で半角" +
              std::to_string(textBytes) + "文字まで)",
          kNoticeIconExclamation, "ﾌｧｲﾙ保存ｴﾗｰ"};
}

// Save: the chart's own counts disagree with what it holds (a fault of the program, not the user).
inline Notice InconsistentChartNotice() {
  return {"保存するﾃﾞｰﾀが不正です。", kNoticeIconExclamation, "ﾌｧｲﾙ保存ｴﾗｰ"};
}

// Store defaults: a field holds a line break or a character that CP932 cannot hold.
inline Notice UnstorableDefaultsNotice() {
  return {"記憶できない文字が含まれています。", kNoticeIconExclamation, "初期設定値の記憶"};
}

// The text the programs show for a load or save that failed: the notice, or for a file error the
// text of the disk-error prompt (the unexpected-error message for a number the prompt does not know).
inline std::string ResultMessage(const DocResult& result) {
  if (result.Ok()) return {};
  if (result.status != DocStatus::kFileError) return result.notice.text;
  return base::FileErrorMessage(result.fileError);
}

}  // namespace codecs
