#include "analysis/reference_masks.h"

#include <algorithm>
#include <cmath>

#include "annotations/standard_line_math.h"

namespace analysis {

namespace {

using chart::StandardLine;

constexpr int16_t kLinear = 1;
constexpr int16_t kQuadratic = 2;
constexpr int16_t kLogarithmic = 3;

// One piece of a mask on the positive side, from..to in degrees off the boresight. A piece that
// starts at the boresight is one line across it, so it is not mirrored.
struct Piece {
  int16_t function;
  double from, to;
  double a, b;
};

Piece Constant(double from, double to, double value) {
  return {kLinear, from, to, 0, value};
}

Piece Log(double from, double to, double a, double b) {
  return {kLogarithmic, from, to, a, b};
}

StandardLine Line(int16_t function, double start, double end, double a, double b) {
  StandardLine line;
  line.function = function;
  line.start = static_cast<float>(start);
  line.end = static_cast<float>(end);
  line.a = static_cast<float>(a);
  line.b = static_cast<float>(b);
  line.continuous = 0;
  line.shown = 1;
  return line;
}

// The pieces as lines on both sides, pieces outside 0..180 degrees cut off and empty ones dropped;
// `shift` is taken off every value.
std::vector<StandardLine> BothSides(const std::vector<Piece>& pieces, double shift) {
  std::vector<Piece> kept;
  for (Piece p : pieces) {
    p.from = std::max(p.from, 0.0);
    p.to = std::min(p.to, 180.0);
    if (p.to > p.from) kept.push_back(p);
  }
  std::vector<StandardLine> lines;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (it->from == 0) continue;
    lines.push_back(Line(it->function, -it->to, -it->from, it->a, it->b - shift));
  }
  for (const Piece& p : kept) {
    lines.push_back(Line(p.function, p.from == 0 ? -p.to : p.from, p.to, p.a, p.b - shift));
  }
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].end == lines[i + 1].start) lines[i].continuous = 1;
  }
  return lines;
}

// S.465-6, recommends 2: the smallest off-axis angle of the side-lobe envelope, the greater of 1
// degree and 100 lambda/D for D/lambda >= 50, of 2 degrees and 114 (D/lambda)^-1.09 below. S.580-6
// takes the first of the two for the antennas it covers (D/lambda >= 50).
double PhiMin(double dOverLambda) {
  if (dOverLambda >= 50) return std::max(1.0, 100.0 / dOverLambda);
  return std::max(2.0, 114.0 * std::pow(dOverLambda, -1.09));
}

// Rec. ITU-R S.465-6, recommends 2: G = 32 - 25 log(phi) dBi for phi_min <= phi < 48 degrees and
// -10 dBi for 48 <= phi <= 180 degrees.
std::vector<Piece> S465(double dOverLambda) {
  return {Log(PhiMin(dOverLambda), 48, -25, 32), Constant(48, 180, -10)};
}

// Rec. ITU-R S.580-6, recommends 1 and 2 with Note 5: 29 - 25 log(phi) dBi for phi_min <= phi <=
// 20 degrees, -3.5 dBi for 20 < phi <= 26.3, then the S.465 envelope: 32 - 25 log(phi) for 26.3 <
// phi <= 48, -10 dBi for 48 < phi <= 180. Defined for D/lambda >= 50 only (Note 3).
std::vector<Piece> S580(double dOverLambda) {
  return {Log(PhiMin(dOverLambda), 20, -25, 29), Constant(20, 26.3, -3.5), Log(26.3, 48, -25, 32),
          Constant(48, 180, -10)};
}

// 47 CFR 25.209(a)(1): 29 - 25 log10(theta) dBi for 1.5 <= theta <= 7 degrees, 8 dBi for
// 7 < theta <= 9.2, 32 - 25 log10(theta) for 9.2 < theta <= 48, -10 dBi for 48 < theta <= 180.
std::vector<Piece> Fcc25209() {
  return {Log(1.5, 7, -25, 29), Constant(7, 9.2, 8), Log(9.2, 48, -25, 32), Constant(48, 180, -10)};
}

// Rec. ITU-R F.699-8, recommends 2.1 and 2.2 (1 to 70 GHz): Gmax - 2.5e-3 (D/lambda phi)^2 for 0 < phi <
// phi_m, G1 for phi_m <= phi < phi_r, then to 48 degrees 32 - 25 log(phi) (D/lambda > 100) or
// 52 - 10 log(D/lambda) - 25 log(phi) (D/lambda <= 100), then to 180 degrees -10 or
// 10 - 10 log(D/lambda) dBi; G1 = 2 + 15 log(D/lambda), phi_m = 20 (lambda/D) sqrt(Gmax - G1), and
// phi_r = 15.85 (D/lambda)^-0.6 (D/lambda > 100) or 100 lambda/D (D/lambda <= 100).
std::vector<Piece> F699(double dOverLambda, double gmax) {
  const double g1 = 2 + 15 * std::log10(dOverLambda);
  const double phiM = 20 / dOverLambda * std::sqrt(gmax - g1);
  const bool large = dOverLambda > 100;
  const double phiR = large ? 15.85 * std::pow(dOverLambda, -0.6) : 100 / dOverLambda;
  const double far = std::max(phiM, phiR);
  const double nearB = large ? 32 : 52 - 10 * std::log10(dOverLambda);
  const double farValue = large ? -10 : 10 - 10 * std::log10(dOverLambda);
  return {{kQuadratic, 0, phiM, -2.5e-3 * dOverLambda * dOverLambda, gmax},
          Constant(phiM, phiR, g1),
          Log(far, 48, -25, nearB),
          Constant(std::max(far, 48.0), 180, farValue)};
}

}  // namespace

bool MaskNeedsDOverLambda(ReferenceMask mask) {
  return mask != ReferenceMask::kFcc25209;
}

double MaskMinimumDOverLambda(ReferenceMask mask) {
  return mask == ReferenceMask::kItuRS580 ? 50 : 0;
}

bool MaskNeedsGmax(ReferenceMask mask, bool relativeToPeak) {
  return relativeToPeak || mask == ReferenceMask::kItuRF699;
}

MaskLines ReferenceMaskLines(ReferenceMask mask, const MaskParameters& parameters) {
  MaskLines result;
  const double dl = parameters.dOverLambda;
  if (MaskNeedsDOverLambda(mask) && !(std::isfinite(dl) && dl > 0 && dl >= MaskMinimumDOverLambda(mask))) {
    result.error = MaskError::kDOverLambda;
    return result;
  }
  const double gmax = parameters.gmax;
  if (MaskNeedsGmax(mask, parameters.relativeToPeak) && !std::isfinite(gmax)) {
    result.error = MaskError::kGmax;
    return result;
  }
  std::vector<Piece> pieces;
  switch (mask) {
    case ReferenceMask::kItuRS465:
      pieces = S465(dl);
      break;
    case ReferenceMask::kItuRS580:
      pieces = S580(dl);
      break;
    case ReferenceMask::kFcc25209:
      pieces = Fcc25209();
      break;
    case ReferenceMask::kItuRF699:
      if (gmax < 2 + 15 * std::log10(dl)) {
        result.error = MaskError::kGmaxBelowFirstSideLobe;
        return result;
      }
      pieces = F699(dl, gmax);
      break;
  }
  result.lines = BothSides(pieces, parameters.relativeToPeak ? gmax : 0.0);
  if (static_cast<int>(result.lines.size()) > chart::kMaxStandardLines) {
    result.lines.clear();
    result.error = MaskError::kTooManyLines;
  }
  return result;
}

std::string_view ReferenceMaskName(ReferenceMask mask) {
  switch (mask) {
    case ReferenceMask::kItuRS465:
      return "ITU-R S.465-6";
    case ReferenceMask::kItuRS580:
      return "ITU-R S.580-6";
    case ReferenceMask::kFcc25209:
      return "FCC 47 CFR 25.209(a)(1)";
    case ReferenceMask::kItuRF699:
      return "ITU-R F.699-8";
  }
  return {};
}

std::string_view ReferenceMaskCitation(ReferenceMask mask) {
  switch (mask) {
    case ReferenceMask::kItuRS465:
      return "Recommendation ITU-R S.465-6 (01/2010): Reference radiation pattern for earth station antennas "
             "in the fixed-satellite service for use in coordination and interference assessment in the "
             "frequency range from 2 to 31 GHz";
    case ReferenceMask::kItuRS580:
      return "Recommendation ITU-R S.580-6 (01/2004): Radiation diagrams for use as design objectives for "
             "antennas of earth stations operating with geostationary satellites (antennas of D/lambda 50 or "
             "more)";
    case ReferenceMask::kFcc25209:
      return "47 CFR 25.209(a)(1), Earth station antenna performance standards: co-polarization gain in the "
             "plane tangent to the GSO arc, for earth stations outside the conventional Ku-band, "
             "24.75-25.25 GHz and 27.5-30 GHz";
    case ReferenceMask::kItuRF699:
      return "Recommendation ITU-R F.699-8 (01/2018): Reference radiation patterns for fixed wireless system "
             "antennas for use in coordination studies and interference assessment in the frequency range "
             "from 100 MHz to 86 GHz, recommends 2.1 and 2.2 (1 to 70 GHz)";
  }
  return {};
}

MaskError PlaceStandardLines(chart::StandardLineTable& table, std::span<const StandardLine> lines,
                             LinePlacement placement) {
  const int count = annotations::StandardLineCount(table);
  const int first = placement == LinePlacement::kAppend ? count + 1 : 1;
  const int last = first + static_cast<int>(lines.size()) - 1;
  if (last > chart::kMaxStandardLines) return MaskError::kTooManyLines;
  for (size_t i = 0; i < lines.size(); ++i) table.lines[static_cast<size_t>(first) + i] = lines[i];
  if (placement == LinePlacement::kReplace) {
    for (int k = last + 1; k <= chart::kMaxStandardLines; ++k) {
      table.lines[static_cast<size_t>(k)] = StandardLine{};
    }
  }
  table.count = static_cast<int16_t>(last);
  return MaskError::kNone;
}

MaskError PlaceReferenceMask(chart::StandardLineTable& table, ReferenceMask mask,
                             const MaskParameters& parameters, LinePlacement placement) {
  const MaskLines built = ReferenceMaskLines(mask, parameters);
  if (built.error != MaskError::kNone) return built.error;
  return PlaceStandardLines(table, built.lines, placement);
}

}  // namespace analysis
