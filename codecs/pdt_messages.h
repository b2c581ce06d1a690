#pragma once
// What the programs say about a PDT file they could not read, as plain texts: Bincvt and the
// plotters' import show them in their boxes, zxdump prints them.
#include <string>

#include "base/file_error.h"
#include "codecs/pdt_reader.h"

namespace codecs {

inline constexpr const char* kPdtErrorTitle = "PDTﾃﾞｰﾀｴﾗｰ";
inline constexpr const char* kPdtStepAxisNotOffText = "ｽﾃｯﾌﾟ軸がOFFではありません。";
inline constexpr const char* kPdtNotFoundText = "ﾌｧｲﾙが見つかりません。";
// Bincvt's message for a file it cannot convert.
inline constexpr const char* kPdtInvalidText = "入力ﾌｧｲﾙ or 出力ﾌｧｲﾙが、不正です。";

// The message for a read that was not good; empty for a good one.
inline std::string PdtReadMessage(const PdtReadResult& read) {
  switch (read.Outcome) {
    case PdtOutcome::Good:
      return {};
    case PdtOutcome::StepAxisNotOff:
      return kPdtStepAxisNotOffText;
    case PdtOutcome::Invalid:
      break;
  }
  const bool missing =
      read.ErrorNumber == base::kErrFileNotFound || read.ErrorNumber == base::kErrPathNotFound;
  return read.Fault == PdtFault::OpenFailed && missing ? kPdtNotFoundText : kPdtInvalidText;
}

}  // namespace codecs
