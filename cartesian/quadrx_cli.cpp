#include "cartesian/quadrx_cli.h"

#include <memory>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "cartesian/rect_render.h"
#include "documents/batch_platform.h"
#include "documents/defaults_file.h"
#include "documents/document_commands.h"
#include "ui/clipboard.h"
#include "ui/user.h"

namespace cartesian {
namespace {

class QuadrxBatchChart : public documents::BatchChart {
 public:
  QuadrxBatchChart(documents::BatchPlatform& platform, ui::Printer& printer)
      : platform_(platform), state_(&printer) {
    // New's dialog, filled from the defaults file, closed with OK: its own checks decide.
    platform_.OnModal("frmNewAR", [](ui::Form& form) {
      auto& dialog = static_cast<frmNewAR&>(form);
      ui::User(dialog).Click(dialog.cmdOK);
    });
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

  core::DataState& Data() override { return state_.data; }
  annotations::LegendSettings& Legend() override { return state_.legend; }
  void Redraw() override {
    documents::ChartChanged(state_.session);
    window_->FitViewToWindow();
  }

  bool Save(const std::string& path) override {
    return documents::SaveChartDocumentCommand(platform_, path, state_.Document(), false) == 0;
  }

  documents::ChartOutput Output() override {
    documents::ChartDrawer draw = [this](ui::Surface* target) { DrawRectChart(state_.Refs(), target); };
    return {platform_, state_.device, std::move(draw), window_->GetSurface()};
  }

 private:
  void Start(const std::string& commandLine) {
    // The command line prints through the shared engine and copies nothing to a clipboard.
    QuadrxOutputs outputs{clipboard_, {}};
    window_ = std::make_unique<frmQuadrx>(platform_, state_, outputs, commandLine);
    window_->Show();
  }

  documents::BatchPlatform& platform_;
  QuadrxState state_;
  ui::MemoryClipboard clipboard_;
  std::unique_ptr<frmQuadrx> window_;
};

}  // namespace

documents::BatchProgram QuadrxBatchProgram() {
  documents::BatchProgram program;
  program.info = {"quadrx", "awr", documents::kQuadrxDefaultsFileName, documents::kQuadrxDefaultsLines};
  program.makeChart = [](documents::BatchPlatform& platform, ui::Printer& printer) {
    return std::make_unique<QuadrxBatchChart>(platform, printer);
  };
  return program;
}

int RunQuadrxCli(int argc, char** argv) {
  return documents::RunBatch(QuadrxBatchProgram(), argc, argv);
}

}  // namespace cartesian
