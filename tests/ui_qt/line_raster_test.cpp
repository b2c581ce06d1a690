// Round-capped lines drawn straight into images look like Qt's own antialiased strokes, stay inside
// the image (and the band of a picture it holds), and shrug off wild input.
#include "ui/qt/line_raster.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "ui/qt/image_surface.h"

namespace {

using ui::qt::DrawRoundLine;

constexpr int kSize = 64;  // the picture is kSize x kSize pixels
constexpr QRgb kPaper = 0xFFF0E6C8;
constexpr QRgb kInk = 0xFF1E5AC8;
constexpr uint32_t kGuard = 0x12345678;

// An image over a buffer with guard words around every row and above and below it, so that a
// write outside the image shows.
class GuardedImage {
 public:
  GuardedImage(int width, int height, QImage::Format format)
      : width_(width), height_(height), stride_(width + 2 * kPad), buffer_(Words(), kGuard) {
    image_ = QImage(reinterpret_cast<uchar*>(&buffer_[Offset(0, 0)]), width, height,
                    static_cast<qsizetype>(stride_ * sizeof(uint32_t)), format);
    image_.fill(kPaper);
  }
  QImage& Image() { return image_; }
  bool UsesTheBuffer() const {
    return image_.constBits() == reinterpret_cast<const uchar*>(&buffer_[Offset(0, 0)]);
  }
  // The guard words that changed.
  int SpoiltGuards() const {
    int spoilt = 0;
    for (size_t i = 0; i < buffer_.size(); ++i) {
      const auto row = static_cast<int>(i / stride_) - kPad;
      const auto column = static_cast<int>(i % stride_) - kPad;
      const bool inside = row >= 0 && row < height_ && column >= 0 && column < width_;
      if (!inside && buffer_[i] != kGuard) ++spoilt;
    }
    return spoilt;
  }

 private:
  static constexpr int kPad = 4;
  size_t Words() const { return static_cast<size_t>(stride_) * static_cast<size_t>(height_ + 2 * kPad); }
  size_t Offset(int x, int y) const { return static_cast<size_t>(y + kPad) * stride_ + x + kPad; }

  int width_;
  int height_;
  size_t stride_;
  std::vector<uint32_t> buffer_;
  QImage image_;
};

struct LineCase {
  std::string name;
  QLineF line;
  double width;
  int top = 0;  // the picture row of the band's first row
  int rows = kSize;
  QImage::Format format = QImage::Format_RGB32;
};

// What Qt draws on the whole picture: its antialiased pen, a wide point for a dot. Qt draws lines
// 1 pixel wide by a path of its own that puts one pixel's ink in each column rather than
// stroking a pixel-wide outline, so those are compared with the outline Qt's stroker makes.
QImage QtPicture(const LineCase& c) {
  QImage picture(kSize, kSize, c.format);
  picture.fill(kPaper);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen pen(QColor::fromRgb(kInk), c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (c.line.p1() == c.line.p2()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kInk));
    painter.drawEllipse(c.line.p1(), c.width / 2, c.width / 2);
  } else if (c.width <= 1) {
    QPainterPath path(c.line.p1());
    path.lineTo(c.line.p2());
    QPainterPathStroker stroker(pen);
    painter.fillPath(stroker.createStroke(path), QColor::fromRgb(kInk));
  } else {
    painter.setPen(pen);
    painter.drawLine(c.line);
  }
  return picture;
}

// The distance of a pixel's centre from the segment.
double Distance(const QLineF& line, int x, int y) {
  const double px = x + 0.5 - line.x1();
  const double py = y + 0.5 - line.y1();
  const double dx = line.dx();
  const double dy = line.dy();
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0;
  return std::hypot(px - t * dx, py - t * dy);
}

int ChannelDifference(QRgb a, QRgb b) {
  return std::max(
      {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class LineRasterTest : public ::testing::TestWithParam<LineCase> {
 protected:
  void SetUp() override { test_support::QtApp(); }
};

// Within a few levels of Qt's picture where either draws, and nothing beyond a pixel's reach of
// the pen's edge, nor outside the band.
TEST_P(LineRasterTest, MatchesQtsStroke) {
  const LineCase& c = GetParam();
  const QImage expected = QtPicture(c);
  GuardedImage band(kSize, c.rows, c.format);
  DrawRoundLine(band.Image(), c.top, c.line, c.width, kInk);
  ASSERT_TRUE(band.UsesTheBuffer());
  EXPECT_EQ(band.SpoiltGuards(), 0);

  int worst = 0;
  double total = 0;
  int drawn = 0;
  int strays = 0;
  for (int y = 0; y < c.rows; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const QRgb ours = band.Image().pixel(x, y);
      const QRgb theirs = expected.pixel(x, y + c.top);
      EXPECT_EQ(qAlpha(ours), 255) << x << "," << y;
      if (ours == kPaper && theirs == kPaper) continue;
      const int difference = ChannelDifference(ours, theirs);
      worst = std::max(worst, difference);
      total += difference;
      ++drawn;
      if (ours != kPaper && Distance(c.line, x, y + c.top) > c.width / 2 + 1) ++strays;
    }
  }
  ASSERT_GT(drawn, 0);
  EXPECT_LE(worst, 40);
  // Qt's circles are polygons within the circle, a little lighter at the rim than the true disc
  // drawn here (DotsCoverTheDiscsArea): dots and lines shorter than wide, nearly all rim, differ
  // most.
  EXPECT_LE(total / drawn, c.line.length() < c.width ? 4.5 : 3) << drawn << " pixels";
  EXPECT_EQ(strays, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineRasterTest,
    ::testing::Values(
        // A whole-pixel 4 px line on pixel centres: rows 19-21 full, 18 and 22 half.
        LineCase{"Horizontal4", {10.5, 20.5, 50.5, 20.5}, 4},
        LineCase{"Horizontal1", {10.5, 20.5, 50.5, 20.5}, 1},
        LineCase{"HorizontalBetweenRows", {8.2, 30, 55.7, 30}, 3.5},
        LineCase{"Vertical2", {20.5, 5.5, 20.5, 50.5}, 2}, LineCase{"Vertical1", {20.5, 5.5, 20.5, 50.5}, 1},
        LineCase{"Vertical6", {33.3, 8.1, 33.3, 57.9}, 6}, LineCase{"Diagonal1", {5, 5, 55, 45}, 1},
        LineCase{"Diagonal2", {5, 5, 55, 45}, 2}, LineCase{"Diagonal3_5", {5, 5, 55, 45}, 3.5},
        LineCase{"Diagonal6", {55, 5, 5, 45}, 6}, LineCase{"Steep4", {30.4, 2.2, 33.1, 60.3}, 4},
        LineCase{"Shallow4", {2.2, 40.4, 61.7, 37.6}, 4}, LineCase{"VeryShort4", {30.2, 30.7, 31.1, 31.9}, 4},
        LineCase{"VeryShort2", {30.2, 30.7, 30.5, 30.6}, 2},
        LineCase{"Short1_2", {30.52, 30.48, 33.5, 30.48}, 1.2}, LineCase{"Dot4", {30.5, 30.5, 30.5, 30.5}, 4},
        LineCase{"Dot6", {30.5, 30.5, 30.5, 30.5}, 6}, LineCase{"Dot3_5", {30.3, 30.1, 30.3, 30.1}, 3.5},
        LineCase{"Dot2", {12.8, 40.1, 12.8, 40.1}, 2}, LineCase{"OutLeftAndRight", {-10, 30, 75, 35}, 4},
        LineCase{"OutTop", {40, -5, 60, 20}, 6}, LineCase{"OutCorner", {50, 50, 70, 66}, 6},
        LineCase{"DotOnEdge", {0.2, 63.6, 0.2, 63.6}, 6}, LineCase{"Band", {10, 20, 60, 70}, 4, 25, 30},
        LineCase{"BandDotAcrossEdge", {30, 24.6, 30, 24.6}, 6, 25, 20},
        LineCase{"Premultiplied", {5, 40, 60, 12}, 3.5, 0, kSize, QImage::Format_ARGB32_Premultiplied}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return param.param.name; });

// A dot's pixels are covered by the share of them inside the disc, as counted on a fine grid.
TEST(LineRasterEdgeTest, DotsCoverTheDiscsArea) {
  test_support::QtApp();
  struct Dot {
    double x, y, width;
  };
  for (const Dot& dot :
       {Dot{10.5, 10.5, 2}, Dot{20.3, 11.8, 3.5}, Dot{8.9, 25.2, 4}, Dot{25, 25, 6}, Dot{20.7, 20.1, 11}}) {
    QImage image(36, 36, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    DrawRoundLine(image, 0, {dot.x, dot.y, dot.x, dot.y}, dot.width, 0xFF000000);
    constexpr int kGrid = 32;
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        int inside = 0;
        for (int i = 0; i < kGrid; ++i) {
          for (int j = 0; j < kGrid; ++j) {
            const double px = x + (i + 0.5) / kGrid - dot.x;
            const double py = y + (j + 0.5) / kGrid - dot.y;
            if (px * px + py * py < dot.width * dot.width / 4) ++inside;
          }
        }
        const int level = static_cast<int>(std::lround(inside * 255.0 / (kGrid * kGrid)));
        worst = std::max(worst, std::abs(255 - qRed(image.pixel(x, y)) - level));
      }
    }
    EXPECT_LE(worst, 4) << dot.x << "," << dot.y << " width " << dot.width;
  }
}

// Whatever the coordinates and widths, nothing is written outside the image; coordinates far
// beyond it still draw the part that crosses it.
TEST(LineRasterEdgeTest, WildInputStaysInside) {
  test_support::QtApp();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  GuardedImage band(40, 20, QImage::Format_RGB32);
  QImage& image = band.Image();
  for (const QLineF& line : {QLineF(nan, 0, 10, 10), QLineF(0, 0, inf, 5), QLineF(-inf, 5, inf, 5),
                             QLineF(5, nan, 5, nan), QLineF(1e308, -1e308, -1e308, 1e308)}) {
    DrawRoundLine(image, 0, line, 4, kInk);
  }
  DrawRoundLine(image, 0, {1, 1, 30, 10}, nan, kInk);
  DrawRoundLine(image, 0, {1, 1, 30, 10}, inf, kInk);
  EXPECT_EQ(image.pixel(20, 5), kPaper);

  DrawRoundLine(image, 0, {-1e300, 10.5, 1e300, 10.5}, 3, kInk);
  for (int x : {0, 20, 39}) EXPECT_EQ(image.pixel(x, 10), kInk) << x;
  EXPECT_EQ(image.pixel(20, 7), kPaper);
  DrawRoundLine(image, 1000, {20, 980, 20, 1000.5}, 2, kInk);  // a band far down the picture
  EXPECT_EQ(image.pixel(20, 0), kInk);
  EXPECT_EQ(image.pixel(20, 2), kPaper);
  DrawRoundLine(image, 0, {20, 10, 21, 11}, 1e9, kInk);  // wider than the image: all of it
  EXPECT_EQ(image.pixel(0, 0), kInk);
  EXPECT_EQ(image.pixel(39, 19), kInk);
  EXPECT_EQ(band.SpoiltGuards(), 0);
}

TEST(LineRasterEdgeTest, OtherFormatsAreLeftAlone) {
  test_support::QtApp();
  for (QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB888, QImage::Format_Grayscale8}) {
    EXPECT_FALSE(ui::qt::DrawsRoundLines(format));
    QImage image(20, 20, format);
    image.fill(0);
    const QImage before = image.copy();
    DrawRoundLine(image, 0, {2, 2, 18, 18}, 4, kInk);
    EXPECT_EQ(image, before) << format;
  }
  QImage empty;
  DrawRoundLine(empty, 0, {2, 2, 18, 18}, 4, kInk);
  EXPECT_TRUE(empty.isNull());
}

// On an image surface, wide antialiased lines come this way and keep their order with what the
// painter draws before and after them.
TEST(LineRasterSurfaceTest, ImageSurfaceLinesInterleaveWithThePainter) {
  test_support::QtApp();
  constexpr double kTpp = 15;
  ui::qt::ImageSurface s(60, 40);
  s.Box(0, 0, 60 * kTpp, 20 * kTpp, 0x00FF00, true);  // green top half
  s.SetDrawWidth(4);
  s.Line(10 * kTpp, 10 * kTpp, 50 * kTpp, 30 * kTpp, 0x0000FF);  // red, across both halves
  s.Line(30 * kTpp, 5 * kTpp, 30 * kTpp, 5 * kTpp, 0x0000FF);    // a dot
  s.Box(40 * kTpp, 0, 60 * kTpp, 40 * kTpp, 0xFF0000, true);     // blue right part over the line
  const QImage& image = s.Image();
  const auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
  EXPECT_EQ(rgb(10, 10), 0xFF0000u);  // the line over the green
  EXPECT_EQ(rgb(30, 20), 0xFF0000u);  // the line over the white
  EXPECT_EQ(rgb(30, 5), 0xFF0000u);   // Qt draws nothing for a line of no length; a round cap does
  EXPECT_EQ(rgb(45, 28), 0x0000FFu);  // the box over the line
  EXPECT_EQ(rgb(20, 30), 0xFFFFFFu);
  EXPECT_EQ(rgb(5, 5), 0x00FF00u);
}

}  // namespace
