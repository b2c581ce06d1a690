#pragma once
// Character positions in UTF-8 text: the controls count characters, the strings hold bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Number of characters (a malformed byte counts as one).
int Utf8Chars(std::string_view text);
// Byte offset of the character at `index` (clamped to the text's length).
size_t Utf8ByteOffset(std::string_view text, int index);
// The characters [start, start + count) of text.
std::string Utf8Mid(std::string_view text, int start, int count);
// One code point as UTF-8 (invalid code points: U+FFFD).
std::string Utf8Encode(char32_t codePoint);
// The code point that starts at byte `offset`, and its length in bytes through `length`.
char32_t Utf8DecodeAt(std::string_view text, size_t offset, size_t* length);

}  // namespace base
