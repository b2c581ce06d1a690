#pragma once
// The legend block, shared by both plotters: one row per trace that is drawn and not hidden by its
// entry, each a short sample of the trace's line followed by the entry's text. The block is placed by
// one of nine anchor points: 1 top-left, 2 top-centre, 3 top-right, 4 middle-left, 5 centre,
// 6 middle-right, 7 bottom-left, 8 bottom-centre, 9 bottom-right.
#include <cstdint>
#include <string>
#include <vector>

#include "chart/legend_settings.h"
#include "chart/trace_store.h"
#include "core/device.h"
#include "ui/surface.h"

namespace annotations {

// What the legend drawer reads. The buffer must be the one the device was built with: the line
// samples are handed to the device's polyline drawer through it.
struct LegendRefs {
  const chart::LegendSettings& legend;
  const chart::TraceStore& traces;
  chart::PointBuffer& buffer;
  float patternUnit = 1.0f;
};

// One row of the block: (x, y) is the row's top-left corner.
struct LegendEntry {
  float x = 0;
  float y = 0;
  float lineWidth = 0;
  ui::Color color = ui::kBlack;
  int16_t lineType = 1;
  float sampleLength = 0;
  float gap = 0;  // between the sample and the text
  float fontSize = 0;
  std::string text;
};

// A row of the block before it is placed: the trace it shows and its text.
struct LegendRow {
  int trace = 0;  // 1-based
  std::string text;
};

struct LegendBox {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// The rows in order: every trace whose colour is not White, with its entry's text when it has a shown
// entry, an empty text when it has no entry, and no row when its entry is hidden. Entries beyond the
// table's 100 and traces beyond the store's records are never read.
std::vector<LegendRow> LegendRows(const chart::LegendSettings& legend, const chart::TraceStore& traces);

// The sides of a block of the given size whose anchor point lies at (x, y). Codes outside 1..9 place
// the block by its top-left corner.
LegendBox PlaceLegendBox(int anchor, float x, float y, float width, float height);

// Draws the block with its anchor point at (x, y), in page millimetres. Nothing when the store has no
// trace or no trace has a row. The frame is drawn when switched on and always measured.
void DrawLegendBox(core::Device& device, ui::Surface* target, const LegendRefs& refs, int anchor, float x,
                   float y);

// One row: the line sample half a font height below y, then the text left-aligned and centred on it.
void DrawLegendEntry(core::Device& device, ui::Surface* target, chart::PointBuffer& buffer, float patternUnit,
                     const LegendEntry& entry);

}  // namespace annotations
