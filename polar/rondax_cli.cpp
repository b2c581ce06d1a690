#include "polar/rondax_cli.h"

#include <memory>

#include "documents/batch_platform.h"
#include "documents/defaults_file.h"
#include "documents/document_commands.h"
#include "polar/frm_rondax.h"
#include "polar/polar_render.h"
#include "polar/rondax_state.h"
#include "ui/user.h"

namespace polar {
namespace {

class RondaxBatchChart : public documents::BatchChart {
 public:
  RondaxBatchChart(documents::BatchPlatform& platform, ui::Printer& printer)
      : platform_(platform), state_(&printer) {
    // New's dialog, filled from the defaults file, closed with OK: its own checks decide.
    platform_.OnModal("frmNewAH", [](ui::Form& form) {
      auto& dialog = static_cast<frmNewAH&>(form);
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
    documents::ChartDrawer draw = [this](ui::Surface* target) {
      DrawPolarChart(state_.device, target, state_.Refs());
    };
    return {platform_, state_.device, std::move(draw), window_->GetSurface()};
  }

 private:
  void Start(const std::string& commandLine) {
    window_ = std::make_unique<frmRondax>(platform_, state_, commandLine);
    window_->Show();
  }

  documents::BatchPlatform& platform_;
  RondaxState state_;
  std::unique_ptr<frmRondax> window_;
};

}  // namespace

documents::BatchProgram RondaxBatchProgram() {
  documents::BatchProgram program;
  program.info = {"rondax", "awh", documents::kRondaxDefaultsFileName, documents::kRondaxDefaultsLines};
  program.makeChart = [](documents::BatchPlatform& platform, ui::Printer& printer) {
    return std::make_unique<RondaxBatchChart>(platform, printer);
  };
  return program;
}

int RunRondaxCli(int argc, char** argv) {
  return documents::RunBatch(RondaxBatchProgram(), argc, argv);
}

}  // namespace polar
