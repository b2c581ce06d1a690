#include "core/data_import.h"

#include <string>

#include "ui/format.h"
#include "ui/message_box.h"

namespace core {

bool IsPdtFileName(std::string_view name) {
  if (name.size() < 3) return false;
  const std::string_view tail = name.substr(name.size() - 3);
  return tail == "PDT" || tail == "pdt";
}

Notice PointCountNotice(int count) {
  return {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:" + ui::FormatNumber(count, "###0"), ui::kMbOkCancel, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ"};
}

Notice DataFileInvalidNotice() {
  return {"ﾃﾞｰﾀﾌｧｲﾙが不正です。", ui::kMbOk, "ﾃﾞｰﾀ入力ｴﾗｰ"};
}

}  // namespace core
