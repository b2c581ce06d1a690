#pragma once
// The grid types of the half-disc chart by name, as the overall-settings dialog offers them.
#include <array>
#include <cstdint>
#include <string>

namespace polar {

// 0..4 are offered in the list; 5 is accepted when typed.
inline constexpr std::array<const char*, 6> kGridTypeNames = {"目盛りのみ",   "実線ｸﾞﾘｯﾄﾞ",   "点線ｸﾞﾘｯﾄﾞ",
                                                              "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ", "両側目盛り"};
inline constexpr int kListedGridTypes = 5;

// The name of grid type 0..5; empty for any other value.
std::string GridTypeName(int igrid);
// The grid type with exactly this name; -1 for any other text.
int16_t GridTypeValue(const std::string& name);

}  // namespace polar
