// Painter surfaces on PDF and SVG files and on the printer: drawings keep their true size, checked
// by rasterising the PDF with poppler and reading its text boxes.
#include "ui/qt/paint_surface.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ui_qt/qt_test_app.h"
#include "tests/ui_qt/surface_test_support.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/printer.h"

namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr double kPdfMarginMm = 10 / 72.0 * 25.4;  // the PDF printer's 10-point margins

// A grey picture of a PDF page, ten pixels to the millimetre.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  bool Dark(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && pixels[static_cast<size_t>(y) * width + x] < 128;
  }
};

Raster Rasterise(const std::filesystem::path& pdf, int page = 1) {
  Raster raster;
  const std::filesystem::path prefix = pdf.parent_path() / ("page" + std::to_string(page));
  const int status = QProcess::execute(
      "pdftoppm",
      {"-gray", "-r", "254", "-f", QString::number(page), "-l", QString::number(page), "-singlefile",
       QString::fromStdString(pdf.string()), QString::fromStdString(prefix.string())});
  if (status != 0) return raster;
  std::ifstream in(prefix.string() + ".pgm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> raster.width >> raster.height >> maxValue;
  in.get();
  if (magic != "P5" || raster.width <= 0 || raster.height <= 0 || raster.width > 10000 ||
      raster.height > 10000) {
    return {};
  }
  raster.pixels.resize(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height));
  in.read(reinterpret_cast<char*>(raster.pixels.data()), static_cast<std::streamsize>(raster.pixels.size()));
  return raster;
}

// The dark rows of one column, as their mean row.
double DarkRow(const Raster& r, int x) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < r.height; ++y) {
    if (r.Dark(x, y)) {
      sum += y;
      ++count;
    }
  }
  return count > 0 ? sum / count : -1;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PaintSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qttest::EnsureApplication();
    ui::qt::RegisterFontSubstitutions();
    ASSERT_FALSE(dir.path().empty());
  }
  static bool HavePoppler() {
    return qttest::HasProgram("/usr/bin/pdftoppm") && qttest::HasProgram("/usr/bin/pdftotext");
  }

  qttest::TempDir dir;
};

TEST_F(PaintSurfaceTest, PdfLineLandsAtItsMillimetres) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const std::filesystem::path pdf = dir.path() / "line.pdf";
  {
    ui::qt::PdfSurface surface(pdf.string(), 210, 297);
    // Qt keeps A4 in whole points (595 x 842).
    EXPECT_NEAR(surface.ScaleWidth() / kTwipsPerMm, 210, 0.2);
    EXPECT_NEAR(surface.ScaleHeight() / kTwipsPerMm, 297, 0.2);
    EXPECT_DOUBLE_EQ(surface.TwipsPerPixelX(), 1.2);
    surface.SetDrawWidth(12);  // a quarter millimetre at 1200 dpi
    surface.Line(10 * kTwipsPerMm, 20 * kTwipsPerMm, 110 * kTwipsPerMm, 20 * kTwipsPerMm, ui::kBlack);
    surface.Line(150 * kTwipsPerMm, 100 * kTwipsPerMm, 150 * kTwipsPerMm, 250 * kTwipsPerMm, ui::kBlack);
    surface.EndDoc();
    EXPECT_EQ(surface.LastError(), "");
  }
  const Raster r = Rasterise(pdf);
  ASSERT_NEAR(r.width, 2100, 2);
  EXPECT_NEAR(DarkRow(r, 600), 200, 1.5);
  EXPECT_FALSE(r.Dark(90, 200));
  EXPECT_TRUE(r.Dark(105, 200));
  EXPECT_TRUE(r.Dark(1095, 200));
  EXPECT_FALSE(r.Dark(1110, 200));
  EXPECT_TRUE(r.Dark(1500, 1750));
  EXPECT_FALSE(r.Dark(1490, 1750));
}

// The printer's scale is its printable area: the PDF printer's page less its margins.
TEST_F(PaintSurfaceTest, PdfPrinterDrawsInItsPrintableArea) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const std::filesystem::path pdf = dir.path() / "printed.pdf";
  std::string error;
  std::unique_ptr<ui::qt::QtPrinter> printer = ui::qt::OpenPrinter({pdf.string(), 210, 297}, error);
  ASSERT_NE(printer, nullptr) << error;
  EXPECT_TRUE(printer->IsPdf());
  EXPECT_EQ(printer->DeviceName(), pdf.string());
  // Qt's A4 is 595 x 842 points; 10 points of margin all round.
  EXPECT_NEAR(printer->ScaleWidth(), 575 * 20, 2);
  EXPECT_NEAR(printer->ScaleHeight(), 822 * 20, 2);
  printer->SetDrawWidth(12);
  printer->Line(10 * kTwipsPerMm, 20 * kTwipsPerMm, 110 * kTwipsPerMm, 20 * kTwipsPerMm, 0x0000FF);
  printer->SetFontName("Arial");
  printer->SetFontSize(24);
  printer->SetCurrentX(20 * kTwipsPerMm);
  printer->SetCurrentY(30 * kTwipsPerMm);
  printer->Print("ZORVEX");
  printer->NewPage();
  printer->SetFontName("ＭＳ ゴシック");
  printer->SetFontSize(24);
  printer->SetCurrentX(0);
  printer->SetCurrentY(0);
  printer->Print("明朝");
  printer->EndDoc();
  EXPECT_EQ(printer->LastError(), "");

  const Raster r = Rasterise(pdf);
  ASSERT_GT(r.width, 0);
  const double row = (kPdfMarginMm + 20) * 10;
  EXPECT_NEAR(DarkRow(r, static_cast<int>((kPdfMarginMm + 60) * 10)), row, 2);
  EXPECT_TRUE(r.Dark(static_cast<int>((kPdfMarginMm + 10) * 10 + 5), static_cast<int>(row)));
  EXPECT_FALSE(r.Dark(static_cast<int>((kPdfMarginMm + 10) * 10 - 10), static_cast<int>(row)));

  // The text's box, in points from the top-left corner of the page.
  const std::filesystem::path boxes = dir.path() / "boxes.html";
  ASSERT_EQ(QProcess::execute("pdftotext", {"-bbox", QString::fromStdString(pdf.string()),
                                            QString::fromStdString(boxes.string())}),
            0);
  const std::string html = ReadText(boxes);
  const size_t word = html.find(">ZORVEX<");
  ASSERT_NE(word, std::string::npos) << html;
  const size_t tag = html.rfind("<word", word);
  double xMin = 0;
  double yMin = 0;
  ASSERT_EQ(std::sscanf(html.c_str() + tag, "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2);
  EXPECT_NEAR(xMin, (kPdfMarginMm + 20) / 25.4 * 72, 1.5);
  EXPECT_NEAR(yMin, (kPdfMarginMm + 30) / 25.4 * 72, 1.5);
  EXPECT_NE(html.find(">明朝<"), std::string::npos);  // on the second page, in a Japanese face
  EXPECT_NE(html.find("<page", html.find("<page") + 1), std::string::npos);
}

TEST_F(PaintSurfaceTest, SvgFileHasTheTrueSize) {
  const std::filesystem::path svg = dir.path() / "chart.svg";
  {
    ui::qt::SvgSurface surface(svg.string(), 210, 297);
    EXPECT_DOUBLE_EQ(surface.TwipsPerPixelX(), 1);
    EXPECT_NEAR(surface.ScaleWidth(), 210 * kTwipsPerMm, 1);
    surface.Line(1000, 2000, 3000, 2000, 0x0000FF);
    surface.EndDoc();
  }
  const std::string text = ReadText(svg);
  EXPECT_NE(text.find("viewBox=\"0 0 11906 16838\""), std::string::npos) << text.substr(0, 600);
  EXPECT_NE(text.find("width=\"210"), std::string::npos);
  EXPECT_NE(text.find("#ff0000"), std::string::npos);  // the red line
}

TEST_F(PaintSurfaceTest, OutputThatCannotBeOpenedIsReportedNotCrashed) {
  const std::string path = (dir.path() / "missing" / "out.pdf").string();
  std::string error;
  std::unique_ptr<ui::qt::QtPrinter> printer = ui::qt::OpenPrinter({path, 210, 297}, error);
  ASSERT_NE(printer, nullptr);
  printer->Line(0, 0, 1000, 1000, ui::kBlack);
  printer->Print("x");
  printer->NewPage();
  EXPECT_NE(printer->LastError(), "");
  printer->EndDoc();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PaintSurfaceTest, MeasuringPrinterWorksWithoutAnyPrinter) {
  std::unique_ptr<ui::qt::QtPrinter> printer = ui::qt::OpenMeasuringPrinter();
  ASSERT_NE(printer, nullptr);
  EXPECT_GT(printer->ScaleWidth(), 10000);
  printer->SetFontName("ＭＳ 明朝");
  printer->SetFontSize(10);
  // Two full-width characters of 10 points: 400 twips.
  EXPECT_NEAR(printer->TextWidth("明朝"), 400, 10);
}

TEST_F(PaintSurfaceTest, NoPrinterIsAClearError) {
  std::string error;
  std::unique_ptr<ui::qt::QtPrinter> printer = ui::qt::OpenPrinter({}, error);
  if (printer != nullptr) GTEST_SKIP() << "this system has a default printer: " << printer->DeviceName();
  EXPECT_EQ(error, ui::kNoPrinterMessage);
}

}  // namespace
