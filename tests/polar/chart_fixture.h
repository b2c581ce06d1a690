#pragma once
// Test helpers for the half-disc chart: a chart state, a device writing the record file (output mode
// 3) or drawing on a recording surface (mode 0), and the record file read back.
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_codec.h"
#include "chart/polar_chart.h"
#include "chart/trace_store.h"
#include "core/device.h"
#include "core/output_scope.h"
#include "ui/recording_surface.h"

namespace polar::testing {

inline constexpr double kTwipsPerMm = 56.69;

// One record of the record file: its letter, its numbers and, for "T", the quoted text (the file holds
// it in CP932; here it is UTF-8).
struct Record {
  char kind = 0;
  std::vector<double> v;
  std::string text;
};

inline std::vector<Record> ParseRecords(const std::string& file) {
  std::vector<Record> records;
  std::istringstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    Record r;
    r.kind = line[0];
    std::string rest = line.substr(1);
    const size_t quote = rest.find('"');
    if (quote != std::string::npos) {
      const size_t close = rest.rfind('"');
      r.text =
          base::Cp932ToUtf8(rest.substr(quote + 1, close > quote ? close - quote - 1 : std::string::npos));
      rest = rest.substr(0, quote);
    }
    std::istringstream nums(rest);
    std::string field;
    while (std::getline(nums, field, ',')) {
      if (!field.empty()) r.v.push_back(std::stod(field));
    }
    records.push_back(std::move(r));
  }
  return records;
}

inline std::vector<Record> Only(const std::vector<Record>& records, char kind) {
  std::vector<Record> out;
  for (const Record& r : records) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

// A chart in the middle of a 280 x 200 mm page: centre (100, 50), radius 80, 0 dB on the rim and
// -40 dB at the centre in steps of 10, angle 0 at the top, clockwise, labels every 30 degrees.
struct ChartState : chart::PolarChart {
  ChartState() {
    axes.Wcenx = 100;
    axes.Wceny = 50;
    axes.Wrlen = 80;
    axes.Rout = 0;
    axes.Rcen = -40;
    axes.Rsstep = 10;
    axes.Rcsstep = 10;
    axes.Ndpr = 0;
    axes.Atop = 0;
    axes.Asstep = 30;
    axes.Acsstep = 30;
    axes.Arot = 1;
    axes.Arange = 1;
    axes.Alwid = 0.3f;
    axes.Igrid = 1;
    axes.ScaleFont.size = 4;
    axes.PatternUnit = 1;
    titles.titleFont.size = 8;
    titles.subtitleFont.size = 6;
    titles.angleTitleFont.size = 5;
    titles.amplitudeTitleFont.size = 5;
    legend.font.size = 5;
    legend.sampleLength = 16;
  }

  // Appends a trace of (angle, amplitude) points behind the slots in use.
  void AddTrace(const std::vector<std::pair<float, float>>& points, ui::Color color = ui::kBlack,
                int16_t type = 1, float width = 0.3f) {
    chart::TraceRecord t;
    t.Lcolor = color;
    t.Ltype = type;
    t.Lwidth = width;
    t.FirstPoint = store.TotalPoints;
    t.Ndat = static_cast<int16_t>(points.size());
    for (const auto& [a, v] : points) {
      store.PointAngle.push_back(a);
      store.PointAmplitude.push_back(v);
    }
    store.TotalPoints = static_cast<int16_t>(store.PointAngle.size());
    store.Traces.push_back(t);
    store.TraceCount = static_cast<int16_t>(store.Traces.size());
  }
};

// A device writing the record file of a page of the given size, world window = the page, so that a
// record's x is the page x and its y is the page height minus the page y. The page record that
// BeginOutput writes is dropped: the file holds only what is drawn afterwards.
struct RecordTarget {
  explicit RecordTarget(float pageWidth = 280, float pageHeight = 200)
      : printer(pageWidth * kTwipsPerMm, pageHeight * kTwipsPerMm) {
    device.BindPrinter(&printer);
    device.BeginPageOutput(&printer);
    out.str("");
  }
  std::vector<Record> Records() const { return ParseRecords(out.str()); }
  void Clear() { out.str(""); }

  chart::PointBuffer buffer;
  ui::RecordingSurface printer;
  core::Device device{buffer};
  std::ostringstream out;
  core::OutputScope scope{device, out};
};

// A device drawing in mode 0 on a recording surface of 280 x 200 mm at 100 twips per mm; the world
// window is that page, so a surface x is 100 * page x and a surface y is 100 * (200 - page y).
struct ScreenTarget {
  ScreenTarget() : surface(28000, 20000) {
    device.BindPrinter(&surface);
    device.BeginPictureOutput(&surface);
    device.SetWorldWindow(0, 0, 280, 200);
    surface.ClearOps();
  }
  double PageX(double sx) const { return sx / 100; }
  double PageY(double sy) const { return 200 - sy / 100; }

  chart::PointBuffer buffer;
  ui::RecordingSurface surface;
  core::Device device{buffer};
};

// Page position of a record-file point.
inline double PageY(const Record& r, size_t i, double pageHeight = 200) {
  return pageHeight - r.v[i];
}

inline double Distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace polar::testing
