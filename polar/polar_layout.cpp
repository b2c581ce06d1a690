#include "polar/polar_layout.h"

#include <algorithm>

#include "polar/polar_axes_scale.h"

namespace polar {

int CharacterCount(const std::string& text) {
  int count = 0;
  for (const char c : text) {
    // Count every byte that does not continue a UTF-8 sequence.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++count;
    }
  }
  return count;
}

namespace {

// A text size that fits `count` characters into `width` when it holds more than `fit` of them.
float FittedSize(float width, int count, int fit) {
  return (width / static_cast<float>(std::max(count, fit))) * 2;
}

}  // namespace

void LayoutNewPolarChart(float pageWidth, float pageHeight, PolarAxisSettings& axes,
                         annotations::ChartTitles& titles, annotations::LegendSettings& legend) {
  const float r = axes.Wrlen;
  axes.Wcenx = pageWidth / 2;
  axes.Wceny = (pageHeight - r) / 2;
  if (pageHeight > pageWidth) {
    axes.Wcenx += 5;
  }

  // A scale without divisions is laid out as one division over the whole range.
  const int n = std::max(ComputePolarScale(axes).n, 1);
  const float step = (axes.Rout - axes.Rcen) / static_cast<float>(n);
  int longest = 1;
  for (int k = 1; k <= n; ++k) {
    const std::string label = FormatScaleNumber(axes.Rcen + static_cast<float>(k) * step, axes.Ndpr);
    longest = std::max(longest, CharacterCount(label));
  }
  axes.ScaleFont.size = ((r / static_cast<float>(n)) / 2.5f / static_cast<float>(longest)) * 2;

  titles.angleTitleFont.size = FittedSize(r, CharacterCount(titles.angleTitle), 25);
  titles.amplitudeTitleFont.size = titles.angleTitleFont.size;
  titles.titleFont.size = FittedSize(2.4f * r, CharacterCount(titles.title), 40);
  titles.subtitleFont.size = FittedSize(2.4f * r, CharacterCount(titles.subtitle), 40);
  if (!titles.title.empty() && titles.subtitleFont.size > titles.titleFont.size) {
    titles.subtitleFont.size = titles.titleFont.size;
  }

  legend.font.size = 2 * r / 30;
  legend.sampleLength = 2 * r / 10;
}

}  // namespace polar
