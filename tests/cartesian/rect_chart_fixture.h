#pragma once
// A Cartesian chart state for the renderer's tests, drawn into the record file (mode 3) or onto a
// recording surface, and the record file read back as segments and texts in page millimetres.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cartesian/rect_render.h"
#include "chart/rect_chart.h"
#include "chart/trace_store.h"
#include "core/device.h"
#include "core/output_scope.h"
#include "core/segment_clip.h"
#include "ui/recording_surface.h"

namespace cartesian::fixture {

inline constexpr double kTwipsPerMm = 56.69;
inline constexpr float kPageWidth = 277;
inline constexpr float kPageHeight = 190;

// Colour numbers of the record file.
inline constexpr int kCodeBlack = 1, kCodeWhite = 2, kCodeBlue = 3, kCodeGreen = 4, kCodeRed = 6,
                     kCodeMagenta = 7;
inline constexpr ui::Color kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kMagenta = 0xFF00FF;

struct Record {
  char kind = 0;
  std::vector<double> values;
  std::string text;  // "T" records: the text between the quotes
};

// A line in page millimetres (y upwards), with the colour number of the pen it was drawn with.
struct Seg {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int color = 0;
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
  bool Vertical() const { return std::fabs(x1 - x2) < 0.006; }
  bool Horizontal() const { return std::fabs(y1 - y2) < 0.006; }
};

// A text in page millimetres: x as placed, y of the record (the bottom of the text line).
struct PlacedText {
  double x = 0, y = 0;
  std::string text;
};

inline std::vector<Record> ParseRecords(const std::string& file) {
  std::vector<Record> records;
  size_t pos = 0;
  while (pos < file.size()) {
    size_t end = file.find("\r\n", pos);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(pos, end - pos);
    pos = end + 2;
    if (line.empty()) continue;
    Record r;
    r.kind = line[0];
    std::string rest = line.substr(1);
    if (r.kind == 'T') {
      const size_t quote = rest.find('"');
      r.text = rest.substr(quote + 1, rest.size() - quote - 2);
      rest = rest.substr(0, quote);
    }
    std::istringstream in(rest);
    std::string field;
    while (std::getline(in, field, ',')) {
      if (!field.empty()) r.values.push_back(std::strtod(field.c_str(), nullptr));
    }
    records.push_back(r);
  }
  return records;
}

// The chart itself, with the device that draws it.
struct RectChartFixture : chart::RectChart {
  chart::PointBuffer buffer;
  core::Device device{buffer};
  ui::RecordingSurface printer{kPageWidth * kTwipsPerMm, kPageHeight* kTwipsPerMm};

  // Frame (40, 60)-(220, 150): -180..180 degrees by 45 across, -40..0 dB by 10 up, so one degree is
  // 0.5 mm and one dB 2.25 mm; the tick length is 2 mm.
  RectChartFixture() {
    axes.Albx = 40, axes.Alby = 60, axes.Axlen = 180, axes.Aylen = 90;
    axes.Axleft = -180, axes.Axright = 180, axes.Xsstep = 45, axes.Xcsstep = 45;
    axes.Aytop = 0, axes.Aybot = -40, axes.Ysstep = 10, axes.Ycsstep = 10;
    axes.ScaleFont.size = 4;
    titles.titleFont.size = 6;
    titles.subtitleFont.size = 5;
    titles.angleTitleFont.size = 5;
    titles.amplitudeTitleFont.size = 5;
    legend.font.size = 4;
    legend.sampleLength = 12;
    device.BindPrinter(&printer);
  }

  float PageX(float angle) const {
    return axes.Albx + (angle - axes.Axleft) * axes.Axlen / (axes.Axright - axes.Axleft);
  }
  float PageY(float amplitude) const {
    return axes.Alby + (amplitude - axes.Aybot) * axes.Aylen / (axes.Aytop - axes.Aybot);
  }

  void AddTrace(const std::vector<core::Point2>& points, ui::Color color, int16_t lineType = 1,
                float width = 0.3f) {
    chart::TraceRecord t;
    t.Lcolor = color;
    t.Ltype = lineType;
    t.Lwidth = width;
    t.FirstPoint = store.TotalPoints;
    t.Ndat = static_cast<int16_t>(points.size());
    for (const core::Point2& p : points) {
      store.PointAngle.push_back(p.x);
      store.PointAmplitude.push_back(p.y);
    }
    store.TotalPoints = static_cast<int16_t>(store.PointAngle.size());
    store.Traces.push_back(t);
    store.TraceCount = static_cast<int16_t>(store.Traces.size());
  }

  chart::StandardLine& AddStandardLine(int16_t function, float start, float end, float a, float b) {
    ++standardLines.count;
    chart::StandardLine& line = standardLines.lines[static_cast<size_t>(standardLines.count)];
    line = chart::StandardLine{function, start, end, a, b, 0, 1};
    return line;
  }

  // The whole chart as the vector-file export draws it: the page as world window, mode 3.
  std::string RecordFile() {
    std::ostringstream out;
    core::OutputScope scope(device, out);
    device.BeginPageOutput(&printer);
    DrawRectChart(device, &printer, *this);
    device.EndRecordFile();
    return out.str();
  }

  std::vector<Record> Records() { return ParseRecords(RecordFile()); }

  // Every "L" record in page millimetres with the colour number of the pen it was drawn with.
  std::vector<Seg> Lines() {
    std::vector<Seg> segs;
    int color = 0;
    for (const Record& r : Records()) {
      if (r.kind == 'R') color = static_cast<int>(r.values.at(0));
      if (r.kind == 'L') {
        segs.push_back({r.values.at(0), kPageHeight - r.values.at(1), r.values.at(2),
                        kPageHeight - r.values.at(3), color});
      }
    }
    return segs;
  }

  std::vector<Seg> LinesInColor(int code) {
    std::vector<Seg> out;
    for (const Seg& s : Lines()) {
      if (s.color == code) out.push_back(s);
    }
    return out;
  }

  std::vector<PlacedText> Texts() {
    std::vector<PlacedText> out;
    for (const Record& r : Records()) {
      if (r.kind == 'T') out.push_back({r.values.at(0), kPageHeight - r.values.at(1), r.text});
    }
    return out;
  }
};

}  // namespace cartesian::fixture
