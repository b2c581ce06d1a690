#pragma once
// What the print and export tests share: a small chart drawn through the device layer the way the
// renderers draw (lines, a circle, an arc, texts, a polyline), outside tools run without a shell,
// and a reader of the plain pixel maps ImageMagick writes.
#include <cstdint>
#include <string>
#include <vector>

#include "chart/trace_store.h"
#include "core/device.h"
#include "documents/export_output.h"

namespace documents::testing {

inline constexpr ui::Color kRed = 0x0000FF, kGreen = 0x008000, kBlue = 0xFF0000, kMagenta = 0xFF00FF;

// The sample chart: a frame from (20, 30) to (120, 110) mm, so its extent is 100 x 80 mm, with a
// blue circle of radius 20 around (50, 70), the red upper half of a circle of radius 20 around
// (90, 70), a green title at (70, 100), and a magenta polyline (30, 40) (60, 60) (90, 40) (110, 60).
struct SampleChart {
  chart::PointBuffer buffer;
  core::Device device{buffer};
  std::string title = "指向性 Pattern";

  SampleChart() { device.BuildFontList({"Arial", "Times New Roman"}); }

  void Draw(ui::Surface* target);
  ChartDrawer Drawer() {
    return [this](ui::Surface* target) { Draw(target); };
  }
  // The extent box as the last window redraw left it: the frame.
  void SetFrameExtent();
  // The extent box of a measuring pass over a chart reaching from (xmin, ymin) to (xmax, ymax).
  void MeasureExtent(float xmin, float ymin, float xmax, float ymax);
};

// Runs a program (looked up on PATH) with these arguments and no shell; its standard output goes
// to stdoutPath when one is given. Returns the exit status, or -1 when it could not run.
int RunTool(const std::vector<std::string>& argv, const std::string& stdoutPath = {});
bool ToolInstalled(const std::string& name);

// An RGB image read from a binary PPM (P6, maxval 255).
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool Load(const std::string& path);
  // Whether a pixel within radius of (x, y) is close to the colour (0x00BBGGRR).
  bool InkNear(int x, int y, ui::Color color, int radius = 3) const;
};

}  // namespace documents::testing
