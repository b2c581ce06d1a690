#pragma once
// What the import command needs besides the readers and the store: which reader a name calls
// for, the point-count confirmation and the text-file failure message.
#include <string>
#include <string_view>

#include "chart/trace_store.h"
#include "core/notice.h"

namespace ui {
class Platform;
}

namespace core {

// A data file is read as PDT when its name ends in exactly "PDT" or "pdt" (no other mixture of
// case); every other name is read as a text data file.
bool IsPdtFileName(std::string_view name);

enum class PdtImport : int {
  kGood = 0,            // points 1..BufferCount are in the buffer (none for a count of 0 or less)
  kNotPdt = 1,          // not a valid PDT file: the import reads it as a text file instead
  kStepAxisNotOff = 2,  // a stepped scan; the message has been shown
};

// Reads a PDT file (codecs::ReadPdtFile) into the point buffer, taking at most the buffer's 3602
// points: a file that announces more is no valid PDT file. A stepped scan shows
// "ｽﾃｯﾌﾟ軸がOFFではありません。" (flags 0, title "PDTﾃﾞｰﾀｴﾗｰ"). The buffer changes only when the
// file is good.
PdtImport ImportPdtFile(const std::string& path, chart::PointBuffer& buffer, ui::Platform& platform);
Notice StepAxisNotice();

// "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:" and the count ("###0"), OK/Cancel, title "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ".
Notice PointCountNotice(int count);

// The end of an import whose text file could not be read (flags 0, title "ﾃﾞｰﾀ入力ｴﾗｰ").
Notice DataFileInvalidNotice();

// A text file with a 3602nd data line (flags 0, title "データ入力エラー"): shown as soon as the
// reader returns, the first 3601 points being read.
Notice TooManyTextPointsNotice();

}  // namespace core
