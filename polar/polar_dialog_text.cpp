#include "polar/polar_dialog_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/number_text.h"
#include "polar/polar_grid_types.h"
#include "ui/format.h"

namespace polar {

std::string DecimalsText(double value, int n) {
  return core::FormatDecimals(value, std::clamp(n, 0, 5));
}

bool IsScaleInterval(const std::string& text) {
  const std::optional<double> v = core::ParseNumberText(text);
  return v && std::fabs(*v) >= 1e-6;
}

bool IsAngleInterval(const std::string& text) {
  const std::optional<double> v = core::ParseNumberText(text);
  if (!v || std::fabs(*v) < 1e-6) return false;
  const double r = 90.0 - static_cast<double>(ui::Nearest(90.0 / *v)) * *v;
  return std::fabs(r) <= 1.0;
}

bool IsLabelDecimals(const std::string& text) {
  const std::optional<double> v = core::ParseNumberText(text);
  if (!v) return false;
  const int64_t n = ui::Nearest(*v);
  return n >= 0 && n <= 5;
}

bool IsGridTypeText(const std::string& text) {
  return GridTypeValue(text) >= 0;
}

}  // namespace polar
