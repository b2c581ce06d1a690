// Quadrx's main window as Qt shows it (offscreen): a new chart made through the real new-chart
// dialog, with traces, standard lines and a legend, painted on the window's image; each grid type;
// the legend at positions around the frame; the preview window over the main window; a PDF print.
// With ZX_QUADRX_SHOTS=<folder> the pictures are also written there as PNG files (and the PDF as
// quadrx_print.pdf, the chart as quadrx_sample.awr) to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cartesian/rect_render.h"
#include "codecs/nec_output_reader.h"
#include "documents/print_settings.h"
#include "tests/cartesian/quadrx_fixture.h"
#include "tests/support/nec2c.h"
#include "tests/support/qt_app.h"
#include "tests/support/qt_output_devices.h"
#include "ui/qt/form_window.h"
#include "ui/qt/image_surface.h"
#include "ui/qt/qt_platform.h"

namespace cartesian::testing {
namespace {

std::string ShotsFolder() {
  const char* folder = std::getenv("ZX_QUADRX_SHOTS");
  return folder != nullptr ? folder : "";
}

void Keep(const QImage& image, const std::string& name) {
  const std::string folder = ShotsFolder();
  if (folder.empty()) return;
  image.save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
}

// How many pixels are close to the colour (0x00BBGGRR).
int PixelsOf(const QImage& image, ui::Color color) {
  const QColor want(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                    static_cast<int>((color >> 16) & 0xFF));
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
          std::abs(c.blue() - want.blue()) < 40) {
        ++count;
      }
    }
  }
  return count;
}

constexpr ui::Color kRed = 0x0000FF, kBlue = 0xFF0000, kMagenta = 0xFF00FF;

struct QtQuadrx : ::testing::Test {
  QtQuadrx() { test_support::QtApp(); }

  TempDir dir;
  documents::PrintSettings settings = documents::PrintSettingsFrom(nullptr, "297x210");
  std::unique_ptr<ui::Printer> layoutPrinter;
  std::unique_ptr<QuadrxState> state;
  ui::MemoryClipboard clipboard;
  ui::qt::QtPlatform platform;
  std::unique_ptr<frmQuadrx> window;

  void SetUp() override {
    settings.pdfFile = dir.File("quadrx_print.pdf");
    platform.SetOutputDevices(&ui::qt::testing::TestDevices());
    layoutPrinter = documents::OpenLayoutPrinter(*platform.Devices(), settings);
    state = std::make_unique<QuadrxState>(layoutPrinter.get());
    state->defaultsPath = dir.File("QUADRX.INI");
    state->openPrinter = [this](const std::string& jobTitle) {
      std::string error;
      return documents::OpenChartPrinter(*platform.Devices(), settings, jobTitle, error);
    };
    state->clipboard = &clipboard;
    window = std::make_unique<frmQuadrx>(platform, *state);
    window->Move(0, 0, 12000, 8400);
    window->Show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    window.reset();
    QCoreApplication::processEvents();
  }

  const QImage& Client() { return dynamic_cast<ui::qt::ImageSurface&>(*window->GetSurface()).Image(); }
  QImage Whole() { return platform.WindowOf(*window)->TopWidget()->grab().toImage(); }

  // New through the menu: the new-chart dialog is a real modal window, closed by OK from the event
  // loop it runs.
  void NewChart() {
    QTimer::singleShot(0, [this] { window->newAR.cmdOK.UserClick(); });
    window->mnuFileNew.UserClick();
  }

  void AddTrace(const std::vector<std::pair<float, float>>& points, ui::Color color, int16_t type,
                float width) {
    documents::testing::AddTraceToStore(state->chart.store, points, color, type, width);
  }

  // A measured-looking pattern: a main lobe, side lobes, a cross-polar trace and a mask.
  void DecorateChart() {
    std::vector<std::pair<float, float>> co, cross;
    for (int i = 0; i <= 360; ++i) {
      const float a = -180.0f + static_cast<float>(i);
      const float u = a / 35.0f;
      const float lobe = -12.0f * u * u;
      const float side = -22.0f - 8.0f * std::fabs(std::sin(a * 3.14159f / 30.0f));
      co.push_back({a, std::max(lobe, side)});
      cross.push_back({a, -26.0f - 6.0f * std::fabs(std::cos(a * 3.14159f / 45.0f))});
    }
    AddTrace(co, kRed, 1, 0.4f);
    AddTrace(cross, kBlue, 3, 0.3f);
    chart::StandardLineTable& s = state->chart.standardLines;
    s.count = 3;
    s.lines[1] = {1, -180, -30, 0, -20, 1, 1};
    s.lines[2] = {2, -30, 30, 0.005f, -8, 1, 1};
    s.lines[3] = {1, 30, 180, 0, -20, 0, 1};
    s.lineColor = kMagenta;
    s.lineType = 4;
    chart::LegendSettings& l = state->chart.legend;
    l.outputOn = true;
    l.frameOn = 1;
    l.entryCount = 2;
    l.entryText[1] = "主偏波 (Co-pol)";
    l.entryShown[1] = true;
    l.entryText[2] = "交差偏波 (Cross-pol)";
    l.entryShown[2] = true;
    state->chart.titles.subtitle = "測定周波数 1.5GHz\r\nＥ面";
    window->FitViewToWindow();
  }
};

TEST_F(QtQuadrx, TheChartPaintedInTheWindowEachGridTypeAndLegendPositions) {
  NewChart();
  ASSERT_FALSE(state->session.NoChartYet);
  EXPECT_EQ(platform.WindowOf(*window)->TopWidget()->windowTitle().toStdString(),
            "Zorvex(Quadrx)-[noname.awr]");
  DecorateChart();
  QCoreApplication::processEvents();
  Keep(Whole(), "quadrx_main");
  EXPECT_GT(PixelsOf(Client(), kRed), 200);
  EXPECT_GT(PixelsOf(Client(), kBlue), 100);
  EXPECT_GT(PixelsOf(Client(), kMagenta), 100);

  for (int16_t grid = 0; grid <= 5; ++grid) {
    state->chart.axes.Igrid = grid;
    state->chart.axes.Xcsstep = 15;
    state->chart.axes.Ycsstep = 2.5f;
    window->FitViewToWindow();
    Keep(Client(), "quadrx_grid_" + std::to_string(grid));
  }
  state->chart.axes.Igrid = 1;
  for (int16_t position : {1, 4, 6, 11, 13, 16}) {
    state->chart.legend.LegendPosition = position;
    window->FitViewToWindow();
    Keep(Client(), "quadrx_legend_" + std::to_string(position));
    EXPECT_GT(PixelsOf(Client(), kRed), 200) << position;
  }
}

TEST_F(QtQuadrx, PreviewCoversTheMainWindowWithThePage) {
  NewChart();
  DecorateChart();
  state->session.ChartDirty = false;
  QImage preview;
  QTimer::singleShot(0, [this, &preview] {
    preview = dynamic_cast<ui::qt::ImageSurface&>(*window->rprev.GetSurface()).Image();
    Keep(platform.WindowOf(window->rprev)->TopWidget()->grab().toImage(), "quadrx_preview");
    window->rprev.mnuEnd.UserClick();
  });
  window->mnuFilePreview.UserClick();
  ASSERT_FALSE(preview.isNull());
  // Grey around the page, white page, the chart on it.
  EXPECT_EQ(preview.pixelColor(2, 2), QColor(192, 192, 192));
  EXPECT_GT(PixelsOf(preview, ui::kWhite), preview.width() * preview.height() / 3);
  EXPECT_GT(PixelsOf(preview, kRed), 50);
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_FALSE(window->rprev.Visible());
}

// The preview's keys and wheel, as Qt delivers them: in, the true size, out with Ctrl and the
// wheel, and the whole page again, which is the picture the preview opened with.
TEST_F(QtQuadrx, PreviewZoomsWithItsKeysAndTheWheel) {
  NewChart();
  DecorateChart();
  documents::PreviewWindow& p = window->rprev;
  bool looked = false;
  QTimer::singleShot(0, [&] {
    const auto image = [&p] { return dynamic_cast<ui::qt::ImageSurface&>(*p.GetSurface()).Image().copy(); };
    QWidget* top = platform.WindowOf(p)->TopWidget();
    QWidget* client = platform.WindowOf(p)->ClientWidget();
    const QImage fitted = image();
    // The keys are the active window's: the preview's, once the window system has made it so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    // What the window has still to do (its activation, the focus) is done before the key; the key
    // goes through the window system's queue to the shortcut, whose menu command then runs from
    // the window's queue.
    const auto settle = [this, &p] {
      QCoreApplication::processEvents();
      platform.WindowOf(p)->Flush();
    };
    const auto press = [&settle, top](Qt::Key key) {
      settle();
      QTest::keyClick(top, key, Qt::ControlModifier);
      settle();
    };

    press(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(p.View().zoom, documents::kPreviewZoomStep);
    EXPECT_NE(image(), fitted);
    press(Qt::Key_1);
    EXPECT_GT(p.View().zoom, documents::kPreviewZoomStep);
    Keep(top->grab().toImage(), "quadrx_preview_true_size");
    // A notch towards the user with Ctrl: one step out.
    const double before = p.View().zoom;
    QWheelEvent notch(QPointF(50, 50), client->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &notch);
    EXPECT_NEAR(p.View().zoom, before / documents::kPreviewZoomStep, 1e-9);
    // Without Ctrl the wheel moves the page down the window.
    const double centre = p.View().centreY;
    QWheelEvent scroll(QPointF(50, 50), client->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &scroll);
    EXPECT_LT(p.View().centreY, centre);
    Keep(top->grab().toImage(), "quadrx_preview_zoomed");

    press(Qt::Key_0);
    EXPECT_TRUE(p.View().Fitted());
    EXPECT_EQ(image(), fitted);
    looked = true;
    p.mnuEnd.UserClick();
  });
  window->mnuFilePreview.UserClick();
  EXPECT_TRUE(looked);
}

// Every label of the axis dialogs shows its whole caption.
TEST_F(QtQuadrx, DialogLabelsFitTheirText) {
  NewChart();
  const auto look = [this](ui::Form& dialog, ui::MenuItem& menu, ui::CommandButton& cancel) {
    SCOPED_TRACE(dialog.Name());
    bool looked = false;
    QTimer::singleShot(0, [&] {
      Keep(platform.WindowOf(dialog)->TopWidget()->grab().toImage(), "quadrx_" + dialog.Name());
      for (ui::Control* control : dialog.Controls()) {
        if (control->Kind() != ui::ControlKind::kLabel) continue;
        const QWidget* label = platform.WidgetOf(*control);
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->sizeHint().width(), label->width()) << control->Name();
      }
      looked = true;
      cancel.UserClick();
    });
    menu.UserClick();
    EXPECT_TRUE(looked);
  };
  frmQuadrx& w = *window;
  look(w.rxt, w.mnuRxt, w.rxt.cmdCancel);
  look(w.rxa, w.mnuRxa, w.rxa.cmdCancel);
  look(w.rxr, w.mnuRxr, w.rxr.cmdCancel);
  QTimer::singleShot(0, [&] {
    Keep(platform.WindowOf(w.newAR)->TopWidget()->grab().toImage(), "quadrx_frmNewAR");
    for (ui::Control* control : w.newAR.Controls()) {
      if (control->Kind() != ui::ControlKind::kLabel) continue;
      const QWidget* label = platform.WidgetOf(*control);
      EXPECT_LE(label->sizeHint().width(), label->width()) << control->Name();
    }
    w.newAR.cmdCancel.UserClick();
  });
  state->session.ChartDirty = false;  // no question before the dialog
  w.mnuFileNew.UserClick();
}

// The data file dialog with its type list, and the read-position dialog showing the cuts of a NEC
// listing: every label shows its whole caption, and the cuts stand in the list.
TEST_F(QtQuadrx, TheImportDialogsShowTheCutsOfANecListing) {
  const std::string listing = dir.Write("dipole.out", test_support::RunNec2c(R"(CM dipole, two frequencies
CE
GW 1 21 0 0 -0.2375 0 0 0.2375 0.001
GE 0
EX 0 1 11 0 1 0
FR 0 2 0 0 290 10
RP 0 19 2 1000 0 0 10 90
EN
)"));
  core::frmData& data = window->data;
  const auto labelsFit = [this](ui::Form& dialog) {
    for (ui::Control* control : dialog.Controls()) {
      if (control->Kind() != ui::ControlKind::kLabel && control->Kind() != ui::ControlKind::kCheckBox)
        continue;
      if (!control->Visible()) continue;
      const QWidget* widget = platform.WidgetOf(*control);
      ASSERT_NE(widget, nullptr);
      EXPECT_LE(widget->sizeHint().width(), widget->width()) << dialog.Name() << " " << control->Name();
    }
  };
  bool looked = false;
  QTimer::singleShot(0, [&] {
    data.dataInput.cmbFileType.SetListIndex(1);
    Keep(platform.WindowOf(data.dataInput)->TopWidget()->grab().toImage(), "quadrx_frmDataInput");
    labelsFit(data.dataInput);
    data.dataInput.cmbCancel.UserClick();
  });
  EXPECT_FALSE(data.dataInput.ChooseFile());
  data.dataInput.cmbFileType.SetListIndex(0);

  const codecs::CutsRead read = codecs::ReadNecOutputFile(listing, {});
  ASSERT_EQ(read.cuts.size(), 4u);
  QTimer::singleShot(0, [&] {
    data.dataLoc.lstslnt.UserDoubleClick(3);
    Keep(platform.WindowOf(data.dataLoc)->TopWidget()->grab().toImage(), "quadrx_frmDataLoc_cuts");
    labelsFit(data.dataLoc);
    EXPECT_EQ(data.dataLoc.lstslnt.List(3), "■ 300 MHz, φ = 90° (19点)");
    looked = true;
    data.dataLoc.cmdOK.UserClick();
  });
  const auto chosen = data.dataLoc.ChooseCuts(listing, {}, read);
  EXPECT_TRUE(looked);
  ASSERT_TRUE(chosen);
  ASSERT_EQ(chosen->size(), 2u);
  EXPECT_EQ((*chosen)[1].label, "300 MHz, φ = 90°");
}

TEST_F(QtQuadrx, PrintWritesThePageToThePdfPrinter) {
  NewChart();
  DecorateChart();
  ui::HeadlessPlatform answers;  // the question answered Yes without a message box on screen
  answers.SetOutputDevices(platform.Devices());
  answers.QueueAnswer(ui::kIdYes);
  const documents::ChartOutput out{answers, state->device,
                                   [this](ui::Surface* t) { DrawRectChart(state->device, t, state->chart); },
                                   window->GetSurface()};
  ASSERT_EQ(documents::PrintChart(out, settings, "noname.awr"), documents::PrintOutcome::kPrinted);
  const std::string pdf = ReadAll(settings.pdfFile);
  ASSERT_GT(pdf.size(), 1000u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  if (!ShotsFolder().empty()) {
    // The chart as a document too, to open in the program itself.
    codecs::SaveChartDocument((std::filesystem::path(ShotsFolder()) / "quadrx_sample.awr").string(),
                              state->chart);
    std::filesystem::copy_file(settings.pdfFile, std::filesystem::path(ShotsFolder()) / "quadrx_print.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace cartesian::testing
