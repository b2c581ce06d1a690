// Quadrx: builds the chart state and the main window, with the system's printer and clipboard.
// The optional argument is a chart document to open at start-up.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_cli.h"
#include "cartesian/quadrx_state.h"
#include "shell/plotter_program.h"
#include "ui/qt/output_devices.h"
#include "ui/qt/qt_clipboard.h"
#include "ui/qt/run_program.h"
#include "ui/qt/runtime_folder.h"

namespace {

using QuadrxProgram = shell::PlotterProgram<cartesian::QuadrxState, cartesian::frmQuadrx>;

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
  const std::string commandLine = shell::JoinedArguments(argc, argv);
  ui::qt::QtOutputDevices devices;
  constexpr ui::qt::ProgramIdentity kQuadrx{"quadrx", "io.zorvex.Quadrx", "quadrx --help"};
  return ui::qt::RunProgram(argc, argv, kQuadrx, [&commandLine, &devices](ui::Platform& platform) {
    platform.SetDefaultTitle("Quadrx");
    platform.SetOutputDevices(&devices);
    auto form = std::make_unique<QuadrxProgram>(platform, devices, ui::qt::CreateClipboard(), commandLine);
    form->Show();
    return form;
  });
}
