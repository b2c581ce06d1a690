#pragma once
// The main window both plotters share: the menu bar of every command, the dialogs that do not
// depend on the kind of chart, and the command handlers whose steps are the same in Rondax and
// Quadrx. A plotter's window derives from it, adds the axis and label items and its own dialogs,
// and supplies what differs: how the chart is drawn, fitted and laid out, and the new-chart
// dialog. Prints and clipboard copies go where the state says. The window draws into its persistent surface
// only after a change or a resize; the surface keeps the picture in between.
//
// State is the plotter's chart state (RondaxState, QuadrxState): it holds the chart, the point
// buffer and flags beside it, the device, the session and the printer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "annotations/frm_atitle.h"
#include "annotations/frm_expl.h"
#include "annotations/frm_rtitle.h"
#include "annotations/frm_spcl.h"
#include "annotations/frm_stitle.h"
#include "annotations/frm_title.h"
#include "annotations/legend_edit.h"
#include "chart/chart_kind.h"
#include "core/frm_data.h"
#include "core/view_fit.h"
#include "documents/document_commands.h"
#include "documents/export_output.h"
#include "documents/frm_fl_h31.h"
#include "documents/frm_fl_wmf.h"
#include "documents/frm_lod_chart.h"
#include "documents/frm_sav_chart.h"
#include "documents/preview_window.h"
#include "documents/print_chart.h"
#include "documents/print_settings.h"
#include "shell/chart_session.h"
#include "shell/export_commands.h"
#include "shell/frm_analysis.h"
#include "shell/pointer_readout.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/form_placement.h"
#include "ui/platform.h"

namespace shell {

template <class State>
class ChartMainWindow : public ui::Form {
 public:
  // --- The menu bar, left to right (the axis and label menus get their items from the plotter) ---
  ui::MenuItem mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  ui::MenuItem mnuFileNew{mnuFile, "mnuFileNew", "新規作成(&N)"};
  ui::MenuItem mnuFileOpen{mnuFile, "mnuFileOpen", "開く(&O)"};
  ui::MenuItem mnuFileNsave{mnuFile, "mnuFileNsave", "名前を付けて保存(&S)"};
  ui::MenuItem mnuFileSave{mnuFile, "mnuFileSave", "上書き保存(&W)"};
  ui::MenuItem mnuFileBar{mnuFile, "mnuFileBar", "-"};
  ui::MenuItem mnuFilePrint{mnuFile, "mnuFilePrint", "印刷(&P)"};
  ui::MenuItem mnuFilePreview{mnuFile, "mnuFilePreview", "ﾌﾟﾚﾋﾞｩｰ(&V)"};
  ui::MenuItem mnuFileBar2{mnuFile, "mnuFileBar2", "-"};
  ui::MenuItem mnuFileEnd{mnuFile, "mnuFileEnd", "終了(&E)"};
  ui::MenuItem mnuData{*this, "mnuData", "ﾃﾞｰﾀ(&D)"};
  ui::MenuItem mnuAxis{*this, "mnuAxis", "座標軸(&A)"};
  ui::MenuItem mnuLabel{*this, "mnuLabel", "ﾗﾍﾞﾙ(&L)"};
  ui::MenuItem mnuExpl{*this, "mnuExpl", "凡例(&H)"};
  ui::MenuItem mnuSpcl{*this, "mnuSpcl", "規格線(&S)"};
  ui::MenuItem mnuExport{*this, "mnuExport", "ｴｸｽﾎﾟｰﾄ(&E)"};
  ui::MenuItem mnuClip{mnuExport, "mnuClip", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力(&C)"};
  ui::MenuItem mnuWMF{mnuExport, "mnuWMF", "ﾒﾀﾌｧｲﾙ出力(&M)"};
  ui::MenuItem mnuH31{mnuExport, "mnuH31", "花子Ver.3.1ﾍﾞｸﾄﾙﾌｧｲﾙ出力(&H)"};
  ui::MenuItem mnuAnalysis{*this, "mnuAnalysis", "解析(&A)"};

  // --- The dialogs both plotters have, made once and kept for the whole run ---
  annotations::frmTitle title;
  annotations::frmStitle stitle;
  annotations::frmAtitle atitle;
  annotations::frmRtitle rtitle;
  core::frmData data;
  annotations::frmExpl expl;
  annotations::frmSpcl spcl;
  documents::frmflWMF flWMF;
  documents::frmflH31 flH31;
  frmAnalysis metrics;

  // The ordinary redraw: the chart fitted to the client area (nothing while there is no chart or
  // no client area).
  void FitViewToWindow() {
    if (state_.session.NoChartYet) return;
    if (ui::Surface* window = GetSurface()) FitChartToWindow(*window);
    metrics.Refresh();
  }

  // For a window that will never be shown (the command line's): its redraws measure and fit the
  // chart, which the exports and prints take from it, but leave out the drawing nobody would see.
  // Called before Show.
  void NeverShown() { viewDrawing_ = core::ViewDrawing::kMeasureOnly; }

  // What the print, preview and export commands draw with.
  documents::ChartOutput Output() { return {GetPlatform(), state_.device, Drawer(), GetSurface()}; }

 protected:
  // angleTitleUpright is what the angle-title dialog needs to know of the chart; the legend window
  // takes the state's chart kind.
  ChartMainWindow(ui::Platform& platform, const std::string& formName, const std::string& caption,
                  State& state, std::string commandLine, bool angleTitleUpright)
      : Form(platform, formName),
        title(platform, state.chart.titles, state.flags, state.device),
        stitle(platform, state.chart.titles, state.flags, state.device),
        atitle(platform, state.chart.titles, state.flags, state.device, angleTitleUpright),
        rtitle(platform, state.chart.titles, state.flags, state.device),
        data(platform, state.Data()),
        expl(platform, state.chart.legend, state.flags, state.device.FontTable(), state.chartKind),
        spcl(platform, state.chart.standardLines, state.flags),
        flWMF(platform, state.flags),
        flH31(platform, state.flags),
        metrics(platform, {state.chart.store, state.chart.legend, state.chart.standardLines,
                           state.patternMarkers, state.clipboard}),
        state_(state),
        commandLine_(std::move(commandLine)) {
    SetCaption(caption);
    Move(720, 1230, 8475, 5220);
    SetFontName("ＭＳ 明朝");
    ShowNoChart(*this, state_.session);

    OnLoad = [this] { Form_Load(); };
    OnQueryUnload = [this](bool& cancel, int /*mode*/) { Form_QueryUnload(cancel); };
    OnUnload = [this](bool& /*cancel*/) {
      ui::KeepPlacement(*this);
      GetPlatform().Quit();
    };
    // A resize keeps the arrow pointer: nothing about the chart changes.
    OnResize = [this] { FitViewToWindow(); };
    OnMouseMove = [this](double x, double y) { ShowPointerReadout(x, y); };
    OnMouseLeave = [this] { SetPointerTip({}); };

    mnuFileNew.OnClick = [this] { mnuFileNew_Click(); };
    mnuFileOpen.OnClick = [this] { mnuFileOpen_Click(); };
    mnuFileNsave.OnClick = [this] { mnuFileNsave_Click(); };
    mnuFileSave.OnClick = [this] { mnuFileSave_Click(); };
    mnuFilePrint.OnClick = [this] {
      std::unique_ptr<ui::Printer> printer =
          state_.openPrinter ? state_.openPrinter(documents::PrintJobTitle(state_.session.ChartFileName))
                             : nullptr;
      PrintChart(Output(), printer.get());
    };
    mnuFilePreview.OnClick = [this] { PreviewDialog().ShowPreview(*this, Drawer()); };
    mnuFileEnd.OnClick = [this] { Unload(ui::kUnloadCode); };
    mnuData.OnClick = [this] { mnuData_Click(); };
    data.OnLegendOffered = [this](int trace, const std::string& text) {
      annotations::OfferLegendEntry(state_.chart.legend, trace, text);
    };
    mnuExpl.OnClick = [this] { AfterChange(expl.Open()); };
    mnuSpcl.OnClick = [this] { AfterChange(spcl.Open()); };
    mnuClip.OnClick = [this] {
      if (state_.clipboard != nullptr) CopyChartToClipboard(Output(), *state_.clipboard);
    };
    mnuWMF.OnClick = [this] { ExportMetafile(Output(), flWMF, state_.flags); };
    mnuH31.OnClick = [this] { ExportRecordFile(Output(), flH31, state_.flags); };
    mnuAnalysis.OnClick = [this] { metrics.Open(); };
    metrics.OnMarkersChanged = [this] {
      documents::BusyPointer busy(GetPlatform());
      FitViewToWindow();
    };
    metrics.OnLinesChanged = [this] { AfterChange(true); };
  }

  // --- What the plotter supplies ---
  // Measures the chart, fits it to the window's client area and draws it there.
  virtual void FitChartToWindow(ui::Surface& window) = 0;
  // Fills the choice lists of the plotter's own dialogs from the font table.
  virtual void FillOwnLists(const std::vector<core::FontEntry>& fonts) = 0;
  // The new-chart dialog: filled from the start-up defaults and shown; true on OK.
  virtual bool EditNewChart() = 0;
  // Takes the new-chart dialog's values into the chart, resets the rest and draws it laid out on
  // the page.
  virtual void StartNewChart() = 0;
  // The redraw after a loaded chart.
  virtual void RebuildOpened() = 0;
  virtual documents::ChartOpenDialog& OpenDialog() = 0;
  virtual documents::ChartSaveDialog& SaveAsDialog() = 0;
  virtual documents::PreviewWindow& PreviewDialog() = 0;
  // Draws the chart of the state through the device layer.
  virtual documents::ChartDrawer Drawer() = 0;
  // The angle and amplitude at (x, y) mm of the page as the chart is laid out; nothing outside
  // the chart's own area (the half-disc, the frame).
  virtual std::optional<ChartReading> ReadChartAt(double x, double y) const = 0;

  // Fill, show, and on OK mark the chart changed, copy back and redraw.
  template <typename Dialog>
  void EditSettings(Dialog& dialog) {
    if (!dialog.Edit()) return;
    documents::BusyPointer busy(GetPlatform());
    ChartChanged(state_.session);
    dialog.Store();
    FitViewToWindow();
  }

  // Whether the redraws end by drawing the chart into the window.
  core::ViewDrawing WindowDrawing() const { return viewDrawing_; }

  State& state_;

 private:
  void Form_Load() {
    // Where the user left the window last time (the first run keeps the size set above).
    ui::RestorePlacement(*this);
    ui::Platform& platform = GetPlatform();
    core::Device& device = state_.device;
    state_.session.NoChartYet = true;
    // Pen widths are given in device units per pixel, the mean of across and up.
    device.SetScreenPixelSize(
        static_cast<float>((platform.ScreenTwipsPerPixelX() + platform.ScreenTwipsPerPixelY()) / 2));
    if (state_.printer != nullptr) {
      device.SetPrinterPixelSize(
          static_cast<float>((state_.printer->TwipsPerPixelX() + state_.printer->TwipsPerPixelY()) / 2));
    }
    device.BuildFontList(platform.InstalledFontNames());
    FillChoiceLists();
    // The persistent drawing is made now, before the window is first shown, so that the window
    // shows this surface from the start.
    GetSurface();
    ShowNoChart(*this, state_.session);
    if (!commandLine_.empty()) OpenFromCommandLine();
  }

  void FillChoiceLists() {
    const std::vector<core::FontEntry>& fonts = state_.device.FontTable();
    FillOwnLists(fonts);
    title.FillLists(fonts);
    stitle.FillLists(fonts);
    atitle.FillLists(fonts);
    rtitle.FillLists(fonts);
    rtitle.FillUnits();
  }

  void OpenFromCommandLine() {
    ui::Platform& platform = GetPlatform();
    if (!AcceptDocumentName(platform, state_.session, commandLine_)) return;
    state_.session.ChartFileName = commandLine_;
    documents::BusyPointer busy(platform);
    if (documents::LoadIntoChart(platform, state_)(commandLine_) != 0) return;
    ChartOpened(*this, state_.session);
    SaveAsDialog().TakeFileChoice(OpenDialog());
    RebuildOpened();
    metrics.Refresh();
  }

  // The pointer at (x, y) twips of the client area, read through the window's mapping of the page.
  void ShowPointerReadout(double x, double y) {
    const core::Device& device = state_.device;
    std::optional<ChartReading> at;
    if (!state_.session.NoChartYet && ExistingSurface() != nullptr &&
        device.Mode() == core::OutputMode::kSurface)
      at = ReadChartAt(device.WorldX(x), device.WorldY(y));
    if (!at) {
      SetPointerTip({});
      return;
    }
    const chart::TraceStore& store = state_.chart.store;
    SetPointerTip(
        PointerReadoutText(*at, NearestTraceAt(store, at->angle, at->amplitude), store, state_.chart.legend));
  }

  void Form_QueryUnload(bool& cancel) {
    if (!ConfirmExit(GetPlatform(), state_.session)) cancel = true;
  }

  // A window that reports its changes: redraw only when it changed something.
  void AfterChange(bool changed) {
    if (!changed) return;
    documents::BusyPointer busy(GetPlatform());
    ChartChanged(state_.session);
    FitViewToWindow();
  }

  void mnuFileNew_Click() {
    ui::Platform& platform = GetPlatform();
    if (!ConfirmNewChart(platform, state_.session)) return;
    if (!EditNewChart()) return;
    documents::BusyPointer busy(platform);
    NewChartCreated(*this, state_.session);
    StartNewChart();
    metrics.Refresh();
  }

  void mnuFileOpen_Click() {
    ui::Platform& platform = GetPlatform();
    if (!ConfirmOpenChart(platform, state_.session)) return;
    // The dialog names the chart after its text before it tries to load; a load that failed and
    // was then cancelled must not leave Save writing to that name.
    const std::string current = state_.session.ChartFileName;
    state_.flags.DialogAccepted = false;
    OpenDialog().Show(ui::kModal);
    if (!state_.flags.DialogAccepted) {
      state_.session.ChartFileName = current;
      return;
    }
    documents::BusyPointer busy(platform);
    ChartOpened(*this, state_.session);
    SaveAsDialog().TakeFileChoice(OpenDialog());
    RebuildOpened();
    metrics.Refresh();
  }

  void mnuFileNsave_Click() {
    const std::string current = state_.session.ChartFileName;
    state_.flags.DialogAccepted = false;
    SaveAsDialog().Show(ui::kModal);
    if (!state_.flags.DialogAccepted) {
      state_.session.ChartFileName = current;
      return;
    }
    ChartSavedAs(*this, state_.session);
  }

  void mnuFileSave_Click() {
    ui::Platform& platform = GetPlatform();
    if (!ConfirmOverwrite(platform)) return;
    documents::BusyPointer busy(platform);
    // The chart counts as saved only once it is on disk: a failed write keeps the exit question.
    if (documents::SaveFromChart(platform, state_)(state_.session.ChartFileName, false) == 0)
      ChartSaved(state_.session);
  }

  void mnuData_Click() {
    const core::DataCommandResult result = data.RunDataCommand();
    AfterChange(result.changed);
    mnuExpl.SetEnabled(result.tracesExist);
  }

  std::string commandLine_;
  core::ViewDrawing viewDrawing_ = core::ViewDrawing::kDraw;
};

}  // namespace shell
