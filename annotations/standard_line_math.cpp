#include "annotations/standard_line_math.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"

namespace annotations {

float StandardLineValue(const chart::StandardLine& line, float angle) {
  switch (line.function) {
    case 1:
      return line.a * angle + line.b;
    case 2:
      return line.a * angle * angle + line.b;
    default: {
      // The magnitude is held as a single-precision value, like the angle itself.
      const float magnitude = std::max(std::fabs(angle), 1e-8f);
      return line.a * std::log10(magnitude) + line.b;
    }
  }
}

int StandardLineSegments(const chart::StandardLine& line) {
  const float span = std::fabs(line.end - line.start);
  if (!std::isfinite(span)) {
    return 0;
  }
  const float turns = kStandardLineSamplesPerTurn * span / 360.0f;
  const int64_t n = base::Nearest(turns);
  return static_cast<int>(std::clamp<int64_t>(n, 0, kMaxStandardLineSegments));
}

int StandardLineCount(const chart::StandardLineTable& table) {
  return std::clamp<int>(table.count, 0, chart::kMaxStandardLines);
}

int SampleStandardLine(const chart::StandardLine& line, chart::PointBuffer& buffer) {
  const int n = StandardLineSegments(line);
  if (n <= 0 || line.shown != 1) {
    return 0;
  }
  const float step = (line.end - line.start) / static_cast<float>(n);
  for (int i = 1; i <= n + 1; ++i) {
    const float angle = line.start + static_cast<float>(i - 1) * step;
    buffer.BufferAngle[static_cast<size_t>(i)] = angle;
    buffer.BufferAmplitude[static_cast<size_t>(i)] = StandardLineValue(line, angle);
  }
  buffer.BufferCount = static_cast<int16_t>(n + 1);
  return n + 1;
}

int SampleStandardLineJoin(const chart::StandardLineTable& table, int k, chart::PointBuffer& buffer) {
  const int count = StandardLineCount(table);
  if (k < 1 || k > count) {
    return 0;
  }
  const chart::StandardLine& line = table.lines[static_cast<size_t>(k)];
  if (line.continuous != 1 || line.shown != 1) {
    return 0;
  }
  const chart::StandardLine& next = table.lines[static_cast<size_t>(k == count ? 1 : k + 1)];
  buffer.BufferAngle[1] = line.end;
  buffer.BufferAmplitude[1] = StandardLineValue(line, line.end);
  buffer.BufferAngle[2] = next.start;
  buffer.BufferAmplitude[2] = StandardLineValue(next, next.start);
  buffer.BufferCount = 2;
  return 2;
}

}  // namespace annotations
