#pragma once
// The axis settings of a half-disc polar chart.
#include <cstdint>

#include "chart/chart_titles.h"

namespace chart {

struct PolarAxisSettings {
  float Rout = 0;     // amplitude on the outer circle, dB
  float Rcen = 0;     // amplitude at the centre, dB
  float Rsstep = 0;   // amplitude major interval
  float Rcsstep = 0;  // amplitude minor interval
  int16_t Ndpr = 0;   // amplitude label decimals 0..5
  float Atop = 0;     // angle at the top, degrees
  float Asstep = 30;
  float Acsstep = 30;
  int16_t Ndpa = 0;
  int16_t Arot = 1;    // +1 clockwise, -1 counter-clockwise
  int16_t Arange = 1;  // 1: labels 0..360, 2: -180..180
  float Wrlen = 0;     // axis radius, mm
  float Wcenx = 0;     // chart centre on the page, mm
  float Wceny = 0;
  float Alwid = 0.3f;
  ui::Color Ialcol = ui::kBlack;
  int16_t Igrid = 1;  // 0 scale only, 1 solid, 2 dotted, 3 long dash, 4 short dash
  FontSpec ScaleFont;
  float PatternUnit = 1.0f;
};

}  // namespace chart
