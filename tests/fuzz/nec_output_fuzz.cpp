// Fuzz target for the NEC-2 listing reader. The first byte of the input chooses the gain column and
// what becomes of the nulls; the rest is the listing. Whatever the bytes, the reader must end with
// cuts or a problem (never both), each cut's angle and amplitude columns those of the table, and
// no more points than it promises to keep.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "codecs/nec_output_reader.h"
#include "codecs/text_line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  codecs::NecReadOptions options;
  options.gain = static_cast<codecs::NecGain>(choice % 3);
  options.nulls = (choice & 0x80) != 0 ? codecs::NullPoints::kDrop : codecs::NullPoints::kBelowCut;

  codecs::MemoryByteSource source(bytes);
  codecs::TextLineReader file(source);
  const codecs::CutsRead read = codecs::ReadNecOutput(file, options);
  if (read.problem.has_value() == !read.cuts.empty() && !read.cuts.empty()) std::abort();
  if (!read.problem && read.cuts.empty()) std::abort();
  if (read.problem && (read.problem->line < 0 || read.problem->column < 0)) std::abort();
  size_t points = 0;
  for (const codecs::PatternCut& cut : read.cuts) {
    if (cut.angleColumn != 1 && cut.angleColumn != 2) std::abort();
    if (cut.amplitudeColumn != 3 + static_cast<int>(options.gain)) std::abort();
    if (cut.firstLine < 1) std::abort();
    points += cut.points.size();
  }
  if (points > codecs::kMaxReadPoints) std::abort();
  return 0;
}
