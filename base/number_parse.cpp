#include "base/number_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace base {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::optional<double> ParseNumberText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // No typed number is anywhere near this long; it keeps the copy below bounded.
  if (text.empty() || text.size() > 256) return std::nullopt;

  // Check the shape first and build the text from_chars reads: no "+" and "E" for the exponent.
  std::string plain;
  size_t i = 0;
  if (text[i] == '+' || text[i] == '-') {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  const auto takeDigits = [&] {
    size_t count = 0;
    while (i < text.size() && IsDigit(text[i])) {
      plain += text[i++];
      ++count;
    }
    return count;
  };
  size_t digits = takeDigits();
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    digits += takeDigits();
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    if (takeDigits() == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (end != plain.data() + plain.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too small to tell from zero is zero; too large for any number is not a number.
    const size_t e = plain.find('e');
    if (e != std::string::npos && e + 1 < plain.size() && plain[e + 1] == '-') return 0.0;
    return std::nullopt;
  }
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return value;
}

std::optional<int16_t> ParseWholeNumberText(std::string_view text) {
  const auto value = ParseNumberText(text);
  if (!value || std::trunc(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(*value);
}

}  // namespace base
