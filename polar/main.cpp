// Rondax: half-disc polar charts of measured radiation patterns.
#include <memory>
#include <string>

#include "documents/print_settings.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "ui/qt/qt_clipboard.h"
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
// Printing goes to the default printer, or to a PDF file when the environment names one.
struct RondaxRun {
  RondaxRun()
      : settings(documents::PrintSettingsFromEnvironment()),
        printer(documents::OpenLayoutPrinter(settings)),
        clipboard(ui::qt::CreateClipboard()),
        state(printer.get()) {
    state.openPrinter = [this]() {
      std::string error;
      return documents::OpenChartPrinter(settings, error);
    };
    state.clipboard = clipboard.get();
  }
  documents::PrintSettings settings;
  std::unique_ptr<ui::Printer> printer;
  std::unique_ptr<ui::Clipboard> clipboard;
  polar::RondaxState state;
};

class RondaxProgram : private RondaxRun, public polar::frmRondax {
 public:
  RondaxProgram(ui::Platform& platform, std::string commandLine)
      : RondaxRun(), frmRondax(platform, state, std::move(commandLine)) {}
};

}  // namespace

int main(int argc, char** argv) {
  const std::string commandLine = CommandLine(argc, argv);
  return ui::qt::RunProgram(argc, argv, [&](ui::Platform& platform) -> std::unique_ptr<ui::Form> {
    platform.SetDefaultTitle("Rondax");
    auto window = std::make_unique<RondaxProgram>(platform, commandLine);
    window->Show();
    return window;
  });
}
