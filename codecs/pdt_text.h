#pragma once
// The text Bincvt makes of a PDT file: six header lines copied byte for byte, the scan values,
// the direction, the count, a column heading and one line per record, every line ending CR LF.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/pdt_reader.h"

namespace codecs {

// A stored value in hundredths divided by 100 in single precision and formatted "###0.00" by
// base::FormatNumber. There are only 65536 stored values, so each result is kept once it has been
// made: a batch of files formats every value once instead of once per line.
class HundredthsFormatter {
 public:
  HundredthsFormatter();
  std::string_view Format(int16_t stored);
  // Writes the text at p and returns the end of it. Room for kMaxWrite bytes must be there: the
  // copy is always that long, which keeps it one fixed-size move.
  char* Put(char* p, int16_t stored);
  static constexpr size_t kMaxWrite = 8;

 private:
  struct Entry {
    std::array<char, kMaxWrite> text{};  // "-327.68" is the longest
    uint8_t size = 0;                    // 0: not made yet ("###0.00" always gives at least "0.00")
  };
  const Entry& Lookup(int16_t stored);
  std::vector<Entry> table_;
};

// Appends the lines for every field the reader read whole, in file order, exactly as they would
// have been written one by one while the fields arrived. Returns the number of lines appended.
size_t AppendTextLines(const PdtReadResult& read, HundredthsFormatter& format, std::string& out);

}  // namespace codecs
