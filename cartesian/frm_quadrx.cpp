#include "cartesian/frm_quadrx.h"

#include "cartesian/rect_fit_view.h"
#include "cartesian/rect_layout.h"
#include "cartesian/rect_markers.h"
#include "cartesian/rect_readout.h"
#include "cartesian/rect_render.h"
#include "codecs/defaults_file.h"

namespace cartesian {

frmQuadrx::frmQuadrx(ui::Platform& platform, QuadrxState& state, std::string commandLine)
    : ChartMainWindow(platform, "frmQuadrx", kQuadrxCaption, state, std::move(commandLine), false),
      lodar(platform, state.session.ChartFileName, state.flags.DialogAccepted,
            documents::LoadIntoChart(platform, state)),
      savar(platform, state.session.ChartFileName, state.flags.DialogAccepted,
            documents::SaveFromChart(platform, state)),
      newAR(platform, state),
      rxt(platform, state),
      rxa(platform, state),
      rxr(platform, state),
      rprev(platform, state.device) {
  mnuRxt.OnClick = [this] { EditSettings(rxt); };
  mnuRxa.OnClick = [this] { EditSettings(rxa); };
  mnuRxr.OnClick = [this] { EditSettings(rxr); };
  mnuTitle.OnClick = [this] { EditSettings(title); };
  mnuStitle.OnClick = [this] { EditSettings(stitle); };
  mnuAtitle.OnClick = [this] { EditSettings(atitle); };
  mnuRtitle.OnClick = [this] { EditSettings(rtitle); };
}

void frmQuadrx::FillOwnLists(const std::vector<core::FontEntry>& fonts) {
  rxt.FillLists(fonts);
  newAR.FillUnits();
}

void frmQuadrx::FitChartToWindow(ui::Surface& window) {
  cartesian::FitViewToWindow(state_.device, window, state_.chart, FitScale::kKeep, WindowDrawing());
  if (WindowDrawing() == core::ViewDrawing::kDraw) DrawMarkers(&window);
}

std::optional<shell::ChartReading> frmQuadrx::ReadChartAt(double x, double y) const {
  return ReadRectChart(state_.chart.axes, x, y);
}

void frmQuadrx::DrawMarkers(ui::Surface* target) {
  if (state_.patternMarkers) DrawRectMarkers(state_.device, target, state_.chart);
}

void frmQuadrx::Rebuild() {
  ui::Surface* window = GetSurface();
  if (window == nullptr) return;
  cartesian::FitViewToWindow(state_.device, *window, state_.chart, FitScale::kPage, WindowDrawing());
  if (WindowDrawing() == core::ViewDrawing::kDraw) DrawMarkers(window);
}

documents::ChartDrawer frmQuadrx::Drawer() {
  return [this](ui::Surface* target) {
    DrawRectChart(state_.device, target, state_.chart);
    DrawMarkers(target);
  };
}

bool frmQuadrx::EditNewChart() {
  // Whatever the file cannot give (no file, a short one) the dialog keeps from last time.
  newAR.SetFieldTexts(codecs::LoadDefaults(state_.defaultsPath, codecs::kQuadrxDefaultsLines));
  return newAR.Edit();
}

void frmQuadrx::StartNewChart() {
  const NewRectChartValues v = newAR.Values();
  chart::ChartTitles& t = state_.chart.titles;
  t.title = v.title;
  t.subtitle = v.subtitle;
  t.angleTitle = v.angleTitle;
  t.amplitudeTitle = v.amplitudeTitle;
  chart::RectAxisSettings& a = state_.chart.axes;
  a.Axleft = v.Axleft;
  a.Axright = v.Axright;
  a.Xsstep = v.Xsstep;
  a.Axlen = v.Axlen;
  a.Aytop = v.Aytop;
  a.Aybot = v.Aybot;
  a.Ysstep = v.Ysstep;
  a.Aylen = v.Aylen;
  ResetForNewChart(state_);

  // The layout needs the page: measuring on, so that taking the page draws nothing yet.
  core::Device& device = state_.device;
  ui::Surface* window = GetSurface();
  if (window != nullptr) window->Cls();
  device.ResumeMeasuring();
  device.BeginPageOutput(window);
  LayoutNewRectChart(state_.chart, device.PageWidth(), device.PageHeight());
  Rebuild();
}

}  // namespace cartesian
