#include "polar/rondax_cli.h"

#include "codecs/defaults_file.h"
#include "polar/frm_new_ah.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "shell/window_batch_chart.h"

namespace polar {

shell::BatchProgram RondaxBatchProgram() {
  return shell::WindowBatchProgram<RondaxState, frmRondax, frmNewAH>(
      {"rondax", "awh", codecs::kRondaxDefaultsFileName, codecs::kRondaxDefaultsLines}, "frmNewAH");
}

int RunRondaxCli(const shell::BatchToolkit& toolkit, int argc, char** argv) {
  return shell::RunBatch(RondaxBatchProgram(), toolkit, argc, argv);
}

}  // namespace polar
