#include "polar/polar_axes.h"
#include "core/number_text.h"

#include <cmath>
#include <numbers>

#include "polar/polar_axes_scale.h"
#include "polar/polar_render_trace.h"

namespace polar {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Circles of the amplitude scale, outermost first, with their ticks.
void DrawCircles(core::Device& device, ui::Surface* target, const chart::PolarAxisSettings& axes,
                 const PolarScale& s, float unit) {
  const float cx = axes.Wcenx;
  const float cy = axes.Wceny;
  const float r = axes.Wrlen;
  const float tick = s.majorTick / 2;
  const float minor = s.minorTick / 2;
  const int circles = s.n >= 1 ? s.n : 1;
  for (int k = 1; k <= circles; ++k) {
    const float rk = r - static_cast<float>(k - 1) * s.dr;
    if (k == 1) {
      device.DrawArc(target, cx, cy, rk, 0, 180, axes.Ialcol, 1, axes.Alwid, unit);
    } else if (axes.Igrid == 0) {
      device.DrawLine(target, cx + rk, cy, cx + rk, cy + tick);
      device.DrawLine(target, cx + tick, cy + rk, cx - tick, cy + rk);
      device.DrawLine(target, cx - rk, cy, cx - rk, cy + tick);
    } else {
      device.DrawArc(target, cx, cy, rk, 0, 180, axes.Ialcol, axes.Igrid, axes.Alwid, unit);
    }
    for (int j = 1; j <= s.m - 1; ++j) {
      const float rho = rk - static_cast<float>(j) * s.dm;
      device.DrawLine(target, cx + rho, cy, cx + rho, cy + minor);
      device.DrawLine(target, cx + minor, cy + rho, cx - minor, cy + rho);
      device.DrawLine(target, cx - rho, cy, cx - rho, cy + minor);
    }
  }
}

void RimTick(core::Device& device, ui::Surface* target, float cx, float cy, float r, float length,
             double degrees) {
  const auto c = static_cast<float>(std::cos(degrees * kDegree));
  const auto sn = static_cast<float>(std::sin(degrees * kDegree));
  device.DrawLine(target, cx + r * c, cy + r * sn, cx + (r - length) * c, cy + (r - length) * sn);
}

// Spokes of the angle scale (the first is the baseline), or their rim ticks, with the minor ticks.
void DrawSpokes(core::Device& device, ui::Surface* target, const chart::PolarAxisSettings& axes,
                chart::PointBuffer& buffer, const PolarScale& s, float unit) {
  const float cx = axes.Wcenx;
  const float cy = axes.Wceny;
  const float r = axes.Wrlen;
  for (int k = 1; k <= s.na; ++k) {
    const double a = static_cast<double>(k - 1) * s.da;
    if (k == 1) {
      device.DrawLine(target, cx + r, cy, cx - r, cy);
    } else if (axes.Igrid > 0) {
      buffer.BufferAngle[1] = cx + r * static_cast<float>(std::cos(a * kDegree));
      buffer.BufferAmplitude[1] = cy + r * static_cast<float>(std::sin(a * kDegree));
      buffer.BufferAngle[2] = cx;
      buffer.BufferAmplitude[2] = cy;
      buffer.BufferCount = 2;
      // Grid spokes are drawn lighter than the axes, except the vertical one and in the record file.
      const bool full = device.Mode() == core::OutputMode::kRecordFile ||
                        std::fabs(a * kDegree - std::numbers::pi / 2) < 0.0001;
      const float width = full ? axes.Alwid : axes.Alwid * 3 / 4;
      device.DrawWorldPolyline(target, 2, axes.Ialcol, axes.Igrid, width, unit);
      device.SetPen(target, axes.Alwid, axes.Ialcol);
    } else if (axes.Igrid == 0) {
      RimTick(device, target, cx, cy, r, s.majorTick, a);
    }
    for (int j = 1; j <= s.ma - 1; ++j) {
      RimTick(device, target, cx, cy, r, s.minorTick, a + static_cast<double>(j) * s.dma);
    }
  }
}

void DrawScaleLabels(core::Device& device, ui::Surface* target, const chart::PolarAxisSettings& axes,
                     const PolarScale& s) {
  const float cx = axes.Wcenx;
  const float cy = axes.Wceny;
  const float r = axes.Wrlen;
  const float fs = axes.ScaleFont.size;
  device.SetFont(target, axes.ScaleFont.name, fs, axes.ScaleFont.color);
  device.SetTextAlign(1, 0);
  for (int k = 1; k <= s.n + 1; ++k) {
    const float value = axes.Rout - static_cast<float>(k - 1) * axes.Rsstep;
    device.DrawText(target, cx + r - static_cast<float>(k - 1) * s.dr, cy - 0.2f * fs,
                    core::FormatDecimals(value, axes.Ndpr));
  }

  const float dir = axes.Arot == -1 ? -1.0f : 1.0f;
  device.SetTextAlign(1, 2);
  device.DrawText(target, cx, cy + r + 0.1f * fs, AngleLabelText(axes.Atop, axes.Ndpa, axes.Arange));
  device.SetTextAlign(0, 2);
  device.DrawText(target, cx + r + 0.2f * fs, cy - 0.2f * fs,
                  AngleLabelText(axes.Atop + dir * 90, axes.Ndpa, axes.Arange));
  device.SetTextAlign(2, 2);
  device.DrawText(target, cx - r - 0.2f * fs, cy - 0.2f * fs,
                  AngleLabelText(axes.Atop + dir * 270, axes.Ndpa, axes.Arange));
}

void DrawAngleTitle(core::Device& device, ui::Surface* target, const chart::PolarAxisSettings& axes,
                    const chart::ChartTitles& titles) {
  const float cx = axes.Wcenx;
  const float cy = axes.Wceny;
  const float r = axes.Wrlen;
  const float fs = axes.ScaleFont.size;
  const float ft = titles.angleTitleFont.size;
  const float dir = axes.Arot == -1 ? -1.0f : 1.0f;
  float ax = cx;
  float ay = cy + 1.05f * r + 1.3f * fs;
  if (titles.AngleTitleArrow) {
    const float base = cy + r + 1.3f * fs;
    device.DrawLine(target, cx, base, cx, base + 0.1f * r);
    const float rho = r + 1.3f * fs + 0.05f * r;
    auto arcPoint = [&](int degrees) {
      const double phi = degrees * kDegree;
      return core::Point2{cx + dir * rho * static_cast<float>(std::sin(phi)),
                          cy + rho * static_cast<float>(std::cos(phi))};
    };
    for (int i = 1; i <= 5; ++i) {
      const core::Point2 p = arcPoint(i - 1);
      const core::Point2 q = arcPoint(i);
      device.DrawLine(target, p.x, p.y, q.x, q.y);
    }
    const core::Point2 tip = arcPoint(5);
    const float len = 2 * rho * static_cast<float>(kDegree);
    const auto c20 = static_cast<float>(std::cos(20 * kDegree));
    const auto s20 = static_cast<float>(std::sin(20 * kDegree));
    device.DrawLine(target, tip.x - dir * len * c20, tip.y + len * s20, tip.x, tip.y);
    device.DrawLine(target, tip.x - dir * len * c20, tip.y - len * s20, tip.x, tip.y);
    ax = tip.x;
    ay = tip.y;
  }
  const chart::FontSpec& font = titles.angleTitleFont;
  device.SetFont(target, font.name, font.size, font.color);
  device.SetTextAlign(dir > 0 ? 0 : 2, 1);
  device.DrawText(target, ax + dir * 0.1f * ft, ay, titles.angleTitle);
}

}  // namespace

void DrawPolarAxes(core::Device& device, ui::Surface* target, const chart::PolarChart& chart) {
  const chart::PolarAxisSettings& axes = chart.axes;
  const chart::ChartTitles& titles = chart.titles;
  const PolarScale s = ComputePolarScale(axes);
  const float unit = UsablePatternUnit(axes.PatternUnit);
  const float cx = axes.Wcenx;
  const float cy = axes.Wceny;
  const float r = axes.Wrlen;

  device.SetPen(target, axes.Alwid, axes.Ialcol);
  DrawCircles(device, target, axes, s, unit);
  DrawSpokes(device, target, axes, device.Buffer(), s, unit);
  if (axes.Igrid == 0) {
    device.DrawLine(target, cx, cy + r, cx, cy);
  }
  DrawScaleLabels(device, target, axes, s);

  // The unit text, under the baseline between the labels.
  const chart::FontSpec& unitFont = titles.amplitudeTitleFont;
  const float fu = unitFont.size;
  if (!titles.amplitudeTitle.empty()) {
    const float rho = s.n > 1 ? r - 1.5f * s.dr : r / 2;
    device.SetFont(target, unitFont.name, fu, unitFont.color);
    device.SetTextAlign(1, 0);
    device.DrawText(target, cx + rho, cy - fu, titles.amplitudeTitle);
  }

  DrawAngleTitle(device, target, axes, titles);

  // Title and subtitle stack downwards under the unit text; an empty title leaves its place to the
  // subtitle.
  const chart::FontSpec& titleFont = titles.titleFont;
  device.SetFont(target, titleFont.name, titleFont.size, titleFont.color);
  device.SetTextAlign(1, 0);
  float y = cy - 2 * fu - 0.3f * titleFont.size;
  if (!titles.title.empty()) {
    device.DrawText(target, cx, y, titles.title);
    y -= 1.1f * titleFont.size;
  }
  const chart::FontSpec& subFont = titles.subtitleFont;
  device.SetFont(target, subFont.name, subFont.size, subFont.color);
  y -= 0.1f * subFont.size;
  device.DrawTextBlock(target, cx, y, titles.subtitle);
}

}  // namespace polar
