#include "cartesian/quadrx_state.h"

#include "core/store_ops.h"

namespace cartesian {

namespace {

// What the chart holds before the first chart: the new-chart dialog's own values, so that a field
// put back with Escape before any chart exists shows a value its check accepts.
RectAxisSettings InitialAxes() {
  RectAxisSettings a;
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
    : axes(InitialAxes()), device(data.buffer), printer(printerSurface) {
  session.programCaption = kQuadrxCaption;
  session.extension = "awr";
  device.Printer = printer;
  device.OutputMode = 0;
}

RectChartRefs QuadrxState::Refs() {
  return {device, data.buffer, axes, titles, legend, standardLines, data.store};
}

documents::RectChartDocument QuadrxState::Document() const {
  documents::RectChartDocument d;
  d.axes = axes;
  d.titles = titles;
  d.legend = legend;
  d.standardLines = standardLines;
  d.store = data.store;
  return d;
}

void QuadrxState::TakeDocument(documents::RectChartDocument&& d) {
  axes = d.axes;
  titles = std::move(d.titles);
  legend = std::move(d.legend);
  standardLines = d.standardLines;
  data.store = std::move(d.store);
}

documents::FontListed QuadrxState::FontCheck() const {
  return [this](const std::string& name) { return device.IsFontListed(name) == 0; };
}

void ResetForNewChart(QuadrxState& state) {
  RectAxisSettings& a = state.axes;
  a.Xcsstep = a.Xsstep;
  a.Ycsstep = a.Ysstep;
  a.Ndpa = 0;
  a.Ndpr = 0;
  a.Alwid = 0.3f;
  a.Ialcol = ui::kBlack;
  a.Igrid = 0;
  a.ScaleFont = annotations::FontSpec{};
  a.PatternUnit = 1.0f;

  annotations::ChartTitles& t = state.titles;
  t.titleFont = {};
  t.subtitleFont = {};
  t.angleTitleFont = {};
  t.amplitudeTitleFont = {};

  annotations::StandardLineTable lines;
  lines.lineWidth = 0.3f;
  state.standardLines = lines;
  state.legend = annotations::LegendSettings{};
  core::ClearTraces(state.data.store);
}

}  // namespace cartesian
