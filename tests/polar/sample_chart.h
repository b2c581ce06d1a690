#pragma once
// A sample chart as an antenna engineer would draw one: a half-wave dipole, a four-element broadside
// array, a horn measured with some ripple and its cross-polar level, under a mask of standard lines,
// with a legend. The traces go straight into the store; the chart is laid out as a new one on an A4
// landscape page.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "polar/polar_layout.h"
#include "tests/polar/chart_fixture.h"

namespace polar::testing {

inline constexpr float kSamplePageWidth = 289.94f;
inline constexpr float kSamplePageHeight = 202.94f;

inline float ToDb(double field, double floorDb = -45) {
  const double db = 20 * std::log10(std::max(std::fabs(field), 1e-12));
  return static_cast<float>(std::max(db, floorDb));
}

inline ChartState SampleChart() {
  ChartState chart;
  chart::PolarAxisSettings& a = chart.axes;
  a.Rout = 0;
  a.Rcen = -40;
  a.Rsstep = 10;
  a.Rcsstep = 5;
  a.Atop = 0;
  a.Asstep = 30;
  a.Acsstep = 10;
  a.Wrlen = 80;
  a.Igrid = 1;
  chart.titles.title = "ANTENNA RADIATION PATTERN";
  chart.titles.subtitle = "周波数 2.45 GHz  Ｅ面\r\n測定日 2024-05-01";
  LayoutNewPolarChart(chart, kSamplePageWidth, kSamplePageHeight);

  const double pi = 3.14159265358979;
  std::vector<std::pair<float, float>> dipole, array, horn, cross;
  uint32_t noise = 12345;
  auto ripple = [&noise] {
    noise = noise * 1103515245u + 12345u;
    return (static_cast<double>((noise >> 8) & 0xFFFF) / 65535.0 - 0.5) * 0.8;
  };
  for (int deg = -180; deg <= 180; deg += 2) {
    const double phi = deg * pi / 180;
    // Half-wave dipole along the baseline: broadside at the top.
    const double c = std::cos(phi);
    dipole.emplace_back(static_cast<float>(deg),
                        std::fabs(c) < 1e-9 ? -45.0f : ToDb(std::cos(pi / 2 * std::sin(phi)) / c));
    // Four half-wave dipoles half a wavelength apart, fed in phase.
    const double psi = pi * std::sin(phi);
    const double af = std::fabs(std::sin(psi / 2)) < 1e-9 ? 1.0 : std::sin(2 * psi) / (4 * std::sin(psi / 2));
    array.emplace_back(static_cast<float>(deg), ToDb(af * c));
    // A horn: a Gaussian main beam (-12 dB at 30 degrees), a floor of back radiation and some ripple.
    const double beam = std::exp(-std::log(10.0) * 0.6 * (deg / 30.0) * (deg / 30.0));
    horn.emplace_back(static_cast<float>(deg),
                      static_cast<float>(std::max(10 * std::log10(beam + 2e-3), -27.0) + ripple()));
    cross.emplace_back(static_cast<float>(deg),
                       static_cast<float>(-27 + 6 * std::sin(phi) * std::sin(phi) + ripple() * 2));
  }
  chart.AddTrace(dipole, ui::kBlack, 1, 0.4f);
  chart.AddTrace(array, 0x0000FF, 4, 0.3f);  // Red, short dashes
  chart.AddTrace(horn, 0xFF0000, 5, 0.3f);   // Blue, dash-dot
  chart.AddTrace(cross, 0xFF00FF, 2, 0.2f);  // Magenta, dotted

  // A mask: rising to -3 dB at -20 degrees, a flat top, falling again; the first two are joined on.
  chart::StandardLineTable& lines = chart.standardLines;
  lines.count = 3;
  lines.lines[1] = {1, -90, -20, 0.3f, 3, 1, 1};
  lines.lines[2] = {2, -20, 20, -0.005f, -1, 1, 1};
  lines.lines[3] = {1, 20, 90, -0.3f, 3, 0, 1};
  lines.lineColor = 0x00FF00;  // Green
  lines.lineType = 1;
  lines.lineWidth = 0.2f;
  lines.outputOn = true;

  chart::LegendSettings& legend = chart.legend;
  legend.entryCount = 4;
  const char* texts[] = {"半波長ダイポール", "4素子アレイ", "ホーン", "ホーン 交差偏波"};
  for (int k = 1; k <= 4; ++k) {
    legend.entryText[static_cast<size_t>(k)] = texts[k - 1];
    legend.entryShown[static_cast<size_t>(k)] = true;
  }
  legend.outputOn = true;
  legend.frameOn = 1;
  legend.LegendPosition = 3;
  return chart;
}

}  // namespace polar::testing
