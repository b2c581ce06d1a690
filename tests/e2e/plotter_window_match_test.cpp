// The command line's metafile and record-file exports are the window's own: the same chart
// exported by `--export x.wmf` / `--export x.h31` and by the main window's export commands, run
// headless with a scripted user at the file dialog, gives the same bytes.
#include <gtest/gtest.h>

#include <memory>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "documents/print_settings.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "tests/e2e/plotter_run.h"
#include "tests/support/headless_platform.h"
#include "tests/support/user.h"
#include "ui/clipboard.h"
#include "ui/qt/font_faces.h"
#include "ui/qt/output_devices.h"
#include "ui/qt/window_surface.h"

namespace plotter_e2e {
namespace {

// The windows of the test draw as the Qt platform's windows do, on the classic 96 dots per inch
// screen, with the installed fonts; a scripted user answers the dialogs.
class QtSurfacePlatform : public ui::HeadlessPlatform {
 public:
  QtSurfacePlatform() { SetFonts(ui::qt::InstalledFontNames()); }
  std::unique_ptr<ui::Surface> CreateSurface(double widthTwips, double heightTwips) override {
    return ui::qt::CreateWindowSurface(widthTwips, heightTwips, ScreenTwipsPerPixelX(),
                                       ScreenTwipsPerPixelY());
  }
};

// Painting and the font list need the application object before anything else is made.
struct GuiApplication {
  GuiApplication() { ui::qt::EnsureGuiApplication(); }
};

struct WindowMatch : ::testing::Test, GuiApplication {
  WindowMatch() {
    WriteAll(dir.File("e.txt"), "Angle Amp\r\n-90 -20\r\n-45 -8\r\n0 -1.5\r\n45 -6\r\n90 -25\r\n");
  }

  // The chart, made and saved by the command line, then exported by it.
  void MakeAndExport(const Program& program, const std::string& doc) {
    const Result made =
        plotter_e2e::Run(program,
                         {"--new", "--data", dir.File("e.txt"), "--legend", "垂直偏波", "--data",
                          std::string(ZX_SOURCE_DIR) + "/samples/ARRAY2_E.PDT:color=Blue,type=4", "--legend",
                          "Array", "--save", doc},
                         dir.path().string());
    ASSERT_EQ(made.code, 0) << made.err;
    const Result exported =
        plotter_e2e::Run(program, {"--export", dir.File("cli.wmf"), "--export", dir.File("cli.h31"), doc},
                         dir.path().string());
    ASSERT_EQ(exported.code, 0) << exported.err;
  }

  // The window's two export commands, the file dialog filled in and confirmed.
  template <class Window>
  void ExportFromWindow(Window& window) {
    platform.QueueModal("frmflWMF", [&](ui::User& u) {
      u.Fill(window.flWMF.txtFileName, dir.File("window.wmf"));
      u.Click(window.flWMF.cmdOK);
    });
    window.mnuWMF.UserClick();
    platform.QueueModal("frmflH31", [&](ui::User& u) {
      u.Fill(window.flH31.txtFileName, dir.File("window.h31"));
      u.Click(window.flH31.cmdOK);
    });
    window.mnuH31.UserClick();
    EXPECT_EQ(platform.UnexpectedMessages(), 0);
  }

  void ExpectSameFiles() {
    const std::string cliWmf = ReadAll(dir.File("cli.wmf"));
    const std::string cliH31 = ReadAll(dir.File("cli.h31"));
    ASSERT_GT(cliWmf.size(), 22U);
    ASSERT_GT(cliH31.size(), 2U);
    EXPECT_TRUE(cliWmf == ReadAll(dir.File("window.wmf"))) << "the metafiles differ";
    EXPECT_TRUE(cliH31 == ReadAll(dir.File("window.h31"))) << "the record files differ";
    // The legend's Japanese text is in both, in CP932.
    EXPECT_NE(cliH31.find("\x90\x82\x92\xBC\x95\xCE\x94\x67"), std::string::npos);
  }

  TempDir dir;
  QtSurfacePlatform platform;
  // The page and text measuring of the window, as the program opens it without print settings.
  ui::qt::QtOutputDevices devices;
  std::unique_ptr<ui::Printer> printer = documents::OpenLayoutPrinter(devices, documents::PrintSettings{});
};

TEST_F(WindowMatch, RondaxExportsTheSameBytesAsItsWindow) {
  const std::string doc = dir.File("chart.awh");
  MakeAndExport(kRondax, doc);
  polar::RondaxState state(printer.get());
  polar::frmRondax window(platform, state, doc);
  window.Show();
  ASSERT_FALSE(state.session.NoChartYet);
  ExportFromWindow(window);
  ExpectSameFiles();
}

TEST_F(WindowMatch, QuadrxExportsTheSameBytesAsItsWindow) {
  const std::string doc = dir.File("chart.awr");
  MakeAndExport(kQuadrx, doc);
  cartesian::QuadrxState state(printer.get());
  cartesian::frmQuadrx window(platform, state, doc);
  window.Show();
  ASSERT_FALSE(state.session.NoChartYet);
  ExportFromWindow(window);
  ExpectSameFiles();
}

}  // namespace
}  // namespace plotter_e2e
