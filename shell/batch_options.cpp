#include "shell/batch_options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "base/file_names.h"
#include "base/version.h"
#include "documents/print_settings.h"

namespace shell {
namespace {

// Standard input can be read once: one --data of "-" at most.
bool StandardInputOnce(const std::vector<DataSpec>& given, const DataSpec& spec, std::string& error) {
  if (spec.file != "-") return true;
  for (const DataSpec& other : given) {
    if (other.file == "-") {
      error = "standard input is read by one --data only";
      return false;
    }
  }
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Extension(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? std::string() : Lower(name.substr(dot + 1));
}

std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<int> Count(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

class Parser {
 public:
  Parser(const BatchProgramInfo& program, const std::vector<std::string>& args)
      : program_(program), args_(args) {}

  ParsedCommandLine Run() {
    BatchOptions o;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (i_ = 0; i_ < args_.size(); ++i_) {
      const std::string& a = args_[i_];
      if (optionsEnded || a.size() < 2 || a[0] != '-') {
        positional.push_back(a);
        continue;
      }
      std::string name = a;
      std::optional<std::string> inlineValue;
      if (const size_t eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
        name = a.substr(0, eq);
        inlineValue = a.substr(eq + 1);
      }
      const auto value = [&]() -> std::optional<std::string> {
        if (inlineValue) return inlineValue;
        if (i_ + 1 < args_.size()) return args_[++i_];
        return std::nullopt;
      };
      const auto flag = [&](bool& target) {
        if (inlineValue) return Fail(name + " takes no value");
        if (target) return Fail(name + " given twice");
        target = true;
        return true;
      };
      const auto once = [&](std::optional<std::string>& target, const char* what) {
        if (target) return Fail(name + " given twice");
        target = value();
        if (!target) return Fail(name + " needs " + what);
        if (target->empty()) return Fail(name + ": empty file name");
        return true;
      };
      bool ok = true;
      const OptionOutcome analysisOption =
          ParseAnalysisOption({name, inlineValue.has_value(), value}, o.analysis, error_);
      if (analysisOption != OptionOutcome::kNotMine) {
        ok = analysisOption == OptionOutcome::kTaken;
      } else if (name == "--") {
        if (inlineValue) {
          ok = Fail("unknown option " + a);
        } else {
          optionsEnded = true;
        }
      } else if (name == "-h" || name == "--help") {
        ok = flag(o.help);
      } else if (name == "--version") {
        ok = flag(o.version);
      } else if (name == "-f" || name == "--force") {
        ok = flag(o.force);
      } else if (name == "--new") {
        ok = flag(o.newChart);
      } else if (name == "--print") {
        ok = flag(o.print);
      } else if (name == "--defaults") {
        ok = once(o.defaultsFile, "a defaults file");
      } else if (name == "--save") {
        ok = once(o.saveTo, "an output chart document");
      } else if (name == "--to-pdf") {
        ok = once(o.printPdf, "a PDF file");
      } else if (name == "--printer") {
        if (o.printer) {
          ok = Fail(name + " given twice");
        } else if (!(o.printer = value()) || o.printer->empty()) {
          ok = Fail(name + " needs a printer name");
        }
      } else if (name == "--paper") {
        if (o.paper) {
          ok = Fail(name + " given twice");
        } else if (!(o.paper = value())) {
          ok = Fail(name + " needs a paper size");
        } else if (!documents::ParsePaperSize(*o.paper)) {
          ok = Fail("--paper " + *o.paper + ": no such paper (A4, A3, Letter or WIDTHxHEIGHT in mm)");
        }
      } else if (name == "--export") {
        std::optional<std::string> path = value();
        ok = path ? AddExport(o, *path) : Fail(name + " needs an output file");
      } else if (name == "-d" || name == "--dir") {
        ok = once(o.outputFolder, "an output folder");
      } else if (name == "--format") {
        const std::optional<std::string> list = value();
        ok = list ? SetFormats(o, *list) : Fail(name + " needs formats, as png,svg");
      } else if (name == "-j" || name == "--jobs") {
        const std::optional<std::string> text = value();
        const std::optional<int> jobs = text ? Count(*text) : std::nullopt;
        if (jobsGiven_) {
          ok = Fail(name + " given twice");
        } else if (!jobs || *jobs < 1 || *jobs > kMaxBatchJobs) {
          ok = Fail(name + " needs a number of threads from 1 to " + std::to_string(kMaxBatchJobs));
        } else {
          o.jobs = *jobs;
          jobsGiven_ = true;
        }
      } else if (name == "--dpi") {
        const std::optional<std::string> text = value();
        const std::optional<double> dpi = text ? Number(*text) : std::nullopt;
        if (dpiGiven_) {
          ok = Fail("--dpi given twice");
        } else if (!dpi || !(*dpi >= kMinPngDpi && *dpi <= kMaxPngDpi)) {
          ok = Fail("--dpi needs a resolution from 1 to 10000 dots per inch");
        } else {
          o.dpi = *dpi;
          dpiGiven_ = true;
        }
      } else if (name == "--data") {
        const std::optional<std::string> text = value();
        if (!text) {
          ok = Fail("--data needs a data file");
        } else {
          std::string error;
          std::optional<DataSpec> spec = ParseDataSpec(*text, error);
          if (spec && !StandardInputOnce(o.data, *spec, error)) spec.reset();
          ok = spec ? (o.data.push_back(std::move(*spec)), true) : Fail("--data " + *text + ": " + error);
        }
      } else if (name == "--legend") {
        const std::optional<std::string> text = value();
        if (!text) {
          ok = Fail("--legend needs a text");
        } else if (o.data.empty()) {
          ok = Fail("--legend must follow the --data of its trace");
        } else if (o.data.back().legend) {
          ok = Fail("--legend given twice for " + o.data.back().file);
        } else {
          o.data.back().legend = *text;
        }
      } else if (name == "--normalise" || name == "--normalize") {
        const std::optional<std::string> mode = value();
        if (o.normalise != NormaliseMode::kNone) {
          ok = Fail(name + " given twice");
        } else if (mode == "peak") {
          o.normalise = NormaliseMode::kPeak;
        } else if (mode == "direction") {
          o.normalise = NormaliseMode::kDirection;
        } else if (mode == "both") {
          o.normalise = NormaliseMode::kBoth;
        } else {
          ok = Fail(name + " needs peak, direction or both");
        }
      } else {
        ok = Fail("unknown option " + a);
      }
      if (!ok) return Result();
    }
    if (o.help || o.version) return Result(std::move(o));
    if (!Check(o, positional)) return Result();
    return Result(std::move(o));
  }

 private:
  bool Fail(std::string what) {
    error_ = std::move(what);
    return false;
  }

  ParsedCommandLine Result(std::optional<BatchOptions> options = std::nullopt) {
    ParsedCommandLine r;
    if (options) {
      r.options = std::move(options);
    } else {
      r.error = error_;
    }
    return r;
  }

  // "--export svg:-" writes to standard output; any other name is a file of the kind its
  // extension says.
  bool AddExport(BatchOptions& o, const std::string& path) {
    if (path.size() > 2 && path.ends_with(":-")) {
      if (const std::optional<ExportKind> kind = ExportKindNamed(path.substr(0, path.size() - 2))) {
        o.exports.push_back({"-", *kind});
        return true;
      }
    }
    if (path == "-") return Fail("--export -: name the format of standard output, as svg:- or h31:-");
    const std::optional<ExportKind> kind = ExportKindOf(path);
    if (!kind) return Fail("--export " + path + ": name a file ending in .h31, .wmf, .svg, .pdf or .png");
    o.exports.push_back({path, *kind});
    return true;
  }

  bool SetFormats(BatchOptions& o, const std::string& list) {
    if (!o.formats.empty()) return Fail("--format given twice");
    size_t start = 0;
    while (true) {
      const size_t comma = std::min(list.find(',', start), list.size());
      const std::string name = list.substr(start, comma - start);
      const std::optional<ExportKind> kind = ExportKindNamed(name);
      if (name.empty()) return Fail("--format needs formats, as png,svg");
      if (!kind) return Fail("--format: unknown format " + name + " (h31, wmf, svg, pdf or png)");
      if (std::find(o.formats.begin(), o.formats.end(), *kind) != o.formats.end())
        return Fail("--format: " + name + " named twice");
      o.formats.push_back(*kind);
      if (comma == list.size()) return true;
      start = comma + 1;
    }
  }

  // -d takes any number of chart documents and makes only their exports: the options of one chart's
  // run (its data, its save, its print) have no place there.
  bool CheckManyCharts(BatchOptions& o, const std::vector<std::string>& positional) {
    if (o.formats.empty()) return Fail("-d needs --format with the formats to write, as png,svg");
    const std::pair<bool, const char*> single[] = {{o.newChart, "--new"},
                                                   {o.defaultsFile.has_value(), "--defaults"},
                                                   {!o.data.empty(), "--data"},
                                                   {o.saveTo.has_value(), "--save"},
                                                   {!o.exports.empty(), "--export"},
                                                   {o.print, "--print"},
                                                   {o.printPdf.has_value(), "--to-pdf"},
                                                   {o.printer.has_value(), "--printer"},
                                                   {o.paper.has_value(), "--paper"},
                                                   {o.analysis.metricsTo.has_value(), "--metrics"},
                                                   {o.analysis.beamwidthGiven, "--beamwidth"},
                                                   {o.analysis.checkMask, "--check-mask"},
                                                   {o.analysis.mask.has_value(), "--mask"}};
    for (const auto& [given, option] : single) {
      if (given) return Fail(std::string(option) + " belongs to a run of one chart, not to -d");
    }
    if (positional.empty()) return Fail("-d needs the chart documents to export");
    o.charts = positional;
    return true;
  }

  bool Check(BatchOptions& o, const std::vector<std::string>& positional) {
    if (o.outputFolder) return CheckManyCharts(o, positional);
    if (!o.formats.empty()) return Fail("--format belongs to -d");
    if (jobsGiven_) return Fail("-j belongs to -d");
    const std::string document = "." + program_.extension;
    if (o.newChart) {
      if (!positional.empty())
        return Fail("--new makes a chart: give no chart document (" + positional[0] + ")");
    } else {
      if (positional.empty()) return Fail("no chart document given (or --new to make one)");
      if (positional.size() > 1) return Fail("one chart document at a time (" + positional[1] + ")");
      o.chart = positional[0];
      if (o.defaultsFile) return Fail("--defaults belongs to --new");
    }
    if (o.exports.empty() && !o.saveTo && !o.print && !o.analysis.HasWork()) {
      return Fail("nothing to do: give --export, --print, --save, --metrics or --check-mask");
    }
    if (const std::string analysisError = CheckAnalysisOptions(o.analysis); !analysisError.empty()) {
      return Fail(analysisError);
    }
    if (o.printPdf && !o.print) return Fail("--to-pdf belongs to --print");
    if (o.printer && !o.print) return Fail("--printer belongs to --print");
    if (o.paper && !o.print) return Fail("--paper belongs to --print");
    if (o.printer && o.printPdf) return Fail("--printer and --to-pdf: print on one or the other");
    if (o.saveTo && Extension(*o.saveTo) != program_.extension) {
      return Fail("--save " + *o.saveTo + ": name a chart document ending in " + document);
    }
    std::set<std::string> named;
    for (const std::string& output : o.Outputs()) {
      if (!named.insert(base::PathIdentity(output)).second) return Fail(output + " is named for two outputs");
    }
    // Standard output takes one of them: --metrics - is not among the files.
    const bool exportsToStandardOutput =
        std::any_of(o.exports.begin(), o.exports.end(), [](const ExportRequest& e) { return e.path == "-"; });
    if (exportsToStandardOutput && o.analysis.metricsTo == "-") return Fail("- is named for two outputs");
    // Saving over the chart read is the way to bring it up to date; drawing over it is a slip.
    if (o.chart) {
      for (const std::string& output : o.Outputs()) {
        if (output != o.saveTo && base::PathIdentity(output) == base::PathIdentity(*o.chart)) {
          return Fail(*o.chart + " is both the chart and an output");
        }
      }
    }
    return true;
  }

  const BatchProgramInfo& program_;
  const std::vector<std::string>& args_;
  size_t i_ = 0;
  bool dpiGiven_ = false;
  bool jobsGiven_ = false;
  std::string error_;
};

}  // namespace

bool IsBatchInvocation(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a.size() >= 2 && a[0] == '-') return true;
  }
  return false;
}

bool IsBatchInvocation(int argc, char** argv) {
  return argc > 1 && IsBatchInvocation(std::vector<std::string>(argv + 1, argv + argc));
}

std::optional<ExportKind> ExportKindOf(const std::string& path) {
  const std::string ext = Extension(path);
  return ext.empty() ? std::nullopt : ExportKindNamed(ext);
}

std::optional<ExportKind> ExportKindNamed(const std::string& name) {
  for (const ExportKind kind : {ExportKind::kRecordFile, ExportKind::kMetafile, ExportKind::kSvg,
                                ExportKind::kPdf, ExportKind::kPng}) {
    if (Lower(name) == ExportKindName(kind)) return kind;
  }
  return std::nullopt;
}

std::string ExportKindName(ExportKind kind) {
  switch (kind) {
    case ExportKind::kRecordFile:
      return "h31";
    case ExportKind::kMetafile:
      return "wmf";
    case ExportKind::kSvg:
      return "svg";
    case ExportKind::kPdf:
      return "pdf";
    case ExportKind::kPng:
      return "png";
  }
  return {};
}

std::vector<std::string> BatchOptions::Outputs() const {
  std::vector<std::string> outputs;
  if (saveTo) outputs.push_back(*saveTo);
  for (const ExportRequest& e : exports) outputs.push_back(e.path);
  if (printPdf) outputs.push_back(*printPdf);
  if (const std::optional<std::string> metrics = analysis.MetricsFile()) outputs.push_back(*metrics);
  return outputs;
}

ParsedCommandLine ParseBatchCommandLine(const BatchProgramInfo& program,
                                        const std::vector<std::string>& args) {
  return Parser(program, args).Run();
}

namespace {

std::string ManyChartsSynopsis(const BatchProgramInfo& program) {
  return "       " + program.name + " -d OUTDIR --format FMT[,FMT]... [-j N] [--dpi N] [--force] CHART." +
         program.extension + "...\n";
}

std::string ManyChartsUsage(const BatchProgramInfo& program) {
  return "  -d, --dir OUTDIR export every chart document given into the folder OUTDIR, each under its\n"
         "                   own name with each format's extension (A." +
         program.extension +
         " -> OUTDIR/A.png); one that fails\n"
         "                   is reported and the others go on\n"
         "  --format FMT,... the formats of -d: h31, wmf, svg, pdf, png (as --export names them)\n"
         "  -j, --jobs N     export N charts at once (default 1)\n";
}

}  // namespace

std::string BatchSynopsis(const BatchProgramInfo& program) {
  const std::string& p = program.name;
  const std::string doc = "CHART." + program.extension;
  const std::string pad(p.size(), ' ');
  return "Usage: " + p + " [" + doc + "]\n" +                                                        //
         "       " + p + " --export OUT [--export OUT]... [--dpi N] [--force] " + doc + "\n" +       //
         "       " + p + " --print [--printer NAME | --to-pdf FILE] [--paper SIZE] " + doc + "\n" +  //
         "       " + p + " --save OUT." + program.extension + " [--force] " + doc + "\n" +           //
         "       " + p + " --new [--defaults FILE] [--data SPEC [--legend TEXT]]... [--normalise MODE]\n" +
         "       " + pad + "       [--save OUT." + program.extension +
         "] [--export OUT]... [--print [--to-pdf FILE]]\n" + AnalysisSynopsis(p, doc) +  //
         ManyChartsSynopsis(program) + "       " + p + " --help | --version\n";
}

std::string BatchUsage(const BatchProgramInfo& program) {
  return BatchSynopsis(program) +
         "Without options, opens the window (with the chart). With them, works without a display.\n"
         "\n"
         "  --export OUT     draw the chart into OUT as the window's exports do, by its extension:\n"
         "                   .h31 record file of the page, .wmf metafile, .svg, .pdf or .png picture\n"
         "                   (the metafile's area at true size); may be given several times;\n"
         "                   FMT:- (svg:-, h31:-, ...) writes to standard output\n"
         "  --dpi N          resolution of .png pictures, dots per inch (default 300)\n"
         "  --print          print the chart as the print command does, page check included, on\n"
         "                   the default printer's default paper (or into the PDF file\n"
         "                   ZORVEX_PRINT_PDF names); the job is named after the chart's file\n"
         "  --printer NAME   print on the system's printer NAME instead\n"
         "  --to-pdf FILE    print into the PDF file FILE instead\n"
         "  --paper SIZE     print on this paper: A4, A3, Letter or WIDTHxHEIGHT in mm (wider\n"
         "                   than high for landscape); the PDF's page is A4 without it\n"
         "  --save OUT." +
         program.extension + "   write the chart document (in the current layout)\n" +
         "  --new            make a new chart as New does, from the built-in values\n"
         "  --defaults FILE  ... or from FILE (laid out as " +
         program.defaultsName + ", " + std::to_string(program.defaultsLines) + " lines)\n" +
         "  --data SPEC      import a trace as the data window does (into the new chart, or the\n"
         "                   chart given); SPEC is\n"
         "                     FILE                        PDT by its name, else text from its first\n"
         "                                                 data line, columns 1 and 2\n"
         "                     FILE:ANGLECOL:AMPCOL[:STARTROW]   text columns (1-30), first line\n"
         "                   optionally followed by :color=NAME,type=1-6,width=MM (by default the\n"
         "                   colours in table order, then the next line type; 0.30 mm)\n"
         "                     FILE[:cut=SPEC][:gain=total|vertc|horiz][:nulls=below|drop]\n"
         "                                 a NEC-2 output listing (.out, .nou): one trace a cut;\n"
         "                                 -999.99 10 dB below the cut's lowest gain, or dropped\n"
         "                     FILE[:angle=NAME][:amplitude=NAME][:db=10|20][:cut=SPEC]\n"
         "                                 delimited text with a header row (.csv, .tsv); columns\n"
         "                                 by name or number, found from the names when not given;\n"
         "                                 db= turns linear levels into dB\n"
         "                   SPEC is all, a cut's number or NAME=VALUE (phi=0, theta=90, freq=300);\n"
         "                   the first cut by default. format=nec|csv|text reads any name so; each\n"
         "                   cut offers its legend text (\"300 MHz, φ = 0°\"). FILE - is standard\n"
         "                   input. A file that cannot be read is reported as FILE:LINE:COLUMN\n"
         "  --legend TEXT    legend text of the trace just given; turns the legend on\n"
         "  --normalise MODE peak (peak level to 0 dB), direction (peak direction to 0 degrees) or\n"
         "                   both, for every trace\n"
         "  -f, --force      replace output files that already exist\n" +
         ManyChartsUsage(program) +
         "  -h, --help       show this text\n"
         "  --version        show the version\n"
         "\n" +
         AnalysisUsage() +
         "\n"
         "Messages are the program's own, on standard error.\n"
         "Exit status: 0 done, 1 the work failed, 2 usage error, 3 a trace failed --check-mask.\n";
}

std::string BatchVersion(const BatchProgramInfo& program) {
  return program.name + " (Zorvex) " + base::kZorvexVersion + "\n";
}

}  // namespace shell
