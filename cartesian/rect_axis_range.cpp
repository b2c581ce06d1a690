#include "cartesian/rect_axis_range.h"

#include <cmath>

#include "core/number_text.h"
#include "ui/format.h"

namespace cartesian {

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

void ConnectAxisRange(RectDialogFields& fields, const AxisRangeFields& f, const RectAxisSettings& axes,
                      const AxisMembers& m) {
  const RectAxisSettings* a = &axes;
  const auto value = [a, m](float RectAxisSettings::*v) {
    return [a, m, v] { return AxisValueText(*a, m, v); };
  };
  fields.Add(f.length, LengthCheck(), [a, m] { return AxisLengthText(a->*m.length); });
  fields.Add(f.low, NumberCheck(), value(m.low));
  fields.Add(f.high, NumberCheck(), value(m.high));
  fields.Add(f.major, IntervalCheck(), value(m.major));
  fields.Add(f.decimals, DecimalsCheck(), [a, m] { return AxisDecimalsText(a->*m.decimals); });
  fields.Add(f.minor, IntervalCheck(), value(m.minor));
}

void StoreAxisRange(const AxisRangeFields& f, RectAxisSettings& axes, const AxisMembers& m) {
  axes.*m.length = FieldNumber(f.length.Text());
  axes.*m.low = FieldNumber(f.low.Text());
  axes.*m.high = FieldNumber(f.high.Text());
  axes.*m.major = FieldNumber(f.major.Text());
  axes.*m.minor = FieldNumber(f.minor.Text());
  axes.*m.decimals = FieldDecimals(f.decimals.Text());
  if (std::fabs(axes.*m.minor) > std::fabs(axes.*m.major)) axes.*m.minor = axes.*m.major;
}

}  // namespace cartesian
