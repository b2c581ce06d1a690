#pragma once
// Numbers as the dialogs show and read them: circled numbers for the standard-line and legend
// lists, fixed-decimal texts, and the check a typed field passes before its value is used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// "①".."⑯" for 1..16; "①" for any other value.
std::string CircledNumberText(int value);
// 1..16 for exactly those sixteen texts; -1 for any other text.
int16_t CircledNumberValue(std::string_view text);

// value with n decimals (0..4, and six decimals for n = 5) through "#########0.0…" patterns;
// empty for any other n.
std::string FormatDecimals(double value, int n);

// The value of a typed number: optional blanks around it, an optional sign, digits with an optional
// decimal point, an optional exponent introduced by E or D (either case). Independent of the
// process locale. Nothing when the text is not such a number or lies outside the float range.
std::optional<double> ParseNumberText(std::string_view text);

// A typed number whose value is whole and fits a 16-bit count ("3", " 12 ", "4.0").
std::optional<int16_t> ParseWholeNumberText(std::string_view text);

}  // namespace core
