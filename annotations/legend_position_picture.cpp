#include "annotations/legend_position_picture.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"

namespace annotations {
namespace {

constexpr ui::Color kChartColor = 0x808080;
constexpr ui::Color kNumberColor = 0x0000C0;

// Prints the circled number with the given point of its box at (x, y) in twips (y down): the
// anchor codes of the legend block, 1 top-left .. 9 bottom-right.
void PutNumber(ui::Surface& s, int number, int anchor, double x, double y) {
  const std::string text = core::CircledNumberText(number);
  const double w = s.TextWidth(text);
  const double h = s.TextHeight(text);
  const int column = (anchor - 1) % 3;  // 0 left, 1 centre, 2 right
  const int row = (anchor - 1) / 3;     // 0 top, 1 middle, 2 bottom
  s.SetCurrentX(x - column * w / 2);
  s.SetCurrentY(y - row * h / 2);
  s.SetForeColor(kNumberColor);
  s.Print(text);
}

void Prepare(ui::Surface& s) {
  s.SetBackColor(ui::kWhite);
  s.Cls();
  s.SetDrawWidth(1);
  s.SetFontName("ＭＳ 明朝");
  s.SetFontSize(9);
}

}  // namespace

void DrawCartesianPositionPicture(ui::Surface& s) {
  Prepare(s);
  const double w = s.ScaleWidth();
  const double h = s.ScaleHeight();
  const double left = s.ScaleLeft() + 0.08 * w;
  const double right = s.ScaleLeft() + 0.72 * w;
  const double top = s.ScaleTop() + 0.2 * h;
  const double bottom = s.ScaleTop() + 0.94 * h;
  s.Box(left, top, right, bottom, kChartColor, false);
  // A few grid lines, so that the frame reads as a chart.
  for (int i = 1; i < 4; ++i) {
    const double x = left + i * (right - left) / 4;
    const double y = top + i * (bottom - top) / 4;
    s.Line(x, bottom, x, bottom - 0.03 * h, kChartColor);
    s.Line(left, y, left + 0.03 * h, y, kChartColor);
  }

  const double e = 0.03 * w;
  const double f = 0.03 * h;
  const double columns[4] = {left + e, (left + right) / 2, right - e, right + e};
  const double rows[4] = {top - f, top + f, (top + bottom) / 2, bottom - f};
  // Per position: column, row and the point of the block at the spot, as the chart places it.
  struct Spot {
    int column, row, anchor;
  };
  const Spot spots[16] = {{0, 0, 7}, {1, 0, 8}, {2, 0, 9}, {3, 0, 7}, {0, 1, 1}, {1, 1, 2},
                          {2, 1, 3}, {3, 1, 1}, {0, 2, 4}, {1, 2, 5}, {2, 2, 6}, {3, 2, 4},
                          {0, 3, 7}, {1, 3, 8}, {2, 3, 9}, {3, 3, 7}};
  for (int i = 0; i < 16; ++i) {
    PutNumber(s, i + 1, spots[i].anchor, columns[spots[i].column], rows[spots[i].row]);
  }
}

void DrawHalfDiscPositionPicture(ui::Surface& s) {
  Prepare(s);
  const double w = s.ScaleWidth();
  const double h = s.ScaleHeight();
  const double r = std::min(0.3 * w, 0.55 * h);
  const double cx = s.ScaleLeft() + 0.08 * w + r;
  const double cy = s.ScaleTop() + 0.92 * h;
  s.Arc(cx, cy, r, kChartColor, 0, std::numbers::pi);
  s.Arc(cx, cy, r / 2, kChartColor, 0, std::numbers::pi);
  s.Line(cx - r, cy, cx + r, cy, kChartColor);
  s.Line(cx, cy, cx, cy - r, kChartColor);

  const double numberHeight = s.TextHeight("①");
  const double besideTitle = cy - r - 0.6 * numberHeight;
  const double aboveTitle = cy - r - 1.8 * numberHeight;
  const double right = cx + r + 0.04 * w;
  PutNumber(s, 1, 7, cx - r, besideTitle);
  PutNumber(s, 2, 8, cx, aboveTitle);
  PutNumber(s, 3, 9, cx + r, besideTitle);
  PutNumber(s, 4, 7, right, cy - r);
  PutNumber(s, 5, 1, right, cy - r);
  PutNumber(s, 6, 7, right, cy - 0.05 * h);
}

}  // namespace annotations
