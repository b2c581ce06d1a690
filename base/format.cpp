#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/rounded_digits.h"

namespace base {

std::string FormatNumber(double value, std::string_view pattern) {
  std::string out;
  AppendFormattedNumber(out, value, pattern);
  return out;
}

void AppendFormattedNumber(std::string& out, double value, std::string_view pattern) {
  const size_t point = pattern.find('.');
  const std::string_view intPattern = pattern.substr(0, point);
  const std::string_view fracPattern =
      point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

  int minWhole = 0;
  for (char c : intPattern) minWhole += c == '0';
  int decimals = 0;
  int minDecimals = 0;
  for (char c : fracPattern) {
    if (c == '0' || c == '#') ++decimals;
    if (c == '0') minDecimals = decimals;
  }
  // No pattern of ours comes near this; it keeps the digit buffer bounded.
  if (decimals > 60) decimals = 60;
  if (minDecimals > decimals) minDecimals = decimals;
  if (!std::isfinite(value)) value = 0;

  char buffer[kFastDigitsRoom];
  size_t count = 0;
  std::string whole;
  std::string fraction;
  std::string_view w;
  std::string_view f;
  if (FastRoundedDigits(value, decimals, buffer, count)) {
    w = std::string_view(buffer, count - static_cast<size_t>(decimals));
    f = std::string_view(buffer + w.size(), static_cast<size_t>(decimals));
  } else {
    ExactRoundedDigits(value, decimals, whole, fraction);
    w = whole;
    f = fraction;
  }

  // Leading zeros of the whole part go, but for the digits the pattern always shows.
  w.remove_prefix(std::min(w.find_first_not_of('0'), w.size()));
  const size_t pad = static_cast<size_t>(minWhole) > w.size() ? static_cast<size_t>(minWhole) - w.size() : 0;

  // Trailing zeros of the fraction go where the pattern has "#".
  while (f.size() > static_cast<size_t>(minDecimals) && f.back() == '0') f.remove_suffix(1);

  const bool isZero = w.empty() && f.find_first_not_of('0') == std::string_view::npos;
  out.reserve(out.size() + pad + w.size() + f.size() + 2);
  if (value < 0 && !isZero) out += '-';
  out.append(pad, '0');
  out += w;
  if (!f.empty()) {
    out += '.';
    out += f;
  } else if (point != std::string_view::npos && minDecimals > 0) {
    out += '.';
  }
}

std::string PrintedNumber(float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude == 0 || !std::isfinite(magnitude)) return " 0 ";

  // 7 significant digits, rounded on the exact value with ties to even, as printf's "%.6e" gives
  // them: "d.dddddde+XX".
  char buffer[64];
  const char* const end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 6).ptr;
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const size_t e = text.find('e');
  int exponent = 0;
  for (char c : text.substr(e + 2)) exponent = exponent * 10 + (c - '0');
  if (text[e + 1] == '-') exponent = -exponent;
  char digitBuffer[8];
  size_t count = 0;
  for (char c : text.substr(0, e)) {
    if (c != '.') digitBuffer[count++] = c;
  }
  while (count > 1 && digitBuffer[count - 1] == '0') --count;
  const std::string_view digits(digitBuffer, count);

  std::string out;
  out.reserve(16);
  out += value < 0 ? '-' : ' ';
  if (exponent >= 7 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += exp;
  } else if (exponent >= 0) {
    const size_t wholeDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
      out += digits;
      out.append(wholeDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, wholeDigits);
      out += '.';
      out += digits.substr(wholeDigits);
    }
  } else {
    out += '.';
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  }
  out += ' ';
  return out;
}

std::string PrintedInteger(long value) {
  // The magnitude in unsigned arithmetic: negating the most negative long would overflow.
  const auto bits = static_cast<unsigned long>(value);
  std::string out(1, value < 0 ? '-' : ' ');
  out += std::to_string(value < 0 ? 0UL - bits : bits);
  out += ' ';
  return out;
}

int64_t Nearest(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (x <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(std::nearbyint(x));  // default rounding mode: halves to even
}

}  // namespace base
