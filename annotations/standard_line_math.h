#pragma once
// The functions of the standard lines and their sampling into the point buffer, shared by both
// plotters: each renderer maps the samples into its own chart and draws them like a trace.
#include <cstdint>

#include "chart/standard_lines.h"
#include "chart/trace_store.h"

namespace annotations {

// Samples per full turn of 360 degrees.
inline constexpr float kStandardLineSamplesPerTurn = 1000.0f;
// The buffer holds kPointBufferCapacity points, so a line never gets more segments than one less.
inline constexpr int kMaxStandardLineSegments = chart::kPointBufferCapacity - 1;

// y = a*x + b (1), a*x*x + b (2), a*log10(max(|x|, 1e-8)) + b (3 and any other value); x in degrees.
float StandardLineValue(const chart::StandardLine& line, float angle);

// Segments over the line's range: the nearest integer to 1000*|end - start|/360 (half to even), so a
// range under about 0.18 degrees gives none. Bounded to kMaxStandardLineSegments: a range wider than
// about 1296 degrees is sampled more coarsely rather than overrunning the buffer. A range that is not
// a finite number gives none.
int StandardLineSegments(const chart::StandardLine& line);

// Lines of the table that exist: its count, kept within 0..kMaxStandardLines.
int StandardLineCount(const chart::StandardLineTable& table);

// Puts the samples of a shown line into buffer slots 1..n+1, from start towards end, and returns
// their number (also left in BufferCount); 0 when the line is hidden or has no segment.
int SampleStandardLine(const chart::StandardLine& line, chart::PointBuffer& buffer);

// The join of line k (1-based) to the next one (line 1 after the last): when line k is continuous and
// shown, puts (end_k, f_k(end_k)) and (start_next, f_next(start_next)) into slots 1 and 2 and returns
// 2; the next line's own flags do not matter. Otherwise returns 0.
int SampleStandardLineJoin(const chart::StandardLineTable& table, int k, chart::PointBuffer& buffer);

}  // namespace annotations
