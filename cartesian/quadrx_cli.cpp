#include "cartesian/quadrx_cli.h"

#include "cartesian/frm_new_ar.h"
#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "codecs/defaults_file.h"
#include "shell/window_batch_chart.h"

namespace cartesian {

shell::BatchProgram QuadrxBatchProgram() {
  return shell::WindowBatchProgram<QuadrxState, frmQuadrx, frmNewAR>(
      {"quadrx", "awr", codecs::kQuadrxDefaultsFileName, codecs::kQuadrxDefaultsLines}, "frmNewAR");
}

int RunQuadrxCli(const shell::BatchToolkit& toolkit, int argc, char** argv) {
  return shell::RunBatch(QuadrxBatchProgram(), toolkit, argc, argv);
}

}  // namespace cartesian
