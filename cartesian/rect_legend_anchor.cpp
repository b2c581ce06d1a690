#include "cartesian/rect_legend_anchor.h"

#include <array>

namespace cartesian {

namespace {

struct PositionEntry {
  int column;  // 1 inside left, 2 centre, 3 inside right, 4 outside right
  char row;    // 'A' above the frame, 'B' inside top, 'C' middle, 'D' inside bottom
  int16_t anchor;
};

// Indexed by LegendPosition - 1. The blocks above the frame and inside its bottom stand on their
// point, those inside the top hang from it, the middle row is centred on it.
constexpr std::array<PositionEntry, 16> kPositions = {{
    {1, 'A', 7},
    {2, 'A', 8},
    {3, 'A', 9},
    {4, 'A', 7},
    {1, 'B', 1},
    {2, 'B', 2},
    {3, 'B', 3},
    {4, 'B', 1},
    {1, 'C', 4},
    {2, 'C', 5},
    {3, 'C', 6},
    {4, 'C', 4},
    {1, 'D', 7},
    {2, 'D', 8},
    {3, 'D', 9},
    {4, 'D', 7},
}};

}  // namespace

LegendPlacement RectLegendPlacement(const chart::RectAxisSettings& axes,
                                    const chart::LegendSettings& legend) {
  const int position = legend.LegendPosition >= 1 && legend.LegendPosition <= 16 ? legend.LegendPosition : 1;
  const PositionEntry& entry = kPositions[static_cast<size_t>(position - 1)];
  const float x0 = axes.Albx, x1 = axes.Albx + axes.Axlen;
  const float y0 = axes.Alby, y1 = axes.Alby + axes.Aylen;
  const float e = axes.Axlen / 45 + 1;
  const float f = axes.Aylen / 45 + 1;
  LegendPlacement p;
  p.anchor = entry.anchor;
  switch (entry.column) {
    case 1:
      p.x = x0 + e;
      break;
    case 2:
      p.x = x0 + axes.Axlen / 2;
      break;
    case 3:
      p.x = x1 - e;
      break;
    default:
      p.x = x1 + e;
      break;
  }
  switch (entry.row) {
    case 'A':
      p.y = y1 + 1;
      break;
    case 'B':
      p.y = y1 - f;
      break;
    case 'C':
      p.y = y0 + axes.Aylen / 2;
      break;
    default:
      p.y = y0 + f;
      break;
  }
  p.x += legend.LegendOffsetX;
  p.y += legend.LegendOffsetY;
  return p;
}

}  // namespace cartesian
