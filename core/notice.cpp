#include "core/notice.h"

#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {

int ShowNotice(ui::Platform& platform, const Notice& notice) {
  return platform.MsgBox(notice.text, notice.flags, notice.title);
}

Notice InputErrorNotice() {
  return {"入力パラメータが不正です。", ui::kMbIconExclamation, "入力エラー"};
}

}  // namespace core
