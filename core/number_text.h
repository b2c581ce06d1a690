#pragma once
// Numbers as the dialogs show and read them: circled numbers for the standard-line and legend
// lists, fixed-decimal texts, and the check a typed field passes before its value is used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/number_parse.h"

namespace core {

// "①".."⑯" for 1..16; "①" for any other value.
std::string CircledNumberText(int value);
// 1..16 for exactly those sixteen texts; -1 for any other text.
int16_t CircledNumberValue(std::string_view text);

// value with n decimals (0..4, and six decimals for n = 5) through "#########0.0…" patterns;
// empty for any other n.
std::string FormatDecimals(double value, int n);

// The dialogs check typed numbers with the rule the text data files are read with.
using base::ParseNumberText;
using base::ParseWholeNumberText;

}  // namespace core
