#pragma once
// Reading a number as the user types it and as the text data files hold it, with one rule for both.
#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

// The value of a typed number: optional blanks around it, an optional sign, digits with an optional
// decimal point, an optional exponent introduced by E or D (either case). Independent of the
// process locale. Nothing when the text is not such a number or lies outside the float range.
std::optional<double> ParseNumberText(std::string_view text);

// A typed number whose value is whole and fits a 16-bit count ("3", " 12 ", "4.0").
std::optional<int16_t> ParseWholeNumberText(std::string_view text);

}  // namespace base
