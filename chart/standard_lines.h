#pragma once
// Standard (limit) lines: functions of the angle over an angle range, drawn over the traces.
#include <array>
#include <cstdint>

#include "ui/surface.h"

namespace chart {

inline constexpr int kMaxStandardLines = 30;

struct StandardLine {
  int16_t function = 1;  // 1 linear, 2 quadratic, 3 logarithmic
  float start = 0;       // degrees
  float end = 0;         // degrees; may be below start
  float a = 0;
  float b = 0;
  int16_t continuous = 0;  // 1: join this line's end to the next line's start
  int16_t shown = 1;       // 1: drawn
};

struct StandardLineTable {
  int16_t count = 0;
  std::array<StandardLine, kMaxStandardLines + 1> lines{};  // 1..30
  ui::Color lineColor = ui::kBlack;
  int16_t lineType = 1;
  float lineWidth = 0.2f;  // 0.2 in Rondax, 0.3 in Quadrx for a new chart
  bool outputOn = true;
};

}  // namespace chart
