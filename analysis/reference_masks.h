#pragma once
// Standard lines for published reference radiation patterns, built from their parameters on both
// sides of the boresight (negative and positive angles) with the three functions a line has. The
// masks are in dBi; relative to the peak, Gmax is taken off every line so that a normalised
// pattern can be checked against them.
//
// Editions built here (see ReferenceMaskCitation for the text shown to users):
//   ITU-R S.465-6 (01/2010), ITU-R S.580-6 (01/2004), 47 CFR 25.209(a)(1), ITU-R F.699-8 (01/2018).
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "chart/standard_lines.h"

namespace analysis {

enum class ReferenceMask {
  kItuRS465,  // earth station, coordination
  kItuRS580,  // earth station, design objective
  kFcc25209,  // FCC earth station, plane tangent to the GSO arc
  kItuRF699,  // fixed wireless system antennas, from Gmax and D/lambda
};

inline constexpr ReferenceMask kReferenceMasks[] = {ReferenceMask::kItuRS465, ReferenceMask::kItuRS580,
                                                    ReferenceMask::kFcc25209, ReferenceMask::kItuRF699};

struct MaskParameters {
  double dOverLambda = std::numeric_limits<double>::quiet_NaN();  // S.465, S.580 and F.699
  double gmax = std::numeric_limits<double>::quiet_NaN();  // dBi; F.699, and any mask relative to the peak
  bool relativeToPeak = false;
};

enum class MaskError {
  kNone,
  kDOverLambda,             // D/lambda is needed and is no number above 0 (below 50 for S.580)
  kGmax,                    // Gmax is needed and is no number
  kGmaxBelowFirstSideLobe,  // F.699: Gmax under G1, so the main beam has no width
  kTooManyLines,            // the table would hold more than kMaxStandardLines
};

struct MaskLines {
  MaskError error = MaskError::kNone;
  std::vector<chart::StandardLine> lines;  // empty on an error
};

// The lines of a mask, from the far negative side through the boresight to the far positive side;
// a line that ends where the next one starts is joined to it.
MaskLines ReferenceMaskLines(ReferenceMask mask, const MaskParameters& parameters);

bool MaskNeedsDOverLambda(ReferenceMask mask);
// The smallest D/lambda the mask is defined for: 50 for S.580-6 (its Note 3 sets the objective for
// antennas of D/lambda 50 or more), and 0 for the others, which take any D/lambda above 0.
double MaskMinimumDOverLambda(ReferenceMask mask);
bool MaskNeedsGmax(ReferenceMask mask, bool relativeToPeak);

// A short name for lists, e.g. "ITU-R S.465-6".
std::string_view ReferenceMaskName(ReferenceMask mask);
// The full citation of the edition built, for the dialog and the help.
std::string_view ReferenceMaskCitation(ReferenceMask mask);

enum class LinePlacement { kReplace, kAppend };

// Replaces the table's lines with `lines`, or appends them after its last line. Refused with
// kTooManyLines, the table untouched, when the result would hold more than kMaxStandardLines.
// Replacing resets the slots behind the new last line.
MaskError PlaceStandardLines(chart::StandardLineTable& table, std::span<const chart::StandardLine> lines,
                             LinePlacement placement);

// Builds a mask and places it; on any error nothing is written.
MaskError PlaceReferenceMask(chart::StandardLineTable& table, ReferenceMask mask,
                             const MaskParameters& parameters, LinePlacement placement);

}  // namespace analysis
