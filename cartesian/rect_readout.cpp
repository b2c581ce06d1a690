#include "cartesian/rect_readout.h"

#include "cartesian/rect_geometry.h"

namespace cartesian {

std::optional<shell::ChartReading> ReadRectChart(const chart::RectAxisSettings& ax, double x, double y) {
  if (!DataWindowUsable(ax) || ax.Axlen == 0 || ax.Aylen == 0) return std::nullopt;
  const double u = (x - ax.Albx) / ax.Axlen;
  const double v = (y - ax.Alby) / ax.Aylen;
  if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
  shell::ChartReading reading;
  reading.angle = ax.Axleft + u * (static_cast<double>(ax.Axright) - ax.Axleft);
  reading.amplitude = ax.Aybot + v * (static_cast<double>(ax.Aytop) - ax.Aybot);
  return reading;
}

}  // namespace cartesian
