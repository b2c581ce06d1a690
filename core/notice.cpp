#include "core/notice.h"

#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {

int ShowNotice(ui::Platform& platform, const Notice& notice) {
  return platform.MsgBox(notice.text, notice.flags, notice.title);
}

void ErrorBeeps(ui::Platform& platform, int count) {
  for (int i = 0; i < count; ++i) platform.Beep();
}

int ShowError(ui::Platform& platform, const Notice& notice, int beeps) {
  ErrorBeeps(platform, beeps);
  return ShowNotice(platform, notice);
}

Notice InputErrorNotice() {
  return {"入力パラメータが不正です。", ui::kMbIconExclamation, "入力エラー"};
}

}  // namespace core
