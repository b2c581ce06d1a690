// Rondax: half-disc polar charts of measured radiation patterns.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "documents/print_settings.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_cli.h"
#include "polar/rondax_state.h"
#include "ui/qt/output_devices.h"
#include "ui/qt/qt_clipboard.h"
#include "ui/qt/run_program.h"
#include "ui/qt/runtime_folder.h"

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
  explicit RondaxRun(ui::OutputDevices& devices)
      : settings(documents::PrintSettingsFromEnvironment()),
        printer(documents::OpenLayoutPrinter(devices, settings)),
        clipboard(ui::qt::CreateClipboard()),
        state(printer.get()) {
    state.openPrinter = [this, &devices]() {
      std::string error;
      return documents::OpenChartPrinter(devices, settings, error);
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
  RondaxProgram(ui::Platform& platform, ui::OutputDevices& devices, std::string commandLine)
      : RondaxRun(devices), frmRondax(platform, state, std::move(commandLine)) {}
};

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
  return polar::RunRondaxCli({start, devices}, argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // Options ask for the command line, which needs no display.
  if (shell::IsBatchInvocation(argc, argv)) return RunCommandLine(argc, argv);
  const std::string commandLine = CommandLine(argc, argv);
  ui::qt::QtOutputDevices devices;
  return ui::qt::RunProgram(argc, argv, [&](ui::Platform& platform) -> std::unique_ptr<ui::Form> {
    platform.SetDefaultTitle("Rondax");
    platform.SetOutputDevices(&devices);
    auto window = std::make_unique<RondaxProgram>(platform, devices, commandLine);
    window->Show();
    return window;
  });
}
