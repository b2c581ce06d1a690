#pragma once
// The divisions of the half-disc chart's two scales and the texts of their labels.
#include <cstdint>
#include <string>

#include "chart/polar_axis_settings.h"

namespace polar {

// Beyond these the intervals are too fine to draw: such a scale is drawn as if it had no divisions.
inline constexpr int kMaxAmplitudeDivisions = 1000;
inline constexpr int kMaxAngleDivisions = 3600;
// Minor ticks of one scale over the whole chart; more leave the scale without minor ticks.
inline constexpr int kMaxMinorTicks = 36000;

struct PolarScale {
  // Amplitude divisions (circles below the rim) and minor divisions per division. n = 0 when the
  // interval does not divide the range (larger than twice it, zero, or too fine): only the rim and its
  // label are drawn. m = 0 (or 1) means no minor ticks.
  int n = 0;
  int m = 0;
  // Angle divisions on the half circle (at least 1: the baseline), and minor divisions per division.
  int na = 1;
  int ma = 0;
  float dr = 0;         // radius per amplitude division (the whole radius when n = 0)
  float dm = 0;         // per minor amplitude division (0 without minor ticks)
  float da = 180;       // degrees per angle division
  float dma = 0;        // degrees per minor angle division (0 without minor ticks)
  float majorTick = 0;  // R / 20
  float minorTick = 0;  // half of it
};

PolarScale ComputePolarScale(const chart::PolarAxisSettings& axes);

// The label of the angle `angle` shown at one of the three label places: brought into 0..360 (range
// 1) or -180..180 (range 2, and any other value) by at most one turn each way; with range 2 an angle
// at the seam (beyond 179.9 either way) reads "±" and its magnitude.
std::string AngleLabelText(float angle, int decimals, int16_t range);

}  // namespace polar
