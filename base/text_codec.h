#pragma once
// Text is UTF-8 inside the programs; files that carry text hold it as CP932 (Shift-JIS with the
// circled numbers and the half-width katakana).
#include <optional>
#include <string>
#include <string_view>

namespace base {

// CP932 bytes to UTF-8. Never fails: a byte sequence that is not valid CP932 becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

// UTF-8 to CP932 bytes; nothing when a character has no CP932 form (or the input is not UTF-8).
std::optional<std::string> Utf8ToCp932(std::string_view text);

bool IsValidUtf8(std::string_view bytes);

// Number of characters (code points) of a UTF-8 text; the dialogs' length limits count these.
size_t Utf8Length(std::string_view text);

}  // namespace base
