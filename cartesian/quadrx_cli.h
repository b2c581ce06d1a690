#pragma once
// Quadrx's command line (batch export, charts from data files, printing to a file): the shared
// command line of shell/batch_run.h around Quadrx's main window, run without a screen.
//
//   int main(int argc, char** argv) {
//     if (shell::IsBatchInvocation(argc, argv)) return cartesian::RunQuadrxCli(toolkit, argc, argv);
//     ...the window...
//   }
#include "shell/batch_options.h"
#include "shell/batch_run.h"

namespace cartesian {

shell::BatchProgram QuadrxBatchProgram();
// toolkit: the window toolkit the program's main hands in (batch_run.h).
int RunQuadrxCli(const shell::BatchToolkit& toolkit, int argc, char** argv);

}  // namespace cartesian
