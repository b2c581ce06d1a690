#pragma once
// A headless Quadrx run for the window and dialog tests: the scripted platform, an A4-landscape
// recording printer, the chart state with its font table, and a private folder for files.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "cartesian/quadrx_state.h"
#include "ui/headless_platform.h"
#include "ui/recording_surface.h"

namespace cartesian::testing {

inline constexpr double kTwipsPerMm = 56.69;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zx_quadrx_XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct QuadrxRun {
  ui::HeadlessPlatform platform;
  ui::RecordingSurface printer{277 * kTwipsPerMm, 190 * kTwipsPerMm};
  QuadrxState state{&printer};
  TempDir dir;

  QuadrxRun() {
    platform.SetFonts({"ＭＳ 明朝", "ＭＳ ゴシック", "Arial"});
    state.device.BuildFontList(platform.InstalledFontNames());
    state.defaultsPath = dir.File("QUADRX.INI");
  }
};

}  // namespace cartesian::testing
