#pragma once
// The four texts of a chart besides its scale labels, each with its own font.
#include <cstdint>
#include <string>

#include "ui/surface.h"

namespace chart {

// A font as the charts use it: a face name from the font table, a height in mm, a colour.
struct FontSpec {
  std::string name = "ＭＳ 明朝";
  float size = 0;
  ui::Color color = ui::kBlack;
};

struct ChartTitles {
  std::string title = "ANTENNA RADIATION PATTERN";
  FontSpec titleFont;
  std::string subtitle;  // lines separated by CR LF
  FontSpec subtitleFont;
  std::string angleTitle = "Angle(degrees)";
  FontSpec angleTitleFont;
  std::string amplitudeTitle = "(dB)";  // one of the unit texts, or empty for "なし"
  FontSpec amplitudeTitleFont;
  bool AngleTitleArrow = true;  // Rondax only
};

}  // namespace chart
