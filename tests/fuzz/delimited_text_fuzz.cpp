// Fuzz target for the delimited text reader. The first byte of the input chooses the columns (found
// from the names, or asked for by number or by a name) and the conversion of the levels; the rest is
// the file. Whatever the bytes, the reader must end with cuts or a problem (never both), its columns
// within the header's, and no more points than it promises to keep.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codecs/delimited_text_reader.h"
#include "codecs/text_line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  codecs::DelimitedReadOptions options;
  switch (choice & 0x03) {
    case 1:
      options.angle = std::to_string(1 + ((choice >> 2) & 0x03));
      options.amplitude = std::to_string(1 + ((choice >> 4) & 0x03));
      break;
    case 2:
      options.angle = "Theta";
      options.amplitude = "dB(GainTotal)";
      break;
    default:
      break;
  }
  options.scale = static_cast<codecs::AmplitudeScale>((choice >> 6) % 3);

  codecs::MemoryByteSource source(bytes);
  codecs::TextLineReader file(source);
  const codecs::CutsRead read = codecs::ReadDelimitedText(file, options);
  if (read.problem && !read.cuts.empty()) std::abort();
  if (!read.problem && read.cuts.empty()) std::abort();
  size_t points = 0;
  for (const codecs::PatternCut& cut : read.cuts) {
    if (cut.angleColumn < 1 || static_cast<size_t>(cut.angleColumn) > read.columnNames.size()) std::abort();
    if (cut.amplitudeColumn < 1 || static_cast<size_t>(cut.amplitudeColumn) > read.columnNames.size())
      std::abort();
    points += cut.points.size();
  }
  if (points > codecs::kMaxReadPoints) std::abort();
  return 0;
}
