#include "cartesian/quadrx_cli.h"

#include "cartesian/frm_new_ar.h"
#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "codecs/defaults_file.h"
#include "shell/window_batch_chart.h"

namespace cartesian {

documents::BatchProgram QuadrxBatchProgram() {
  return documents::WindowBatchProgram<QuadrxState, frmQuadrx, frmNewAR>(
      {"quadrx", "awr", codecs::kQuadrxDefaultsFileName, codecs::kQuadrxDefaultsLines}, "frmNewAR");
}

int RunQuadrxCli(const documents::BatchToolkit& toolkit, int argc, char** argv) {
  return documents::RunBatch(QuadrxBatchProgram(), toolkit, argc, argv);
}

}  // namespace cartesian
