#pragma once
// What the import command needs besides the readers and the store: which reader a name calls
// for, the point-count confirmation and the text-file failure message.
#include <string_view>

#include "core/notice.h"

namespace core {

// A data file is read as PDT when its name ends in exactly "PDT" or "pdt" (no other mixture of
// case); every other name is read as a text data file.
bool IsPdtFileName(std::string_view name);

// "ﾃﾞｰﾀﾎﾟｲﾝﾄ数:" and the count ("###0"), OK/Cancel, title "ﾃﾞｰﾀﾎﾟｲﾝﾄ数ﾁｪｯｸ".
Notice PointCountNotice(int count);

// The end of an import whose text file could not be read (flags 0, title "ﾃﾞｰﾀ入力ｴﾗｰ").
Notice DataFileInvalidNotice();

}  // namespace core
