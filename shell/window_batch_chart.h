#pragma once
// The command line's chart, the same for both plotters: the plotter's main window run on the batch
// platform, its commands driven as a user would.
//
// State is the plotter's chart state, Window its main window (made from the platform, the state
// and the command line), NewDialog its new-chart dialog (with an OK button cmdOK).
#include <memory>
#include <string>
#include <utility>

#include "documents/document_commands.h"
#include "shell/batch_chart.h"
#include "shell/batch_platform.h"
#include "shell/batch_run.h"
#include "shell/chart_main_window.h"
#include "shell/chart_session.h"
#include "ui/printer.h"

namespace shell {

template <class State, class Window, class NewDialog>
class WindowBatchChart final : public BatchChart {
 public:
  WindowBatchChart(BatchPlatform& platform, ui::Printer& printer, const std::string& newDialogName)
      : platform_(platform), state_(&printer) {
    // New's dialog, filled from the defaults file, closed with OK as a user clicks it: its own
    // checks decide.
    platform_.OnModal(newDialogName, [](ui::Form& form) { static_cast<NewDialog&>(form).cmdOK.UserClick(); });
  }

  bool Open(const std::string& path) override {
    Start(path);
    return !state_.session.NoChartYet;
  }

  bool New(const std::string& defaultsPath) override {
    state_.defaultsPath = defaultsPath;
    Start({});
    if (window_->mnuFileNew.OnClick) window_->mnuFileNew.OnClick();
    return !state_.session.NoChartYet;
  }

  core::DataState Data() override { return state_.Data(); }
  chart::LegendSettings& Legend() override { return state_.chart.legend; }
  chart::StandardLineTable& StandardLines() override { return state_.chart.standardLines; }
  void Redraw() override {
    ChartChanged(state_.session);
    window_->FitViewToWindow();
  }

  bool Save(const std::string& path, base::ExistingFile existing) override {
    return documents::SaveChartDocumentCommand(platform_, path, state_.chart, false, existing) == 0;
  }

  documents::ChartOutput Output() override { return window_->Output(); }

 private:
  void Start(const std::string& commandLine) {
    window_ = std::make_unique<Window>(platform_, state_, commandLine);
    window_->NeverShown();
    window_->Show();
  }

  BatchPlatform& platform_;
  State state_;
  std::unique_ptr<Window> window_;
};

// The command line of such a plotter: info names it, newDialogName is the form name of its
// new-chart dialog.
template <class State, class Window, class NewDialog>
BatchProgram WindowBatchProgram(BatchProgramInfo info, std::string newDialogName) {
  BatchProgram program;
  program.info = std::move(info);
  program.makeChart = [newDialogName](BatchPlatform& platform,
                                      ui::Printer& printer) -> std::unique_ptr<BatchChart> {
    return std::make_unique<WindowBatchChart<State, Window, NewDialog>>(platform, printer, newDialogName);
  };
  return program;
}

}  // namespace shell
