// Rondax: half-disc polar charts of measured radiation patterns.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "polar/frm_rondax.h"
#include "polar/rondax_cli.h"
#include "polar/rondax_state.h"
#include "shell/plotter_program.h"
#include "ui/qt/output_devices.h"
#include "ui/qt/qt_clipboard.h"
#include "ui/qt/run_program.h"
#include "ui/qt/runtime_folder.h"

namespace {

using RondaxProgram = shell::PlotterProgram<polar::RondaxState, polar::frmRondax>;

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
  const std::string commandLine = shell::JoinedArguments(argc, argv);
  ui::qt::QtOutputDevices devices;
  constexpr ui::qt::ProgramIdentity kRondax{"rondax", "io.zorvex.Rondax", "rondax --help"};
  return ui::qt::RunProgram(argc, argv, kRondax, [&](ui::Platform& platform) -> std::unique_ptr<ui::Form> {
    platform.SetDefaultTitle("Rondax");
    platform.SetOutputDevices(&devices);
    auto window = std::make_unique<RondaxProgram>(platform, devices, ui::qt::CreateClipboard(), commandLine);
    window->Show();
    return window;
  });
}
