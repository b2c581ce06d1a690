#pragma once
// What the angle-axis and the amplitude-axis dialogs share: one axis's length, its two range ends,
// its major interval, its label decimals and its minor interval, laid out, checked, shown and read
// back the same way for either axis.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cartesian/quadrx_state.h"
#include "chart/rect_axis_settings.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace cartesian {

// The settings of one axis.
struct AxisMembers {
  float chart::RectAxisSettings::*length;
  float chart::RectAxisSettings::*low;   // the first range end of the dialog (left, bottom)
  float chart::RectAxisSettings::*high;  // the second (right, top)
  float chart::RectAxisSettings::*major;
  float chart::RectAxisSettings::*minor;
  int16_t chart::RectAxisSettings::*decimals;
};

inline constexpr AxisMembers kAngleAxis{&chart::RectAxisSettings::Axlen,   &chart::RectAxisSettings::Axleft,
                                        &chart::RectAxisSettings::Axright, &chart::RectAxisSettings::Xsstep,
                                        &chart::RectAxisSettings::Xcsstep, &chart::RectAxisSettings::Ndpa};
inline constexpr AxisMembers kAmplitudeAxis{
    &chart::RectAxisSettings::Aylen,  &chart::RectAxisSettings::Aybot,   &chart::RectAxisSettings::Aytop,
    &chart::RectAxisSettings::Ysstep, &chart::RectAxisSettings::Ycsstep, &chart::RectAxisSettings::Ndpr};

// One row of an axis dialog: the label with its caption, and the field.
struct AxisRow {
  ui::Label& label;
  const char* caption;
  ui::TextBox& field;
};

class AxisRangeDialog : public ui::Form {
 public:
  // Fills the fields from the chart and shows the dialog modally; true when closed with OK.
  bool Edit();
  // The length with two decimals, values with the axis's label decimals, the decimals as a whole
  // number.
  void Fill();
  // Copies the fields into the chart (after OK); a minor interval larger than the major one becomes
  // the major one.
  void Store();

 protected:
  AxisRangeDialog(ui::Platform& platform, std::string name, QuadrxState& state, const AxisMembers& axis);

  // Each dialog's constructor, once its controls exist: the caption, the rows in the order length,
  // first end, second end, major interval, decimals, minor interval, and OK and Cancel.
  void Arrange(const std::string& caption, const std::array<AxisRow, 6>& rows, ui::CommandButton& ok,
               ui::CommandButton& cancel);

 private:
  enum Row { kLength, kLow, kHigh, kMajor, kDecimals, kMinor };

  std::string ValueText(float chart::RectAxisSettings::*value) const;
  ui::TextBox& Box(Row row) const { return *boxes_[row]; }

  QuadrxState& state_;
  AxisMembers axis_;
  std::array<ui::TextBox*, 6> boxes_{};
  std::unique_ptr<core::DialogFields> fields_;
};

}  // namespace cartesian
