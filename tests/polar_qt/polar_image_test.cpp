// The sample chart painted on the window's image in output mode 0, the way the main window shows it:
// the rim, the baseline and every trace's colour land on the image, and the faces the chart names have
// every glyph of its Japanese texts. With ZX_CHART_PNG=<path> the image is also written as a PNG to
// look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <string>

#include "polar/polar_render_fit.h"
#include "tests/polar/chart_fixture.h"
#include "tests/polar/sample_chart.h"
#include "tests/support/qt_app.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/image_surface.h"

namespace polar {
namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 980;

struct Painted {
  testing::ChartState chart = testing::SampleChart();
  chart::PointBuffer buffer;
  core::Device device{buffer};
  ui::RecordingSurface printer{testing::kSamplePageWidth * testing::kTwipsPerMm,
                               testing::kSamplePageHeight* testing::kTwipsPerMm};
  ui::qt::ImageSurface window{kWidth, kHeight};

  Painted() {
    device.BindPrinter(&printer);
    BeginPolarRebuild(device, window);
    FinishPolarRebuild(device, window, chart);
  }

  // The pixel of a page point.
  int PixelX(double x) const {
    return static_cast<int>(std::lround(
        ((x - device.World().x0) * device.Frame().width / device.World().width + device.Frame().x0) / 15));
  }
  int PixelY(double y) const {
    return static_cast<int>(std::lround(
        ((y - device.World().y0) * device.Frame().height / device.World().height + device.Frame().y0) / 15));
  }

  // Whether a pixel within `reach` of the page point is darker than light grey.
  bool DarkNear(double x, double y, int reach = 2) const {
    const QImage& img = window.Image();
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const QColor c = img.pixelColor(PixelX(x) + dx, PixelY(y) + dy);
        if (c.lightness() < 128) return true;
      }
    }
    return false;
  }

  // Pixels close to a pure colour.
  int CountOf(QRgb rgb) const {
    const QImage& img = window.Image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        const QColor want(rgb);
        if (std::abs(c.red() - want.red()) < 60 && std::abs(c.green() - want.green()) < 60 &&
            std::abs(c.blue() - want.blue()) < 60) {
          ++n;
        }
      }
    }
    return n;
  }
};

class PolarImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::QtApp();
    ui::qt::RegisterFontSubstitutions();
  }
};

TEST_F(PolarImageTest, SampleChartLandsOnTheWindowImage) {
  const Painted p;
  const chart::PolarAxisSettings& a = p.chart.axes;
  // The rim at the top and at 45 degrees, the baseline's ends and the centre.
  EXPECT_TRUE(p.DarkNear(a.Wcenx, a.Wceny + a.Wrlen));
  EXPECT_TRUE(p.DarkNear(a.Wcenx + a.Wrlen * std::cos(M_PI / 4), a.Wceny + a.Wrlen * std::sin(M_PI / 4)));
  EXPECT_TRUE(p.DarkNear(a.Wcenx - a.Wrlen, a.Wceny));
  EXPECT_TRUE(p.DarkNear(a.Wcenx + a.Wrlen, a.Wceny));
  // Below the baseline, left of the titles, nothing is drawn: the lower half of the disc stays empty.
  EXPECT_FALSE(p.DarkNear(a.Wcenx - 0.9 * a.Wrlen, a.Wceny - 0.25 * a.Wrlen, 6));
  // The window's corners are blank: the chart keeps a margin.
  const QImage& img = p.window.Image();
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kWidth - 1, 0}, std::pair{0, kHeight - 1},
                             std::pair{kWidth - 1, kHeight - 1}}) {
    EXPECT_GT(img.pixelColor(x, y).lightness(), 240) << x << "," << y;
  }
  // Every trace and the standard lines show in their colours.
  EXPECT_GT(p.CountOf(0xFF0000), 200) << "red array";
  EXPECT_GT(p.CountOf(0x0000FF), 200) << "blue horn";
  EXPECT_GT(p.CountOf(0xFF00FF), 50) << "magenta cross-polar dots";
  EXPECT_GT(p.CountOf(0x00FF00), 200) << "green mask";

  if (const char* path = std::getenv("ZX_CHART_PNG"); path != nullptr && *path != '\0') {
    EXPECT_TRUE(p.window.SavePng(path)) << path;
  }
}

TEST_F(PolarImageTest, ChartFacesHoldEveryGlyphOfTheTexts) {
  const testing::ChartState chart = testing::SampleChart();
  std::string all = chart.titles.title + chart.titles.subtitle + chart.titles.angleTitle;
  for (int k = 1; k <= chart.legend.entryCount; ++k) all += chart.legend.entryText[static_cast<size_t>(k)];
  all += "±";
  const QFont font(QString::fromUtf8(chart.legend.font.name.c_str()));
  const QFontMetrics metrics(font);
  for (const char32_t ch : QString::fromUtf8(all.c_str()).toUcs4()) {
    if (ch == U'\r' || ch == U'\n') continue;
    EXPECT_TRUE(metrics.inFontUcs4(ch)) << "U+" << std::hex << static_cast<unsigned>(ch);
  }
}

}  // namespace
}  // namespace polar
