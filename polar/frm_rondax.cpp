#include "polar/frm_rondax.h"

#include "documents/defaults_file.h"
#include "documents/defaults_store.h"
#include "documents/document_commands.h"
#include "documents/export_commands.h"
#include "documents/print_chart.h"
#include "polar/polar_layout.h"
#include "polar/polar_render.h"
#include "polar/polar_render_fit.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace polar {
namespace {

// The hourglass for the length of a command; the arrow comes back on every way out.
class Hourglass {
 public:
  explicit Hourglass(ui::Platform& platform) : platform_(platform) {
    platform_.SetMousePointer(ui::kPointerHourglass);
  }
  ~Hourglass() { platform_.SetMousePointer(ui::kPointerDefault); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  ui::Platform& platform_;
};

}  // namespace

frmRondax::frmRondax(ui::Platform& platform, RondaxState& state, std::string commandLine)
    : Form(platform, "frmRondax"),
      newAH(platform, state),
      hxt(platform, state),
      hxa(platform, state),
      hxr(platform, state),
      title(platform, state.titles, state.data.flags, state.device),
      stitle(platform, state.titles, state.data.flags, state.device),
      atitle(platform, state.titles, state.data.flags, state.device, true),
      rtitle(platform, state.titles, state.data.flags, state.device),
      data(platform, state.data),
      expl(platform, state.legend, state.data.flags, state.device.FontTable, state.chartKind),
      spcl(platform, state.standardLines, state.data.flags),
      hprev(platform, state.device),
      flWMF(platform, state.data.flags),
      flH31(platform, state.data.flags),
      lodah(platform, state.session.ChartFileName, state.data.flags.DialogAccepted,
            documents::LoadIntoChart(platform, state)),
      savah(platform, state.session.ChartFileName, state.data.flags.DialogAccepted,
            documents::SaveFromChart(platform, state)),
      state_(state),
      commandLine_(std::move(commandLine)) {
  SetCaption(kRondaxCaption);
  Move(720, 1230, 8475, 5220);
  SetFontName("ＭＳ 明朝");
  documents::ShowNoChart(*this, state_.session);

  OnLoad = [this] { Form_Load(); };
  OnQueryUnload = [this](bool& cancel, int /*mode*/) { Form_QueryUnload(cancel); };
  OnUnload = [this](bool& /*cancel*/) { GetPlatform().Quit(); };
  OnResize = [this] { Form_Resize(); };

  mnuFileNew.OnClick = [this] { mnuFileNew_Click(); };
  mnuFileOpen.OnClick = [this] { mnuFileOpen_Click(); };
  mnuFileNsave.OnClick = [this] { mnuFileNsave_Click(); };
  mnuFileSave.OnClick = [this] { mnuFileSave_Click(); };
  mnuFilePrint.OnClick = [this] { mnuFilePrint_Click(); };
  mnuFilePreview.OnClick = [this] { mnuFilePreview_Click(); };
  mnuFileEnd.OnClick = [this] { mnuFileEnd_Click(); };
  mnuData.OnClick = [this] { mnuData_Click(); };
  mnuExpl.OnClick = [this] { EditInWindow(expl.Open()); };
  mnuSpcl.OnClick = [this] { EditInWindow(spcl.Open()); };
  mnuClip.OnClick = [this] { mnuClip_Click(); };
  mnuWMF.OnClick = [this] { documents::ExportMetafile(Output(), flWMF, state_.data.flags); };
  mnuH31.OnClick = [this] { documents::ExportRecordFile(Output(), flH31, state_.data.flags); };
  mnuAxt.OnClick = [this] { EditSettings(hxt); };
  mnuAxa.OnClick = [this] { EditSettings(hxa); };
  mnuAxr.OnClick = [this] { EditSettings(hxr); };
  mnutitle.OnClick = [this] { EditSettings(title); };
  mnuStitle.OnClick = [this] { EditSettings(stitle); };
  mnuAtitle.OnClick = [this] { EditSettings(atitle); };
  mnuRtitle.OnClick = [this] { EditSettings(rtitle); };
}

void frmRondax::Form_Load() {
  ui::Platform& platform = GetPlatform();
  core::Device& device = state_.device;
  state_.chartKind = annotations::ChartKind::kHalfDisc;
  state_.session.NoChartYet = true;
  device.OutputMode = 0;
  device.ScreenPixelSize =
      static_cast<float>((platform.ScreenTwipsPerPixelX() + platform.ScreenTwipsPerPixelY()) / 2);
  if (state_.printer != nullptr) {
    device.PrinterPixelSize =
        static_cast<float>((state_.printer->TwipsPerPixelX() + state_.printer->TwipsPerPixelY()) / 2);
  }
  device.BuildFontList(platform.InstalledFontNames());
  FillChoiceLists();
  // The persistent drawing is made now, before the window is first shown, so that the window shows
  // this surface from the start.
  GetSurface();
  documents::ShowNoChart(*this, state_.session);
  if (!commandLine_.empty()) OpenFromCommandLine();
}

void frmRondax::FillChoiceLists() {
  const std::vector<core::FontEntry>& fonts = state_.device.FontTable;
  hxt.FillLists(fonts);
  title.FillLists(fonts);
  stitle.FillLists(fonts);
  atitle.FillLists(fonts);
  rtitle.FillLists(fonts);
  rtitle.FillUnits();
  newAH.FillUnits();
}

void frmRondax::OpenFromCommandLine() {
  ui::Platform& platform = GetPlatform();
  if (!documents::AcceptDocumentName(platform, state_.session, commandLine_)) return;
  state_.session.ChartFileName = commandLine_;
  Hourglass busy(platform);
  documents::PolarChartDocument document;
  if (documents::LoadChartDocumentCommand(platform, commandLine_, state_.FontCheck(), document) != 0) return;
  state_.TakeDocument(std::move(document));
  documents::ChartOpened(*this, state_.session);
  savah.TakeFileChoice(lodah);
  Rebuild(false);
}

void frmRondax::Form_QueryUnload(bool& cancel) {
  if (!documents::ConfirmExit(GetPlatform(), state_.session)) cancel = true;
}

void frmRondax::Form_Resize() {
  if (state_.session.NoChartYet) return;
  FitViewToWindow();
}

void frmRondax::FitViewToWindow() {
  if (state_.session.NoChartYet) return;
  ui::Surface* window = GetSurface();
  if (window == nullptr) return;
  polar::FitViewToWindow(state_.device, window, state_.Refs());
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
  if (window != nullptr) FinishPolarRebuild(device, window, state_.Refs());
}

template <typename Dialog>
void frmRondax::EditSettings(Dialog& dialog) {
  if (!dialog.Edit()) return;
  Hourglass busy(GetPlatform());
  documents::ChartChanged(state_.session);
  dialog.Store();
  FitViewToWindow();
}

void frmRondax::mnuFileNew_Click() {
  ui::Platform& platform = GetPlatform();
  if (!documents::ConfirmNewChart(platform, state_.session)) return;
  // Whatever the file cannot give (no file, a short one) the dialog keeps from last time.
  newAH.SetFieldTexts(documents::LoadDefaults(state_.defaultsPath, documents::kRondaxDefaultsLines));
  if (!newAH.Edit()) return;

  Hourglass busy(platform);
  documents::NewChartCreated(*this, state_.session);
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

void frmRondax::mnuFileOpen_Click() {
  if (!documents::ConfirmOpenChart(GetPlatform(), state_.session)) return;
  // The dialog names the chart after its text before it tries to load; a load that failed and was
  // then cancelled must not leave Save writing to that name.
  const std::string current = state_.session.ChartFileName;
  state_.data.flags.DialogAccepted = false;
  lodah.Show(ui::kModal);
  if (!state_.data.flags.DialogAccepted) {
    state_.session.ChartFileName = current;
    return;
  }
  Hourglass busy(GetPlatform());
  documents::ChartOpened(*this, state_.session);
  savah.TakeFileChoice(lodah);
  Rebuild(false);
}

void frmRondax::mnuFileNsave_Click() {
  const std::string current = state_.session.ChartFileName;
  state_.data.flags.DialogAccepted = false;
  savah.Show(ui::kModal);
  if (!state_.data.flags.DialogAccepted) {
    state_.session.ChartFileName = current;
    return;
  }
  documents::ChartSavedAs(*this, state_.session);
}

void frmRondax::mnuFileSave_Click() {
  ui::Platform& platform = GetPlatform();
  if (!documents::ConfirmOverwrite(platform)) return;
  Hourglass busy(platform);
  // The chart counts as saved only once it is on disk: a failed write keeps the exit question.
  if (documents::SaveChartDocumentCommand(platform, state_.session.ChartFileName, state_.Document(), false) ==
      0) {
    documents::ChartSaved(state_.session);
  }
}

documents::ChartOutput frmRondax::Output() {
  return {GetPlatform(), state_.device,
          [this](ui::Surface* target) { DrawPolarChart(state_.device, target, state_.Refs()); },
          GetSurface()};
}

void frmRondax::mnuFilePrint_Click() {
  std::unique_ptr<ui::Printer> printer = state_.openPrinter ? state_.openPrinter() : nullptr;
  documents::PrintChart(Output(), printer.get());
}

void frmRondax::mnuFilePreview_Click() {
  hprev.ShowPreview(*this, Output().draw);
}

void frmRondax::mnuData_Click() {
  const core::DataCommandResult result = data.RunDataCommand();
  if (result.changed) {
    Hourglass busy(GetPlatform());
    documents::ChartChanged(state_.session);
    FitViewToWindow();
  }
  mnuExpl.SetEnabled(result.tracesExist);
}

void frmRondax::EditInWindow(bool changed) {
  if (!changed) return;
  Hourglass busy(GetPlatform());
  documents::ChartChanged(state_.session);
  FitViewToWindow();
}

void frmRondax::mnuClip_Click() {
  if (state_.clipboard == nullptr) return;
  documents::CopyChartToClipboard(Output(), *state_.clipboard);
}

void frmRondax::mnuFileEnd_Click() {
  Unload(ui::kUnloadCode);
}

}  // namespace polar
