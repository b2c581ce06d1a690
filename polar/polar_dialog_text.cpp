#include "polar/polar_dialog_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/format.h"
#include "core/number_text.h"
#include "polar/polar_grid_types.h"

namespace polar {

std::string DecimalsText(double value, int n) {
  return core::FormatDecimals(value, std::clamp(n, 0, 5));
}

core::FieldCheck AngleIntervalCheck() {
  core::Notice failure = core::InputErrorNotice();
  failure.text += "\r\n(目盛間隔は90度の約数)";
  return core::MakeCheck(
      [](const std::string& text) {
        if (!core::IsScaleInterval(text)) return false;
        const double v = *core::ParseNumberText(text);
        const double r = 90.0 - static_cast<double>(base::Nearest(90.0 / v)) * v;
        return std::fabs(r) <= 1.0;
      },
      failure);
}

core::FieldCheck GridTypeCheck() {
  return core::MakeCheck([](const std::string& text) { return GridTypeValue(text) >= 0; },
                         core::InputErrorNotice());
}

}  // namespace polar
