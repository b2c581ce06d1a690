#pragma once
// The texts, flags and titles of the print and export commands and their file dialogs.
#include "ui/message_box.h"

namespace documents {

struct MessageText {
  const char* text;
  int flags;
  const char* title;
};

inline constexpr MessageText kClipboardQuestion{
    "ｸﾞﾗﾌ全体をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしてよろしいですか？\r\n    (ﾒﾀﾌｧｲﾙ形式でｺﾋﾟｰします。)", ui::kMbYesNo,
    "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰ"};
inline constexpr MessageText kPrintQuestion{"印刷を開始してよろしいですか？", ui::kMbYesNo, "印刷確認"};
inline constexpr MessageText kOffPageMessage{
    "ｸﾞﾗﾌが、印字領域からはみ出していますので、印刷できません。\r\nﾌﾟﾘﾝﾀあるいは、ｸﾞﾗﾌの設定を変更をしてくだ"
    "さい。",
    ui::kMbIconExclamation, "印刷エラー"};
inline constexpr MessageText kOverwriteQuestion{"このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか",
                                                ui::kMbOkCancel | ui::kMbIconQuestion,
                                                "ファイルの上書きチェック"};
inline constexpr MessageText kDriveError{"ﾃﾞｨｽｸをﾄﾞﾗｲﾌﾞに入れて、ﾄﾞｱを閉じて下さい。",
                                         ui::kMbOkCancel | ui::kMbIconExclamation, "ﾄﾞﾗｲﾌﾞｴﾗｰ"};
inline constexpr MessageText kBadFileName{"ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力エラー"};

// Failures the commands report beyond those above. The print job's own error text follows
// kPrintFailed on a new line.
inline constexpr MessageText kPrintFailed{"印刷できませんでした。", ui::kMbIconExclamation, "印刷エラー"};
inline constexpr MessageText kNothingToExport{"出力するｸﾞﾗﾌがありません。", ui::kMbIconExclamation,
                                              "出力エラー"};
inline constexpr MessageText kPictureTooLarge{"ｸﾞﾗﾌが大きすぎるため、ﾒﾀﾌｧｲﾙに出力できません。",
                                              ui::kMbIconExclamation, "出力エラー"};
inline constexpr MessageText kUnencodableText{
    "ﾌｫﾝﾄの文字ｾｯﾄで表せない文字があるため、出力できません。\r\n文字またはﾌｫﾝﾄを変更してください。",
    ui::kMbIconExclamation, "出力エラー"};

// Beeps before an error message; the print refusal has one more.
inline constexpr int kErrorBeeps = 2;
inline constexpr int kOffPageBeeps = 3;

}  // namespace documents
