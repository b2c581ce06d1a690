#pragma once
// Shifting one trace along the angle or amplitude axis. A trace's points always hold every offset
// applied; DeltaA and DeltaR record the totals. Each change is applied to the store as it is
// made: a typed total moves the points by the difference to the old total, a normalisation puts
// the peak level at 0 dB or the peak direction at 0 degrees.
#include <optional>
#include <string>
#include <string_view>

#include "chart/trace_store.h"
#include "core/notice.h"

namespace core {

enum class OffsetAxis { kAngle, kAmplitude };

inline constexpr double kMaxOffset = 1000;

enum class OffsetResult {
  kApplied,
  kNotANumber,   // the typed text is no number
  kBeyondLimit,  // its absolute value is above 1000
  kNoTrace,      // n is no trace
};

// Makes `total` the trace's total offset on the axis: every point moves by total minus the old
// total. Refused values change nothing.
OffsetResult ApplyTotalOffset(chart::TraceStore& store, int n, OffsetAxis axis, double total);
OffsetResult ApplyTypedOffset(chart::TraceStore& store, int n, OffsetAxis axis, std::string_view text);
// The message of a refused offset (flags 48, title "入力エラー"); nothing for the others.
std::optional<Notice> OffsetNotice(OffsetResult result);

// The text an offset box and the grid show for a total: "###0.00".
std::string OffsetText(float total);
// The trace's current total on the axis; 0 when n is no trace.
float TotalOffset(const chart::TraceStore& store, int n, OffsetAxis axis);
// The offset dialog's heading for trace n.
std::string OffsetDialogLabel(int n);

// The questions asked before a normalisation (Yes/No, flags 4).
Notice NormaliseQuestion(int n, OffsetAxis axis);

enum class NormaliseResult {
  kNormalised,
  kNoPeak,   // the trace has no point (or no amplitude above minus infinity): nothing changes
  kNoTrace,  // n is no trace
};

// Subtracts the highest amplitude from every amplitude and from DeltaR.
NormaliseResult NormaliseAmplitude(chart::TraceStore& store, int n);
// Subtracts the angle of the highest amplitude (the first of equal maxima in point order) from
// every angle and from DeltaA. Angles are not wrapped into any range.
NormaliseResult NormaliseAngle(chart::TraceStore& store, int n);

// What OK of the offset dialog keeps. A box that still shows its axis's total ("###0.00") leaves
// the exact total as it is; a box holding any other number is applied as a typed total first, so
// DeltaA and DeltaR always equal what the points were moved by. Texts that are no number or lie
// beyond the limit change nothing.
void AcceptOffsetBoxes(chart::TraceStore& store, int n, std::string_view angleText,
                       std::string_view amplitudeText);

}  // namespace core
