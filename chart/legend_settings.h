#pragma once
// The legend block: one row per trace, a line sample and a text.
#include <array>
#include <cstdint>
#include <string>

#include "chart/chart_titles.h"

namespace chart {

inline constexpr int kMaxLegendEntries = 100;

struct LegendSettings {
  int16_t entryCount = 0;
  std::array<std::string, kMaxLegendEntries + 1> entryText;  // 1..100
  std::array<bool, kMaxLegendEntries + 1> entryShown{};      // 1..100
  bool outputOn = false;
  FontSpec font;
  float sampleLength = 0;  // mm
  int16_t frameOn = 0;     // 1 drawn, 0 not
  ui::Color frameColor = ui::kBlack;
  float frameWidth = 0.3f;
  int16_t LegendPosition = 1;  // 1..16
  float LegendOffsetX = 0;
  float LegendOffsetY = 0;
};

}  // namespace chart
