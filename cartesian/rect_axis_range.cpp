#include "cartesian/rect_axis_range.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "cartesian/rect_dialog_layout.h"
#include "core/field_checks.h"
#include "core/number_text.h"
#include "ui/dialog_frame.h"

namespace cartesian {
namespace {

constexpr annotations::DialogGrid kGrid = RectDialogGrid(2400, 2760);
constexpr double kClientWidth = kGrid.fieldLeft + kGrid.fieldWidth + 240;

std::string DecimalsText(int16_t decimals) {
  return base::FormatNumber(decimals, "##0");
}

// The label decimals of a field whose check passed.
int16_t FieldDecimals(const std::string& text) {
  const int64_t n = base::Nearest(core::ParseNumberText(text).value_or(0));
  return static_cast<int16_t>(std::clamp<int64_t>(n, 0, 5));
}

}  // namespace

AxisRangeDialog::AxisRangeDialog(ui::Platform& platform, std::string name, QuadrxState& state,
                                 const AxisMembers& axis)
    : Form(platform, std::move(name)), state_(state), axis_(axis) {}

void AxisRangeDialog::Arrange(const std::string& caption, const std::array<AxisRow, 6>& rows,
                              ui::CommandButton& ok, ui::CommandButton& cancel) {
  SetCaption(caption);
  for (const AxisRow& row : rows) row.label.SetCaption(row.caption);
  for (size_t i = 0; i < rows.size(); ++i) {
    kGrid.Place(rows[i].label, rows[i].field, static_cast<int>(i));
    boxes_[i] = &rows[i].field;
  }
  ok.SetCaption("ＯＫ");
  cancel.SetCaption("ｷｬﾝｾﾙ");
  const double buttonsTop = kGrid.ButtonsTop(static_cast<int>(rows.size()));
  kGrid.PlaceButtons({&ok, &cancel}, buttonsTop, kClientWidth);
  ui::MakeDialogFrame(*this);
  ui::SetClientArea(*this, 1500, 1500, kClientWidth, kGrid.ClientHeight(buttonsTop));

  fields_ = std::make_unique<core::DialogFields>(*this, ok, cancel, core::kErrorBeeps);
  const auto value = [this](float chart::RectAxisSettings::*v) { return [this, v] { return ValueText(v); }; };
  fields_->Add(Box(kLength), {.check = core::LengthCheck(), .storedText = [this] {
                                return core::MmText(state_.chart.axes.*axis_.length);
                              }});
  fields_->Add(Box(kLow), {.check = core::NumberCheck(), .storedText = value(axis_.low)});
  fields_->Add(Box(kHigh), {.check = core::NumberCheck(), .storedText = value(axis_.high)});
  fields_->Add(Box(kMajor), {.check = core::IntervalCheck(), .storedText = value(axis_.major)});
  fields_->Add(Box(kDecimals), {.check = core::DecimalsCheck(), .storedText = [this] {
                                  return DecimalsText(state_.chart.axes.*axis_.decimals);
                                }});
  fields_->Add(Box(kMinor), {.check = core::IntervalCheck(), .storedText = value(axis_.minor)});
  fields_->RunOkCancel(state_.flags.DialogAccepted, Box(kLength));
  fields_->CancelOnEscape();
}

std::string AxisRangeDialog::ValueText(float chart::RectAxisSettings::*value) const {
  return core::FormatDecimals(state_.chart.axes.*value, state_.chart.axes.*axis_.decimals);
}

void AxisRangeDialog::Fill() {
  const chart::RectAxisSettings& a = state_.chart.axes;
  Box(kLength).SetText(core::MmText(a.*axis_.length));
  Box(kLow).SetText(ValueText(axis_.low));
  Box(kHigh).SetText(ValueText(axis_.high));
  Box(kMajor).SetText(ValueText(axis_.major));
  Box(kDecimals).SetText(DecimalsText(a.*axis_.decimals));
  Box(kMinor).SetText(ValueText(axis_.minor));
}

bool AxisRangeDialog::Edit() {
  Fill();
  return fields_->ShowModal();
}

void AxisRangeDialog::Store() {
  chart::RectAxisSettings& a = state_.chart.axes;
  a.*axis_.length = core::FieldNumber(Box(kLength).Text());
  a.*axis_.low = core::FieldNumber(Box(kLow).Text());
  a.*axis_.high = core::FieldNumber(Box(kHigh).Text());
  a.*axis_.major = core::FieldNumber(Box(kMajor).Text());
  a.*axis_.minor = core::FieldNumber(Box(kMinor).Text());
  a.*axis_.decimals = FieldDecimals(Box(kDecimals).Text());
  if (std::fabs(a.*axis_.minor) > std::fabs(a.*axis_.major)) a.*axis_.minor = a.*axis_.major;
}

}  // namespace cartesian
