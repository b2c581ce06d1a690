#include "cartesian/rect_layout.h"

#include <algorithm>
#include <string>

#include "cartesian/rect_geometry.h"

namespace cartesian {

namespace {

// Characters, not bytes: a line of Japanese text counts as long as it reads.
size_t CharacterCount(const std::string& text) {
  return static_cast<size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Long texts are shrunk so that they stay about as wide as the frame.
float TextSizeFor(const std::string& text, float axlen) {
  const size_t n = CharacterCount(text);
  if (n > 40) return (axlen * 1.15f * 2) / static_cast<float>(n);
  return (axlen / 35) * 2;
}

}  // namespace

void LayoutNewRectChart(chart::RectChart& newChart, float pageWidth, float pageHeight) {
  chart::RectAxisSettings& axes = newChart.axes;
  chart::ChartTitles& titles = newChart.titles;
  chart::LegendSettings& legend = newChart.legend;
  axes.Albx = pageWidth / 2 - axes.Axlen / 2;
  axes.Alby = pageHeight / 2 - axes.Aylen / 2;
  if (pageHeight > pageWidth) axes.Albx += 5;

  // Labels as large as fits one per major interval across and up. An undivided axis has no
  // interval to fit into and leaves the choice to the other axis; with neither divided the labels
  // take the axis-title size.
  const RectGeometry g = ComputeRectGeometry(axes);
  const float titleSize = (axes.Axlen / 35) * 2;
  float scaleSize = titleSize;
  if (g.across.Divided() && g.up.Divided()) {
    scaleSize = std::min((axes.Axlen / (6 * static_cast<float>(g.across.majors - 1))) * 2,
                         axes.Aylen / (2.5f * static_cast<float>(g.up.majors - 1)));
  } else if (g.across.Divided()) {
    scaleSize = (axes.Axlen / (6 * static_cast<float>(g.across.majors - 1))) * 2;
  } else if (g.up.Divided()) {
    scaleSize = axes.Aylen / (2.5f * static_cast<float>(g.up.majors - 1));
  }
  axes.ScaleFont.size = scaleSize;

  titles.angleTitleFont.size = titleSize;
  titles.amplitudeTitleFont.size = titleSize;
  titles.titleFont.size = TextSizeFor(titles.title, axes.Axlen);
  titles.subtitleFont.size = TextSizeFor(titles.subtitle, axes.Axlen);
  if (!titles.title.empty() && titles.subtitleFont.size > titles.titleFont.size) {
    titles.subtitleFont.size = titles.titleFont.size;
  }

  legend.font.size = axes.Axlen / 30;
  legend.sampleLength = axes.Axlen / 10;
}

}  // namespace cartesian
