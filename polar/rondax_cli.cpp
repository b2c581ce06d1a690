#include "polar/rondax_cli.h"

#include <memory>

#include "codecs/defaults_file.h"
#include "shell/window_batch_chart.h"
#include "polar/frm_new_ah.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"

namespace polar {
namespace {

class RondaxBatchChart : public documents::WindowBatchChart<RondaxState, frmNewAH> {
 public:
  RondaxBatchChart(documents::BatchPlatform& platform, ui::Printer& printer)
      : WindowBatchChart(platform, printer, "frmNewAH") {}

 private:
  std::unique_ptr<documents::ChartMainWindow<RondaxState>> MakeWindow(
      documents::BatchPlatform& platform, RondaxState& state, const std::string& commandLine) override {
    return std::make_unique<frmRondax>(platform, state, commandLine);
  }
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
