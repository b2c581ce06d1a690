#include "cartesian/rect_axis_range.h"

#include <algorithm>
#include <cmath>

#include "core/field_checks.h"
#include "core/number_text.h"
#include "ui/format.h"

namespace cartesian {
namespace {

// The label decimals of a field whose check passed.
int16_t FieldDecimals(const std::string& text) {
  const int64_t n = ui::Nearest(core::ParseNumberText(text).value_or(0));
  return static_cast<int16_t>(std::clamp<int64_t>(n, 0, 5));
}

}  // namespace

std::string AxisLengthText(float mm) {
  return ui::FormatNumber(mm, "###0.00");
}

std::string AxisValueText(const RectAxisSettings& axes, const AxisMembers& m,
                          float RectAxisSettings::*value) {
  return core::FormatDecimals(axes.*value, axes.*m.decimals);
}

std::string AxisDecimalsText(int16_t decimals) {
  return ui::FormatNumber(decimals, "##0");
}

void FillAxisRange(const AxisRangeFields& f, const RectAxisSettings& axes, const AxisMembers& m) {
  f.length.SetText(AxisLengthText(axes.*m.length));
  f.low.SetText(AxisValueText(axes, m, m.low));
  f.high.SetText(AxisValueText(axes, m, m.high));
  f.major.SetText(AxisValueText(axes, m, m.major));
  f.decimals.SetText(AxisDecimalsText(axes.*m.decimals));
  f.minor.SetText(AxisValueText(axes, m, m.minor));
}

void ConnectAxisRange(core::DialogFields& fields, const AxisRangeFields& f, const RectAxisSettings& axes,
                      const AxisMembers& m) {
  const RectAxisSettings* a = &axes;
  const auto value = [a, m](float RectAxisSettings::*v) {
    return [a, m, v] { return AxisValueText(*a, m, v); };
  };
  fields.Add(f.length,
             {.check = core::LengthCheck(), .storedText = [a, m] { return AxisLengthText(a->*m.length); }});
  fields.Add(f.low, {.check = core::NumberCheck(), .storedText = value(m.low)});
  fields.Add(f.high, {.check = core::NumberCheck(), .storedText = value(m.high)});
  fields.Add(f.major, {.check = core::IntervalCheck(), .storedText = value(m.major)});
  fields.Add(f.decimals, {.check = core::DecimalsCheck(),
                          .storedText = [a, m] { return AxisDecimalsText(a->*m.decimals); }});
  fields.Add(f.minor, {.check = core::IntervalCheck(), .storedText = value(m.minor)});
}

void StoreAxisRange(const AxisRangeFields& f, RectAxisSettings& axes, const AxisMembers& m) {
  axes.*m.length = core::FieldNumber(f.length.Text());
  axes.*m.low = core::FieldNumber(f.low.Text());
  axes.*m.high = core::FieldNumber(f.high.Text());
  axes.*m.major = core::FieldNumber(f.major.Text());
  axes.*m.minor = core::FieldNumber(f.minor.Text());
  axes.*m.decimals = FieldDecimals(f.decimals.Text());
  if (std::fabs(axes.*m.minor) > std::fabs(axes.*m.major)) axes.*m.minor = axes.*m.major;
}

}  // namespace cartesian
