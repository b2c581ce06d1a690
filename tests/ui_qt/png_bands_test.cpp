// Pictures painted band by band: the PNG holds exactly what the bands were painted with, read back
// by libpng through Qt, and a chart drawn in many bands looks as it does drawn in one.
#include "ui/qt/png_bands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <set>
#include <thread>

#include "tests/support/qt_app.h"
#include "ui/drawing_list.h"
#include "ui/qt/band_surface.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/output_devices.h"
#include "ui/qt/text_outlines.h"

namespace {

// A colour for every pixel of the picture, different in every row and column.
QRgb Pattern(int x, int y) {
  return qRgb((x * 7 + y) & 0xFF, (y * 13) & 0xFF, (x ^ y) & 0xFF);
}

QImage Decode(const std::vector<uint8_t>& png) {
  QImage image;
  image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG");
  return image;
}

struct Case {
  int width, height, bandPixels;
  bool parallel;
};

TEST(PngBands, ThePictureHoldsEveryBandInItsPlace) {
  test_support::QtApp();
  const Case cases[] = {
      {1, 1, 1 << 17, true},      // one pixel
      {37, 53, 37 * 5, true},     // bands of five rows, the last one shorter
      {37, 53, 37 * 5, false},    // the same on one thread
      {64, 300, 64, true},        // a band per row
      {200, 130, INT_MAX, true},  // one band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " bands of " << c.bandPixels);
    bool white = true;
    const ui::qt::PngPicture picture{c.width, c.height, 254, c.bandPixels, c.parallel};
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(ui::qt::EncodePngInBands(
        picture,
        [&](int top, QImage& band) {
          if (band.pixel(0, band.height() - 1) != qRgb(255, 255, 255)) white = false;
          for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) band.setPixel(x, y, Pattern(x, top + y));
        },
        png, error))
        << error;
    EXPECT_TRUE(white) << "every band starts white";
    const QImage image = Decode(png);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), c.width);
    ASSERT_EQ(image.height(), c.height);
    EXPECT_EQ(image.dotsPerMeterX(), 10000);  // 254 dots per inch
    EXPECT_EQ(image.dotsPerMeterY(), 10000);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        wrong += (image.pixel(x, y) & 0xFFFFFFu) != (Pattern(x, y) & 0xFFFFFFu);
    EXPECT_EQ(wrong, 0);
  }
}

// Texts painted on the thread that measured them (the program's main thread) come out a shade
// differently from those painted on fresh threads, so that a picture painted partly there varied
// from run to run with which thread took which band.
TEST(PngBands, BandsAreNeverPaintedOnTheCallingThread) {
  test_support::QtApp();
  for (const bool parallel : {false, true}) {
    std::mutex lock;
    std::set<std::thread::id> painters;
    const ui::qt::PngPicture picture{50, 40, 300, 50 * 4, parallel};
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(ui::qt::EncodePngInBands(
        picture,
        [&](int, QImage&) {
          const std::lock_guard<std::mutex> guard(lock);
          painters.insert(std::this_thread::get_id());
        },
        png, error));
    EXPECT_FALSE(painters.empty());
    EXPECT_EQ(painters.count(std::this_thread::get_id()), 0U) << "parallel " << parallel;
  }
}

TEST(PngBands, UnusableSizesAreRefused) {
  test_support::QtApp();
  for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 5}}) {
    std::vector<uint8_t> png{1, 2};
    std::string error;
    EXPECT_FALSE(ui::qt::EncodePngInBands(
        {w, h, 300}, [](int, QImage&) {}, png, error));
    EXPECT_TRUE(png.empty());
    EXPECT_FALSE(error.empty());
  }
}

// Lines, circles, boxes and texts across the seams between bands.
void DrawAcrossBands(ui::Printer& s) {
  s.SetDrawWidth(3);
  for (int k = 0; k < 12; ++k) {
    const double angle = k * std::numbers::pi / 12;
    s.Line(2000, 2000, 2000 + 1900 * std::cos(angle), 2000 - 1900 * std::sin(angle), 0x0000FF);
  }
  s.SetDrawWidth(1);
  s.Circle(2000, 2000, 1500, 0x00AA00);
  s.Arc(2000, 2000, 1000, 0xFF0000, 0, std::numbers::pi);
  s.Box(300, 2500, 3700, 3900, 0x000000, false);
  s.Box(500, 2700, 900, 3100, 0x808080, true);
  s.PSet(3000, 3000, 0x0000FF);
  s.SetFontName("ＭＳ 明朝");
  s.SetFontSize(14);
  for (int row = 0; row < 4; ++row) {
    s.SetCurrentX(1000);
    s.SetCurrentY(2600 + row * 300.0);
    s.Print("Trace " + std::to_string(row + 1) + " 電界");
  }
}

QImage Render(int bandPixels) {
  ui::PictureRequest request{ui::PictureFormat::kPng, 70, 70, 200, bandPixels};
  std::vector<uint8_t> png;
  std::string error;
  EXPECT_TRUE(ui::qt::RenderPicture(request, DrawAcrossBands, png, error)) << error;
  return Decode(png);
}

TEST(PngBands, AChartInManyBandsLooksAsInOne) {
  test_support::QtApp();
  ui::qt::RegisterFontSubstitutions();
  const QImage whole = Render(INT_MAX);
  const QImage banded = Render(7 * 551);  // seven rows a band (70 mm at 200 dpi are 551 pixels)
  ASSERT_FALSE(whole.isNull());
  ASSERT_EQ(banded.size(), whole.size());
  ASSERT_EQ(whole.width(), 551);
  int inked = 0;
  int differing = 0;
  int largest = 0;
  for (int y = 0; y < whole.height(); ++y) {
    for (int x = 0; x < whole.width(); ++x) {
      const QRgb a = whole.pixel(x, y);
      const QRgb b = banded.pixel(x, y);
      inked += (a & 0xFFFFFFu) != 0xFFFFFFu;
      const int d = std::max(
          {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      differing += d > 8;
      largest = std::max(largest, d);
    }
  }
  EXPECT_GT(inked, 5000) << "the drawing is there";

  EXPECT_LE(differing, inked / 200) << "largest difference " << largest;
}

// Small texts, each band's with glyphs of its own at a fraction of a pixel, a large one (too large
// for Qt's glyph cache) across the seam between the second and third band, and in the last band a
// small text and then a large one of glyphs the first large one had.
constexpr int kBandRows = 100;
constexpr int kWidth = 700;
constexpr int kHeight = 4 * kBandRows - 30;
constexpr double kTextDpi = 300;
constexpr double kTwipsPerPixel = 1440 / kTextDpi;
void DrawLargeAndSmallTexts(ui::Printer& s) {
  const auto print = [&](double points, double x, double y, const char* text) {
    s.SetFontSize(points);
    s.SetCurrentX(x * kTwipsPerPixel);
    s.SetCurrentY(y * kTwipsPerPixel);
    s.Print(text);
  };
  s.SetFontName("ＭＳ 明朝");
  print(11, 20, 5, "abc 123");
  print(11, 20.37, 105, "defg 456");
  print(11, 20.74, 205, "hijk 789");
  print(24, 233.3, 150, "Pattern 電界");  // 100 pixels
  print(11, 21.11, 305, "lmno 0");
  print(24, 233.6, 300, "tern");
}

// Paints the picture of DrawLargeAndSmallTexts band by band: each list of bands on a thread of its
// own, in its order, as the PNG export paints them.
QImage PaintBands(const std::vector<std::vector<int>>& threads, int bandRows = kBandRows) {
  QImage measuringImage = ui::qt::PictureImage(1, 1, kTextDpi);
  ui::qt::BandSurface measuring(&measuringImage, kTwipsPerPixel, kWidth, kHeight, 0);
  ui::DrawingList drawing(measuring);
  DrawLargeAndSmallTexts(drawing);
  ui::qt::TextOutlines outlines;
  std::vector<QImage> bands(static_cast<size_t>((kHeight + bandRows - 1) / bandRows));
  std::vector<std::thread> painters;
  for (const std::vector<int>& order : threads) {
    painters.emplace_back([&, order] {
      for (const int k : order) {
        const int top = k * bandRows;
        QImage band = ui::qt::PictureImage(kWidth, std::min(bandRows, kHeight - top), kTextDpi);
        {
          ui::qt::BandSurface surface(&band, kTwipsPerPixel, kWidth, kHeight, top, &outlines);
          drawing.Replay(surface, top * kTwipsPerPixel, (top + band.height()) * kTwipsPerPixel);
        }
        bands[static_cast<size_t>(k)] = band;
      }
    });
  }
  for (std::thread& painter : painters) painter.join();
  QImage picture = ui::qt::PictureImage(kWidth, kHeight, kTextDpi);
  QPainter painter(&picture);
  for (size_t k = 0; k < bands.size(); ++k) painter.drawImage(0, static_cast<int>(k) * bandRows, bands[k]);
  return picture;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return differing;
}

// Large texts are drawn by Qt as outlines that FreeType shifted by the sub-pixel position of the
// last small glyph rendered on the thread: a band looked different according to which bands its
// thread had painted before, and PNG files of one chart differed from run to run.
TEST(PngBands, ABandLooksTheSameWhicheverBandsItsThreadPaintedBefore) {
  test_support::QtApp();
  ui::qt::RegisterFontSubstitutions();
  const QImage apart = PaintBands({{0}, {1}, {2}, {3}});
  int inked = 0;
  for (int y = 0; y < apart.height(); ++y)
    for (int x = 0; x < apart.width(); ++x) inked += (apart.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
  EXPECT_GT(inked, 3000) << "the texts are there";
  const std::vector<std::vector<std::vector<int>>> assignments = {
      {{0, 1, 2, 3}}, {{3, 2, 1, 0}}, {{1, 3}, {2, 0}}, {{2, 1}, {0, 3}}};
  for (const auto& assignment : assignments) {
    std::string named;
    for (const auto& order : assignment) {
      named += " |";
      for (const int k : order) {
        named += ' ';
        named += std::to_string(k);
      }
    }
    EXPECT_EQ(DifferingPixels(apart, PaintBands(assignment)), 0) << "bands on threads" << named;
  }
}

// The export itself, whatever its threads do: the same file every time, with the bands painted
// apart.
TEST(PngBands, TheSamePictureGivesTheSameFile) {
  test_support::QtApp();
  ui::qt::RegisterFontSubstitutions();
  const auto render = [](int bandRows) {
    const ui::PictureRequest request{ui::PictureFormat::kPng, kWidth / kTextDpi * 25.4,
                                     kHeight / kTextDpi * 25.4, kTextDpi, kWidth * bandRows};
    std::vector<uint8_t> png;
    std::string error;
    EXPECT_TRUE(ui::qt::RenderPicture(request, DrawLargeAndSmallTexts, png, error)) << error;
    return png;
  };
  for (const int bandRows : {3, kBandRows, kHeight}) {
    const std::vector<uint8_t> first = render(bandRows);
    for (int run = 0; run < 3; ++run) EXPECT_TRUE(render(bandRows) == first) << bandRows << " rows a band";
    std::vector<std::vector<int>> apart;
    for (int k = 0; k * bandRows < kHeight; ++k) apart.push_back({k});
    EXPECT_EQ(DifferingPixels(Decode(first), PaintBands(apart, bandRows)), 0) << bandRows << " rows a band";
  }
}

}  // namespace
