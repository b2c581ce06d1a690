#pragma once
// What Quadrx's main window has of its own, for the main-window run both plotters share.
#include <string>
#include <vector>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "chart/chart_kind.h"
#include "tests/support/plotter_window.h"
#include "tests/support/user.h"
#include "ui/recording_surface.h"

namespace cartesian::testing {

struct QuadrxTraits {
  using State = cartesian::QuadrxState;
  using Window = cartesian::frmQuadrx;
  using NewDialog = cartesian::frmNewAR;
  using Chart = chart::RectChart;
  static constexpr NewDialog Window::*kNewDialog = &Window::newAR;
  static constexpr const char* kCaption = "Zorvex(Quadrx)";
  static constexpr const char* kExtension = "awr";
  static constexpr const char* kMixedCaseExtension = "Awr";
  static constexpr const char* kOtherExtension = "awh";
  static constexpr const char* kDefaultsFile = "QUADRX.INI";
  static constexpr chart::ChartKind kKind = chart::ChartKind::kCartesian;
  // An A4 sheet, landscape, less the printer's margins.
  static constexpr double kPageWidthMm = 277;
  static constexpr double kPageHeightMm = 190;

  static test_support::MenuEntries AxisItems() {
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

  static std::vector<test_support::SettingsCase<Window, State>> OwnSettings() {
    return {
        {"mnuRxt", "frmRxt", [](ui::User& u, Window& w) { u.Fill(w.rxt.txtAlbx, "70"); },
         [](const State& s, const ui::RecordingSurface&) { EXPECT_FLOAT_EQ(s.chart.axes.Albx, 70); }},
        {"mnuRxa", "frmRxa", [](ui::User& u, Window& w) { u.Fill(w.rxa.txtNdpa, "1"); },
         [](const State& s, const ui::RecordingSurface& screen) {
           EXPECT_EQ(s.chart.axes.Ndpa, 1);
           EXPECT_TRUE(test_support::Drew(screen, "-180.0"));  // the new decimals are drawn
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

}  // namespace cartesian::testing
