#include "tests/support/export_test_support.h"

#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace documents::testing {

void SampleChart::Draw(ui::Surface* t) {
  core::Device& d = device;
  d.SetPen(t, 0.3F, ui::kBlack);
  d.DrawLine(t, 20, 30, 120, 30);
  d.DrawLine(t, 120, 30, 120, 110);
  d.DrawLine(t, 120, 110, 20, 110);
  d.DrawLine(t, 20, 110, 20, 30);
  d.SetPen(t, 0.5F, kBlue);
  d.DrawCircle(t, 50, 70, 20);
  // A solid arc is drawn in the current pen on the metafile and the record file, in its own colour
  // on surfaces; the renderers set both alike.
  d.SetPen(t, 0.5F, kRed);
  d.DrawArc(t, 90, 70, 20, 0, 180, kRed, 1, 0.5F, 1);
  d.SetFont(t, "ＭＳ 明朝", 5, kGreen);
  d.SetTextAlign(1, 1);
  d.DrawText(t, 70, 100, title);
  const float xs[] = {30, 60, 90, 110};
  const float ys[] = {40, 60, 40, 60};
  for (int i = 0; i < 4; ++i) {
    buffer.BufferAngle[static_cast<size_t>(i + 1)] = xs[i];
    buffer.BufferAmplitude[static_cast<size_t>(i + 1)] = ys[i];
  }
  d.DrawPolyline(t, 20, 120, 30, 110, 20, 120, 30, 110, 4, kMagenta, 1, 0.5F, 1);
}

void SampleChart::SetFrameExtent() {
  MeasureExtent(20, 30, 120, 110);
}

void SampleChart::MeasureExtent(float xmin, float ymin, float xmax, float ymax) {
  device.StartMeasuring();
  device.DrawLine(nullptr, xmin, ymin, xmax, ymax);
  device.StopMeasuring();
}

int RunTool(const std::vector<std::string>& argv, const std::string& stdoutPath) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = stdoutPath.empty() ? "/dev/null" : stdoutPath;
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool ToolInstalled(const std::string& name) {
  return RunTool({"sh", "-c", "command -v \"$0\"", name}) == 0;
}

bool Pixmap::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> width >> height >> maxval;
  if (!in || magic != "P6" || maxval != 255 || width <= 0 || height <= 0 || width > 20000 || height > 20000) {
    return false;
  }
  in.get();
  rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return static_cast<size_t>(in.gcount()) == rgb.size();
}

bool Pixmap::InkNear(int x, int y, ui::Color color, int radius) const {
  const int r = static_cast<int>(color & 0xFF), g = static_cast<int>((color >> 8) & 0xFF),
            b = static_cast<int>((color >> 16) & 0xFF);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= width || py >= height) continue;
      const size_t at = (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 3;
      if (std::abs(rgb[at] - r) < 70 && std::abs(rgb[at + 1] - g) < 70 && std::abs(rgb[at + 2] - b) < 70) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace documents::testing
