#include "cartesian/rect_axes.h"
#include "core/number_text.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "cartesian/rect_geometry.h"

namespace cartesian {

namespace {

constexpr std::array<const char*, 6> kGridTypeNames = {
    "片側目盛り", "実線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ", "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ", "両側目盛り",
};

constexpr int16_t kTicksOneSide = 0;
constexpr int16_t kTicksBothSides = 5;

bool IsGridLineType(int16_t igrid) {
  return igrid >= 1 && igrid <= 4;
}

class AxesDrawer {
 public:
  AxesDrawer(core::Device& device, ui::Surface* target, const chart::RectChart& chart)
      : chart_(chart), dev_(device), ax_(chart.axes), target_(target), g_(ComputeRectGeometry(chart.axes)) {}

  void Draw() {
    const float S = ax_.ScaleFont.size;
    dev_.SetPen(target_, ax_.Alwid, ax_.Ialcol);
    dev_.SetFont(target_, ax_.ScaleFont.name, S, ax_.ScaleFont.color);
    dev_.SetTextAlign(1, 0);
    DrawAngleAxis(S);
    dev_.SetTextAlign(2, 1);
    const float W = DrawAmplitudeAxis(S);
    DrawTitles(S, g_.x0 - S / 5 - W);
  }

 private:
  void DrawAngleAxis(float S) {
    const AxisDivision& d = g_.across;
    const int64_t n = d.Positions();
    const float T = g_.T;
    for (int64_t i = 1; i <= n; ++i) {
      const float x = g_.x0 + d.MajorOffset(i, ax_.Axlen);
      if (i == 1 || i == n) {
        dev_.DrawLine(target_, x, g_.y0, x, g_.y1);
      } else {
        VerticalMark(x, T);
      }
      const float value = ax_.Axleft + (x - g_.x0) * g_.KX;
      dev_.DrawText(target_, x, g_.y0 - S / 5, core::FormatDecimals(value, ax_.Ndpa));
      if (i < n) {
        for (int64_t j = 1; j <= d.minorsPerInterval; ++j) {
          VerticalMark(x + static_cast<float>(j) * d.minorSpacing, T / 2);
        }
      }
    }
  }

  // Returns the width of the widest label.
  float DrawAmplitudeAxis(float S) {
    const AxisDivision& d = g_.up;
    const int64_t n = d.Positions();
    const float T = g_.T;
    float W = 0;
    for (int64_t i = 1; i <= n; ++i) {
      const float y = g_.y0 + d.MajorOffset(i, ax_.Aylen);
      if (i == 1 || i == n) {
        dev_.DrawLine(target_, g_.x0, y, g_.x1, y);
      } else {
        HorizontalMark(y, T);
      }
      const float value = ax_.Aybot + (y - g_.y0) * g_.KY;
      const std::string text = core::FormatDecimals(value, ax_.Ndpr);
      W = std::max(W, dev_.TextWidthMm(target_, text));
      dev_.DrawText(target_, g_.x0 - S / 5, y, text);
      if (i < n) {
        for (int64_t j = 1; j <= d.minorsPerInterval; ++j) {
          HorizontalMark(y + static_cast<float>(j) * d.minorSpacing, T / 2);
        }
      }
    }
    return W;
  }

  // A tick of the given length up from the bottom edge (and down from the top one), or a grid line
  // across the frame.
  void VerticalMark(float x, float tick) {
    if (ax_.Igrid == kTicksOneSide || ax_.Igrid == kTicksBothSides) {
      dev_.DrawLine(target_, x, g_.y0, x, g_.y0 + tick);
      if (ax_.Igrid == kTicksBothSides) dev_.DrawLine(target_, x, g_.y1, x, g_.y1 - tick);
    } else if (IsGridLineType(ax_.Igrid)) {
      GridLine(x, g_.y0, x, g_.y1);
    }
  }

  void HorizontalMark(float y, float tick) {
    if (ax_.Igrid == kTicksOneSide || ax_.Igrid == kTicksBothSides) {
      dev_.DrawLine(target_, g_.x0, y, g_.x0 + tick, y);
      if (ax_.Igrid == kTicksBothSides) dev_.DrawLine(target_, g_.x1, y, g_.x1 - tick, y);
    } else if (IsGridLineType(ax_.Igrid)) {
      GridLine(g_.x0, y, g_.x1, y);
    }
  }

  // Grid lines go through the polyline drawer for their line type, with the frame as both clip box
  // and data window, so that they are drawn in page millimetres as given. A frame without width or
  // height has no inside to draw a grid in (and would make that mapping divide by zero).
  void GridLine(float xa, float ya, float xb, float yb) {
    if (!(g_.x1 != g_.x0 && g_.y1 != g_.y0)) return;
    dev_.Buffer().BufferAngle[1] = xa;
    dev_.Buffer().BufferAmplitude[1] = ya;
    dev_.Buffer().BufferAngle[2] = xb;
    dev_.Buffer().BufferAmplitude[2] = yb;
    dev_.Buffer().BufferCount = 2;
    dev_.DrawPolyline(target_, g_.x0, g_.x1, g_.y0, g_.y1, g_.x0, g_.x1, g_.y0, g_.y1, 2, ax_.Ialcol,
                      ax_.Igrid, ax_.Alwid, ax_.PatternUnit);
  }

  // The angle-axis title under the angle labels, the amplitude-axis title left of the widest
  // amplitude label, then the title and the subtitle stacked under the angle-axis title. An empty
  // title reserves no room: the subtitle moves up into its place.
  void DrawTitles(float S, float xr) {
    const chart::ChartTitles& t = chart_.titles;
    const float xc = g_.x0 + ax_.Axlen / 2;
    const float A = t.angleTitleFont.size;
    dev_.SetFont(target_, t.angleTitleFont.name, A, t.angleTitleFont.color);
    dev_.SetTextAlign(1, 0);
    dev_.DrawText(target_, xc, g_.y0 - 1.2f * S - 0.2f * A, t.angleTitle);

    const float R = t.amplitudeTitleFont.size;
    dev_.SetFont(target_, t.amplitudeTitleFont.name, R, t.amplitudeTitleFont.color);
    dev_.SetTextAlign(2, 1);
    dev_.DrawText(target_, xr - 0.2f * R, g_.y0 + ax_.Aylen / 2, t.amplitudeTitle);

    const float F = t.titleFont.size;
    dev_.SetFont(target_, t.titleFont.name, F, t.titleFont.color);
    dev_.SetTextAlign(1, 0);
    float yt = g_.y0 - 1.2f * S - 1.2f * A;
    if (!t.title.empty()) {
      dev_.DrawText(target_, xc, yt - 0.3f * F, t.title);
      yt -= 1.3f * F;
    }

    const float G = t.subtitleFont.size;
    dev_.SetFont(target_, t.subtitleFont.name, G, t.subtitleFont.color);
    if (!t.subtitle.empty()) dev_.DrawTextBlock(target_, xc, yt - 0.1f * G, t.subtitle);
  }

  const chart::RectChart& chart_;
  core::Device& dev_;
  const chart::RectAxisSettings& ax_;
  ui::Surface* target_;
  const RectGeometry g_;
};

}  // namespace

std::string GridTypeName(int16_t igrid) {
  if (igrid < 0 || igrid > 5) return {};
  return kGridTypeNames[static_cast<size_t>(igrid)];
}

int16_t GridTypeValue(const std::string& name) {
  for (size_t i = 0; i < kGridTypeNames.size(); ++i) {
    if (name == kGridTypeNames[i]) return static_cast<int16_t>(i);
  }
  return -1;
}

void DrawRectAxes(core::Device& device, ui::Surface* target, const chart::RectChart& chart) {
  AxesDrawer(device, target, chart).Draw();
}

}  // namespace cartesian
