#include "core/store_ops.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "core/line_style.h"
#include "core/number_text.h"
#include "ui/message_box.h"

namespace core {
namespace {

size_t Slot(int index) {
  return static_cast<size_t>(index);
}

bool IsTrace(const chart::TraceStore& store, int n) {
  return n >= 1 && n <= store.TraceCount;
}

// Writes FirstPoint of traces from..to so that each block follows the one before it, the first
// starting at `start`.
void RelinkBlocks(chart::TraceStore& store, int from, int to, int start) {
  for (int k = from; k <= to; ++k) {
    store.Trace(k).FirstPoint = static_cast<int16_t>(start);
    start += store.Trace(k).Ndat;
  }
}

}  // namespace

bool StoreIsConsistent(const chart::TraceStore& store) {
  if (store.TraceCount < 0 || store.TraceCount > chart::kMaxTraces) return false;
  if (store.TotalPoints < 0) return false;
  if (store.Traces.size() < Slot(store.TraceCount)) return false;
  if (store.PointAngle.size() != store.PointAmplitude.size()) return false;
  if (store.PointAngle.size() < Slot(store.TotalPoints)) return false;
  if (store.TraceCount == 0) return true;
  int next = store.Trace(1).FirstPoint;
  if (next < 0) return false;
  for (int k = 1; k <= store.TraceCount; ++k) {
    const chart::TraceRecord& t = store.Trace(k);
    if (t.FirstPoint != next || t.Ndat < 0) return false;
    next += t.Ndat;
  }
  return next == store.TotalPoints;
}

void ClearTraces(chart::TraceStore& store) {
  store.TraceCount = 0;
}

ImportCheck CheckTraceRoom(const chart::TraceStore& store) {
  return store.TraceCount >= chart::kMaxTraces ? ImportCheck::kTooManyTraces : ImportCheck::kOk;
}

ImportCheck CheckPointRoom(const chart::TraceStore& store, int pointCount) {
  if (pointCount <= 0) return ImportCheck::kNoPoints;
  // Formed in int: the 16-bit total must never wrap here.
  if (pointCount > chart::kPointBufferCapacity ||
      int{store.TotalPoints} + pointCount > chart::kMaxTotalPoints) {
    return ImportCheck::kTooManyPoints;
  }
  return ImportCheck::kOk;
}

std::optional<Notice> ImportCheckNotice(ImportCheck check) {
  const std::string title = "ﾃﾞｰﾀ入力ｴﾗｰ";
  switch (check) {
    case ImportCheck::kOk:
      return std::nullopt;
    case ImportCheck::kTooManyTraces:
      return Notice{"ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", ui::kMbOk, title};
    case ImportCheck::kNoPoints:
      return Notice{"ﾃﾞｰﾀﾌｧｲﾙが不正です。", ui::kMbOk, title};
    case ImportCheck::kTooManyPoints:
      return Notice{"ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、32768を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", ui::kMbOk,
                    title};
  }
  return std::nullopt;
}

ImportCheck AddTraceFromBuffer(chart::TraceStore& store, const chart::PointBuffer& buffer,
                               const TraceSource& source, const LineAttributes& line) {
  if (const ImportCheck room = CheckTraceRoom(store); room != ImportCheck::kOk) return room;
  const int n = buffer.BufferCount;
  if (const ImportCheck room = CheckPointRoom(store, n); room != ImportCheck::kOk) return room;
  if (!StoreIsConsistent(store)) return ImportCheck::kTooManyPoints;

  store.TotalPoints = static_cast<int16_t>(store.TotalPoints + n);
  store.TraceCount = static_cast<int16_t>(store.TraceCount + 1);
  store.Traces.resize(Slot(store.TraceCount));
  store.PointAngle.resize(Slot(store.TotalPoints));
  store.PointAmplitude.resize(Slot(store.TotalPoints));

  chart::TraceRecord& t = store.Trace(store.TraceCount);
  t.Lcolor = line.Lcolor;
  t.Ltype = line.Ltype;
  t.Lwidth = line.Lwidth;
  t.FirstPoint = static_cast<int16_t>(store.TotalPoints - n);
  t.Ndat = static_cast<int16_t>(n);
  t.FileName = source.fileName;
  t.DeltaA = 0;
  t.DeltaR = 0;
  t.Ica = source.angleColumn;
  t.Icr = source.amplitudeColumn;
  for (int j = 1; j <= n; ++j) {
    store.PointAngle[Slot(t.FirstPoint + j - 1)] = buffer.BufferAngle[Slot(j)];
    store.PointAmplitude[Slot(t.FirstPoint + j - 1)] = buffer.BufferAmplitude[Slot(j)];
  }
  return ImportCheck::kOk;
}

Notice DeleteQuestion(int n) {
  return {"ﾃﾞｰﾀ No." + std::to_string(n) + " を、削除してよろしいですか。",
          ui::kMbOkCancel | ui::kMbIconQuestion, "ﾃﾞｰﾀ削除"};
}

bool DeleteTrace(chart::TraceStore& store, int n) {
  if (!IsTrace(store, n) || !StoreIsConsistent(store)) return false;
  const chart::TraceRecord gone = store.Trace(n);
  const auto first = static_cast<std::ptrdiff_t>(gone.FirstPoint);
  const auto last = first + gone.Ndat;
  store.PointAngle.erase(store.PointAngle.begin() + first, store.PointAngle.begin() + last);
  store.PointAmplitude.erase(store.PointAmplitude.begin() + first, store.PointAmplitude.begin() + last);
  store.Traces.erase(store.Traces.begin() + (n - 1));
  store.TotalPoints = static_cast<int16_t>(store.TotalPoints - gone.Ndat);
  store.TraceCount = static_cast<int16_t>(store.TraceCount - 1);
  // The blocks behind the deleted one keep their order and move up by its length.
  RelinkBlocks(store, n, store.TraceCount, gone.FirstPoint);
  return true;
}

std::optional<Notice> MoveRefusal(const chart::TraceStore& store) {
  if (store.TraceCount != 1) return std::nullopt;
  return Notice{"ﾃﾞｰﾀ数が1個なので移動できません", ui::kMbIconExclamation, "ｺﾏﾝﾄﾞ選択ｴﾗｰ"};
}

std::string MoveLabel(int n) {
  return "ﾃﾞｰﾀ No." + std::to_string(n) + " の移動先を指定して下さい。";
}

std::optional<int16_t> ParseMoveTarget(std::string_view text, int traceCount) {
  const auto t = ParseWholeNumberText(text);
  if (!t || *t < 1 || *t > traceCount) return std::nullopt;
  return t;
}

MoveResult MoveTrace(chart::TraceStore& store, int n, int t) {
  if (!IsTrace(store, n) || !IsTrace(store, t) || !StoreIsConsistent(store)) return MoveResult::kRefused;
  if (t == n) return MoveResult::kSamePlace;
  const int low = std::min(n, t);
  const int high = std::max(n, t);
  const int start = store.Trace(low).FirstPoint;
  const int end = store.Trace(high).FirstPoint + store.Trace(high).Ndat;
  const int moved = store.Trace(n).Ndat;
  auto rotate = [&](std::vector<float>& slots) {
    const auto begin = slots.begin() + start;
    const auto finish = slots.begin() + end;
    // Down the list the moved block goes from the front of the range to its back; up the list
    // from the back to the front.
    std::rotate(begin, t > n ? begin + moved : finish - moved, finish);
  };
  rotate(store.PointAngle);
  rotate(store.PointAmplitude);
  const auto records = store.Traces.begin();
  if (t > n) {
    std::rotate(records + (n - 1), records + n, records + t);
  } else {
    std::rotate(records + (t - 1), records + (n - 1), records + n);
  }
  RelinkBlocks(store, low, high, start);
  return MoveResult::kMoved;
}

std::optional<float> ParseLineWidth(std::string_view text) {
  const auto width = ParseNumberText(text);
  if (!width || !(*width > 0.01)) return std::nullopt;
  return static_cast<float>(*width);
}

std::optional<LineAttributes> ParseLineAttributes(std::string_view colorText, std::string_view typeText,
                                                  std::string_view widthText) {
  const int32_t color = ColorValue(colorText);
  const int16_t type = LineTypeValue(typeText);
  const auto width = ParseLineWidth(widthText);
  if (color < 0 || type < 0 || !width) return std::nullopt;
  return LineAttributes{static_cast<uint32_t>(color), type, *width};
}

std::string LineDialogLabel(int n) {
  return "ﾃﾞｰﾀNO." + base::FormatNumber(n, "##0") + " のﾗｲﾝ設定";
}

bool SetLineAttributes(chart::TraceStore& store, int n, const LineAttributes& line) {
  if (!IsTrace(store, n)) return false;
  chart::TraceRecord& t = store.Trace(n);
  t.Lcolor = line.Lcolor;
  t.Ltype = line.Ltype;
  t.Lwidth = line.Lwidth;
  return true;
}

LineAttributes NextTraceLine(int n) {
  std::vector<uint32_t> drawn;
  for (const ColorEntry& entry : kColorTable) {
    if (entry.value != kColorWhite) drawn.push_back(entry.value);
  }
  const auto k = static_cast<size_t>(std::max(n, 1) - 1);
  LineAttributes line;
  line.Lcolor = drawn[k % drawn.size()];
  line.Ltype = kLineTypeTable[(k / drawn.size()) % kLineTypeTable.size()].value;
  line.Lwidth = 0.3F;
  return line;
}

}  // namespace core
