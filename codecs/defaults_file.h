#pragma once
// The start-up defaults of the new-chart dialogs: RONDAX.INI (8 lines) and QUADRX.INI (12 lines)
// in the current folder. One field text per line, CR LF after each, CP932, in the order of the
// dialog's fields; no keys, no quoting.
#include <cstddef>
#include <string>
#include <vector>

#include "codecs/document_result.h"

namespace codecs {

inline constexpr const char* kRondaxDefaultsFileName = "RONDAX.INI";
inline constexpr const char* kQuadrxDefaultsFileName = "QUADRX.INI";
inline constexpr size_t kRondaxDefaultsLines = 8;   // title, subtitle, angle title, amplitude title,
                                                    // Rout, Rcen, Rsstep, Wrlen
inline constexpr size_t kQuadrxDefaultsLines = 12;  // the four titles, Xleft, Xright, Xsstep, Wxlen,
                                                    // Ytop, Ybot, Ysstep, Wylen

// A line longer than this is cut here (at a character boundary); the rest of it is skipped.
inline constexpr size_t kMaxDefaultsLineBytes = 1024;

// Reads up to fieldCount lines from the file, as UTF-8. Never reports anything: a missing or
// unreadable file gives no lines, a short one fewer lines than fields (the dialog keeps its texts
// for the others); bytes that are not CP932 become U+FFFD. A lone CR or LF also ends a line.
std::vector<std::string> LoadDefaults(const std::string& path, size_t fieldCount);

// Whether the file at path is one LoadDefaults can read, for a caller that names it on purpose
// (the command line's --defaults): a missing file and a folder are not found, as a document's open
// tells them; a device, a pipe or another file error is that error; a file whose lines hold a NUL
// byte is no text file and is refused with the unreadable-file message. Reads no more than
// LoadDefaults does.
DocResult CheckDefaultsFile(const std::string& path, size_t fieldCount);

// Writes the field texts, one line each. The file is replaced only once complete, so a failed
// write leaves the previous defaults as they were; a file error comes back as its number for the
// disk-error prompt (retry is calling again). A text with a line break or a character CP932
// cannot hold is refused, with index its 1-based line, and nothing is written.
DocResult StoreDefaults(const std::string& path, const std::vector<std::string>& fields);

}  // namespace codecs
