#pragma once
// The command line of both plotters: reads the arguments (batch_options.h), makes the plotter's
// window without a screen (batch_chart.h), loads or makes the chart, imports its data, and writes
// what was asked for through the same print and export engines as the window's commands.
//
//   int RunRondaxCli(int argc, char** argv) {
//     return documents::RunBatch(RondaxBatchProgram(), argc, argv);
//   }
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shell/batch_chart.h"
#include "shell/batch_options.h"

namespace ui {
class Printer;
}

namespace documents {

class BatchPlatform;

struct BatchProgram {
  BatchProgramInfo info;
  // The plotter's window and chart state on the command line's platform, laid out on (and measuring
  // texts with) the printer given, which outlives it.
  std::function<std::unique_ptr<BatchChart>(BatchPlatform& platform, ui::Printer& layoutPrinter)> makeChart;
};

// args: the arguments after the program name. --help and --version go to out, everything else to
// err. Returns the exit status: 0 done, 1 the work failed, 2 usage error. Starts the window
// toolkit (offscreen, no display needed) only when there is work to do.
int RunBatch(const BatchProgram& program, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err);
// The same with main()'s arguments, standard output and standard error.
int RunBatch(const BatchProgram& program, int argc, char** argv);

}  // namespace documents
