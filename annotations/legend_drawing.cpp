#include "annotations/legend_drawing.h"

#include <algorithm>

namespace annotations {

namespace {

// The metafile's text comes out wider than the printer measures it.
constexpr float kMetafileTextWidening = 1.07f;

int TraceRecordCount(const chart::TraceStore& traces) {
  return std::clamp<int>(traces.TraceCount, 0, static_cast<int>(traces.Traces.size()));
}

int EntryCount(const chart::LegendSettings& legend) {
  return std::clamp<int>(legend.entryCount, 0, chart::kMaxLegendEntries);
}

}  // namespace

std::vector<LegendRow> LegendRows(const chart::LegendSettings& legend, const chart::TraceStore& traces) {
  const int n = TraceRecordCount(traces);
  const int e = EntryCount(legend);
  std::vector<LegendRow> rows;
  for (int k = 1; k <= n; ++k) {
    if (traces.Trace(k).Lcolor == ui::kWhite) {
      continue;
    }
    if (k > e) {
      rows.push_back({k, std::string()});
    } else if (legend.entryShown[static_cast<size_t>(k)]) {
      rows.push_back({k, legend.entryText[static_cast<size_t>(k)]});
    }
  }
  return rows;
}

LegendBox PlaceLegendBox(int anchor, float x, float y, float width, float height) {
  LegendBox box;
  switch (anchor) {
    case 2:
    case 5:
    case 8:
      box.left = x - width / 2;
      break;
    case 3:
    case 6:
    case 9:
      box.left = x - width;
      break;
    default:
      box.left = x;
      break;
  }
  switch (anchor) {
    case 4:
    case 5:
    case 6:
      box.top = y + height / 2;
      break;
    case 7:
    case 8:
    case 9:
      box.top = y + height;
      break;
    default:
      box.top = y;
      break;
  }
  box.right = box.left + width;
  box.bottom = box.top - height;
  return box;
}

void DrawLegendBox(core::Device& device, ui::Surface* target, const LegendRefs& refs, int anchor, float x,
                   float y) {
  const chart::LegendSettings& legend = refs.legend;
  if (TraceRecordCount(refs.traces) == 0) {
    return;
  }
  const std::vector<LegendRow> rows = LegendRows(legend, refs.traces);
  if (rows.empty()) {
    // Every trace is hidden: an empty frame would only mark where nothing is.
    return;
  }
  const float f = legend.font.size;
  const float l = legend.sampleLength;
  device.SetFont(target, legend.font.name, f, legend.font.color);

  float textWidth = 0;
  for (const LegendRow& row : rows) {
    if (!row.text.empty()) {
      textWidth = std::max(textWidth, device.TextWidthMm(target, row.text));
    }
  }
  if (device.Mode() == core::OutputMode::kMetafile) {
    textWidth *= kMetafileTextWidening;
  }

  const auto n = static_cast<float>(rows.size());
  const float width = l + textWidth + f / 4 + 2;
  const float height = n * f + ((n - 1) / 3) * f + 2;
  const LegendBox box = PlaceLegendBox(anchor, x, y, width, height);

  if (legend.frameOn == 1 || device.Measuring()) {
    device.SetPen(target, legend.frameWidth, legend.frameColor);
    device.DrawLine(target, box.left, box.top, box.right, box.top);
    device.DrawLine(target, box.right, box.top, box.right, box.bottom);
    device.DrawLine(target, box.right, box.bottom, box.left, box.bottom);
    device.DrawLine(target, box.left, box.bottom, box.left, box.top);
  }

  const float rowX = box.left + 1;
  for (size_t r = 0; r < rows.size(); ++r) {
    const chart::TraceRecord& trace = refs.traces.Trace(rows[r].trace);
    LegendEntry entry;
    entry.x = rowX;
    entry.y = (box.top - 1) - static_cast<float>(r) * (f + f / 3);
    entry.lineWidth = trace.Lwidth;
    entry.color = trace.Lcolor;
    entry.lineType = trace.Ltype;
    entry.sampleLength = l;
    entry.gap = f / 4;
    entry.fontSize = f;
    entry.text = rows[r].text;
    DrawLegendEntry(device, target, refs.buffer, refs.patternUnit, entry);
  }
}

void DrawLegendEntry(core::Device& device, ui::Surface* target, chart::PointBuffer& buffer, float patternUnit,
                     const LegendEntry& entry) {
  const float lineY = entry.y - entry.fontSize / 2;
  buffer.BufferAngle[1] = entry.x;
  buffer.BufferAmplitude[1] = lineY;
  buffer.BufferAngle[2] = entry.x + entry.sampleLength;
  buffer.BufferAmplitude[2] = lineY;
  buffer.BufferCount = 2;
  // In world units, so the sample is neither moved nor scaled.
  device.DrawWorldPolyline(target, 2, entry.color, entry.lineType, entry.lineWidth, patternUnit);
  device.SetTextAlign(0, 1);
  device.DrawText(target, entry.x + entry.sampleLength + entry.gap, lineY, entry.text);
}

}  // namespace annotations
