#pragma once
// What Bincvt says to its user: every message with its box flags and title. The window shows them
// in message boxes; the command line prints the same texts.
#include <string_view>

#include "codecs/pdt_messages.h"
#include "ui/message_box.h"

namespace converter {

struct Message {
  std::string_view text;
  int flags;
  std::string_view title;
};

// The input name does not end in .PDT or .pdt.
inline constexpr Message kBadInputName = {"入力ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力ﾌｧｲﾙ名ｴﾗｰ"};
// The output name is empty or names a folder or a drive.
inline constexpr Message kBadOutputName = {"出力ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "出力ﾌｧｲﾙ名ｴﾗｰ"};
inline constexpr Message kInputNotFound = {codecs::kPdtNotFoundText, ui::kMbIconQuestion, "FILE NOT FOUND"};
inline constexpr Message kOverwriteQuestion = {"このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか",
                                               ui::kMbOkCancel | ui::kMbIconQuestion,
                                               "ファイルの上書きチェック"};
// The file system rejects a path before anything is opened.
inline constexpr Message kBadPaths = {"入力ﾌｧｲﾙ名 or 出力ﾌｧｲﾙ名が、不正です。", ui::kMbIconQuestion,
                                      "データファイル名エラー"};
// Opening, reading or writing failed, or the input is not a valid PDT file.
inline constexpr Message kConversionFailed = {codecs::kPdtInvalidText, ui::kMbIconQuestion,
                                              "データ変換エラー"};
inline constexpr Message kStepAxisNotOff = {codecs::kPdtStepAxisNotOffText, ui::kMbOk,
                                            codecs::kPdtErrorTitle};
inline constexpr Message kDriveNotReady = {"ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。",
                                           ui::kMbOkCancel | ui::kMbIconExclamation, "ﾄﾞﾗｲﾌﾞｴﾗｰ"};

// The first line of the overwrite question: what the command line reports when it will not overwrite.
inline constexpr std::string_view kOutputExists = "このﾌｧｲﾙは既に存在します。";

inline constexpr std::string_view kCaption = "PDTﾌｧｲﾙ変換ﾂｰﾙ(ﾊﾞｲﾅﾘ→ﾃｷｽﾄ)";

}  // namespace converter
