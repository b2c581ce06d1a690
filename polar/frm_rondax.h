#pragma once
// Rondax's main window: the shared main window with the half-disc chart's axis and label menus and
// dialogs, drawing the chart of the run fitted to the client area.
#include <optional>
#include <string>
#include <vector>

#include "documents/frm_lod_chart.h"
#include "documents/frm_sav_chart.h"
#include "polar/frm_hprev.h"
#include "polar/frm_hxa.h"
#include "polar/frm_hxr.h"
#include "polar/frm_hxt.h"
#include "polar/frm_new_ah.h"
#include "polar/rondax_state.h"
#include "shell/chart_main_window.h"
#include "ui/controls.h"

namespace polar {

class frmRondax : public shell::ChartMainWindow<RondaxState> {
 public:
  // commandLine: the program's arguments as one text (empty: start without a chart).
  frmRondax(ui::Platform& platform, RondaxState& state, std::string commandLine = {});

  RondaxState& State() const { return state_; }

  // --- The items of the axis and label menus ---
  ui::MenuItem mnuAxt{mnuAxis, "mnuAxt", "全体(&T)"};
  ui::MenuItem mnuAxa{mnuAxis, "mnuAxa", "角度軸(&A)"};
  ui::MenuItem mnuAxr{mnuAxis, "mnuAxr", "振幅軸(&R)"};
  ui::MenuItem mnutitle{mnuLabel, "mnutitle", "ﾀｲﾄﾙ(&M)"};
  ui::MenuItem mnuStitle{mnuLabel, "mnuStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)"};
  ui::MenuItem mnuAtitle{mnuLabel, "mnuAtitle", "角度軸ﾀｲﾄﾙ(&A)"};
  ui::MenuItem mnuRtitle{mnuLabel, "mnuRtitle", "振幅軸ﾀｲﾄﾙ(&R)"};

  // --- Rondax's own dialogs, made once and kept for the whole run ---
  frmNewAH newAH;
  frmHxt hxt;
  frmHxa hxa;
  frmHxr hxr;
  frmHprev hprev;
  documents::frmlodah lodah;
  documents::frmSavah savah;

 private:
  void FitChartToWindow(ui::Surface& window) override;
  void FillOwnLists(const std::vector<core::FontEntry>& fonts) override;
  bool EditNewChart() override;
  void StartNewChart() override;
  void RebuildOpened() override { Rebuild(false); }
  documents::ChartOpenDialog& OpenDialog() override { return lodah; }
  documents::ChartSaveDialog& SaveAsDialog() override { return savah; }
  documents::PreviewWindow& PreviewDialog() override { return hprev; }
  documents::ChartDrawer Drawer() override;
  std::optional<shell::ChartReading> ReadChartAt(double x, double y) const override;

  // The redraw after a new or a loaded chart; a new chart is laid out on the page first.
  void Rebuild(bool newChart);
  // The analysis markers over the chart just drawn, while they are on.
  void DrawMarkers(ui::Surface* target);
};

}  // namespace polar
