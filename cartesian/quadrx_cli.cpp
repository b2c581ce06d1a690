#include "cartesian/quadrx_cli.h"

#include <memory>

#include "cartesian/frm_new_ar.h"
#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "codecs/defaults_file.h"
#include "shell/window_batch_chart.h"
#include "ui/clipboard.h"

namespace cartesian {
namespace {

class QuadrxBatchChart : public documents::WindowBatchChart<QuadrxState, frmNewAR> {
 public:
  QuadrxBatchChart(documents::BatchPlatform& platform, ui::Printer& printer)
      : WindowBatchChart(platform, printer, "frmNewAR") {}
  // The window goes before the clipboard it was given.
  ~QuadrxBatchChart() override { CloseWindow(); }
  QuadrxBatchChart(const QuadrxBatchChart&) = delete;
  QuadrxBatchChart& operator=(const QuadrxBatchChart&) = delete;

 private:
  std::unique_ptr<documents::ChartMainWindow<QuadrxState>> MakeWindow(
      documents::BatchPlatform& platform, QuadrxState& state, const std::string& commandLine) override {
    // The command line prints through the shared engine and copies nothing to a clipboard.
    QuadrxOutputs outputs{clipboard_, {}};
    return std::make_unique<frmQuadrx>(platform, state, outputs, commandLine);
  }

  ui::MemoryClipboard clipboard_;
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
