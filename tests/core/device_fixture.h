#pragma once
// A device with a recording window and a recording A4 printer, for the device layer's tests.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "chart/trace_store.h"
#include "core/device.h"
#include "core/output_scope.h"
#include "ui/recording_surface.h"

namespace devicetest {

inline constexpr double kTwipsPerMm = 56.69;

class DeviceTest : public ::testing::Test {
 protected:
  DeviceTest() : printer(210 * kTwipsPerMm, 297 * kTwipsPerMm), device(buffer) {
    device.BindPrinter(&printer);
  }
  ~DeviceTest() override {
    while (!scopes.empty()) scopes.pop_back();  // innermost first
  }

  // Draws in this mode, the record file into `records`, from here on; the mapping stays.
  void UseMode(core::OutputMode mode) {
    if (mode == core::OutputMode::kRecordFile) {
      scopes.emplace_back(device, records);
    } else {
      scopes.emplace_back(device, mode);
    }
  }

  // World millimetres onto device units 1:1 (x right, y down from 1000): device x = world x,
  // device y = 1000 - world y.
  void IdentityWindow() {
    window.SetScale(0, 0, 1000, 1000);
    UseMode(core::OutputMode::kSurface);
    device.BeginPictureOutput(&window);
    device.SetWorldWindow(0, 0, 1000, 1000);
    window.ClearOps();
  }

  // Mode 3 on the A4 page: records are in mm from the top-left corner.
  void RecordOnPage() {
    UseMode(core::OutputMode::kRecordFile);
    device.BeginPageOutput(nullptr);
    records.str("");
  }

  // The extent box a measuring pass over the chart (xmin, ymin)-(xmax, ymax) leaves.
  void MeasureBox(float xmin, float ymin, float xmax, float ymax) {
    device.StartMeasuring();
    device.DrawLine(nullptr, xmin, ymin, xmax, ymax);
    device.StopMeasuring();
  }

  void SetPoints(const std::vector<std::pair<float, float>>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
      buffer.BufferAngle[i + 1] = points[i].first;
      buffer.BufferAmplitude[i + 1] = points[i].second;
    }
  }

  // Lines drawn on the identity window, back in world coordinates.
  struct WorldLine {
    double x1, y1, x2, y2;
  };
  std::vector<WorldLine> WorldLines() const {
    std::vector<WorldLine> lines;
    for (const ui::RecordedOp& op : window.OpsOf(ui::RecordedOp::Kind::Line)) {
      lines.push_back({op.x1, 1000 - op.y1, op.x2, 1000 - op.y2});
    }
    return lines;
  }

  std::vector<std::string> RecordLines() const {
    std::vector<std::string> lines;
    const std::string all = records.str();
    size_t start = 0;
    while (start < all.size()) {
      const size_t end = all.find("\r\n", start);
      if (end == std::string::npos) {
        lines.push_back(all.substr(start) + "<no CR LF>");
        break;
      }
      lines.push_back(all.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }

  chart::PointBuffer buffer;
  ui::RecordingSurface window;
  ui::RecordingSurface printer;
  std::ostringstream records;
  core::Device device;
  std::deque<core::OutputScope> scopes;
};

}  // namespace devicetest
