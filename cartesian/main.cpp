// Quadrx: builds the chart state and the main window, with the system's printer and clipboard.
// The optional argument is a chart document to open at start-up.
#include <memory>
#include <string>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_cli.h"
#include "cartesian/quadrx_state.h"
#include "documents/print_settings.h"
#include "ui/qt/qt_clipboard.h"
#include "ui/qt/run_program.h"

namespace {

// What the window works with, made before the window so that it can take them by reference.
// Printing goes to the default printer, or to a PDF file when the environment names one.
struct QuadrxResources {
  explicit QuadrxResources(const documents::PrintSettings& settings)
      : printSettings(settings),
        layoutPrinter(documents::OpenLayoutPrinter(settings)),
        clipboard(ui::qt::CreateClipboard()),
        state(layoutPrinter.get()) {
    state.openPrinter = [this]() {
      std::string error;
      return documents::OpenChartPrinter(printSettings, error);
    };
    state.clipboard = clipboard.get();
  }

  documents::PrintSettings printSettings;
  std::unique_ptr<ui::Printer> layoutPrinter;
  std::unique_ptr<ui::Clipboard> clipboard;
  cartesian::QuadrxState state;
};

class QuadrxProgram : private QuadrxResources, public cartesian::frmQuadrx {
 public:
  QuadrxProgram(ui::Platform& platform, std::string commandLine)
      : QuadrxResources(documents::PrintSettingsFromEnvironment()),
        frmQuadrx(platform, state, std::move(commandLine)) {}
};

// The command line as one text, as the program was given it.
std::string CommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  // Options ask for the command line, which needs no display.
  if (documents::IsBatchInvocation(argc, argv)) return cartesian::RunQuadrxCli(argc, argv);
  const std::string commandLine = CommandLine(argc, argv);
  return ui::qt::RunProgram(argc, argv, [&commandLine](ui::Platform& platform) {
    platform.SetDefaultTitle("Quadrx");
    auto form = std::make_unique<QuadrxProgram>(platform, commandLine);
    form->Show();
    return form;
  });
}
