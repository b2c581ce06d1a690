#include "base/utf8_index.h"

namespace base {
namespace {

size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Length of the character at offset: a cut-off or malformed sequence is one byte.
size_t CharLength(std::string_view text, size_t offset) {
  const size_t n = SequenceLength(static_cast<unsigned char>(text[offset]));
  if (offset + n > text.size()) return 1;
  for (size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(text[offset + i]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

}  // namespace

int Utf8Chars(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
  return count;
}

size_t Utf8ByteOffset(std::string_view text, int index) {
  size_t offset = 0;
  for (int i = 0; i < index && offset < text.size(); ++i) offset += CharLength(text, offset);
  return offset;
}

std::string Utf8Mid(std::string_view text, int start, int count) {
  const size_t begin = Utf8ByteOffset(text, start);
  const size_t end = begin + Utf8ByteOffset(text.substr(begin), count);
  return std::string(text.substr(begin, end - begin));
}

std::string Utf8Encode(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

char32_t Utf8DecodeAt(std::string_view text, size_t offset, size_t* length) {
  const size_t n = CharLength(text, offset);
  if (length) *length = n;
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (n == 1) return lead < 0x80 ? lead : 0xFFFD;
  char32_t c = lead & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(text[offset + i]) & 0x3F);
  return c;
}

}  // namespace base
