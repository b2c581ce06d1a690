#pragma once
// Rondax's command line (batch export, charts from data files, printing to a file): the shared
// command line of shell/batch_run.h around Rondax's main window, run without a screen.
//
//   int main(int argc, char** argv) {
//     if (shell::IsBatchInvocation(argc, argv)) return polar::RunRondaxCli(toolkit, argc, argv);
//     ...the window...
//   }
#include "shell/batch_options.h"
#include "shell/batch_run.h"

namespace polar {

shell::BatchProgram RondaxBatchProgram();
// toolkit: the window toolkit the program's main hands in (batch_run.h).
int RunRondaxCli(const shell::BatchToolkit& toolkit, int argc, char** argv);

}  // namespace polar
