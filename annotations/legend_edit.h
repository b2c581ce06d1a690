#pragma once
// The edits of the legend window on the legend's entries.
#include <string>

#include "chart/legend_settings.h"

namespace annotations {

// The entries that exist: the entry count, kept within 0..kMaxLegendEntries.
int LegendEntryCount(const chart::LegendSettings& legend);

// Appends an entry; false (and nothing changed) when kMaxLegendEntries are there already.
bool AddLegendEntry(chart::LegendSettings& legend, const std::string& text, bool shown);
// The text an import offers for the entry of trace n: entries missing before it are added empty and
// shown, as the window adds them; an entry that holds a text keeps it. The legend is not switched on.
void OfferLegendEntry(chart::LegendSettings& legend, int n, const std::string& text);
// Removes entry k (1..count); the entries behind it move up and the freed slot is emptied.
// Nothing for k outside the entries.
void DeleteLegendEntry(chart::LegendSettings& legend, int k);

}  // namespace annotations
