// Rondax: half-disc polar charts of measured radiation patterns.
#include <memory>
#include <string>

#include "polar/frm_rondax.h"
#include "polar/rondax_cli.h"
#include "polar/rondax_state.h"
#include "ui/qt/printer.h"
#include "ui/qt/run_program.h"

namespace {

// The arguments as one text, as the classic command line gave them.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

// What the main window works on; a base of the program's window so that it is made before the
// window and ends after it.
struct RondaxRun {
  RondaxRun() : printer(ui::qt::OpenMeasuringPrinter()), state(printer.get()) {}
  std::unique_ptr<ui::qt::QtPrinter> printer;
  polar::RondaxState state;
};

class RondaxProgram : private RondaxRun, public polar::frmRondax {
 public:
  RondaxProgram(ui::Platform& platform, std::string commandLine)
      : RondaxRun(), frmRondax(platform, state, std::move(commandLine)) {}
};

}  // namespace

int main(int argc, char** argv) {
  // Options ask for the command line, which needs no display.
  if (documents::IsBatchInvocation(argc, argv)) return polar::RunRondaxCli(argc, argv);
  const std::string commandLine = CommandLine(argc, argv);
  return ui::qt::RunProgram(argc, argv, [&](ui::Platform& platform) -> std::unique_ptr<ui::Form> {
    platform.SetDefaultTitle("Rondax");
    auto window = std::make_unique<RondaxProgram>(platform, commandLine);
    window->Show();
    return window;
  });
}
