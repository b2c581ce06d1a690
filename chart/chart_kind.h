#pragma once
// The kind of chart a plotter draws, announced once at start-up. The legend window picks its
// position dialog by it: the two kinds place the legend block at different positions.
#include <cstdint>

namespace chart {

enum class ChartKind : int16_t {
  kCartesian = 1,  // Quadrx: sixteen positions in and around the frame
  kHalfDisc = 3,   // Rondax: six positions above and beside the half-disc
};

}  // namespace chart
