#include "annotations/legend_edit.h"

#include <algorithm>

namespace annotations {

int LegendEntryCount(const chart::LegendSettings& legend) {
  return std::clamp<int>(legend.entryCount, 0, chart::kMaxLegendEntries);
}

bool AddLegendEntry(chart::LegendSettings& legend, const std::string& text, bool shown) {
  const int count = LegendEntryCount(legend);
  if (count >= chart::kMaxLegendEntries) return false;
  const auto k = static_cast<size_t>(count + 1);
  legend.entryText[k] = text;
  legend.entryShown[k] = shown;
  legend.entryCount = static_cast<int16_t>(count + 1);
  return true;
}

void OfferLegendEntry(chart::LegendSettings& legend, int n, const std::string& text) {
  if (n < 1 || n > chart::kMaxLegendEntries) return;
  while (LegendEntryCount(legend) < n) AddLegendEntry(legend, "", true);
  std::string& entry = legend.entryText[static_cast<size_t>(n)];
  if (entry.empty()) entry = text;
}

void DeleteLegendEntry(chart::LegendSettings& legend, int k) {
  const int count = LegendEntryCount(legend);
  if (k < 1 || k > count) return;
  for (int i = k; i < count; ++i) {
    legend.entryText[static_cast<size_t>(i)] = std::move(legend.entryText[static_cast<size_t>(i + 1)]);
    legend.entryShown[static_cast<size_t>(i)] = legend.entryShown[static_cast<size_t>(i + 1)];
  }
  legend.entryText[static_cast<size_t>(count)].clear();
  legend.entryShown[static_cast<size_t>(count)] = false;
  legend.entryCount = static_cast<int16_t>(count - 1);
}

}  // namespace annotations
