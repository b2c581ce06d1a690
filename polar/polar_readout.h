#pragma once
// Where a page point lies on the half-disc chart: the inverse of MapPolarPoint, for the pointer
// readout.
#include <optional>

#include "polar/polar_render_geometry.h"
#include "shell/pointer_readout.h"

namespace polar {

// The angle and amplitude at (x, y) mm; nothing outside the half-disc or on a scale of no length.
std::optional<shell::ChartReading> ReadPolarChart(const PolarFrame& frame, double x, double y);

}  // namespace polar
