#pragma once
// The classic number formatting of the tool set: picture patterns ("0", "#0", "###0.00",
// "####0.####"), the printed-number form used by sequential text output, and rounding to the
// nearest integer with halves to the even neighbour.
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Formats value with a picture pattern. In the integer part "0" is a digit always shown and "#" a
// digit shown only when needed, so a whole part of 0 under "####" prints no digit at all; in the
// fraction "0" is a digit always shown and "#" one shown only when it is not a trailing zero. The
// value is rounded (half away from zero) to the pattern's number of decimals; negative values get a
// leading "-", but a value that rounds to zero never prints as "-0". No thousands separator. When
// the pattern's fraction is all "#" and nothing of it is shown, the decimal point is left out too.
std::string FormatNumber(double value, std::string_view pattern);
// The same text appended to out, for writers that put many numbers on one line.
void AppendFormattedNumber(std::string& out, double value, std::string_view pattern);

// The form sequential text output gives a 32-bit float: a blank (or "-") before, a blank after, at
// most 7 significant digits, no trailing zeros, no point for whole values, no 0 before the point
// when the magnitude is below 1 (" .5 ", "-.25 "). Magnitudes outside what 7 digits can show in
// fixed notation use the exponent form " 1.5E+08 ".
std::string PrintedNumber(float value);
// The same form for an integer: " 12 ", "-3 ".
std::string PrintedInteger(long value);

// The integer nearest to x, a half going to the even neighbour. Values beyond the int64 range
// saturate; NaN gives 0.
int64_t Nearest(double x);

}  // namespace base
