#include "polar/frm_rondax.h"

#include "codecs/defaults_file.h"
#include "documents/defaults_store.h"
#include "documents/print_chart.h"
#include "polar/polar_layout.h"
#include "polar/polar_render.h"
#include "polar/polar_render_fit.h"

namespace polar {

frmRondax::frmRondax(ui::Platform& platform, RondaxState& state, std::string commandLine)
    : ChartMainWindow(platform, "frmRondax", kRondaxCaption, state, std::move(commandLine), true,
                      state.chartKind),
      newAH(platform, state),
      hxt(platform, state),
      hxa(platform, state),
      hxr(platform, state),
      hprev(platform, state.device),
      lodah(platform, state.session.ChartFileName, state.data.flags.DialogAccepted,
            documents::LoadIntoChart(platform, state)),
      savah(platform, state.session.ChartFileName, state.data.flags.DialogAccepted,
            documents::SaveFromChart(platform, state)) {
  mnuAxt.OnClick = [this] { EditSettings(hxt); };
  mnuAxa.OnClick = [this] { EditSettings(hxa); };
  mnuAxr.OnClick = [this] { EditSettings(hxr); };
  mnutitle.OnClick = [this] { EditSettings(title); };
  mnuStitle.OnClick = [this] { EditSettings(stitle); };
  mnuAtitle.OnClick = [this] { EditSettings(atitle); };
  mnuRtitle.OnClick = [this] { EditSettings(rtitle); };
}

void frmRondax::StartChartKind() {
  state_.chartKind = chart::ChartKind::kHalfDisc;
}

void frmRondax::FillOwnLists(const std::vector<core::FontEntry>& fonts) {
  hxt.FillLists(fonts);
  newAH.FillUnits();
}

void frmRondax::FitViewToWindow() {
  if (state_.session.NoChartYet) return;
  ui::Surface* window = GetSurface();
  if (window == nullptr) return;
  polar::FitViewToWindow(state_.device, window, state_.Refs(), WindowDrawing());
}

void frmRondax::Rebuild(bool newChart) {
  core::Device& device = state_.device;
  ui::Surface* window = GetSurface();
  if (window != nullptr) {
    BeginPolarRebuild(device, window);
  } else {
    device.BeginOutput(nullptr);  // the page size alone
  }
  if (newChart)
    LayoutNewPolarChart(device.PageWidth, device.PageHeight, state_.axes, state_.titles, state_.legend);
  if (window != nullptr) FinishPolarRebuild(device, window, state_.Refs(), WindowDrawing());
}

bool frmRondax::EditNewChart() {
  // Whatever the file cannot give (no file, a short one) the dialog keeps from last time.
  newAH.SetFieldTexts(documents::LoadDefaults(state_.defaultsPath, documents::kRondaxDefaultsLines));
  return newAH.Edit();
}

void frmRondax::StartNewChart() {
  const NewChartValues v = newAH.Values();
  state_.titles.title = v.title;
  state_.titles.subtitle = v.subtitle;
  state_.titles.angleTitle = v.angleTitle;
  state_.titles.amplitudeTitle = v.amplitudeTitle;
  state_.axes.Rout = v.Rout;
  state_.axes.Rcen = v.Rcen;
  state_.axes.Rsstep = v.Rsstep;
  state_.axes.Wrlen = v.Wrlen;
  ResetForNewChart(state_);
  Rebuild(true);
}

documents::ChartDrawer frmRondax::Drawer() {
  return [this](ui::Surface* target) { DrawPolarChart(state_.device, target, state_.Refs()); };
}

void frmRondax::Print(const documents::ChartOutput& out) {
  std::unique_ptr<ui::Printer> printer = state_.openPrinter ? state_.openPrinter() : nullptr;
  documents::PrintChart(out, printer.get());
}

}  // namespace polar
