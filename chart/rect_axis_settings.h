#pragma once
// The axis settings of a Cartesian chart: angle across, amplitude up.
#include <cstdint>

#include "chart/chart_titles.h"

namespace chart {

struct RectAxisSettings {
  float Axleft = 0;
  float Axright = 0;  // may be below Axleft
  float Axlen = 0;    // frame width, mm
  float Xsstep = 0;
  float Xcsstep = 0;
  int16_t Ndpa = 0;
  float Aytop = 0;
  float Aybot = 0;
  float Aylen = 0;  // frame height, mm
  float Ysstep = 0;
  float Ycsstep = 0;
  int16_t Ndpr = 0;
  float Albx = 0;  // page position of the frame's lower-left corner, mm
  float Alby = 0;
  float Alwid = 0.3f;
  ui::Color Ialcol = ui::kBlack;
  int16_t Igrid = 0;  // 0..5
  FontSpec ScaleFont;
  float PatternUnit = 1.0f;
};

}  // namespace chart
