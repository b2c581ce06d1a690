#include "shell/batch_analysis_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text_lines.h"

namespace shell {
namespace {

// The fields of the windows refuse a value with this message.
constexpr const char* kInputError = "入力パラメータが不正です。";

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// A finite number and nothing else ("nan" and "inf" are no numbers here).
std::optional<double> FiniteNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Refused(std::string_view value, const char* hint) {
  return std::string(value) + ": " + kInputError + " (" + hint + ")";
}

struct MaskName {
  std::string_view name;
  analysis::ReferenceMask mask;
};

constexpr MaskName kMaskNames[] = {{"s465", analysis::ReferenceMask::kItuRS465},
                                   {"s580", analysis::ReferenceMask::kItuRS580},
                                   {"fcc25209", analysis::ReferenceMask::kFcc25209},
                                   {"f699", analysis::ReferenceMask::kItuRF699}};

std::string FormatGiven(double value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, static_cast<size_t>(end - text));
}

bool SameLevel(double a, double b) {
  return std::abs(a - b) < 1e-9;
}

bool ParseBeamwidths(std::string_view text, AnalysisOptions& o, std::string& error) {
  for (std::string_view item : base::SplitAt(text, ',')) {
    const std::optional<double> level = FiniteNumber(item);
    if (!level || *level <= 0) {
      error = Refused(item, "dB below the peak, a number above 0");
      return false;
    }
    // 3 and 10 dB have their columns already; a level named twice gets one.
    const bool known = SameLevel(*level, 3) || SameLevel(*level, 10) ||
                       std::any_of(o.extraBeamwidths.begin(), o.extraBeamwidths.end(),
                                   [&](double l) { return SameLevel(l, *level); });
    if (!known) o.extraBeamwidths.push_back(*level);
  }
  return true;
}

}  // namespace

std::optional<std::string> AnalysisOptions::MetricsFile() const {
  if (!metricsTo || *metricsTo == kStandardOutputName) return std::nullopt;
  return metricsTo;
}

std::vector<double> AnalysisOptions::BeamwidthLevels() const {
  std::vector<double> levels{3, 10};
  levels.insert(levels.end(), extraBeamwidths.begin(), extraBeamwidths.end());
  return levels;
}

OptionOutcome ParseAnalysisOption(const OptionArgument& argument, AnalysisOptions& o, std::string& error) {
  const std::string& name = argument.name;
  const auto refuse = [&](std::string what) {
    error = std::move(what);
    return OptionOutcome::kRefused;
  };
  if (name == "--check-mask") {
    if (argument.inlineValue) return refuse(name + " takes no value");
    if (o.checkMask) return refuse(name + " given twice");
    o.checkMask = true;
    return OptionOutcome::kTaken;
  }
  if (name != "--metrics" && name != "--beamwidth" && name != "--tolerance" && name != "--mask") {
    return OptionOutcome::kNotMine;
  }
  const std::optional<std::string> value = argument.value();
  if (name == "--metrics") {
    if (o.metricsTo) return refuse(name + " given twice");
    if (!value) return refuse(name + " needs a CSV file (or - for standard output)");
    if (value->empty()) return refuse(name + ": empty file name");
    o.metricsTo = *value;
  } else if (name == "--beamwidth") {
    if (o.beamwidthGiven) return refuse(name + " given twice");
    if (!value) return refuse(name + " needs levels in dB below the peak (6 or 6,20)");
    std::string why;
    if (!ParseBeamwidths(*value, o, why)) return refuse(name + " " + *value + ": " + why);
    o.beamwidthGiven = true;
  } else if (name == "--tolerance") {
    if (o.tolerance) return refuse(name + " given twice");
    if (!value) return refuse(name + " needs a number of dB");
    const std::optional<double> tolerance = FiniteNumber(*value);
    if (!tolerance || *tolerance < 0) {
      return refuse(name + " " + Refused(*value, "dB a trace may rise above the lines, 0 or more"));
    }
    o.tolerance = *tolerance;
  } else {
    if (o.mask) return refuse(name + " given twice");
    if (!value) return refuse(name + " needs a mask (s465, s580, fcc25209 or f699)");
    std::string why;
    std::optional<MaskRequest> mask = ParseMaskSpec(*value, why);
    if (!mask) return refuse(name + " " + *value + ": " + why);
    o.mask = std::move(mask);
  }
  return OptionOutcome::kTaken;
}

std::string CheckAnalysisOptions(const AnalysisOptions& o) {
  if (o.tolerance && !o.checkMask && !o.metricsTo) return "--tolerance belongs to --check-mask or --metrics";
  if (o.beamwidthGiven && !o.metricsTo) return "--beamwidth belongs to --metrics";
  return {};
}

std::optional<MaskRequest> ParseMaskSpec(std::string_view text, std::string& error) {
  using analysis::ReferenceMask;
  MaskRequest request;
  request.text = std::string(text);
  const size_t colon = text.find(':');
  const std::string name = Lower(text.substr(0, colon));
  const auto known = std::find_if(std::begin(kMaskNames), std::end(kMaskNames),
                                  [&](const MaskName& m) { return m.name == name; });
  if (known == std::end(kMaskNames)) {
    error = "unknown mask \"" + name + "\" (s465, s580, fcc25209, f699)";
    return std::nullopt;
  }
  request.mask = known->mask;
  analysis::MaskParameters& p = request.parameters;
  bool dGiven = false, gmaxGiven = false, relativeGiven = false, appendGiven = false;
  if (colon != std::string_view::npos) {
    for (std::string_view item : base::SplitAt(text.substr(colon + 1), ',')) {
      const size_t eq = item.find('=');
      const std::string key = Lower(item.substr(0, eq));
      const std::string_view value = eq == std::string_view::npos ? std::string_view() : item.substr(eq + 1);
      bool* given = nullptr;
      if (key == "d_lambda") {
        given = &dGiven;
      } else if (key == "gmax") {
        given = &gmaxGiven;
      } else if (key == "relative") {
        given = &relativeGiven;
      } else if (key == "append") {
        given = &appendGiven;
      } else {
        error = "unknown mask parameter \"";
        error += item;
        error += "\" (d_lambda=, gmax=, relative, append)";
        return std::nullopt;
      }
      if (*given) {
        error = key + " given twice";
        return std::nullopt;
      }
      *given = true;
      const bool isFlag = key == "relative" || key == "append";
      if (isFlag != (eq == std::string_view::npos)) {
        error = isFlag ? key + " takes no value" : key + " needs =VALUE";
        return std::nullopt;
      }
      if (key == "d_lambda") {
        const std::optional<double> d = FiniteNumber(value);
        const double least = analysis::MaskMinimumDOverLambda(request.mask);
        if (!d || *d <= 0 || *d < least) {
          error = Refused(item, least > 0 ? "D/λ, 50 or more for S.580-6" : "D/λ, a number above 0");
          return std::nullopt;
        }
        p.dOverLambda = *d;
      } else if (key == "gmax") {
        const std::optional<double> g = FiniteNumber(value);
        if (!g) {
          error = Refused(item, "Gmax, a number of dBi");
          return std::nullopt;
        }
        p.gmax = *g;
      }
    }
  }
  p.relativeToPeak = relativeGiven;
  request.placement = appendGiven ? analysis::LinePlacement::kAppend : analysis::LinePlacement::kReplace;
  const std::string shortName(known->name);
  if (analysis::MaskNeedsDOverLambda(request.mask) != dGiven) {
    error = dGiven ? shortName + " takes no d_lambda" : shortName + " needs d_lambda=D/λ";
    return std::nullopt;
  }
  if (analysis::MaskNeedsGmax(request.mask, p.relativeToPeak) != gmaxGiven) {
    error = gmaxGiven ? "gmax belongs to f699 or relative" : shortName + " needs gmax=Gmax (dBi)";
    return std::nullopt;
  }
  // What only the whole mask can tell: F.699's main beam needs Gmax above its first side lobe.
  const analysis::MaskLines built = analysis::ReferenceMaskLines(request.mask, p);
  if (built.error == analysis::MaskError::kGmaxBelowFirstSideLobe) {
    const double g1 = 2 + 15 * std::log10(p.dOverLambda);
    char g1Text[32];
    const char* end = std::to_chars(g1Text, g1Text + sizeof g1Text, g1, std::chars_format::fixed, 2).ptr;
    error = "gmax=";
    error += FormatGiven(p.gmax);
    error += ": ";
    error += kInputError;
    error += " (Gmax above the first side lobe G1 = ";
    error.append(g1Text, static_cast<size_t>(end - g1Text));
    error += " dBi)";
    return std::nullopt;
  }
  if (built.error != analysis::MaskError::kNone) {
    error = kInputError;
    return std::nullopt;
  }
  return request;
}

std::string AnalysisSynopsis(const std::string& program, const std::string& document) {
  const std::string indent(program.size() + 8, ' ');
  return "       " + program +
         " [--metrics FILE|-] [--beamwidth X[,Y]...] [--check-mask [--tolerance DB]]\n" + indent +
         "[--mask NAME[:PARAM=VALUE,...]] [any of the above] (--new ... | " + document + ")\n";
}

std::string AnalysisUsage() {
  return "Pattern analysis (with a chart document or --new; on their own or beside the outputs above):\n"
         "  --metrics FILE   write the figures of every trace as CSV (UTF-8), - for standard output:\n"
         "                   trace,label,peak_db,peak_deg,bw3_deg,bw10_deg,fnbw_deg,fb_db,sll_db,\n"
         "                   sll_deg,mask,margin_db,margin_deg,margin_line; a field is empty where the\n"
         "                   figure is undefined; mask is pass, fail, or empty where no shown\n"
         "                   standard line reaches the trace\n"
         "  --beamwidth X[,Y]...  add a column bwX_deg for each level X dB below the peak (after the\n"
         "                   others; 3 and 10 have theirs already)\n"
         "  --check-mask     check every trace against the shown standard lines (upper limits);\n"
         "                   exit 3 when one rises above them, one line for each such trace on\n"
         "                   standard error: its worst margin, the angle and the line\n"
         "  --tolerance DB   a trace may rise DB dB above the lines and still pass (default 0)\n"
         "  --mask NAME[:PARAM=VALUE,...]  write a reference mask into the standard lines (in dBi, on\n"
         "                   both sides of the boresight), replacing them (or after them: append):\n"
         "                     s465:d_lambda=D/λ       ITU-R S.465-6 (01/2010), coordination\n"
         "                     s580:d_lambda=D/λ       ITU-R S.580-6 (01/2004), design objective,\n"
         "                                             D/λ 50 or more\n"
         "                     fcc25209                47 CFR 25.209(a)(1), plane tangent to the GSO arc\n"
         "                                             (not the conventional Ku-band, nor Ka)\n"
         "                     f699:d_lambda=D/λ,gmax=G  ITU-R F.699-8 (01/2018), recommends 2.1 and 2.2\n"
         "                                             (1 to 70 GHz), Gmax in dBi\n"
         "                   relative takes Gmax (gmax=G) off every line, for a pattern normalised to\n"
         "                   0 dB; append keeps the lines there (30 at most)\n";
}

}  // namespace shell
