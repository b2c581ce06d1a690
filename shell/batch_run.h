#pragma once
// The command line of both plotters: reads the arguments (batch_options.h), makes the plotter's
// window without a screen (batch_chart.h), loads or makes the chart, imports its data, and writes
// what was asked for through the same print and export engines as the window's commands.
//
//   int RunRondaxCli(const shell::BatchToolkit& toolkit, int argc, char** argv) {
//     return shell::RunBatch(RondaxBatchProgram(), toolkit, argc, argv);
//   }
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shell/batch_chart.h"
#include "shell/batch_options.h"

namespace ui {
class OutputDevices;
class Printer;
}  // namespace ui

namespace shell {

class BatchPlatform;

struct BatchProgram {
  BatchProgramInfo info;
  // The plotter's window and chart state on the command line's platform, laid out on (and measuring
  // texts with) the printer given, which outlives it.
  std::function<std::unique_ptr<BatchChart>(BatchPlatform& platform, ui::Printer& layoutPrinter)> makeChart;
};

// The window toolkit as the command line uses it, handed in by the program's main.
struct BatchToolkit {
  // Readies the toolkit to paint without a display (offscreen, no display needed); called once,
  // when there is work to do, before the devices are used.
  std::function<void()> start;
  // Printers, pictures, and the surfaces and fonts of the windows nobody sees.
  ui::OutputDevices& devices;
};

// args: the arguments after the program name. --help and --version go to out, everything else to
// err. Returns the exit status: 0 done, 1 the work failed, 2 usage error. Starts the window
// toolkit only when there is work to do.
int RunBatch(const BatchProgram& program, const BatchToolkit& toolkit, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err);
// The same with main()'s arguments, standard output and standard error.
int RunBatch(const BatchProgram& program, const BatchToolkit& toolkit, int argc, char** argv);

}  // namespace shell
