// The analysis as Qt shows it in Quadrx (offscreen): the analysis window over a measured-looking
// chart, the markers painted in the traces' colours, and the pointer readout as a tooltip that
// leaves the chart's own pixels alone. With ZX_QUADRX_SHOTS=<folder> the pictures are also written
// there as PNG files to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cartesian/frm_quadrx.h"
#include "tests/cartesian/quadrx_fixture.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/qt_app.h"
#include "tests/support/qt_output_devices.h"
#include "ui/qt/form_window.h"
#include "ui/qt/image_surface.h"
#include "ui/qt/qt_platform.h"

namespace cartesian::testing {
namespace {

void Keep(const QImage& image, const std::string& name) {
  const char* folder = std::getenv("ZX_QUADRX_SHOTS");
  if (folder == nullptr) return;
  image.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
}

constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000, kMagenta = 0xFF00FF;

bool Near(const QColor& c, ui::Color color) {
  return std::abs(c.red() - static_cast<int>(color & 0xFF)) < 40 &&
         std::abs(c.green() - static_cast<int>((color >> 8) & 0xFF)) < 40 &&
         std::abs(c.blue() - static_cast<int>((color >> 16) & 0xFF)) < 40;
}

struct QtQuadrxAnalysis : ::testing::Test {
  QApplication& app = test_support::QtApp();
  ui::RecordingSurface layoutPrinter{277 * 56.69, 190 * 56.69};
  std::unique_ptr<QuadrxState> state;
  ui::MemoryClipboard clipboard;
  ui::qt::QtPlatform platform;
  std::unique_ptr<frmQuadrx> window;
  TempDir dir;

  void SetUp() override {
    state = std::make_unique<QuadrxState>(&layoutPrinter);
    state->defaultsPath = dir.File("QUADRX.INI");
    state->clipboard = &clipboard;
    window = std::make_unique<frmQuadrx>(platform, *state);
    window->Move(0, 0, 12000, 8400);
    window->Show();
    QCoreApplication::processEvents();
    QTimer::singleShot(0, [this] { window->newAR.cmdOK.UserClick(); });
    window->mnuFileNew.UserClick();
    // A main lobe with side lobes, a cross-polar trace and a flat mask above the side lobes.
    std::vector<std::pair<float, float>> co, cross;
    for (int i = 0; i <= 360; ++i) {
      const float a = -180.0f + static_cast<float>(i);
      const float u = a / 35.0f;
      co.push_back({a, std::max(-12.0f * u * u, -22.0f - 8.0f * std::fabs(std::sin(a * 3.14159f / 30.0f)))});
      cross.push_back({a, -26.0f - 6.0f * std::fabs(std::cos(a * 3.14159f / 45.0f))});
    }
    documents::testing::AddTraceToStore(state->chart.store, co, kRed, 1, 0.4f);
    documents::testing::AddTraceToStore(state->chart.store, cross, kBlue, 3, 0.3f);
    chart::LegendSettings& l = state->chart.legend;
    l.entryCount = 2;
    l.entryText[1] = "主偏波 (Co-pol)";
    l.entryText[2] = "交差偏波 (Cross-pol)";
    chart::StandardLineTable& s = state->chart.standardLines;
    s.count = 2;
    s.lines[1] = {1, -180, -40, 0, -20, 0, 1};
    s.lines[2] = {1, 40, 180, 0, -20, 0, 1};
    s.lineColor = kMagenta;
    window->FitViewToWindow();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    QCoreApplication::processEvents();
  }

  const QImage& Client() { return dynamic_cast<ui::qt::ImageSurface&>(*window->GetSurface()).Image(); }
  QWidget* ClientWidget() { return platform.WindowOf(*window)->ClientWidget(); }
  // The pixel of a chart place.
  QPoint PixelOf(double angle, double level) {
    const chart::RectAxisSettings& a = state->chart.axes;
    const double x = a.Albx + (angle - a.Axleft) * a.Axlen / (a.Axright - a.Axleft);
    const double y = a.Alby + (level - a.Aybot) * a.Aylen / (a.Aytop - a.Aybot);
    const core::Area& w = state->device.World();
    const core::Area& f = state->device.Frame();
    return {static_cast<int>(std::lround((f.x0 + (x - w.x0) * f.width / w.width) / 15)),
            static_cast<int>(std::lround((f.y0 + (y - w.y0) * f.height / w.height) / 15))};
  }
  // Pixels of the colour in the box x0..x1, y0..y1.
  int ColourIn(const QImage& image, ui::Color color, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
      for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) n += Near(image.pixelColor(x, y), color);
    return n;
  }
};

TEST_F(QtQuadrxAnalysis, TheWindowOverTheChartAndTheMarkersOnIt) {
  const QImage plain = Client().copy();
  Keep(plain, "quadrx_plain");
  window->mnuAnalysis.UserClick();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window->metrics.Visible());
  QWidget* top = platform.WindowOf(window->metrics)->TopWidget();
  EXPECT_TRUE(top->isVisible());
  Keep(top->grab().toImage(), "quadrx_analysis");
  // Every label shows its whole caption.
  for (ui::Control* control : window->metrics.Controls()) {
    if (control->Kind() != ui::ControlKind::kLabel) continue;
    EXPECT_LE(platform.WidgetOf(*control)->sizeHint().width(), platform.WidgetOf(*control)->width())
        << control->Name();
  }
  EXPECT_EQ(window->metrics.grdMetrics.TextMatrix(1, 1), "主偏波 (Co-pol)");
  // Over the mask at -40 degrees, where the main lobe is still at -15.7 dB.
  EXPECT_EQ(window->metrics.grdMetrics.TextMatrix(1, 10), "不合格");
  EXPECT_EQ(window->metrics.grdMetrics.TextMatrix(1, 12), "-40.0");

  window->metrics.chkMarker.UserClick();
  QCoreApplication::processEvents();
  ASSERT_TRUE(state->patternMarkers);
  const QImage marked = Client().copy();
  Keep(marked, "quadrx_markers");
  window->metrics.chkMarker.UserClick();
  QCoreApplication::processEvents();
  const QImage unmarked = Client().copy();
  Keep(unmarked, "quadrx_unmarked");
  // The ticks cross the co-polar trace in its colour: upright at the peak (4 mm, cut to 2 by the
  // top of the frame), level at the -3 dB points of the main lobe, where -12 (a/35)^2 = -3 (a =
  // +-17.5 degrees). Beside the trace, where the chart alone has no red, they show.
  const double pxPerMm = std::fabs(state->device.Frame().width / state->device.World().width) / 15;
  const int reach = static_cast<int>(1.3 * pxPerMm);
  const QPoint peak = PixelOf(0, 0);
  const int below = static_cast<int>(1.8 * pxPerMm);
  EXPECT_GT(ColourIn(marked, kRed, peak.x() - 1, peak.x() + 1, peak.y() + 3, peak.y() + below),
            ColourIn(unmarked, kRed, peak.x() - 1, peak.x() + 1, peak.y() + 3, peak.y() + below) + 2);
  for (const double angle : {-17.5, 17.5}) {
    SCOPED_TRACE(angle);
    const QPoint p = PixelOf(angle, -3);
    EXPECT_GT(ColourIn(marked, kRed, p.x() - reach, p.x() + reach, p.y() - 1, p.y() + 1),
              ColourIn(unmarked, kRed, p.x() - reach, p.x() + reach, p.y() - 1, p.y() + 1) + 4);
  }
  // Little but the ticks changed: the two redraws differ by them and at most a few glyph edges
  // (the shades of antialiased edges vary a little from one painting to the next).
  int changed = 0;
  for (int y = 0; y < unmarked.height(); ++y) {
    for (int x = 0; x < unmarked.width(); ++x) {
      const QColor a = unmarked.pixelColor(x, y), b = marked.pixelColor(x, y);
      changed +=
          std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
    }
  }
  EXPECT_GT(changed, 10);
  EXPECT_LT(changed, 600);
  EXPECT_FALSE(plain.isNull());
}

TEST_F(QtQuadrxAnalysis, PointerReadoutIsATooltipBesideThePointer) {
  QWidget* client = ClientWidget();
  const QImage before = Client().copy();
  const QSize size = client->size();
  const QPoint at = PixelOf(-60, -20);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(client->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(client, &move);
  QCoreApplication::processEvents();
  // The place of the pixel (a pixel is about 0.3 degrees here) and the co-polar trace at its angle.
  const std::string tip = window->PointerTip();
  const std::string angleWord = "角度 ", levelWord = "振幅 ";
  ASSERT_EQ(tip.rfind(angleWord, 0), 0u) << tip;
  ASSERT_NE(tip.find(levelWord), std::string::npos) << tip;
  EXPECT_NEAR(std::stod(tip.substr(angleWord.size())), -60, 0.5) << tip;
  EXPECT_NEAR(std::stod(tip.substr(tip.find(levelWord) + levelWord.size())), -20, 0.2) << tip;
  EXPECT_NE(tip.find("No.1 主偏波 (Co-pol): -2"), std::string::npos) << tip;
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), tip);
  // The chart's own area keeps its size and its pixels.
  EXPECT_EQ(client->size(), size);
  EXPECT_EQ(Client(), before);
  Keep(platform.WindowOf(*window)->TopWidget()->grab().toImage(), "quadrx_readout_window");

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(client, &leave);
  QCoreApplication::processEvents();
  EXPECT_EQ(window->PointerTip(), "");
}

}  // namespace
}  // namespace cartesian::testing
