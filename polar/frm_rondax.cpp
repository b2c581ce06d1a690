#include "polar/frm_rondax.h"

#include "codecs/defaults_file.h"
#include "documents/defaults_store.h"
#include "polar/polar_layout.h"
#include "polar/polar_markers.h"
#include "polar/polar_readout.h"
#include "polar/polar_render.h"
#include "polar/polar_render_fit.h"

namespace polar {

frmRondax::frmRondax(ui::Platform& platform, RondaxState& state, std::string commandLine)
    : ChartMainWindow(platform, "frmRondax", kRondaxCaption, state, std::move(commandLine), true),
      newAH(platform, state),
      hxt(platform, state),
      hxa(platform, state),
      hxr(platform, state),
      hprev(platform, state.device),
      lodah(platform, state.session.ChartFileName, state.flags.DialogAccepted,
            documents::LoadIntoChart(platform, state)),
      savah(platform, state.session.ChartFileName, state.flags.DialogAccepted,
            documents::SaveFromChart(platform, state)) {
  mnuAxt.OnClick = [this] { EditSettings(hxt); };
  mnuAxa.OnClick = [this] { EditSettings(hxa); };
  mnuAxr.OnClick = [this] { EditSettings(hxr); };
  mnutitle.OnClick = [this] { EditSettings(title); };
  mnuStitle.OnClick = [this] { EditSettings(stitle); };
  mnuAtitle.OnClick = [this] { EditSettings(atitle); };
  mnuRtitle.OnClick = [this] { EditSettings(rtitle); };
}

void frmRondax::FillOwnLists(const std::vector<core::FontEntry>& fonts) {
  hxt.FillLists(fonts);
  newAH.FillUnits();
}

void frmRondax::FitChartToWindow(ui::Surface& window) {
  polar::FitViewToWindow(state_.device, window, state_.chart, WindowDrawing());
  if (WindowDrawing() == core::ViewDrawing::kDraw) DrawMarkers(&window);
}

std::optional<shell::ChartReading> frmRondax::ReadChartAt(double x, double y) const {
  return ReadPolarChart(ChartFrame(state_.chart.axes), x, y);
}

void frmRondax::DrawMarkers(ui::Surface* target) {
  if (state_.patternMarkers) DrawPolarMarkers(state_.device, target, state_.chart);
}

void frmRondax::Rebuild(bool newChart) {
  core::Device& device = state_.device;
  ui::Surface* window = GetSurface();
  if (window != nullptr) {
    BeginPolarRebuild(device, *window);
  } else {
    device.BeginOutput(nullptr);  // the page size alone
  }
  if (newChart) LayoutNewPolarChart(state_.chart, device.PageWidth(), device.PageHeight());
  if (window == nullptr) return;
  FinishPolarRebuild(device, *window, state_.chart, WindowDrawing());
  if (WindowDrawing() == core::ViewDrawing::kDraw) DrawMarkers(window);
}

bool frmRondax::EditNewChart() {
  // Whatever the file cannot give (no file, a short one) the dialog keeps from last time.
  newAH.SetFieldTexts(codecs::LoadDefaults(state_.defaultsPath, codecs::kRondaxDefaultsLines));
  return newAH.Edit();
}

void frmRondax::StartNewChart() {
  const NewChartValues v = newAH.Values();
  state_.chart.titles.title = v.title;
  state_.chart.titles.subtitle = v.subtitle;
  state_.chart.titles.angleTitle = v.angleTitle;
  state_.chart.titles.amplitudeTitle = v.amplitudeTitle;
  state_.chart.axes.Rout = v.Rout;
  state_.chart.axes.Rcen = v.Rcen;
  state_.chart.axes.Rsstep = v.Rsstep;
  state_.chart.axes.Wrlen = v.Wrlen;
  ResetForNewChart(state_);
  Rebuild(true);
}

documents::ChartDrawer frmRondax::Drawer() {
  return [this](ui::Surface* target) {
    DrawPolarChart(state_.device, target, state_.chart);
    DrawMarkers(target);
  };
}

}  // namespace polar
