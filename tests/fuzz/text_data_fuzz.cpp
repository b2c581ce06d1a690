// Fuzz target for the text data reader. The first byte of the input chooses the read position
// (columns, automatic or fixed start, start row); the rest is the file. Whatever the bytes, the
// reader must end with a result, never deliver more than 3601 points, and the preview must be
// valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/text_codec.h"
#include "codecs/text_data_reader.h"
#include "codecs/text_line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  codecs::TextReadRequest request;
  request.angleColumn = 1 + (choice & 0x03);
  request.amplitudeColumn = 1 + ((choice >> 2) & 0x03);
  request.automaticStart = (choice & 0x10) == 0;
  request.startRow = (choice >> 5) - 1;

  chart::PointBuffer buffer;
  {
    codecs::MemoryByteSource source(bytes);
    codecs::TextLineReader file(source);
    const auto read = codecs::ReadTextData(file, request, buffer);
    if (read.result == codecs::TextReadResult::kRead && (buffer.BufferCount < 0 || buffer.BufferCount > 3601))
      std::abort();
    // The limit ends the data block only after 3601 points.
    if (read.pointLimitReached && read.result == codecs::TextReadResult::kRead && buffer.BufferCount != 3601)
      std::abort();
    if (read.line < 0 || read.line > static_cast<int>(size)) std::abort();
  }
  {
    codecs::MemoryByteSource source(bytes);
    codecs::TextLineReader file(source);
    for (const auto& line : codecs::ReadPreviewLines(file)) {
      if (!base::IsValidUtf8(line)) std::abort();
    }
  }
  {
    codecs::MemoryByteSource source(bytes);
    codecs::TextLineReader file(source);
    codecs::TextLine line;
    codecs::LineValues values;
    while (file.ReadLine(line)) {
      if (line.bytes.size() > codecs::TextLineReader::kMaxLineBytes) std::abort();
      codecs::ParseDataFields(line.bytes, request.angleColumn, request.amplitudeColumn, values);
    }
  }
  return 0;
}
