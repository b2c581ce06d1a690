// Draws a metafile written through the metafile DC with Debian's wmf2gd and looks at the pixels:
// every primitive must land where it was drawn, in its colour.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>

#include "codecs/metafile_file.h"
#include "tests/support/temp_dir.h"
#include "ui/metafile_dc.h"

namespace {

namespace fs = std::filesystem;

constexpr int16_t kWidth = 6236, kHeight = 4989;  // a 100 x 80 mm chart with its margins, in twips
constexpr ui::Color kRed = 0x0000FF, kGreen = 0x008000, kBlue = 0xFF0000;

ui::LogFont Font(const std::string& face, uint8_t charSet, uint8_t pitchAndFamily) {
  ui::LogFont f;
  f.height = -400;
  f.charSet = charSet;
  f.pitchAndFamily = pitchAndFamily;
  f.outPrecision = 3;
  f.clipPrecision = 2;
  f.quality = 1;
  f.faceName = face;
  return f;
}

// wmf2gd scales what is drawn to the picture, so the outline runs along the window's edges and
// twips map to pixels by the image's own size.
std::vector<uint8_t> DrawPicture() {
  ui::MetafileDC dc(ui::MetafileType::kDisk);
  dc.SetWindowOrg(0, 0);
  dc.SetWindowExt(kWidth, kHeight);
  const int black = dc.CreatePen(ui::kPsSolid, 30, ui::kBlack);
  dc.SelectObject(black);
  dc.MoveTo(0, 0);
  dc.LineTo(kWidth, 0);
  dc.LineTo(kWidth, kHeight);
  dc.LineTo(0, kHeight);
  dc.LineTo(0, 0);
  dc.MoveTo(3118, 0);
  dc.LineTo(3118, kHeight);
  dc.MoveTo(0, 2500);  // under the circle
  dc.LineTo(3118, 2500);

  const int blue = dc.CreatePen(ui::kPsSolid, 45, kBlue);
  dc.SelectObject(blue);
  dc.DeleteObject(black);
  dc.Ellipse(800, 1500, 2800, 3500);
  const int red = dc.CreatePen(ui::kPsSolid, 45, kRed);
  dc.SelectObject(red);
  dc.DeleteObject(blue);
  dc.Arc(3400, 1500, 5400, 3500, 5400, 2500, 3400, 2500);  // the upper half, counter-clockwise

  dc.SetTextAlign(ui::kTaLeft | ui::kTaTop | ui::kTaNoUpdateCp);
  const int mincho = dc.CreateFont(Font("ＭＳ 明朝", 128, 17));
  dc.SelectObject(mincho);
  dc.SetTextColor(kGreen);
  dc.SetBkMode(ui::kBkTransparent);
  dc.TextOut(600, 600, "日本語{テキスト}@");
  const int arial = dc.CreateFont(Font("Arial", 0, 34));
  dc.SelectObject(arial);
  dc.DeleteObject(mincho);
  dc.SetTextColor(ui::kBlack);
  dc.TextOut(600, 3900, "Latin text");
  return dc.Close();
}

enum class Ink { kBlackInk, kRedInk, kGreenInk, kBlueInk, kWhiteInk };

Ink Classify(QColor c) {
  const int r = c.red(), g = c.green(), b = c.blue();
  if (c.alpha() < 128 || (r > 200 && g > 200 && b > 200)) return Ink::kWhiteInk;
  if (r < 80 && g < 80 && b < 80) return Ink::kBlackInk;
  if (r > 150 && g < 100 && b < 100) return Ink::kRedInk;
  if (g > 90 && r < 80 && b < 80) return Ink::kGreenInk;
  if (b > 150 && r < 100 && g < 100) return Ink::kBlueInk;
  return Ink::kWhiteInk;
}

class Wmf2gdPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists("/usr/bin/wmf2gd")) GTEST_SKIP() << "wmf2gd (libwmf-bin) is not installed";
    const fs::path wmf = dir_.path() / "chart.wmf";
    const fs::path png = dir_.path() / "chart.png";
    ASSERT_FALSE(codecs::WritePlaceableMetafile(
        wmf.string(), ui::PlaceableHeader(0, 0, kWidth, kHeight, 1440), DrawPicture()));
    QProcess wmf2gd;
    wmf2gd.setProcessChannelMode(QProcess::MergedChannels);
    // 0.1 mm per pixel: 1100 x 880.
    wmf2gd.start("/usr/bin/wmf2gd",
                 {"--maxwidth=1100", "--maxheight=880", "--maxpect", "-t", "png", "-o",
                  QString::fromStdString(png.string()), QString::fromStdString(wmf.string())});
    ASSERT_TRUE(wmf2gd.waitForFinished(-1));
    ASSERT_EQ(wmf2gd.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(wmf2gd.exitCode(), 0) << wmf2gd.readAll().toStdString();
    ASSERT_TRUE(image_.load(QString::fromStdString(png.string())));
  }
  // Whether a pixel of that ink lies within radius pixels of the point given in twips.
  bool InkNear(int x, int y, Ink ink, int radius = 3) const {
    const int px = x * image_.width() / kWidth, py = y * image_.height() / kHeight;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const int qx = px + dx, qy = py + dy;
        if (qx >= 0 && qy >= 0 && qx < image_.width() && qy < image_.height() &&
            Classify(image_.pixelColor(qx, qy)) == ink) {
          return true;
        }
      }
    }
    return false;
  }
  // Pixels of that ink inside the box given in twips.
  int InkIn(int left, int top, int right, int bottom, Ink ink) const {
    int n = 0;
    for (int py = top * image_.height() / kHeight; py < bottom * image_.height() / kHeight; ++py) {
      for (int px = left * image_.width() / kWidth; px < right * image_.width() / kWidth; ++px) {
        n += Classify(image_.pixelColor(px, py)) == ink;
      }
    }
    return n;
  }

  test_support::TempDir dir_;
  QImage image_;
};

TEST_F(Wmf2gdPicture, PrimitivesSitWhereTheyWereDrawn) {
  EXPECT_NEAR(static_cast<double>(image_.width()) / image_.height(), 1.25, 0.01);
  EXPECT_GE(image_.width(), 1000);

  // Lines: the divider and the line under the circle.
  EXPECT_TRUE(InkNear(3118, 1000, Ink::kBlackInk));
  EXPECT_TRUE(InkNear(3118, 4000, Ink::kBlackInk));
  EXPECT_TRUE(InkNear(400, 2500, Ink::kBlackInk));
  EXPECT_FALSE(InkNear(400, 2300, Ink::kBlackInk));

  // The circle: its four extremes, and the line under it still showing at its centre (wmf2gd
  // fills no ellipse without a brush; GDI would, and the record tests check the hollow brush).
  for (auto [x, y] : {std::pair{800, 2500}, {2800, 2500}, {1800, 1500}, {1800, 3500}}) {
    EXPECT_TRUE(InkNear(x, y, Ink::kBlueInk)) << x << "," << y;
  }
  EXPECT_FALSE(InkNear(1800, 2000, Ink::kBlueInk, 20));
  EXPECT_TRUE(InkNear(1800, 2500, Ink::kBlackInk)) << "the line under the circle is hidden";

  // The arc: over the top only, from the right end to the left end.
  EXPECT_TRUE(InkNear(4400, 1500, Ink::kRedInk));
  EXPECT_TRUE(InkNear(3400 + 293, 2500 - 707, Ink::kRedInk));  // 135 degrees
  EXPECT_TRUE(InkNear(5400 - 293, 2500 - 707, Ink::kRedInk));  // 45 degrees
  EXPECT_TRUE(InkNear(5400, 2450, Ink::kRedInk));
  EXPECT_TRUE(InkNear(3400, 2450, Ink::kRedInk));
  EXPECT_EQ(InkIn(3300, 2600, 5500, 3600, Ink::kRedInk), 0) << "the arc runs the wrong way round";

  // Texts: the green title at the top left, the black caption at the bottom left, nothing beside.
  EXPECT_GT(InkIn(500, 550, 3000, 1150, Ink::kGreenInk), 20);
  EXPECT_EQ(InkIn(0, 0, 500, 4989, Ink::kGreenInk), 0);
  EXPECT_EQ(InkIn(0, 1200, 6236, 4989, Ink::kGreenInk), 0);
  EXPECT_GT(InkIn(550, 3850, 3000, 4400, Ink::kBlackInk), 50);
  EXPECT_EQ(InkIn(100, 3000, 3000, 3800, Ink::kBlackInk), 0);
}

}  // namespace
