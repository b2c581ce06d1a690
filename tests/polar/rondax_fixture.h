#pragma once
// Rondax's main window, headless: a platform whose windows draw on recording surfaces, an A4
// portrait printer page, a few installed fonts, and a private folder for RONDAX.INI and documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "ui/headless_platform.h"
#include "ui/recording_surface.h"
#include "ui/user.h"

namespace polar::testing {

// The printable area of an A4 sheet on a printer with 10 pt margins, in twips.
inline constexpr double kPageWidthMm = 202.94;
inline constexpr double kPageHeightMm = 289.94;
inline constexpr double kTwips = 56.69;

// A folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("rondax_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RondaxFixture : ::testing::Test {
  ui::HeadlessPlatform platform;  // windows draw on recording surfaces
  ui::RecordingSurface printer{kPageWidthMm * kTwips, kPageHeightMm* kTwips};
  TempFolder folder;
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

  ui::RecordingSurface& Screen() { return static_cast<ui::RecordingSurface&>(*window->GetSurface()); }
  size_t DrawnOps() { return Screen().Ops().size(); }

  // New, with the new-chart dialog closed by OK as it stands (or edited by `edit` first).
  void NewChart(const std::function<void(ui::User&, frmNewAH&)>& edit = {}) {
    platform.QueueModal("frmNewAH", [this, edit](ui::User& user) {
      if (edit) edit(user, window->newAH);
      user.Click(window->newAH.cmdOK);
    });
    window->mnuFileNew.UserClick();
  }

  // Shows a dialog through its menu entry and closes it with the button named, after `edit`.
  template <typename Dialog>
  void Command(ui::MenuItem& item, Dialog& dialog, const std::function<void(ui::User&)>& edit, bool ok) {
    platform.QueueModal(dialog.Name(), [&dialog, edit, ok](ui::User& user) {
      if (edit) edit(user);
      user.Click(ok ? dialog.cmdOK : dialog.cmdCancel);
    });
    item.UserClick();
  }

  // Adds a trace straight into the store, as an import would.
  void AddTrace(const std::vector<std::pair<float, float>>& points, ui::Color color = ui::kBlack) {
    core::TraceStore& s = state->data.store;
    core::TraceRecord t;
    t.Lcolor = color;
    t.Lwidth = 0.3f;
    t.FirstPoint = s.TotalPoints;
    t.Ndat = static_cast<int16_t>(points.size());
    for (const auto& [a, v] : points) {
      s.PointAngle.push_back(a);
      s.PointAmplitude.push_back(v);
    }
    s.TotalPoints = static_cast<int16_t>(s.PointAngle.size());
    if (static_cast<int>(s.Traces.size()) <= s.TraceCount)
      s.Traces.resize(static_cast<size_t>(s.TraceCount) + 1);
    s.Traces[static_cast<size_t>(s.TraceCount)] = t;
    ++s.TraceCount;
  }
};

}  // namespace polar::testing
