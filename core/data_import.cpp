#include "core/data_import.h"

#include <string>

#include "base/format.h"
#include "codecs/pdt_messages.h"
#include "codecs/pdt_reader.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace core {

bool IsPdtFileName(std::string_view name) {
  if (name.size() < 3) return false;
  const std::string_view tail = name.substr(name.size() - 3);
  return tail == "PDT" || tail == "pdt";
}

Notice StepAxisNotice() {
  return {codecs::kPdtStepAxisNotOffText, ui::kMbOk, codecs::kPdtErrorTitle};
}

PdtImport ImportPdtFile(const std::string& path, chart::PointBuffer& buffer, ui::Platform& platform) {
  const codecs::PdtReadResult read =
      codecs::ReadPdtFile(path, codecs::PdtReadOptions{chart::kPointBufferCapacity});
  if (read.Outcome == codecs::PdtOutcome::StepAxisNotOff) {
    ShowNotice(platform, StepAxisNotice());
    return PdtImport::kStepAxisNotOff;
  }
  if (!read.Good() || read.Points.size() > static_cast<size_t>(chart::kPointBufferCapacity))
    return PdtImport::kNotPdt;
  for (size_t j = 0; j < read.Points.size(); ++j) {
    buffer.BufferAngle[j + 1] = read.Points[j].Angle;
    buffer.BufferAmplitude[j + 1] = read.Points[j].Amplitude;
  }
  buffer.BufferCount = static_cast<int16_t>(read.Points.size());
  return PdtImport::kGood;
}

Notice PointCountNotice(int count) {
  return {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数:" + base::FormatNumber(count, "###0"), ui::kMbOkCancel, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ"};
}

Notice DataFileInvalidNotice() {
  return {"ﾃﾞｰﾀﾌｧｲﾙが不正です。", ui::kMbOk, "ﾃﾞｰﾀ入力ｴﾗｰ"};
}

Notice TooManyTextPointsNotice() {
  return {"ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、3601個以下で\r\nなくてはなりません。", ui::kMbOk, "データ入力エラー"};
}

}  // namespace core
