#pragma once
// Quadrx's main window: the shared main window with the Cartesian chart's axis and label menus and
// dialogs, drawing the chart of the run fitted to the client area.
#include <optional>
#include <string>
#include <vector>

#include "cartesian/frm_new_ar.h"
#include "cartesian/frm_rpreview.h"
#include "cartesian/frm_rxa.h"
#include "cartesian/frm_rxr.h"
#include "cartesian/frm_rxt.h"
#include "cartesian/quadrx_state.h"
#include "documents/frm_lod_chart.h"
#include "documents/frm_sav_chart.h"
#include "shell/chart_main_window.h"
#include "ui/controls.h"

namespace cartesian {

class frmQuadrx : public shell::ChartMainWindow<QuadrxState> {
 public:
  // commandLine: the program's argument (empty: start without a chart).
  frmQuadrx(ui::Platform& platform, QuadrxState& state, std::string commandLine = {});

  QuadrxState& State() const { return state_; }

  // --- The items of the axis and label menus ---
  ui::MenuItem mnuRxt{mnuAxis, "mnuRxt", "全体(&T)"};
  ui::MenuItem mnuRxa{mnuAxis, "mnuRxa", "角度軸(&A)"};
  ui::MenuItem mnuRxr{mnuAxis, "mnuRxr", "振幅軸(&R)"};
  ui::MenuItem mnuTitle{mnuLabel, "mnuTitle", "ﾀｲﾄﾙ(&M)"};
  ui::MenuItem mnuStitle{mnuLabel, "mnuStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)"};
  ui::MenuItem mnuAtitle{mnuLabel, "mnuAtitle", "角度軸ﾀｲﾄﾙ(&A)"};
  ui::MenuItem mnuRtitle{mnuLabel, "mnuRtitle", "振幅軸ﾀｲﾄﾙ(&R)"};

  // --- Quadrx's own dialogs and windows, made once and kept for the whole run ---
  documents::frmLodar lodar;
  documents::frmSavar savar;
  frmNewAR newAR;
  frmRxt rxt;
  frmRxa rxa;
  frmRxr rxr;
  frmRpreview rprev;

 private:
  void FitChartToWindow(ui::Surface& window) override;
  void FillOwnLists(const std::vector<core::FontEntry>& fonts) override;
  bool EditNewChart() override;
  void StartNewChart() override;
  void RebuildOpened() override { Rebuild(); }
  documents::ChartOpenDialog& OpenDialog() override { return lodar; }
  documents::ChartSaveDialog& SaveAsDialog() override { return savar; }
  documents::PreviewWindow& PreviewDialog() override { return rprev; }
  documents::ChartDrawer Drawer() override;
  std::optional<shell::ChartReading> ReadChartAt(double x, double y) const override;

  // The redraw after a new or a loaded chart: the page gives text its scale before measuring.
  void Rebuild();
  // The analysis markers over the chart just drawn, while they are on.
  void DrawMarkers(ui::Surface* target);
};

}  // namespace cartesian
