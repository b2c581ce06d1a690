#include "core/number_text.h"

#include <array>

#include "base/format.h"

namespace core {
namespace {

constexpr std::array<std::string_view, 16> kCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧",
                                                       "⑨", "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯"};

}  // namespace

std::string CircledNumberText(int value) {
  if (value < 1 || value > 16) value = 1;
  return std::string(kCircled[static_cast<size_t>(value - 1)]);
}

int16_t CircledNumberValue(std::string_view text) {
  for (size_t i = 0; i < kCircled.size(); ++i) {
    if (kCircled[i] == text) return static_cast<int16_t>(i + 1);
  }
  return -1;
}

std::string FormatDecimals(double value, int n) {
  switch (n) {
    case 0:
      return base::FormatNumber(value, "#########0");
    case 1:
      return base::FormatNumber(value, "#########0.0");
    case 2:
      return base::FormatNumber(value, "#########0.00");
    case 3:
      return base::FormatNumber(value, "#########0.000");
    case 4:
      return base::FormatNumber(value, "#########0.0000");
    case 5:
      return base::FormatNumber(value, "#########0.000000");
    default:
      return {};
  }
}

}  // namespace core
