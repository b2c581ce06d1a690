// Quadrx: builds the chart state and the main window, with the system's printer and clipboard.
// The optional argument is a chart document to open at start-up.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_cli.h"
#include "cartesian/quadrx_state.h"
#include "documents/print_settings.h"
#include "ui/qt/output_devices.h"
#include "ui/qt/qt_clipboard.h"
#include "ui/qt/run_program.h"
#include "ui/qt/runtime_folder.h"

namespace {

// What the window works with, made before the window so that it can take them by reference.
// Printing goes to the default printer, or to a PDF file when the environment names one.
struct QuadrxResources {
  QuadrxResources(ui::OutputDevices& devices, const documents::PrintSettings& settings)
      : printSettings(settings),
        layoutPrinter(documents::OpenLayoutPrinter(devices, settings)),
        clipboard(ui::qt::CreateClipboard()),
        state(layoutPrinter.get()) {
    state.openPrinter = [this, &devices]() {
      std::string error;
      return documents::OpenChartPrinter(devices, printSettings, error);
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
  QuadrxProgram(ui::Platform& platform, ui::OutputDevices& devices, std::string commandLine)
      : QuadrxResources(devices, documents::PrintSettingsFromEnvironment()),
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

// The command line runs Qt without a display, in a runtime folder of its own, and starts it only
// once there is work to do.
int RunCommandLine(int argc, char** argv) {
  std::optional<ui::qt::RuntimeFolder> runtime;
  ui::qt::QtOutputDevices devices;
  const auto start = [&runtime] {
    runtime.emplace();
    // The offscreen platform is chosen before the application object exists, whatever the session
    // names, since nothing is shown.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::qt::EnsureGuiApplication();
  };
  return cartesian::RunQuadrxCli({start, devices}, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // Options ask for the command line, which needs no display.
  if (shell::IsBatchInvocation(argc, argv)) return RunCommandLine(argc, argv);
  const std::string commandLine = CommandLine(argc, argv);
  ui::qt::QtOutputDevices devices;
  return ui::qt::RunProgram(argc, argv, [&commandLine, &devices](ui::Platform& platform) {
    platform.SetDefaultTitle("Quadrx");
    platform.SetOutputDevices(&devices);
    auto form = std::make_unique<QuadrxProgram>(platform, devices, commandLine);
    form->Show();
    return form;
  });
}
