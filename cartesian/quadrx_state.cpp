#include "cartesian/quadrx_state.h"

#include "shell/new_chart.h"

namespace cartesian {

namespace {

// What the chart holds before the first chart: the new-chart dialog's own values, so that a field
// put back with Escape before any chart exists shows a value its check accepts.
chart::RectAxisSettings InitialAxes() {
  chart::RectAxisSettings a;
  a.Axleft = -180;
  a.Axright = 180;
  a.Xsstep = 45;
  a.Xcsstep = 45;
  a.Axlen = 120;
  a.Aytop = 0;
  a.Aybot = -40;
  a.Ysstep = 5;
  a.Ycsstep = 5;
  a.Aylen = 80;
  return a;
}

}  // namespace

QuadrxState::QuadrxState(ui::Printer* printerSurface)
    : ChartStateBase(printerSurface, kQuadrxCaption, "awr", chart::ChartKind::kCartesian, "QUADRX.INI") {
  chart.axes = InitialAxes();
}

void ResetForNewChart(QuadrxState& state) {
  chart::RectAxisSettings& a = state.chart.axes;
  a.Xcsstep = a.Xsstep;
  a.Ycsstep = a.Ysstep;
  a.Ndpa = 0;
  a.Ndpr = 0;
  a.Alwid = 0.3f;
  a.Ialcol = ui::kBlack;
  a.Igrid = 0;
  a.ScaleFont = chart::FontSpec{};
  a.PatternUnit = 1.0f;

  chart::StandardLineTable lines;
  lines.lineWidth = 0.3f;
  state.chart.standardLines = lines;
  shell::ResetNewChartAnnotations(state.chart);
}

}  // namespace cartesian
