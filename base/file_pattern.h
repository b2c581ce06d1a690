#pragma once
// File name patterns of the file lists: "*" any run of characters, "?" one character, letters
// compared without regard to case, several patterns separated by ";" ("*.PDT;*.TXT"). "*.*"
// matches every name, with or without an extension.
#include <string>
#include <string_view>
#include <vector>

namespace base {

bool MatchesFilePattern(std::string_view name, std::string_view patterns);
// Whether a text holds a wildcard character.
bool HasWildcard(std::string_view text);
// Compares names the way the lists sort them: letters without regard to case, ties by the bytes.
bool FileNameLess(const std::string& a, const std::string& b);

}  // namespace base
