// Painter surfaces on PDF and SVG files and on the printer: drawings keep their true size, checked
// by rasterising the PDF with poppler and reading its text boxes.
#include "ui/qt/paint_surface.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "tests/ui_qt/surface_test_support.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/output_devices.h"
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

class PaintSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_support::QtApp();
    ui::qt::RegisterFontSubstitutions();
    ASSERT_FALSE(dir.path().empty());
  }
  static bool HavePoppler() {
    return qttest::HasProgram("/usr/bin/pdftoppm") && qttest::HasProgram("/usr/bin/pdftotext");
  }

  test_support::TempDir dir;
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
  const std::string html = test_support::ReadAll(boxes);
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
  const std::string text = test_support::ReadAll(svg);
  EXPECT_NE(text.find("viewBox=\"0 0 11906 16838\""), std::string::npos) << text.substr(0, 600);
  EXPECT_NE(text.find("width=\"210"), std::string::npos);
  EXPECT_NE(text.find("#ff0000"), std::string::npos);  // the red line
}

// --- lines batched on vector devices ---

// The drawing elements of an SVG in order: the tag, the points (a polyline's, or a path's with an
// "M" where each piece begins) and the stroke's colour and width.
struct SvgElement {
  std::string tag;
  std::string points;
  std::string stroke;
  std::string width;
};

std::string Attribute(const std::string& attributes, const std::string& name) {
  std::smatch value;
  return std::regex_search(attributes, value, std::regex("\\b" + name + "=\"([^\"]*)\"")) ? value[1].str()
                                                                                          : "";
}

std::vector<SvgElement> Elements(const std::string& svg) {
  std::vector<SvgElement> elements;
  const std::regex element(R"(<(polyline|polygon|path|rect|circle|ellipse|text)\b([^>]*)>)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string attributes = (*it)[2];
    const std::string tag = (*it)[1];
    elements.push_back({tag, Attribute(attributes, tag == "path" ? "d" : "points"),
                        Attribute(attributes, "stroke"), Attribute(attributes, "stroke-width")});
  }
  return elements;
}

std::string Svg(double widthMm, double heightMm, const std::function<void(ui::Printer&)>& draw) {
  std::vector<uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(ui::qt::RenderPicture({ui::PictureFormat::kSvg, widthMm, heightMm}, draw, bytes, error))
      << error;
  return std::string(bytes.begin(), bytes.end());
}

// One twip is one unit of the SVG; strokes sit on the pixel's centre, half a unit on.
TEST_F(PaintSurfaceTest, SvgDrawsEachRunOfLinesInOnePenAsOneElementInDrawingOrder) {
  constexpr ui::Color kRed = 0x0000FF;
  constexpr ui::Color kBlue = 0xFF0000;
  const std::string svg = Svg(80, 80, [](ui::Printer& s) {
    s.Line(100, 100, 1000, 100, kRed);  // a chain of three
    s.Line(1000, 100, 1000, 1000, kRed);
    s.Line(1000, 1000, 100, 1000, kRed);
    s.Box(2000, 100, 2500, 600, ui::kBlack, false);
    s.Line(100, 2000, 500, 2000, kRed);  // two dashes
    s.Line(700, 2000, 1100, 2000, kRed);
    s.Line(1100, 2000, 1500, 2000, kBlue);  // joined, in another colour
    s.SetDrawWidth(3);
    s.Line(1500, 2000, 1900, 2000, kBlue);  // joined, in another width
    s.SetCurrentX(100);
    s.SetCurrentY(3000);
    s.Print("Z");
    s.Line(100, 4000, 200, 4000, kRed);  // drawn when the picture ends
    s.Line(200, 4000, 300, 4100, kRed);
  });
  const std::vector<SvgElement> e = Elements(svg);
  ASSERT_EQ(e.size(), 7u) << svg;
  EXPECT_EQ(e[0].tag, "polyline");
  EXPECT_EQ(e[0].points, "100.5,100.5 1000.5,100.5 1000.5,1000.5 100.5,1000.5");
  EXPECT_EQ(e[0].stroke, "#ff0000");
  EXPECT_EQ(e[0].width, "1");
  EXPECT_EQ(e[1].tag, "rect");
  EXPECT_EQ(e[2].tag, "path");
  EXPECT_EQ(e[2].points, "M100.5,2000.5 L500.5,2000.5 M700.5,2000.5 L1100.5,2000.5");
  EXPECT_EQ(e[2].stroke, "#ff0000");
  EXPECT_EQ(e[3].points, "1100.5,2000.5 1500.5,2000.5");
  EXPECT_EQ(e[3].stroke, "#0000ff");
  EXPECT_EQ(e[4].points, "1500.5,2000.5 1900.5,2000.5");
  EXPECT_EQ(e[4].width, "3");
  EXPECT_EQ(e[5].tag, "text");
  EXPECT_EQ(e[6].points, "100.5,4000.5 200.5,4000.5 300.5,4100.5");
  EXPECT_NE(svg.find("stroke-linecap=\"round\" stroke-linejoin=\"round\""), std::string::npos);
}

// The same drawing through Qt's own SVG generator and through ours, both shown by Qt's renderer.
TEST_F(PaintSurfaceTest, SvgLooksAsQtsGeneratorDrawsIt) {
  const auto draw = [](ui::Printer& s) {
    s.SetDrawWidth(20);
    s.Line(300, 300, 3000, 300, 0x0000FF);
    s.Line(3000, 300, 3000, 2000, 0x0000FF);
    s.Line(3300, 300, 3600, 300, 0x0000FF);
    s.SetDrawWidth(8);
    s.Box(400, 2400, 1800, 3200, 0x00C000, true);
    s.Box(2000, 2400, 3400, 3200, ui::kBlack, false);
    s.Circle(1200, 1200, 600, 0xFF0000);
    s.Arc(2200, 1200, 500, ui::kBlack, 0, 3.1);
    s.PSet(3800, 1000, ui::kBlack);
    s.SetFontName("ＭＳ 明朝");
    s.SetFontSize(14);
    s.SetForeColor(0x800000);
    s.SetCurrentX(400);
    s.SetCurrentY(3400);
    s.Print("Zorvex <&> 明朝");
  };
  const std::string ours = Svg(4000 / kTwipsPerMm, 4000 / kTwipsPerMm, draw);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(1440);
    generator.setSize(QSize(4000, 4000));
    generator.setViewBox(QRect(0, 0, 4000, 4000));
    ui::qt::PaintSurface surface(&generator, false);
    draw(surface);
    surface.EndDoc();
  }
  const auto render = [](const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
  };
  // Qt's SVG reader takes a whole list of families for one name, which it then lacks: the
  // generic family that other readers fall back on is left out of what it is given.
  const std::string withGeneric = "font-family=\"IPAMincho, serif\"";
  std::string forQt = ours;
  int named = 0;
  for (size_t at = 0; (at = forQt.find(withGeneric, at)) != std::string::npos; ++named) {
    forQt.replace(at, withGeneric.size(), "font-family=\"IPAMincho\"");
  }
  EXPECT_GT(named, 0) << ours;
  const QImage a = render(QByteArray::fromStdString(forQt));
  const QImage b = render(buffer.data());
  int inked = 0;
  int different = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      if (p != Qt::white || q != Qt::white) ++inked;
      if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 96)
        ++different;
    }
  }
  EXPECT_GT(inked, 8000);
  EXPECT_LT(different, inked / 200) << inked;
  EXPECT_NE(ours.find(">Zorvex &lt;&amp;&gt; "), std::string::npos) << ours;
}

// Each text names its face's stand-in, then the generic family after the face's design or pitch;
// a face the table lacks is named as it is, with no generic.
TEST_F(PaintSurfaceTest, SvgTextsNameTheStandInThenAGenericFamily) {
  const std::vector<std::string> faces = {"ＭＳ 明朝",    "ＭＳ Ｐゴシック", "Arial",      "Courier New",
                                          "CenturyOldst", "Fraktur JS",      "DejaVu Sans"};
  const std::string svg = Svg(80, 80 + 10 * faces.size(), [&](ui::Printer& s) {
    s.SetFontSize(12);
    double y = 300;
    for (const std::string& face : faces) {
      s.SetFontName(face);
      s.SetCurrentX(300);
      s.SetCurrentY(y += 400);
      s.Print("Ag");
    }
  });
  std::vector<std::string> families;
  const std::regex text(R"re(<text [^>]*font-family="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
    families.push_back((*it)[1]);
  }
  const std::vector<std::string> expected = {"IPAMincho, serif",
                                             "IPAPGothic, sans-serif",
                                             "Liberation Sans, sans-serif",
                                             "Liberation Mono, monospace",
                                             "C059, serif",
                                             "Blankenburg_UNZ1A, serif",
                                             "DejaVu Sans"};
  EXPECT_EQ(families, expected) << svg;
}

// Batched lines keep their place in the picture: under what is drawn after them, over what was
// drawn before, apart where they are apart.
TEST_F(PaintSurfaceTest, PdfBatchedLinesKeepTheirPlaceAndOrder) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const std::filesystem::path pdf = dir.path() / "lines.pdf";
  const auto mm = [](double v) { return v * kTwipsPerMm; };
  {
    ui::qt::PdfSurface surface(pdf.string(), 100, 100);
    surface.SetDrawWidth(24);  // half a millimetre
    surface.Line(mm(10), mm(10), mm(50), mm(10), ui::kBlack);
    surface.Line(mm(50), mm(10), mm(50), mm(50), ui::kBlack);
    surface.Box(mm(20), mm(5), mm(30), mm(15), ui::kWhite, true);  // over the first line
    surface.Line(mm(25), mm(5), mm(25), mm(15), ui::kBlack);       // over the box
    surface.Line(mm(10), mm(70), mm(20), mm(70), ui::kBlack);      // two dashes
    surface.Line(mm(30), mm(70), mm(40), mm(70), ui::kBlack);
    surface.SetDrawWidth(48);
    surface.Line(mm(40), mm(70), mm(60), mm(90), ui::kBlack);  // joined, wider
    surface.NewPage();
    surface.Line(mm(10), mm(30), mm(90), mm(30), ui::kBlack);  // on the second page
    surface.EndDoc();
    EXPECT_EQ(surface.LastError(), "");
  }
  const Raster r = Rasterise(pdf);  // ten pixels to the millimetre
  ASSERT_NEAR(r.width, 1000, 2);
  const struct {
    int x, y;
    bool dark;
  } kPixels[] = {
      {150, 100, true},  {350, 100, true},  {500, 300, true},  {500, 500, true},  // the chain
      {500, 520, false}, {520, 100, false}, {300, 300, false},                    // nothing beyond
      {220, 100, false}, {280, 100, false},                                       // under the box
      {250, 60, true},   {250, 140, true},                                        // over the box
      {150, 700, true},  {250, 700, false}, {350, 700, true},                     // the dashes
      {500, 800, true},  {506, 800, true},  {512, 800, false},                    // the wide line
  };
  for (const auto& p : kPixels) EXPECT_EQ(r.Dark(p.x, p.y), p.dark) << p.x << "," << p.y;
  EXPECT_FALSE(r.Dark(700, 300));
  const Raster second = Rasterise(pdf, 2);
  EXPECT_TRUE(second.Dark(700, 300));
  EXPECT_FALSE(second.Dark(500, 800));
}

// --- patterned lines as dash arrays ---

// A dashed line with a corner, 3 mm dashes and 2 mm gaps started 1 mm into the pattern: dash k
// runs from 5k - 1 to 5k + 2 mm along the line, 50 mm to the right, then 40 mm down.
constexpr double kDashMm = 3, kGapMm = 2, kDashOffsetMm = 1;
void DrawDashedCorner(ui::Printer& s) {
  const auto mm = [](double v) { return v * kTwipsPerMm; };
  const ui::ScalePoint points[] = {{mm(10), mm(20)}, {mm(60), mm(20)}, {mm(60), mm(60)}};
  const double pattern[] = {mm(kDashMm), mm(kGapMm)};
  s.SetDrawWidth(static_cast<int>(std::lround(0.3 * s.ScaleWidth() / s.TwipsPerPixelX() / 80)));
  ASSERT_TRUE(s.DrawsDashPatterns());
  s.DashedLine(points, pattern, mm(kDashOffsetMm), ui::kBlack);
}

// The point `along` mm along the corner, in mm.
std::pair<double, double> AlongCorner(double along) {
  return along <= 50 ? std::pair{10 + along, 20.0} : std::pair{60.0, 20 + (along - 50)};
}

// Where the readers ink the dashes and leave the gaps: PDF through poppler, SVG through Qt's own
// reader, ten pixels to the millimetre. Dashes keep their place round the corner.
TEST_F(PaintSurfaceTest, ReadersDrawTheDashesWhereThePatternPutsThem) {
  const auto check = [](const char* reader, const std::function<bool(double x, double y)>& dark) {
    SCOPED_TRACE(reader);
    for (int k = 1; k < 18; ++k) {
      const double dashMiddle = 5 * k + 0.5;
      const double gapMiddle = 5 * k + 3;
      const auto [dx, dy] = AlongCorner(dashMiddle);
      const auto [gx, gy] = AlongCorner(gapMiddle);
      EXPECT_TRUE(dark(dx, dy)) << "dash " << k << " at " << dashMiddle << " mm";
      EXPECT_FALSE(dark(gx, gy)) << "gap " << k << " at " << gapMiddle << " mm";
    }
    // The first dash is 2 mm long (it starts 1 mm into the pattern); the dash from 49 to 52 mm
    // bends round the corner.
    EXPECT_TRUE(dark(11, 20));
    EXPECT_FALSE(dark(12.5, 20));
    EXPECT_TRUE(dark(59.5, 20));
    EXPECT_TRUE(dark(60, 21.5));
    EXPECT_FALSE(dark(60, 22.5));
  };
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(ui::qt::RenderPicture({ui::PictureFormat::kSvg, 80, 80}, DrawDashedCorner, bytes, error));
  QSvgRenderer renderer(
      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  ASSERT_TRUE(renderer.isValid());
  QImage image(800, 800, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  check("svg", [&](double x, double y) {
    return qGray(image.pixel(static_cast<int>(x * 10), static_cast<int>(y * 10))) < 128;
  });

  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  ASSERT_TRUE(ui::qt::RenderPicture({ui::PictureFormat::kPdf, 80, 80}, DrawDashedCorner, bytes, error));
  const std::filesystem::path pdf = dir.path() / "dashes.pdf";
  {
    std::ofstream out(pdf, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const Raster r = Rasterise(pdf);
  ASSERT_NEAR(r.width, 800, 2);
  check("pdf",
        [&](double x, double y) { return r.Dark(static_cast<int>(x * 10), static_cast<int>(y * 10)); });
}

// One element per run, with the pattern in twips. A run that leaves the picture is cut there and
// goes on where it comes back, at its place in the pattern.
// One element per run, in a group that carries the pen, each with its place in the pattern. A run
// that leaves the picture is cut there and goes on where it comes back, at its place in the
// pattern; anything else drawn closes the group.
TEST_F(PaintSurfaceTest, SvgDashedLineIsOneElementPerRunInAGroupOfItsPen) {
  const std::string svg = Svg(80, 80, [](ui::Printer& s) {
    const ui::ScalePoint points[] = {{1000, 1000}, {-2000, 1000}, {-2000, 2000}, {1000, 2000}};
    const double pattern[] = {150, 100};
    s.SetDrawWidth(4);
    s.DashedLine(points, pattern, 30, 0x0000FF);
    const ui::ScalePoint other[] = {{100, 3000}, {2000, 3000}};
    s.DashedLine(other, pattern, 0, 0x0000FF);  // the same pen: the same group
    s.DashedLine(other, pattern, 0, 0xFF0000);  // another colour: a group of its own
    s.Line(100, 4000, 2000, 4000, 0xFF0000);
  });
  const std::vector<SvgElement> e = Elements(svg);
  ASSERT_EQ(e.size(), 5u) << svg;
  EXPECT_EQ(e[0].points, "1000.5,1000.5 -6,1000.5");
  EXPECT_EQ(e[1].points, "-6,2000.5 1000.5,2000.5");
  EXPECT_EQ(e[2].points, "100.5,3000.5 2000.5,3000.5");
  EXPECT_EQ(e[4].stroke, "#0000ff");
  const std::string red =
      "<g fill=\"none\" stroke=\"#ff0000\" stroke-width=\"4\" stroke-linecap=\"round\" "
      "stroke-linejoin=\"round\" stroke-dasharray=\"150,100\">\n";
  // Off the picture the line ran 1993.5 + 1000 + 1993.5 twips: the second element starts 30 +
  // 1006.5 + 4987 twips into the pattern, 23.5 into its 24th cycle.
  const std::string runs =
      red + "<polyline stroke-dashoffset=\"30\" points=\"1000.5,1000.5 -6,1000.5\"/>\n" +
      "<polyline stroke-dashoffset=\"23.5\" points=\"-6,2000.5 1000.5,2000.5\"/>\n" +
      "<polyline points=\"100.5,3000.5 2000.5,3000.5\"/>\n</g>\n<g fill=\"none\" stroke=\"#0000ff\"";
  EXPECT_NE(svg.find(runs), std::string::npos) << svg;
  EXPECT_NE(svg.find("</g>\n<polyline fill=\"none\" stroke=\"#0000ff\""), std::string::npos) << svg;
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

TEST_F(PaintSurfaceTest, SvgFileThatCannotBeMadeIsReported) {
  const std::filesystem::path path = dir.path() / "missing" / "out.svg";
  ui::qt::SvgSurface surface(path.string(), 100, 100);
  surface.Line(0, 0, 1000, 1000, ui::kBlack);
  EXPECT_EQ(surface.LastError(), "ﾌﾟﾘﾝﾀに出力できません。: " + path.string());
  surface.EndDoc();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PaintSurfaceTest, MeasuringPrinterWorksWithoutAnyPrinter) {
  std::unique_ptr<ui::qt::PaintSurface> printer = ui::qt::OpenMeasuringPrinter();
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
