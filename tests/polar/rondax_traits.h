#pragma once
// What Rondax's main window has of its own, for the main-window run both plotters share.
#include <string>
#include <vector>

#include "chart/chart_kind.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "tests/support/plotter_window.h"
#include "tests/support/user.h"
#include "ui/recording_surface.h"

namespace polar::testing {

struct RondaxTraits {
  using State = polar::RondaxState;
  using Window = polar::frmRondax;
  using NewDialog = polar::frmNewAH;
  using Chart = chart::PolarChart;
  static constexpr NewDialog Window::*kNewDialog = &Window::newAH;
  static constexpr const char* kCaption = "Zorvex(Rondax)";
  static constexpr const char* kExtension = "awh";
  static constexpr const char* kMixedCaseExtension = "Awh";
  static constexpr const char* kOtherExtension = "awr";
  static constexpr const char* kDefaultsFile = "RONDAX.INI";
  static constexpr chart::ChartKind kKind = chart::ChartKind::kHalfDisc;
  // The printable area of an A4 sheet, portrait, on a printer with 10 pt margins.
  static constexpr double kPageWidthMm = 202.94;
  static constexpr double kPageHeightMm = 289.94;

  static test_support::MenuEntries AxisItems() {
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
  static std::vector<test_support::SettingsCase<Window, State>> OwnSettings() {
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

}  // namespace polar::testing
