// The program's side of a plotter: the command line given to the window, and the printers and
// clipboard its main hands the chart state.
#include "shell/plotter_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cartesian/frm_quadrx.h"
#include "polar/frm_rondax.h"
#include "tests/support/headless_platform.h"
#include "tests/support/stand_in_devices.h"

namespace shell {
namespace {

TEST(JoinedArguments, TheArgumentsAfterTheProgramJoinedByBlanks) {
  struct Case {
    std::vector<std::string> args;
    std::string joined;
  };
  const Case cases[] = {
      {{"rondax"}, ""},
      {{"rondax", "chart.awh"}, "chart.awh"},
      {{"quadrx", "my", "chart.awr"}, "my chart.awr"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> copy = c.args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    EXPECT_EQ(JoinedArguments(static_cast<int>(argv.size()), argv.data()), c.joined);
  }
}

template <class Program>
void ExpectTheStateIsWired() {
  ui::HeadlessPlatform platform;
  documents::testing::StandInDevices devices;
  auto clipboard = std::make_unique<ui::MemoryClipboard>();
  ui::Clipboard* given = clipboard.get();
  Program program(platform, devices, std::move(clipboard), "");
  const auto& state = program.State();
  EXPECT_EQ(state.clipboard, given);
  ASSERT_NE(state.printer, nullptr);  // the layout printer, never null
  EXPECT_EQ(state.device.Printer(), state.printer);
  // A print job opens its own printer through the devices, each time.
  const size_t opened = devices.opened.size();
  ASSERT_TRUE(state.openPrinter);
  state.openPrinter("noname.awh");
  state.openPrinter("chart.awh");
  EXPECT_EQ(devices.opened.size(), opened + 2);
  ASSERT_FALSE(devices.printerRequests.empty());
  EXPECT_EQ(devices.printerRequests.back().jobTitle, "chart.awh");
}

TEST(PlotterProgram, TheStateGetsTheLayoutPrinterThePrintJobsAndTheClipboard) {
  ExpectTheStateIsWired<PlotterProgram<polar::RondaxState, polar::frmRondax>>();
  ExpectTheStateIsWired<PlotterProgram<cartesian::QuadrxState, cartesian::frmQuadrx>>();
}

}  // namespace
}  // namespace shell
