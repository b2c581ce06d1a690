#pragma once
// Rondax's main window, headless: a platform whose windows draw on recording surfaces, an A4
// portrait printer page, a few installed fonts, and a private folder for RONDAX.INI and documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "tests/support/headless_platform.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/recording_surface.h"
#include "tests/support/user.h"

namespace polar::testing {

// The printable area of an A4 sheet on a printer with 10 pt margins, in twips.
inline constexpr double kPageWidthMm = 202.94;
inline constexpr double kPageHeightMm = 289.94;
inline constexpr double kTwips = 56.69;

using test_support::TempDir;

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  return test_support::ReadAll(path);
}

struct RondaxFixture
    : ::testing::Test,
      documents::testing::MainWindowCommands<RondaxFixture, frmRondax, frmNewAH, &frmRondax::newAH> {
  ui::HeadlessPlatform platform;  // windows draw on recording surfaces
  ui::RecordingSurface printer{kPageWidthMm * kTwips, kPageHeightMm* kTwips};
  TempDir folder;
  std::unique_ptr<RondaxState> state;
  std::unique_ptr<frmRondax> window;

  RondaxFixture() {
    platform.SetFonts({"IPAMincho", "IPAGothic", "Liberation Sans", "DejaVu Sans", "IPAPGothic"});
    state = std::make_unique<RondaxState>(&printer);
    state->defaultsPath = folder.File("RONDAX.INI");
  }

  // Starts the program with this command line.
  void Start(const std::string& commandLine = {}) {
    window = std::make_unique<frmRondax>(platform, *state, commandLine);
    window->Show();
  }

  size_t DrawnOps() { return Screen().Ops().size(); }
};

}  // namespace polar::testing
