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
#include "ui/qt/font_faces.h"
#include "ui/qt/output_devices.h"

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

}  // namespace
