#pragma once
// The colour and line-type tables every settings dialog, the data grid and the drawers share, and
// the look-ups between their names and stored values. Names are compared exactly (case and
// blanks count); unknown input gives a fixed fallback instead of an error.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct ColorEntry {
  std::string_view name;
  uint32_t value;  // 0x00BBGGRR
  int16_t code;    // colour number of the drawing-record output
};

// In list order. White is the colour of a line that is not drawn.
inline constexpr std::array<ColorEntry, 8> kColorTable = {{
    {"Black", 0x000000, 1},
    {"Red", 0x0000FF, 6},
    {"Green", 0x00FF00, 4},
    {"Yellow", 0x00FFFF, 8},
    {"Blue", 0xFF0000, 3},
    {"Magenta", 0xFF00FF, 7},
    {"Cyan", 0xFFFF00, 5},
    {"White", 0xFFFFFF, 2},
}};

inline constexpr uint32_t kColorBlack = 0x000000;
inline constexpr uint32_t kColorWhite = 0xFFFFFF;

struct LineTypeEntry {
  int16_t value;
  std::string_view name;
};

inline constexpr std::array<LineTypeEntry, 6> kLineTypeTable = {{
    {1, "実線"},
    {2, "点線"},
    {3, "長破線"},
    {4, "短破線"},
    {5, "１点鎖線"},
    {6, "２点鎖線"},
}};

// Name of the colour with this value; "Black" for a value outside the table.
std::string ColorName(uint32_t value);
// Value of the colour with exactly this name; -1 for any other text.
int32_t ColorValue(std::string_view name);
// Drawing-record colour number; 1 for a value outside the table.
int16_t ColorCode(uint32_t value);
// Name of line type 1..6; empty for any other value.
std::string LineTypeName(int value);
// Value of the line type with exactly this name; -1 for any other text.
int16_t LineTypeValue(std::string_view name);

}  // namespace core
