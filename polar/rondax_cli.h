#pragma once
// Rondax's command line (batch export, charts from data files, printing to a file): the shared
// command line of documents/batch_run.h around Rondax's main window, run without a screen.
//
//   int main(int argc, char** argv) {
//     if (documents::IsBatchInvocation(argc, argv)) return polar::RunRondaxCli(toolkit, argc, argv);
//     ...the window...
//   }
#include "shell/batch_options.h"
#include "shell/batch_run.h"

namespace polar {

documents::BatchProgram RondaxBatchProgram();
// toolkit: the window toolkit the program's main hands in (batch_run.h).
int RunRondaxCli(const documents::BatchToolkit& toolkit, int argc, char** argv);

}  // namespace polar
