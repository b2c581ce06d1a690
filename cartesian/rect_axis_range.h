#pragma once
// What the angle-axis and the amplitude-axis dialogs share: one axis's length, its two range ends,
// its major and minor intervals and its label decimals, shown and read back the same way for
// either axis.
#include <cstdint>

#include "cartesian/rect_axis_settings.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace cartesian {

// The settings of one axis.
struct AxisMembers {
  float RectAxisSettings::*length;
  float RectAxisSettings::*low;   // the first range end of the dialog (left, bottom)
  float RectAxisSettings::*high;  // the second (right, top)
  float RectAxisSettings::*major;
  float RectAxisSettings::*minor;
  int16_t RectAxisSettings::*decimals;
};

inline constexpr AxisMembers kAngleAxis{&RectAxisSettings::Axlen,   &RectAxisSettings::Axleft,
                                        &RectAxisSettings::Axright, &RectAxisSettings::Xsstep,
                                        &RectAxisSettings::Xcsstep, &RectAxisSettings::Ndpa};
inline constexpr AxisMembers kAmplitudeAxis{&RectAxisSettings::Aylen,   &RectAxisSettings::Aybot,
                                            &RectAxisSettings::Aytop,   &RectAxisSettings::Ysstep,
                                            &RectAxisSettings::Ycsstep, &RectAxisSettings::Ndpr};

// The six fields of one axis dialog, in the dialog's order.
struct AxisRangeFields {
  ui::TextBox& length;
  ui::TextBox& low;
  ui::TextBox& high;
  ui::TextBox& major;
  ui::TextBox& decimals;
  ui::TextBox& minor;
};

// The texts the fields show for the axis: the length with two decimals, values with the axis's
// label decimals, the decimals as a whole number.
std::string AxisLengthText(float mm);
std::string AxisValueText(const RectAxisSettings& axes, const AxisMembers& m, float RectAxisSettings::*value);
std::string AxisDecimalsText(int16_t decimals);

void FillAxisRange(const AxisRangeFields& f, const RectAxisSettings& axes, const AxisMembers& m);
// Connects each field's check and the text Escape puts back.
void ConnectAxisRange(core::DialogFields& fields, const AxisRangeFields& f, const RectAxisSettings& axes,
                      const AxisMembers& m);
// Reads the fields back into the axis; a minor interval larger than the major one becomes the
// major one.
void StoreAxisRange(const AxisRangeFields& f, RectAxisSettings& axes, const AxisMembers& m);

}  // namespace cartesian
