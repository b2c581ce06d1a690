#include "annotations/standard_line_edit.h"

#include "annotations/standard_line_math.h"
#include "base/format.h"

namespace annotations {

bool AddStandardLine(chart::StandardLineTable& table, const chart::StandardLine& line) {
  const int count = StandardLineCount(table);
  if (count >= chart::kMaxStandardLines) return false;
  table.lines[static_cast<size_t>(count + 1)] = line;
  table.count = static_cast<int16_t>(count + 1);
  return true;
}

void DeleteStandardLine(chart::StandardLineTable& table, int k) {
  const int count = StandardLineCount(table);
  if (k < 1 || k > count) return;
  for (int i = k; i < count; ++i)
    table.lines[static_cast<size_t>(i)] = table.lines[static_cast<size_t>(i + 1)];
  table.lines[static_cast<size_t>(count)] = chart::StandardLine{};
  table.count = static_cast<int16_t>(count - 1);
}

void MoveStandardLine(chart::StandardLineTable& table, int k, int t) {
  const int count = StandardLineCount(table);
  if (k < 1 || k > count || t < 1 || t > count || k == t) return;
  const chart::StandardLine moving = table.lines[static_cast<size_t>(k)];
  const int step = t > k ? 1 : -1;
  for (int i = k; i != t; i += step) {
    table.lines[static_cast<size_t>(i)] = table.lines[static_cast<size_t>(i + step)];
  }
  table.lines[static_cast<size_t>(t)] = moving;
}

std::string StandardLineFunctionName(int16_t function) {
  switch (function) {
    case 1:
      return "１次";
    case 2:
      return "２次";
    default:
      return "対数";
  }
}

std::string OnOffText(bool on) {
  return on ? "ON" : "OFF";
}

std::array<std::string, 7> StandardLineRowTexts(const chart::StandardLine& line,
                                                std::string_view numberPattern) {
  return {StandardLineFunctionName(line.function),
          base::FormatNumber(line.start, numberPattern),
          base::FormatNumber(line.end, numberPattern),
          base::FormatNumber(line.a, numberPattern),
          base::FormatNumber(line.b, numberPattern),
          OnOffText(line.continuous == 1),
          OnOffText(line.shown == 1)};
}

}  // namespace annotations
