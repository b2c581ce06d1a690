#include "core/point_editor.h"

#include <algorithm>

#include "base/format.h"
#include "core/number_text.h"
#include "ui/message_box.h"

namespace core {
namespace {

size_t Slot(int index) {
  return static_cast<size_t>(index);
}

// The trace exists and all its slots lie inside the point arrays.
bool IsTrace(const chart::TraceStore& store, int n) {
  if (n < 1 || n > store.TraceCount || store.Traces.size() < Slot(n)) return false;
  const chart::TraceRecord& t = store.Trace(n);
  return t.FirstPoint >= 0 && t.Ndat >= 0 && Slot(t.FirstPoint + t.Ndat) <= store.PointAngle.size() &&
         store.PointAngle.size() == store.PointAmplitude.size();
}

}  // namespace

int EditorRowCount(int ndat) {
  return ndat > kEditorRowLimit ? kEditorRowLimit : std::max(ndat, 0) + 1;
}

bool EditorNeedsLimitQuestion(int ndat) {
  return ndat > kEditorRowLimit;
}

Notice EditorLimitQuestion() {
  return {"2000行以後のﾃﾞｰﾀは表示できませんが\r\n　　よろしいでしょうか？",
          ui::kMbOkCancel | ui::kMbIconExclamation, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数制限"};
}

std::string EditorCaption(int n) {
  return "ﾃﾞｰﾀNO." + base::FormatNumber(n, "##0") + " のｴﾃﾞｨｯﾄ";
}

std::string EditorCellText(float value) {
  return base::FormatNumber(value, "####0.####");
}

std::vector<EditorRow> LoadEditorRows(const chart::TraceStore& store, int n, chart::PointBuffer& buffer) {
  std::vector<EditorRow> rows;
  if (!IsTrace(store, n)) return rows;
  const chart::TraceRecord& t = store.Trace(n);
  const int shown = EditorRowCount(t.Ndat) - 1;
  rows.reserve(Slot(shown));
  for (int j = 1; j <= shown; ++j) {
    buffer.BufferAngle[Slot(j)] = store.PointAngle[Slot(t.FirstPoint + j - 1)];
    buffer.BufferAmplitude[Slot(j)] = store.PointAmplitude[Slot(t.FirstPoint + j - 1)];
    rows.push_back(
        {EditorCellText(buffer.BufferAngle[Slot(j)]), EditorCellText(buffer.BufferAmplitude[Slot(j)])});
  }
  buffer.BufferCount = static_cast<int16_t>(shown);
  return rows;
}

int EditorPeakRow(const chart::PointBuffer& buffer, int rowCount) {
  float peak = -1.0e8f;
  int row = 0;
  const int last = std::min(rowCount - 1, chart::kPointBufferCapacity);
  for (int i = 1; i <= last; ++i) {
    if (buffer.BufferAmplitude[Slot(i)] > peak) {
      peak = buffer.BufferAmplitude[Slot(i)];
      row = i;
    }
  }
  return row;
}

int EditorPeakFirstVisibleRow(int peakRow) {
  return std::max(peakRow - 5, 1);
}

bool IsEditorValue(std::string_view text) {
  return ParseNumberText(text).has_value();
}

Notice EditorValueErrorNotice() {
  return {"入力値が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

Notice EditorApplyQuestion() {
  return {"ﾃﾞｰﾀの変更を反映しますか", ui::kMbYesNoCancel | ui::kMbIconQuestion, "ﾃﾞｰﾀ変更の確認"};
}

int WriteEditedPoints(chart::TraceStore& store, int n, const std::vector<EditorRow>& shown,
                      const std::vector<EditorRow>& edited) {
  if (!IsTrace(store, n) || shown.size() != edited.size()) return 0;
  const chart::TraceRecord& t = store.Trace(n);
  if (static_cast<int>(edited.size()) > std::min<int>(t.Ndat, kEditorRowLimit)) return 0;
  int written = 0;
  const auto write = [&](const std::string& before, const std::string& after, float& value) {
    if (after == before) return;
    if (const auto v = ParseNumberText(after)) {
      value = static_cast<float>(*v);
      ++written;
    }
  };
  for (size_t j = 0; j < edited.size(); ++j) {
    const size_t slot = Slot(t.FirstPoint) + j;
    write(shown[j].angle, edited[j].angle, store.PointAngle[slot]);
    write(shown[j].amplitude, edited[j].amplitude, store.PointAmplitude[slot]);
  }
  return written;
}

}  // namespace core
