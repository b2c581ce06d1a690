#include "cartesian/frm_quadrx.h"

#include "cartesian/rect_fit_view.h"
#include "cartesian/rect_layout.h"
#include "cartesian/rect_render.h"
#include "documents/defaults_file.h"
#include "documents/document_commands.h"
#include "documents/export_commands.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace cartesian {

frmQuadrx::frmQuadrx(ui::Platform& platform, QuadrxState& state, QuadrxOutputs outputs,
                     std::string commandLine)
    : Form(platform, "frmQuadrx"),
      lodar(platform, state.session.ChartFileName, state.data.flags.DialogAccepted,
            documents::LoadIntoChart(platform, state)),
      savar(platform, state.session.ChartFileName, state.data.flags.DialogAccepted,
            documents::SaveFromChart(platform, state)),
      newAR(platform, state),
      rxt(platform, state),
      rxa(platform, state),
      rxr(platform, state),
      title(platform, state.titles, state.data.flags, state.device),
      stitle(platform, state.titles, state.data.flags, state.device),
      atitle(platform, state.titles, state.data.flags, state.device, false),
      rtitle(platform, state.titles, state.data.flags, state.device),
      data(platform, state.data),
      expl(platform, state.legend, state.data.flags, state.device.FontTable,
           annotations::ChartKind::kCartesian),
      spcl(platform, state.standardLines, state.data.flags),
      rprev(platform, state.device),
      flWMF(platform, state.data.flags),
      flH31(platform, state.data.flags),
      state_(state),
      outputs_(std::move(outputs)),
      commandLine_(std::move(commandLine)) {
  SetCaption(kQuadrxCaption);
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
  mnuFilePreview.OnClick = [this] {
    rprev.ShowPreview(*this, [this](ui::Surface* target) { DrawRectChart(state_.Refs(), target); });
  };
  mnuFileEnd.OnClick = [this] { mnuFileEnd_Click(); };
  mnuData.OnClick = [this] { mnuData_Click(); };
  mnuRxt.OnClick = [this] { EditSettings(rxt); };
  mnuRxa.OnClick = [this] { EditSettings(rxa); };
  mnuRxr.OnClick = [this] { EditSettings(rxr); };
  mnuTitle.OnClick = [this] { EditSettings(title); };
  mnuStitle.OnClick = [this] { EditSettings(stitle); };
  mnuAtitle.OnClick = [this] { EditSettings(atitle); };
  mnuRtitle.OnClick = [this] { EditSettings(rtitle); };
  mnuExpl.OnClick = [this] { AfterDataWindow(expl.Open()); };
  mnuSpcl.OnClick = [this] { AfterDataWindow(spcl.Open()); };
  mnuClip.OnClick = [this] { documents::CopyChartToClipboard(Output(), outputs_.clipboard); };
  mnuWMF.OnClick = [this] { documents::ExportMetafile(Output(), flWMF, state_.data.flags); };
  mnuH31.OnClick = [this] { documents::ExportRecordFile(Output(), flH31, state_.data.flags); };
}

void frmQuadrx::Form_Load() {
  ui::Platform& platform = GetPlatform();
  core::Device& device = state_.device;
  state_.chartKind = kQuadrxChartKind;
  state_.session.NoChartYet = true;
  device.OutputMode = 0;
  // Pen widths are given in device units per pixel, the mean of across and up.
  device.ScreenPixelSize =
      static_cast<float>((platform.ScreenTwipsPerPixelX() + platform.ScreenTwipsPerPixelY()) / 2);
  if (state_.printer != nullptr) {
    device.PrinterPixelSize =
        static_cast<float>((state_.printer->TwipsPerPixelX() + state_.printer->TwipsPerPixelY()) / 2);
  }
  device.BuildFontList(platform.InstalledFontNames());
  FillChoiceLists();
  // The window's drawing surface exists before the window is first shown, so the view shows it
  // from the start.
  GetSurface();
  documents::ShowNoChart(*this, state_.session);
  if (!commandLine_.empty()) OpenFromCommandLine();
}

void frmQuadrx::FillChoiceLists() {
  const std::vector<core::FontEntry>& fonts = state_.device.FontTable;
  rxt.FillLists(fonts);
  title.FillLists(fonts);
  stitle.FillLists(fonts);
  atitle.FillLists(fonts);
  rtitle.FillLists(fonts);
  rtitle.FillUnits();
  newAR.FillUnits();
}

void frmQuadrx::OpenFromCommandLine() {
  ui::Platform& platform = GetPlatform();
  if (!documents::AcceptDocumentName(platform, state_.session, commandLine_)) return;
  state_.session.ChartFileName = commandLine_;
  documents::BusyPointer busy(platform);
  if (documents::LoadIntoChart(platform, state_)(commandLine_) != 0) return;
  documents::ChartOpened(*this, state_.session);
  savar.TakeFileChoice(lodar);
  Rebuild();
}

void frmQuadrx::Form_QueryUnload(bool& cancel) {
  if (!documents::ConfirmExit(GetPlatform(), state_.session)) cancel = true;
}

void frmQuadrx::Form_Resize() {
  // A resize keeps the arrow pointer: nothing about the chart changes.
  FitViewToWindow();
}

void frmQuadrx::FitViewToWindow() {
  if (state_.session.NoChartYet) return;
  ui::Surface* window = GetSurface();
  if (window == nullptr) return;
  cartesian::FitViewToWindow(state_.Refs(), *window, FitScale::kKeep);
}

void frmQuadrx::Rebuild() {
  ui::Surface* window = GetSurface();
  if (window == nullptr) return;
  cartesian::FitViewToWindow(state_.Refs(), *window, FitScale::kPage);
}

documents::ChartOutput frmQuadrx::Output() {
  return {GetPlatform(), state_.device, [this](ui::Surface* target) { DrawRectChart(state_.Refs(), target); },
          GetSurface()};
}

template <typename Dialog>
void frmQuadrx::EditSettings(Dialog& dialog) {
  if (!dialog.Edit()) return;
  documents::BusyPointer busy(GetPlatform());
  documents::ChartChanged(state_.session);
  dialog.Store();
  FitViewToWindow();
}

void frmQuadrx::AfterDataWindow(bool changed) {
  if (!changed) return;
  documents::BusyPointer busy(GetPlatform());
  documents::ChartChanged(state_.session);
  FitViewToWindow();
}

void frmQuadrx::mnuFileNew_Click() {
  ui::Platform& platform = GetPlatform();
  if (!documents::ConfirmNewChart(platform, state_.session)) return;
  // Whatever the file cannot give (no file, a short one) the dialog keeps from last time.
  newAR.SetFieldTexts(documents::LoadDefaults(state_.defaultsPath, documents::kQuadrxDefaultsLines));
  if (!newAR.Edit()) return;

  documents::BusyPointer busy(platform);
  documents::NewChartCreated(*this, state_.session);
  const NewRectChartValues v = newAR.Values();
  annotations::ChartTitles& t = state_.titles;
  t.title = v.title;
  t.subtitle = v.subtitle;
  t.angleTitle = v.angleTitle;
  t.amplitudeTitle = v.amplitudeTitle;
  RectAxisSettings& a = state_.axes;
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
  device.Measuring = true;
  device.BeginOutput(window);
  device.SetWorldWindow(0, 0, device.PageWidth, device.PageHeight);
  LayoutNewRectChart(a, t, state_.legend, device.PageWidth, device.PageHeight);
  Rebuild();
}

void frmQuadrx::mnuFileOpen_Click() {
  ui::Platform& platform = GetPlatform();
  if (!documents::ConfirmOpenChart(platform, state_.session)) return;
  lodar.Show(ui::kModal);
  if (!state_.data.flags.DialogAccepted) return;
  documents::BusyPointer busy(platform);
  documents::ChartOpened(*this, state_.session);
  savar.TakeFileChoice(lodar);
  Rebuild();
}

void frmQuadrx::mnuFileNsave_Click() {
  savar.Show(ui::kModal);
  if (!state_.data.flags.DialogAccepted) return;
  documents::ChartSavedAs(*this, state_.session);
}

void frmQuadrx::mnuFileSave_Click() {
  ui::Platform& platform = GetPlatform();
  if (!documents::ConfirmOverwrite(platform)) return;
  documents::BusyPointer busy(platform);
  // The chart counts as saved only once it is on disk: a failed write keeps the exit question.
  const std::string& path = state_.session.ChartFileName;
  if (documents::SaveFromChart(platform, state_)(path, false) == 0) documents::ChartSaved(state_.session);
}

void frmQuadrx::mnuFileEnd_Click() {
  Unload(ui::kUnloadCode);
}

void frmQuadrx::mnuData_Click() {
  const core::DataCommandResult result = data.RunDataCommand();
  AfterDataWindow(result.changed);
  mnuExpl.SetEnabled(result.tracesExist);
}

void frmQuadrx::mnuFilePrint_Click() {
  if (outputs_.print) outputs_.print(Output());
}

}  // namespace cartesian
