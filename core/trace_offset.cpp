#include "core/trace_offset.h"

#include <cmath>
#include <limits>

#include "base/format.h"
#include "core/number_text.h"
#include "ui/message_box.h"

namespace core {
namespace {

bool IsTrace(const chart::TraceStore& store, int n) {
  if (n < 1 || n > store.TraceCount || store.Traces.size() < static_cast<size_t>(n)) return false;
  const chart::TraceRecord& t = store.Trace(n);
  // Never touch a slot outside the point arrays, whatever a loaded store holds.
  return t.FirstPoint >= 0 && t.Ndat >= 0 &&
         static_cast<size_t>(t.FirstPoint + t.Ndat) <= store.PointAngle.size() &&
         store.PointAngle.size() == store.PointAmplitude.size();
}

std::vector<float>& Points(chart::TraceStore& store, OffsetAxis axis) {
  return axis == OffsetAxis::kAngle ? store.PointAngle : store.PointAmplitude;
}

float& Total(chart::TraceRecord& t, OffsetAxis axis) {
  return axis == OffsetAxis::kAngle ? t.DeltaA : t.DeltaR;
}

// Adds d to every point of trace n on the axis.
void Shift(chart::TraceStore& store, int n, OffsetAxis axis, float d) {
  const chart::TraceRecord& t = store.Trace(n);
  std::vector<float>& points = Points(store, axis);
  for (int j = 0; j < t.Ndat; ++j) points[static_cast<size_t>(t.FirstPoint + j)] += d;
}

// Slot of the trace's highest amplitude, the first of equal maxima; -1 when there is none.
int PeakSlot(const chart::TraceStore& store, int n) {
  const chart::TraceRecord& t = store.Trace(n);
  float peak = -std::numeric_limits<float>::infinity();
  int slot = -1;
  for (int j = 0; j < t.Ndat; ++j) {
    const float a = store.PointAmplitude[static_cast<size_t>(t.FirstPoint + j)];
    if (a > peak) {
      peak = a;
      slot = t.FirstPoint + j;
    }
  }
  return slot;
}

std::string TraceNumber(int n) {
  return "ﾃﾞｰﾀNO." + base::FormatNumber(n, "##0");
}

}  // namespace

OffsetResult ApplyTotalOffset(chart::TraceStore& store, int n, OffsetAxis axis, double total) {
  if (!IsTrace(store, n)) return OffsetResult::kNoTrace;
  if (!(std::fabs(total) <= kMaxOffset)) return OffsetResult::kBeyondLimit;
  const auto v = static_cast<float>(total);
  float& delta = Total(store.Trace(n), axis);
  const float d = v - delta;
  delta = v;
  Shift(store, n, axis, d);
  return OffsetResult::kApplied;
}

OffsetResult ApplyTypedOffset(chart::TraceStore& store, int n, OffsetAxis axis, std::string_view text) {
  if (!IsTrace(store, n)) return OffsetResult::kNoTrace;
  const auto v = ParseNumberText(text);
  if (!v) return OffsetResult::kNotANumber;
  return ApplyTotalOffset(store, n, axis, *v);
}

std::optional<Notice> OffsetNotice(OffsetResult result) {
  switch (result) {
    case OffsetResult::kNotANumber:
      return InputErrorNotice();
    case OffsetResult::kBeyondLimit:
      return Notice{"ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。", ui::kMbIconExclamation,
                    "入力エラー"};
    case OffsetResult::kApplied:
    case OffsetResult::kNoTrace:
      break;
  }
  return std::nullopt;
}

std::string OffsetText(float total) {
  return base::FormatNumber(total, "###0.00");
}

float TotalOffset(const chart::TraceStore& store, int n, OffsetAxis axis) {
  if (n < 1 || n > store.TraceCount) return 0;
  const chart::TraceRecord& t = store.Trace(n);
  return axis == OffsetAxis::kAngle ? t.DeltaA : t.DeltaR;
}

std::string OffsetDialogLabel(int n) {
  return TraceNumber(n) + " のｵﾌｾｯﾄ設定";
}

Notice NormaliseQuestion(int n, OffsetAxis axis) {
  if (axis == OffsetAxis::kAmplitude) {
    return {TraceNumber(n) + "の振幅軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？", ui::kMbYesNo,
            "ﾋﾟｰｸﾚﾍﾞﾙを0dBにｵﾌｾｯﾄ"};
  }
  return {TraceNumber(n) + "の角度軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？", ui::kMbYesNo, "ﾋﾟｰｸ方向を0ﾟにｵﾌｾｯﾄ"};
}

NormaliseResult NormaliseAmplitude(chart::TraceStore& store, int n) {
  if (!IsTrace(store, n)) return NormaliseResult::kNoTrace;
  const int slot = PeakSlot(store, n);
  if (slot < 0) return NormaliseResult::kNoPeak;
  const float p = store.PointAmplitude[static_cast<size_t>(slot)];
  chart::TraceRecord& t = store.Trace(n);
  t.DeltaR -= p;
  Shift(store, n, OffsetAxis::kAmplitude, -p);
  return NormaliseResult::kNormalised;
}

NormaliseResult NormaliseAngle(chart::TraceStore& store, int n) {
  if (!IsTrace(store, n)) return NormaliseResult::kNoTrace;
  const int slot = PeakSlot(store, n);
  if (slot < 0) return NormaliseResult::kNoPeak;
  const float a = store.PointAngle[static_cast<size_t>(slot)];
  chart::TraceRecord& t = store.Trace(n);
  t.DeltaA -= a;
  Shift(store, n, OffsetAxis::kAngle, -a);
  return NormaliseResult::kNormalised;
}

void AcceptOffsetBoxes(chart::TraceStore& store, int n, std::string_view angleText,
                       std::string_view amplitudeText) {
  if (!IsTrace(store, n)) return;
  const auto accept = [&](OffsetAxis axis, std::string_view text) {
    if (text == OffsetText(TotalOffset(store, n, axis))) return;
    ApplyTypedOffset(store, n, axis, text);
  };
  accept(OffsetAxis::kAngle, angleText);
  accept(OffsetAxis::kAmplitude, amplitudeText);
}

}  // namespace core
