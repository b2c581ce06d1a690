#pragma once
// The command line shared by both plotters. A program started with a chart document alone (or
// with nothing) opens its window; any option makes it work without one:
//   rondax --export OUT [--export OUT ...] [--dpi N] CHART.awh
//   rondax --print [--printer NAME | --to-pdf FILE] [--paper SIZE] CHART.awh
//   rondax --save OUT.awh CHART.awh
//   rondax --new [--defaults FILE] [--data SPEC [--legend TEXT]] ... [--save|--export|--print ...]
//   rondax --metrics FILE|- [--check-mask] [--mask NAME:...] CHART.awh (shell/batch_analysis_options.h)
//   rondax -d OUTDIR --format png,svg [-j N] [--dpi N] A.awh B.awh ...
// This file only reads the arguments; shell/batch_run.h does the work.
#include <optional>
#include <string>
#include <vector>

#include "shell/batch_analysis_options.h"
#include "shell/batch_data_spec.h"

namespace shell {

inline constexpr int kBatchExitDone = 0;
inline constexpr int kBatchExitFailed = 1;
inline constexpr int kBatchExitUsage = 2;

// What a plotter's command line needs to know about its program.
struct BatchProgramInfo {
  std::string name;          // "rondax": the program name in messages and the usage text
  std::string extension;     // "awh": chart documents, without the dot, lower case
  std::string defaultsName;  // "RONDAX.INI"
  size_t defaultsLines = 0;  // lines of that file
};

// True when the arguments ask for the command line rather than the window: any argument that
// starts with "-" (a lone "-" is a file name).
bool IsBatchInvocation(const std::vector<std::string>& args);
bool IsBatchInvocation(int argc, char** argv);

enum class ExportKind { kRecordFile, kMetafile, kSvg, kPdf, kPng };

// The export an output name asks for, by its extension in either case; nothing for another one.
std::optional<ExportKind> ExportKindOf(const std::string& path);
// The export of a format name (h31, wmf, svg, pdf or png, in either case) as --format and
// "--export svg:-" give it, and a kind's name, which is also its files' extension.
std::optional<ExportKind> ExportKindNamed(const std::string& name);
std::string ExportKindName(ExportKind kind);

struct ExportRequest {
  std::string path;  // "-": standard output
  ExportKind kind = ExportKind::kSvg;
};

enum class NormaliseMode { kNone, kPeak, kDirection, kBoth };

inline constexpr double kDefaultPngDpi = 300;
inline constexpr double kMinPngDpi = 1;
inline constexpr double kMaxPngDpi = 10000;
inline constexpr int kMaxBatchJobs = 256;

struct BatchOptions {
  bool help = false;
  bool version = false;
  bool force = false;
  std::optional<std::string> chart;  // the document to load; none with --new
  bool newChart = false;
  std::optional<std::string> defaultsFile;
  std::vector<DataSpec> data;
  NormaliseMode normalise = NormaliseMode::kNone;
  std::optional<std::string> saveTo;
  std::vector<ExportRequest> exports;
  double dpi = kDefaultPngDpi;
  bool print = false;
  std::optional<std::string> printPdf;  // --to-pdf
  std::optional<std::string> printer;   // --printer: the system's printer of that name
  std::optional<std::string> paper;     // --paper as given (A4, A3, Letter or WxH in mm)
  AnalysisOptions analysis;             // --metrics, --beamwidth, --check-mask, --tolerance, --mask
  // -d: every chart document given is exported into the folder in each of the formats, on up to
  // jobs threads; chart is then empty.
  std::optional<std::string> outputFolder;
  std::vector<std::string> charts;
  std::vector<ExportKind> formats;
  int jobs = 1;

  // Every file the run writes, in the order it writes them.
  std::vector<std::string> Outputs() const;
};

struct ParsedCommandLine {
  std::optional<BatchOptions> options;  // nothing on a usage error
  std::string error;                    // what is wrong, one line
};

// args: the arguments after the program name.
ParsedCommandLine ParseBatchCommandLine(const BatchProgramInfo& program,
                                        const std::vector<std::string>& args);

// The forms of the command line (after a usage error), and the whole usage text (--help).
std::string BatchSynopsis(const BatchProgramInfo& program);
std::string BatchUsage(const BatchProgramInfo& program);

// The version line (--version).
std::string BatchVersion(const BatchProgramInfo& program);

}  // namespace shell
