#pragma once
// Texts of several lines separated by CR LF, as the surfaces print and measure them.
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The lines of a text; an empty text is one empty line, and a text ending in CR LF ends with an
// empty line.
std::vector<std::string_view> SplitCrLf(std::string_view text);

// The pieces of a text between the separators, empty ones included; an empty text is one piece.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// One line for a message text, as the command lines report it: its line breaks (CR LF, CR or LF)
// become one blank, and blanks at the end go.
std::string OneLineMessage(std::string_view text);

}  // namespace base
