// The analysis as Qt shows it in Rondax (offscreen): a six-element Yagi and a half-wave dipole
// computed with NEC-2, their figures in the analysis window with an ITU-R S.580 mask written by
// its dialog, and the markers painted on the half-disc. With ZX_RONDAX_SHOTS=<folder> the
// pictures are also written there as PNG files to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/reference_masks.h"
#include "polar/frm_rondax.h"
#include "polar/polar_render_geometry.h"
#include "tests/analysis/nec_decks.h"
#include "tests/analysis/nec_run.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/qt_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_window.h"
#include "ui/qt/image_surface.h"
#include "ui/qt/qt_platform.h"
#include "ui/recording_surface.h"

namespace polar {
namespace {

void Keep(const QImage& image, const std::string& name) {
  const char* folder = std::getenv("ZX_RONDAX_SHOTS");
  if (folder == nullptr) return;
  image.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
}

constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000;

// The theta cut turned so that theta = 90 (the Yagi's boom, the dipole's broadside) is the
// boresight at 0 degrees, -180..180 as a measurement gives it; -180 and 180 once each.
std::vector<std::pair<float, float>> NecTrace(const char* deck) {
  std::vector<std::pair<float, float>> points;
  for (const analysis::PatternPoint& p : analysis::testing::CutPoints(
           analysis::testing::ParseRadiationPatterns(analysis::testing::RunNec2c(deck)),
           analysis::testing::NecCut::kTheta)) {
    if (p.angle <= -180) continue;  // the same direction as 180
    const double a = p.angle - 90 < -180 ? p.angle + 270 : p.angle - 90;
    points.emplace_back(static_cast<float>(a), static_cast<float>(p.level));
  }
  std::sort(points.begin(), points.end());
  return points;
}

// Answers every message box that comes up while it lives and keeps its text, so that a refusal
// nobody expected fails the test instead of waiting for a click for ever.
class MessageBoxWatch {
 public:
  MessageBoxWatch() {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_.push_back(box->text().toStdString());
        box->accept();
      }
    });
    timer_.start();
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  QTimer timer_;
  std::vector<std::string> texts_;
};

struct QtRondaxAnalysis : ::testing::Test {
  QApplication& app = test_support::QtApp();
  MessageBoxWatch messages;
  ui::RecordingSurface layoutPrinter{202.94 * 56.69, 289.94 * 56.69};
  std::unique_ptr<RondaxState> state;
  ui::qt::QtPlatform platform;
  std::unique_ptr<frmRondax> window;
  test_support::TempDir dir;

  void SetUp() override {
    state = std::make_unique<RondaxState>(&layoutPrinter);
    state->defaultsPath = dir.File("RONDAX.INI");
    window = std::make_unique<frmRondax>(platform, *state);
    window->Move(0, 0, 12000, 8400);
    window->Show();
    QCoreApplication::processEvents();
    QTimer::singleShot(0, [this] { window->newAH.cmdOK.UserClick(); });
    window->mnuFileNew.UserClick();
    // The beams point up the half-disc, on a dBi scale.
    chart::PolarAxisSettings& a = state->chart.axes;
    a.Rout = 15;
    a.Rcen = -25;
    a.Rsstep = 5;
    documents::testing::AddTraceToStore(state->chart.store, NecTrace(analysis::testing::kYagiDeck), kRed, 1,
                                        0.4f);
    documents::testing::AddTraceToStore(state->chart.store, NecTrace(analysis::testing::kDipoleDeck), kBlue,
                                        3, 0.3f);
    chart::LegendSettings& l = state->chart.legend;
    l.entryCount = 2;
    l.entryText[1] = "6素子八木 (NEC-2)";
    l.entryText[2] = "半波長ﾀﾞｲﾎﾟｰﾙ";
    window->FitViewToWindow();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    QCoreApplication::processEvents();
  }

  const QImage& Client() { return dynamic_cast<ui::qt::ImageSurface&>(*window->GetSurface()).Image(); }
  QPoint PixelOf(double angle, double level) {
    const PolarPoint p =
        MapPolarPoint(ChartFrame(state->chart.axes), static_cast<float>(angle), static_cast<float>(level));
    const core::Area& w = state->device.World();
    const core::Area& f = state->device.Frame();
    return {static_cast<int>(std::lround((f.x0 + (p.x - w.x0) * f.width / w.width) / 15)),
            static_cast<int>(std::lround((f.y0 + (p.y - w.y0) * f.height / w.height) / 15))};
  }
};

TEST_F(QtRondaxAnalysis, FiguresMaskAndMarkersOfANecYagi) {
  const QImage plain = Client().copy();
  window->mnuAnalysis.UserClick();
  QCoreApplication::processEvents();
  shell::frmAnalysis& m = window->metrics;
  ASSERT_TRUE(m.Visible());
  // The Yagi: a peak near 10 dBi along the boom, a real front-to-back ratio and side lobes.
  const std::string gain = m.grdMetrics.TextMatrix(1, 2);
  EXPECT_NEAR(std::stod(gain), 10, 2.5) << gain;
  EXPECT_EQ(m.grdMetrics.TextMatrix(1, 3), "0.0");
  EXPECT_GT(std::stod(m.grdMetrics.TextMatrix(1, 7)), 6);

  // S.580-6 for D/lambda 50 (the mask's own dBi), written after no lines at all, through the dialog.
  shell::frmRefMask& d = m.refMask;
  // A refusal would show a message box over the dialog and wait for an answer nobody gives.
  analysis::MaskParameters parameters;
  parameters.dOverLambda = 50;
  ASSERT_EQ(analysis::ReferenceMaskLines(analysis::ReferenceMask::kItuRS580, parameters).error,
            analysis::MaskError::kNone);
  QTimer::singleShot(0, [&] {
    d.optS580.UserClick();
    d.txtDl.SetText("50");
    Keep(platform.WindowOf(d)->TopWidget()->grab().toImage(), "rondax_refmask");
    for (ui::Control* control : d.Controls()) {
      if (control->Kind() != ui::ControlKind::kLabel || control == &d.lblCite) continue;
      EXPECT_LE(platform.WidgetOf(*control)->sizeHint().width(), platform.WidgetOf(*control)->width())
          << control->Name();
    }
    d.cmdOK.UserClick();
    // Refused (the watch answered the message): the dialog waits for a correction.
    if (d.Visible()) d.cmdCancel.UserClick();
  });
  m.cmdMask.UserClick();
  QCoreApplication::processEvents();
  EXPECT_GT(state->chart.standardLines.count, 0);
  EXPECT_NE(m.grdMetrics.TextMatrix(1, 10), "");

  m.chkMarker.UserClick();
  QCoreApplication::processEvents();
  Keep(platform.WindowOf(m)->TopWidget()->grab().toImage(), "rondax_analysis");
  const QImage marked = Client().copy();
  Keep(marked, "rondax_markers");
  Keep(platform.WindowOf(*window)->TopWidget()->grab().toImage(), "rondax_main_markers");
  // The Yagi's peak tick straight up the boresight, in red, beyond the trace where the plain
  // chart (with the mask) has none of that colour.
  window->metrics.chkMarker.UserClick();
  QCoreApplication::processEvents();
  const QImage unmarked = Client().copy();
  const double peak = std::stod(gain);
  const QPoint outer = PixelOf(0, peak + 0.8);
  int redMarked = 0, redPlain = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QColor a = marked.pixelColor(outer.x() + dx, outer.y() + dy);
      const QColor b = unmarked.pixelColor(outer.x() + dx, outer.y() + dy);
      redMarked += a.red() > 180 && a.green() < 90 && a.blue() < 90;
      redPlain += b.red() > 180 && b.green() < 90 && b.blue() < 90;
    }
  EXPECT_GT(redMarked, 0);
  EXPECT_EQ(redPlain, 0);
  EXPECT_NE(plain, marked);
  EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
}

}  // namespace
}  // namespace polar
