#include "polar/polar_layout.h"
#include "core/number_text.h"

#include <algorithm>
#include <string>

#include "base/text_codec.h"
#include "polar/polar_axes_scale.h"

namespace polar {

namespace {

// A text size that fits the text into `width` when it has more than `fit` characters.
float FittedSize(float width, const std::string& text, size_t fit) {
  return (width / static_cast<float>(std::max(base::Utf8Length(text), fit))) * 2;
}

}  // namespace

void LayoutNewPolarChart(chart::PolarChart& newChart, float pageWidth, float pageHeight) {
  chart::PolarAxisSettings& axes = newChart.axes;
  chart::ChartTitles& titles = newChart.titles;
  chart::LegendSettings& legend = newChart.legend;
  const float r = axes.Wrlen;
  axes.Wcenx = pageWidth / 2;
  axes.Wceny = (pageHeight - r) / 2;
  if (pageHeight > pageWidth) {
    axes.Wcenx += 5;
  }

  // A scale without divisions is laid out as one division over the whole range.
  const int n = std::max(ComputePolarScale(axes).n, 1);
  const float step = (axes.Rout - axes.Rcen) / static_cast<float>(n);
  size_t longest = 1;
  for (int k = 1; k <= n; ++k) {
    const std::string label = core::FormatDecimals(axes.Rcen + static_cast<float>(k) * step, axes.Ndpr);
    longest = std::max(longest, base::Utf8Length(label));
  }
  axes.ScaleFont.size = ((r / static_cast<float>(n)) / 2.5f / static_cast<float>(longest)) * 2;

  titles.angleTitleFont.size = FittedSize(r, titles.angleTitle, 25);
  titles.amplitudeTitleFont.size = titles.angleTitleFont.size;
  titles.titleFont.size = FittedSize(2.4f * r, titles.title, 40);
  titles.subtitleFont.size = FittedSize(2.4f * r, titles.subtitle, 40);
  if (!titles.title.empty() && titles.subtitleFont.size > titles.titleFont.size) {
    titles.subtitleFont.size = titles.titleFont.size;
  }

  legend.font.size = 2 * r / 30;
  legend.sampleLength = 2 * r / 10;
}

}  // namespace polar
