#include "converter/command_line.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>

#include "base/file_error.h"
#include "base/file_names.h"
#include "base/standard_output.h"
#include "base/version.h"
#include "converter/conversion.h"
#include "converter/messages.h"
#include "converter/output_name.h"
#include "converter/path_checks.h"

namespace converter {
namespace {

constexpr std::string_view kUsage =
    "Usage: bincvt [--force] IN.PDT OUT.txt|-\n"
    "       bincvt [--force] -d DIR IN.PDT...\n"
    "       bincvt --help | --version\n"
    "Converts PDT measurement files to text. Without arguments, opens the window.\n"
    "An output named - is standard output.\n"
    "\n"
    "  -d, --dir DIR  write each output into DIR, named as the window proposes (X.PDT -> X.txt)\n"
    "  -f, --force    overwrite output files that already exist\n"
    "  -h, --help     show this text\n"
    "  --version      show the version\n"
    "\n"
    "Exit status: 0 all converted, 1 some file failed, 2 usage error.\n";

struct Options {
  bool help = false;
  bool version = false;
  bool force = false;
  std::optional<std::string> dir;
  std::vector<std::string> files;
};

// Parses the arguments; nothing on a usage error, which has then been reported.
std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err) {
  Options o;
  bool optionsEnded = false;
  const auto usageError = [&](const std::string& what) {
    err << "bincvt: " << what << "\n" << kUsage;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a.size() < 2 || a[0] != '-') {
      o.files.push_back(a);
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "-h" || a == "--help") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "-f" || a == "--force") {
      o.force = true;
    } else if (a == "-d" || a == "--dir" || a.starts_with("--dir=")) {
      if (o.dir) return usageError("-d given twice");
      if (a.starts_with("--dir=")) {
        o.dir = a.substr(6);
      } else if (i + 1 < args.size()) {
        o.dir = args[++i];
      } else {
        return usageError(a + " needs a folder");
      }
      if (o.dir->empty()) return usageError("empty folder name");
    } else {
      return usageError("unknown option " + a);
    }
  }
  if (o.help || o.version) return o;
  if (o.dir && o.files.empty()) return usageError("no input files");
  if (!o.dir && o.files.size() != 2) return usageError("give one input and one output file, or -d DIR");
  return o;
}

class Batch {
 public:
  Batch(bool force, std::ostream& err) : force_(force), err_(err) {}

  bool Convert(const std::string& input, const std::string& output) {
    const PathCheckResult check = CheckPaths(input, output);
    switch (check.check) {
      case PathCheck::Ok:
        break;
      case PathCheck::BadInputName:
        return Report(input, kBadInputName.text);
      case PathCheck::BadOutputName:
        return Report(output, kBadOutputName.text);
      case PathCheck::InputNotFound:
        return Report(input, kInputNotFound.text);
      case PathCheck::Rejected:
        return Report(input + " -> " + output, kBadPaths.text, base::FileErrorText(check.errorNumber));
    }
    if (base::IsStandardOutputName(output)) return ConvertToStandardOutput(input);
    // A second input of the same batch must not replace the first one's output, even with --force.
    const bool madeHere = written_.count(base::PathIdentity(output)) > 0;
    if (check.outputExists && (!force_ || madeHere)) {
      return Report(output, kOutputExists, madeHere ? "written by this run" : "use --force to overwrite");
    }
    // Without --force an output is written only under a name still free when it is complete.
    const ConversionResult r = ConvertPdtToText(
        input, output, format_, force_ ? base::ExistingFile::kReplace : base::ExistingFile::kKeep);
    if (r.outputFailed && r.errorNumber == base::kErrFileExists) {
      return Report(output, kOutputExists, "use --force to overwrite");
    }
    if (!r.outputFailed && r.inputFault != codecs::PdtFault::OpenFailed)
      written_.insert(base::PathIdentity(output));
    return Outcome(r, input, output);
  }

 private:
  // "-": the lines go to standard output, where nothing is ever replaced, so --force has no say.
  bool ConvertToStandardOutput(const std::string& input) {
    const ConversionResult r = ConvertPdtToStandardOutput(input, format_);
    return Outcome(r, input, "standard output");
  }

  // What a conversion's result says, reported under the input's name or the output's.
  bool Outcome(const ConversionResult& r, const std::string& input, const std::string& output) {
    switch (r.status) {
      case ConversionStatus::Converted:
        return true;
      case ConversionStatus::StepAxisNotOff:
        return Report(input, kStepAxisNotOff.text);
      case ConversionStatus::Failed:
        break;
    }
    return Report(r.outputFailed ? output : input, kConversionFailed.text, DescribeFailure(r));
  }

  bool Report(const std::string& path, std::string_view message, const std::string& detail = {}) {
    err_ << "bincvt: " << path << ": " << message;
    if (!detail.empty()) err_ << " (" << detail << ")";
    err_ << "\n";
    return false;
  }

  bool force_;
  std::ostream& err_;
  codecs::HundredthsFormatter format_;
  std::set<std::string> written_;
};

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<Options> options = Parse(args, err);
  if (!options) return kExitUsage;
  if (options->help) {
    out << kUsage;
    return kExitConverted;
  }
  if (options->version) {
    out << "bincvt (Zorvex) " << base::kZorvexVersion << "\n";
    return kExitConverted;
  }
  Batch batch(options->force, err);
  if (!options->dir) {
    return batch.Convert(options->files[0], options->files[1]) ? kExitConverted : kExitSomeFailed;
  }
  bool all = true;
  for (const std::string& input : options->files) {
    const auto proposal = ProposeOutputName(input, {});
    // Without a PDT name there is no output name either; the checks report the input name.
    const std::string output = proposal ? JoinFolder(*options->dir, proposal->baseName) : *options->dir;
    all = batch.Convert(input, output) && all;
  }
  return all ? kExitConverted : kExitSomeFailed;
}

}  // namespace converter
