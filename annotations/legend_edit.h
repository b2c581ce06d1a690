#pragma once
// The edits of the legend window on the legend's entries.
#include <string>

#include "chart/legend_settings.h"

namespace annotations {

// The entries that exist: the entry count, kept within 0..kMaxLegendEntries.
int LegendEntryCount(const chart::LegendSettings& legend);

// Appends an entry; false (and nothing changed) when kMaxLegendEntries are there already.
bool AddLegendEntry(chart::LegendSettings& legend, const std::string& text, bool shown);
// Removes entry k (1..count); the entries behind it move up and the freed slot is emptied.
// Nothing for k outside the entries.
void DeleteLegendEntry(chart::LegendSettings& legend, int k);

}  // namespace annotations
