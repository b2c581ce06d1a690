#pragma once
// The pattern-analysis options of the plotters' command line:
//   --metrics FILE|-            the figures of every trace as CSV (shell/batch_analysis.h)
//   --beamwidth X[,Y...]        more beamwidth columns, X dB below the peak
//   --check-mask [--tolerance DB]   exit 3 when a trace does not stay under the standard lines
//   --mask NAME[:PARAM=VALUE,...]   a reference mask written into the standard lines
// batch_options.cpp hands each argument here first; this file only reads them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/reference_masks.h"
#include "base/standard_output.h"

namespace shell {

// Exit status of a run whose work was done but where a trace failed --check-mask.
inline constexpr int kBatchExitMaskFailed = 3;

// --metrics - writes the CSV to standard output.
using base::kStandardOutputName;

struct MaskRequest {
  std::string text;  // as given, for messages
  analysis::ReferenceMask mask = analysis::ReferenceMask::kItuRS465;
  analysis::MaskParameters parameters;
  analysis::LinePlacement placement = analysis::LinePlacement::kReplace;
};

struct AnalysisOptions {
  std::optional<std::string> metricsTo;
  std::vector<double> extraBeamwidths;  // --beamwidth levels, in the order given, 3 and 10 left out
  bool beamwidthGiven = false;
  bool checkMask = false;
  std::optional<double> tolerance;  // dB
  std::optional<MaskRequest> mask;

  // Whether the run has analysis work of its own to do (the mask alone is not: it goes into what
  // --save, --export or --print write).
  bool HasWork() const { return metricsTo.has_value() || checkMask; }
  // The file --metrics writes, when it is a file and not standard output.
  std::optional<std::string> MetricsFile() const;
  // The beamwidth levels measured: 3 and 10, then the extra ones.
  std::vector<double> BeamwidthLevels() const;
};

// One option as the parser found it: its name ("--metrics"), whether it was given as --name=value,
// and how to take its value (the inline one or the next argument; nothing when there is none).
struct OptionArgument {
  const std::string& name;
  bool inlineValue = false;
  std::function<std::optional<std::string>()> value;
};

enum class OptionOutcome {
  kNotMine,  // none of the analysis options
  kTaken,
  kRefused,  // a usage error, in error
};

OptionOutcome ParseAnalysisOption(const OptionArgument& argument, AnalysisOptions& options,
                                  std::string& error);

// The checks across options once all are read; empty when they hold.
std::string CheckAnalysisOptions(const AnalysisOptions& options);

// NAME[:PARAM=VALUE,...]: s465, s580, fcc25209 or f699, with d_lambda=, gmax=, relative and append.
// Parameters out of their range are refused here, so that a refused mask never reaches a chart.
std::optional<MaskRequest> ParseMaskSpec(std::string_view text, std::string& error);

// The lines of the usage text (--help) for these options.
std::string AnalysisUsage();
// Their lines of the synopsis, for the program and its document ("CHART.awh").
std::string AnalysisSynopsis(const std::string& program, const std::string& document);

}  // namespace shell
