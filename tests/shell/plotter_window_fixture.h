#pragma once
// The main window both plotters share, driven headless through either plotter: a traits struct per
// plotter names what differs (the window, its state and new-chart dialog, captions, the document
// extension, the page, the axis and label menus, a saved sample chart, the settings commands), and
// one fixture runs the window of either.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "chart/chart_kind.h"
#include "codecs/chart_document.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "tests/support/headless_platform.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user.h"
#include "ui/recording_surface.h"

namespace shell_test {

inline constexpr double kTwipsPerMm = 56.69;

using MenuEntries = std::vector<std::pair<std::string, std::string>>;  // name, caption

// One settings command of a plotter: the menu entry, its dialog, an edit, and what the edit did once
// accepted.
template <class Window, class State>
struct SettingsCase {
  std::string menu;
  std::string dialog;
  std::function<void(ui::User&, Window&)> edit;
  std::function<void(const State&, const ui::RecordingSurface& screen)> check;
};

inline bool Drew(const ui::RecordingSurface& s, const std::string& text) {
  for (const ui::RecordedOp& op : s.OpsOf(ui::RecordedOp::Kind::Text)) {
    if (op.text == text) return true;
  }
  return false;
}

struct RondaxTraits {
  using State = polar::RondaxState;
  using Window = polar::frmRondax;
  using NewDialog = polar::frmNewAH;
  using Chart = chart::PolarChart;
  static constexpr NewDialog Window::*kNewDialog = &Window::newAH;
  static constexpr const char* kName = "Rondax";
  static constexpr const char* kCaption = "Zorvex(Rondax)";
  static constexpr const char* kExtension = "awh";
  static constexpr const char* kMixedCaseExtension = "Awh";
  static constexpr const char* kOtherExtension = "awr";
  static constexpr const char* kDefaultsFile = "RONDAX.INI";
  static constexpr chart::ChartKind kKind = chart::ChartKind::kHalfDisc;
  // The printable area of an A4 sheet, portrait, on a printer with 10 pt margins.
  static constexpr double kPageWidthMm = 202.94;
  static constexpr double kPageHeightMm = 289.94;

  static MenuEntries AxisItems() {
    return {{"mnuAxt", "全体(&T)"}, {"mnuAxa", "角度軸(&A)"}, {"mnuAxr", "振幅軸(&R)"}};
  }
  static std::string TitleItem() { return "mnutitle"; }
  static ui::MenuItem& TitleMenu(Window& w) { return w.mnutitle; }
  static documents::ChartSaveDialog& SaveAsDialog(Window& w) { return w.savah; }
  static documents::ChartOpenDialog& OpenDialog(Window& w) { return w.lodah; }
  static documents::PreviewWindow& Preview(Window& w) { return w.hprev; }

  // A saved chart with its own layout, for the command line and for Save.
  static void SampleLayout(Chart& d) {
    d.axes.Rout = 0;
    d.axes.Rcen = -30;
    d.axes.Rsstep = 10;
    d.axes.Rcsstep = 5;
    d.axes.Wrlen = 70;
    d.axes.Wcenx = 100;
    d.axes.Wceny = 100;
    d.axes.ScaleFont.size = 3;
  }
  // The layout of the sample was taken as it was saved, not made again.
  static void ExpectSampleLayout(const State& s) { EXPECT_EQ(s.chart.axes.Wcenx, 100); }

  // The settings commands of the axis dialogs and the angle-axis title, which differ by plotter.
  static std::vector<SettingsCase<Window, State>> OwnSettings() {
    return {
        {"mnuAxt", "frmHxt", [](ui::User& u, Window& w) { u.Fill(w.hxt.txtWrlen, "50"); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_EQ(s.chart.axes.Wrlen, 50); }},
        {"mnuAxa", "frmHxa", [](ui::User& u, Window& w) { u.Fill(w.hxa.txtAtop, "90"); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_EQ(s.chart.axes.Atop, 90); }},
        {"mnuAxr", "frmHxr", [](ui::User& u, Window& w) { u.Fill(w.hxr.txtRcen, "-30"); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_EQ(s.chart.axes.Rcen, -30); }},
        {"mnuAtitle", "frmAtitle", [](ui::User& u, Window& w) { u.Click(w.atitle.chkArrow); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_FALSE(s.chart.titles.AngleTitleArrow); }},
    };
  }
};

struct QuadrxTraits {
  using State = cartesian::QuadrxState;
  using Window = cartesian::frmQuadrx;
  using NewDialog = cartesian::frmNewAR;
  using Chart = chart::RectChart;
  static constexpr NewDialog Window::*kNewDialog = &Window::newAR;
  static constexpr const char* kName = "Quadrx";
  static constexpr const char* kCaption = "Zorvex(Quadrx)";
  static constexpr const char* kExtension = "awr";
  static constexpr const char* kMixedCaseExtension = "Awr";
  static constexpr const char* kOtherExtension = "awh";
  static constexpr const char* kDefaultsFile = "QUADRX.INI";
  static constexpr chart::ChartKind kKind = chart::ChartKind::kCartesian;
  // An A4 sheet, landscape, less the printer's margins.
  static constexpr double kPageWidthMm = 277;
  static constexpr double kPageHeightMm = 190;

  static MenuEntries AxisItems() {
    return {{"mnuRxt", "全体(&T)"}, {"mnuRxa", "角度軸(&A)"}, {"mnuRxr", "振幅軸(&R)"}};
  }
  static std::string TitleItem() { return "mnuTitle"; }
  static ui::MenuItem& TitleMenu(Window& w) { return w.mnuTitle; }
  static documents::ChartSaveDialog& SaveAsDialog(Window& w) { return w.savar; }
  static documents::ChartOpenDialog& OpenDialog(Window& w) { return w.lodar; }
  static documents::PreviewWindow& Preview(Window& w) { return w.rprev; }

  static void SampleLayout(Chart& d) {
    d.axes.Axleft = -90, d.axes.Axright = 90, d.axes.Xsstep = 30, d.axes.Xcsstep = 10, d.axes.Axlen = 150;
    d.axes.Aytop = 0, d.axes.Aybot = -30, d.axes.Ysstep = 10, d.axes.Ycsstep = 5, d.axes.Aylen = 90;
    d.axes.Albx = 40, d.axes.Alby = 50;
    d.axes.ScaleFont.size = 3;
  }
  static void ExpectSampleLayout(const State& s) { EXPECT_EQ(s.chart.axes.Albx, 40); }

  static std::vector<SettingsCase<Window, State>> OwnSettings() {
    return {
        {"mnuRxt", "frmRxt", [](ui::User& u, Window& w) { u.Fill(w.rxt.txtAlbx, "70"); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_FLOAT_EQ(s.chart.axes.Albx, 70); }},
        {"mnuRxa", "frmRxa", [](ui::User& u, Window& w) { u.Fill(w.rxa.txtNdpa, "1"); },
         [](const State& s, const ui::RecordingSurface& screen) {
           EXPECT_EQ(s.chart.axes.Ndpa, 1);
           EXPECT_TRUE(Drew(screen, "-180.0"));  // the new decimals are drawn
         }},
        {"mnuRxr", "frmRxr", [](ui::User& u, Window& w) { u.Fill(w.rxr.txtAytop, "10"); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_EQ(s.chart.axes.Aytop, 10); }},
        // Quadrx draws no arrow beside the angle-axis title and never touches its switch.
        {"mnuAtitle", "frmAtitle", [](ui::User& u, Window& w) { u.Fill(w.atitle.txtAtitle, "A2"); },
         [](const State& s, const ui::RecordingSurface&) {
           EXPECT_EQ(s.chart.titles.angleTitle, "A2");
           EXPECT_TRUE(s.chart.titles.AngleTitleArrow);
         }},
    };
  }
};

// Either plotter's main window, headless: windows draw on recording surfaces, the printer is a
// recording page, and the defaults file and documents go to a private folder.
template <class Traits>
struct PlotterWindow
    : ::testing::Test,
      documents::testing::MainWindowCommands<PlotterWindow<Traits>, typename Traits::Window,
                                             typename Traits::NewDialog, Traits::kNewDialog> {
  using State = typename Traits::State;
  using Window = typename Traits::Window;
  using NewDialog = typename Traits::NewDialog;

  ui::HeadlessPlatform platform;
  ui::RecordingSurface printer{Traits::kPageWidthMm * kTwipsPerMm, Traits::kPageHeightMm* kTwipsPerMm};
  test_support::TempDir folder;
  std::unique_ptr<State> state;
  std::unique_ptr<Window> window;

  PlotterWindow() {
    platform.SetFonts({"IPAMincho", "IPAGothic", "Liberation Sans", "DejaVu Sans", "IPAPGothic"});
    Restart();
  }

  // A fresh state and no window, as at the start of the program.
  void Restart() {
    window.reset();
    state = std::make_unique<State>(&printer);
    state->defaultsPath = folder.File(Traits::kDefaultsFile);
  }

  // Starts the program with this command line; a window never shown is the command line's.
  void Start(const std::string& commandLine = {}, bool neverShown = false) {
    window = std::make_unique<Window>(platform, *state, commandLine);
    if (neverShown) window->NeverShown();
    window->Show();
  }

  NewDialog& NewChartDialog() { return (*window).*Traits::kNewDialog; }

  // Save as and Open through their dialogs, the name typed and OK clicked.
  void SaveAs(const std::string& typed) {
    documents::ChartSaveDialog& dialog = Traits::SaveAsDialog(*window);
    platform.QueueModal(dialog.Name(), [&dialog, typed](ui::User& u) {
      u.Fill(dialog.txtFileName, typed);
      u.Click(dialog.cmdOK);
    });
    window->mnuFileNsave.UserClick();
  }
  void Open(const std::string& typed) {
    documents::ChartOpenDialog& dialog = Traits::OpenDialog(*window);
    platform.QueueModal(dialog.Name(), [&dialog, typed](ui::User& u) {
      u.Fill(dialog.txtFileName, typed);
      u.Click(dialog.cmbOK);
    });
    window->mnuFileOpen.UserClick();
  }

  // The document name with the plotter's extension, in the private folder.
  std::string Document(const std::string& base) const { return folder.File(base + "." + Traits::kExtension); }

  // Saves the sample chart, titled SAVED, and returns its path.
  std::string SaveSampleDocument(const std::string& path) const {
    typename Traits::Chart d;
    Traits::SampleLayout(d);
    d.titles.title = "SAVED";
    d.titles.titleFont.size = 6;
    EXPECT_TRUE(codecs::SaveChartDocument(path, d).Ok());
    return path;
  }
};

using Plotters = ::testing::Types<RondaxTraits, QuadrxTraits>;

}  // namespace shell_test
