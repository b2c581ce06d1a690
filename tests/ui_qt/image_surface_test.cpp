// The image behind windows and picture boxes: primitives land on their pixels, the drawing
// persists through resizing, and the owner learns when to repaint.
#include "ui/qt/image_surface.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/font_faces.h"

namespace {

using ui::qt::ImageSurface;

constexpr double kTpp = 15;  // twips per pixel
constexpr ui::Color kRed = 0x0000FF;
constexpr ui::Color kBlue = 0xFF0000;

QRgb Pixel(const ImageSurface& s, int x, int y) {
  return s.Image().pixel(x, y) & 0xFFFFFFu;
}
constexpr QRgb kWhiteRgb = 0xFFFFFF;
constexpr QRgb kRedRgb = 0xFF0000;

class ImageSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::QtApp();
    ui::qt::RegisterFontSubstitutions();
  }
};

TEST_F(ImageSurfaceTest, ScaleIsThePixelSizeInTwips) {
  ImageSurface s(200, 100);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), 1500);
  EXPECT_DOUBLE_EQ(s.TwipsPerPixelX(), 15);
  EXPECT_EQ(Pixel(s, 0, 0), kWhiteRgb);  // starts in the back colour
}

// A whole device coordinate names a pixel: a one-pixel line at twip 300 covers row 20 exactly.
TEST_F(ImageSurfaceTest, LineLandsOnItsPixels) {
  ImageSurface s(200, 100);
  s.Line(10 * kTpp, 20 * kTpp, 110 * kTpp, 20 * kTpp, kRed);
  for (int x : {10, 50, 110}) EXPECT_EQ(Pixel(s, x, 20), kRedRgb) << x;
  EXPECT_EQ(Pixel(s, 50, 19), kWhiteRgb);
  EXPECT_EQ(Pixel(s, 50, 21), kWhiteRgb);
  EXPECT_EQ(Pixel(s, 5, 20), kWhiteRgb);
  EXPECT_EQ(Pixel(s, 115, 20), kWhiteRgb);
  EXPECT_DOUBLE_EQ(s.CurrentX(), 110 * kTpp);
}

TEST_F(ImageSurfaceTest, DrawWidthIsInPixels) {
  ImageSurface s(200, 100);
  s.SetDrawWidth(5);
  s.Line(0, 50 * kTpp, 200 * kTpp, 50 * kTpp, kRed);
  for (int y = 48; y <= 52; ++y) EXPECT_EQ(Pixel(s, 100, y), kRedRgb) << y;
  EXPECT_EQ(Pixel(s, 100, 46), kWhiteRgb);
  EXPECT_EQ(Pixel(s, 100, 54), kWhiteRgb);
}

TEST_F(ImageSurfaceTest, PointsBoxesAndCls) {
  ImageSurface s(100, 100);
  s.PSet(30 * kTpp, 40 * kTpp, kRed);
  EXPECT_EQ(Pixel(s, 30, 40), kRedRgb);
  EXPECT_EQ(Pixel(s, 31, 40), kWhiteRgb);
  EXPECT_EQ(Pixel(s, 29, 40), kWhiteRgb);
  s.Box(50 * kTpp, 50 * kTpp, 60 * kTpp, 70 * kTpp, kBlue, true);
  EXPECT_EQ(Pixel(s, 50, 50), 0x0000FFu);
  EXPECT_EQ(Pixel(s, 59, 69), 0x0000FFu);
  EXPECT_EQ(Pixel(s, 60, 70), kWhiteRgb);
  s.SetBackColor(0x00C0C0C0);
  s.Cls();
  EXPECT_EQ(Pixel(s, 30, 40), 0xC0C0C0u);
  EXPECT_EQ(Pixel(s, 55, 60), 0xC0C0C0u);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 0);
}

// Arcs run counter-clockwise as seen, from the start angle to the end angle.
TEST_F(ImageSurfaceTest, ArcRunsCounterClockwiseAsSeen) {
  ImageSurface s(200, 200);
  s.SetDrawWidth(3);
  s.Arc(100 * kTpp, 100 * kTpp, 50 * kTpp, kRed, 0, std::numbers::pi / 2);
  const double d = 50 / std::sqrt(2.0);
  const auto at = [&](double dx, double dy) {
    return Pixel(s, static_cast<int>(std::lround(100 + dx)), static_cast<int>(std::lround(100 + dy)));
  };
  EXPECT_EQ(at(d, -d), kRedRgb);  // up and to the right
  EXPECT_EQ(at(d, d), kWhiteRgb);
  EXPECT_EQ(at(-d, -d), kWhiteRgb);
  // Across 0: from 270° to 90° through the right.
  s.Cls();
  s.Arc(100 * kTpp, 100 * kTpp, 50 * kTpp, kRed, 1.5 * std::numbers::pi, 0.5 * std::numbers::pi);
  EXPECT_EQ(at(50, 0), kRedRgb);
  EXPECT_EQ(at(-50, 0), kWhiteRgb);
  s.Cls();
  s.Circle(100 * kTpp, 100 * kTpp, 50 * kTpp, kRed);
  EXPECT_EQ(at(-50, 0), kRedRgb);
  EXPECT_EQ(at(0, 0), kWhiteRgb);  // an outline
}

TEST_F(ImageSurfaceTest, TextIsMeasuredInTheSubstitutedFace) {
  ImageSurface s(400, 200);
  s.SetFontName("ＭＳ 明朝");
  EXPECT_DOUBLE_EQ(s.FontSize(), ImageSurface::kDefaultFontSize);
  s.SetFontSize(15);  // 15 points are 300 twips, 20 pixels
  // IPAMincho's full-width characters are one em wide.
  EXPECT_NEAR(s.TextWidth("明朝体"), 900, 20);
  EXPECT_NEAR(s.TextWidth("明朝\r\n明朝体"), 900, 20);
  EXPECT_GT(s.TextHeight("A\r\nB"), 1.9 * s.TextHeight("A"));
  EXPECT_NEAR(s.TextHeight("A"), 300, 60);

  s.SetForeColor(kBlue);
  s.SetCurrentX(100 * kTpp);
  s.SetCurrentY(50 * kTpp);
  s.Print("明朝体");
  EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
  EXPECT_NEAR(s.CurrentY(), 50 * kTpp + s.TextHeight("A"), 1e-6);
  // Ink only inside the text's box, some of it blue.
  const QImage& image = s.Image();
  const double width = s.TextWidth("明朝体") / kTpp;
  const double height = s.TextHeight("明朝体") / kTpp;
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFFu) == kWhiteRgb) continue;
      const bool in = x >= 100 && x <= 100 + width && y >= 50 && y <= 50 + height;
      (in ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(ImageSurfaceTest, ResizeKeepsTheDrawing) {
  ImageSurface s(100, 50);
  s.Line(0, 10 * kTpp, 100 * kTpp, 10 * kTpp, kRed);
  s.SetBackColor(0x00C0C0C0);
  s.Resize(300, 200);
  EXPECT_EQ(s.WidthPixels(), 300);
  EXPECT_DOUBLE_EQ(s.ScaleWidth(), 300 * kTpp);
  EXPECT_DOUBLE_EQ(s.ScaleHeight(), 200 * kTpp);
  EXPECT_EQ(Pixel(s, 50, 10), kRedRgb);
  EXPECT_EQ(Pixel(s, 50, 11), kWhiteRgb);
  EXPECT_EQ(Pixel(s, 200, 100), 0xC0C0C0u);             // the new part
  s.Line(0, 150 * kTpp, 300 * kTpp, 150 * kTpp, kRed);  // the new part can be drawn on
  EXPECT_EQ(Pixel(s, 250, 150), kRedRgb);
  s.Resize(0, -5);  // never an empty image
  EXPECT_EQ(s.WidthPixels(), 1);
  EXPECT_EQ(s.HeightPixels(), 1);
}

// The owner is told once per batch of drawing: at the first change after it last took the image.
TEST_F(ImageSurfaceTest, ChangesAreAnnouncedOncePerRepaint) {
  ImageSurface s(100, 100);
  int calls = 0;
  s.SetOnChanged([&] { ++calls; });
  s.Line(0, 0, 100, 100, kRed);
  s.Line(0, 100, 100, 0, kRed);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.ChangeCount(), 2u);
  (void)s.Image();
  s.Circle(500, 500, 100, kRed);
  EXPECT_EQ(calls, 2);
  (void)s.Image();
  (void)s.TextWidth("abc");  // measuring changes nothing
  EXPECT_EQ(calls, 2);
}

TEST_F(ImageSurfaceTest, WildCoordinatesAreHarmless) {
  ImageSurface s(100, 100);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  s.SetDrawWidth(1 << 30);
  EXPECT_EQ(s.DrawWidth(), 32767);
  s.SetDrawWidth(1);
  s.Line(nan, 0, 100, 100, kRed);
  s.Line(-inf, 0, inf, 0, kRed);
  s.Line(-1e300, 750, 1e300, 750, kRed);  // through the image: still drawn
  EXPECT_EQ(Pixel(s, 50, 50), kRedRgb);
  s.Circle(0, 0, 1e300, kRed);
  s.Arc(0, 0, nan, kRed, 0, 1);
  s.PSet(nan, inf, kRed);
  s.Box(-1e300, -1e300, 1e300, 1e300, kBlue, false);
  s.SetFontSize(1e30);
  s.SetCurrentX(nan);
  s.Print("x");
  s.SetFontSize(nan);
  EXPECT_DOUBLE_EQ(s.FontSize(), ImageSurface::kDefaultFontSize);
  EXPECT_TRUE(std::isfinite(s.TextWidth("x")));
}

TEST_F(ImageSurfaceTest, SavesAPng) {
  ImageSurface s(20, 10);
  s.Line(0, 0, 300, 0, kRed);
  const test_support::TempDir dir;
  const std::string path = dir.File("surface.png");
  ASSERT_TRUE(s.SavePng(path));
  QImage back(QString::fromStdString(path));
  EXPECT_EQ(back.width(), 20);
  EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFFu, kRedRgb);
}

}  // namespace
