#include "annotations/annotation_notices.h"

#include "core/field_checks.h"
#include "ui/message_box.h"

namespace annotations {
namespace {

constexpr int kError = ui::kMbIconExclamation;
constexpr int kDeleteQuestion = ui::kMbOkCancel | ui::kMbIconQuestion;
constexpr const char* kInputErrorTitle = "入力エラー";

}  // namespace

core::Notice BadParameterNotice() {
  return core::InputErrorNotice();
}

core::Notice BadFontNameNotice() {
  return core::FontNameNotice();
}

core::Notice BadPositionNumberNotice() {
  return {"入力した番号が不正です。", kError, kInputErrorTitle};
}

core::Notice TooManyStandardLinesNotice() {
  return {"規格線は、30本までしか入力できません", kError, "規格線入力ｴﾗｰ"};
}

core::Notice SingleStandardLineMoveNotice() {
  return {"規格線が1個なので移動できません", kError, "ｺﾏﾝﾄﾞ選択ｴﾗｰ"};
}

core::Notice DeleteStandardLineQuestion(int line) {
  return {"規格線 No." + std::to_string(line) + " を、削除してよろしいですか。", kDeleteQuestion,
          "規格線削除"};
}

core::Notice TooManyLegendEntriesNotice() {
  return {"凡例は、100個までしか入力できません", kError, "凡例入力ｴﾗｰ"};
}

core::Notice DeleteLegendEntryQuestion(int entry) {
  return {"凡例 No." + std::to_string(entry) + " を、削除してよろしいですか。", kDeleteQuestion, "凡例削除"};
}

}  // namespace annotations
