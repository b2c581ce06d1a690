#include "polar/rondax_state.h"

#include "shell/new_chart.h"

namespace polar {

namespace {

// What the chart state holds before the first chart: the new-chart dialog's own values, so that a
// field restored with Escape before any chart exists shows a value its check accepts.
chart::PolarAxisSettings InitialAxes() {
  chart::PolarAxisSettings axes;
  axes.Rout = 0;
  axes.Rcen = -40;
  axes.Rsstep = 10;
  axes.Rcsstep = 10;
  axes.Wrlen = 60;
  return axes;
}

}  // namespace

RondaxState::RondaxState(ui::Printer* printerSurface)
    : ChartStateBase(printerSurface, kRondaxCaption, "awh", chart::ChartKind::kHalfDisc, "RONDAX.INI") {
  chart.axes = InitialAxes();
}

void ResetForNewChart(RondaxState& state) {
  chart::PolarAxisSettings& a = state.chart.axes;
  a.Rcsstep = a.Rsstep;
  a.Ndpr = 0;
  a.Atop = 0;
  a.Asstep = 30;
  a.Acsstep = 30;
  a.Ndpa = 0;
  a.Arot = 1;
  a.Arange = 1;
  a.Alwid = 0.3f;
  a.Ialcol = ui::kBlack;
  a.Igrid = 1;
  a.ScaleFont = chart::FontSpec{};
  a.PatternUnit = 1.0f;

  state.chart.titles.AngleTitleArrow = true;

  state.chart.standardLines = chart::StandardLineTable{};
  shell::ResetNewChartAnnotations(state.chart);
}

}  // namespace polar
