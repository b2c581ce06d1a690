#pragma once
// The file-name rules every file dialog of the tool set shares: joining a folder and a name, and
// completing or replacing a name's extension when the name field is left; and telling two spellings
// of one path apart from two paths.
#include <filesystem>
#include <string>
#include <string_view>

namespace base {

// The platform's folder separator ("/" here).
inline constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// folder + separator + name, without doubling a separator the folder already ends with (a root).
std::string JoinFolder(std::string_view folder, std::string_view name = {});

// Where the file name starts in a path text: after the last separator (0 without one).
size_t FileNameStart(std::string_view text);

// Whether a path text names a file: a folder alone (empty, or ending with the separator) does not,
// nor does a name that is nothing but an extension (a hidden file the file lists never show).
bool NamesAFile(std::string_view text);

// The name field's text as leaving it completes it: kept when it ends in "." + extension in lower or
// upper case; otherwise a file name without "." gets "." + extension, and in one with "."
// everything after its first "." becomes the extension (CHART.TXT and A.B.C give CHART.wmf and
// A.wmf). Only the file name after the last separator is looked at, never the folders before it; a
// text without a file name (empty, or ending with the separator) is kept as it is.
std::string CompleteExtension(std::string_view text, std::string_view extension);

// The same file however its path was spelled (relative or absolute, with "." and ".." or doubled
// separators), to notice one name given twice: the absolute, normal form, links not followed.
std::string PathIdentity(const std::string& path);

}  // namespace base
