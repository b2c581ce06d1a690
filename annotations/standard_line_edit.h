#pragma once
// The edits of the standard-line window on its table, and the texts of a line's grid row.
#include <array>
#include <string>
#include <string_view>

#include "chart/standard_lines.h"

namespace annotations {

// Appends a line; false (and nothing changed) when the table holds kMaxStandardLines already.
bool AddStandardLine(chart::StandardLineTable& table, const chart::StandardLine& line);
// Removes line k (1..count); the lines behind it move up one place and the freed slot is reset.
// Nothing for k outside the table.
void DeleteStandardLine(chart::StandardLineTable& table, int k);
// Takes line k out and puts it at position t; the lines between shift one place towards k's old
// position. Nothing unless both lie in 1..count.
void MoveStandardLine(chart::StandardLineTable& table, int k, int t);

// "１次", "２次", or "対数" for any other function value.
std::string StandardLineFunctionName(int16_t function);

// Grid columns 1..7 of a line: function, start, end, a, b (with the number pattern), then "ON" or
// "OFF" for continuous and shown.
inline constexpr std::string_view kRowNumberPattern = "#####0.00";       // adding, filling
inline constexpr std::string_view kChangedNumberPattern = "#####0.000";  // changing
std::array<std::string, 7> StandardLineRowTexts(const chart::StandardLine& line,
                                                std::string_view numberPattern);

std::string OnOffText(bool on);

}  // namespace annotations
