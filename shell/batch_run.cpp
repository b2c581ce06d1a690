#include "shell/batch_run.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <utility>
#include <vector>

#include "analysis/chart_analysis.h"
#include "annotations/annotation_notices.h"
#include "base/file_replace.h"
#include "codecs/defaults_file.h"
#include "codecs/document_messages.h"
#include "documents/print_settings.h"
#include "shell/batch_analysis.h"
#include "shell/batch_export.h"
#include "shell/batch_import.h"
#include "shell/batch_many.h"
#include "shell/batch_platform.h"
#include "ui/output_devices.h"
#include "ui/printer.h"

namespace shell {
namespace {

class Run {
 public:
  Run(const BatchProgram& program, const BatchToolkit& toolkit, const BatchOptions& options,
      std::ostream& out, std::ostream& err)
      : program_(program),
        toolkit_(toolkit),
        o_(options),
        out_(out),
        platform_(program.info.name, err, &toolkit.devices),
        err_(err) {}

  int Execute() {
    if (!CheckFiles()) return kBatchExitFailed;
    if (toolkit_.start) toolkit_.start();
    if (o_.printer && !HasPrinter(*o_.printer)) {
      err_ << program_.info.name << ": --printer " << *o_.printer << ": no such printer\n"
           << BatchSynopsis(program_.info) << "Try '" << program_.info.name << " --help' for more.\n";
      return kBatchExitUsage;
    }
    settings_ = documents::PrintSettingsFromEnvironment();
    if (o_.printer) settings_.printerName = *o_.printer;
    if (o_.paper) {
      const documents::PaperSize paper = *documents::ParsePaperSize(*o_.paper);
      settings_.pageWidthMm = paper.widthMm;
      settings_.pageHeightMm = paper.heightMm;
      settings_.paperGiven = true;
    }
    if (o_.printPdf) {
      settings_.pdfFile = *o_.printPdf;
      settings_.pdfExisting = Existing();
    }
    // A run that prints lays the chart out on the page it prints on; one that only exports or saves
    // never asks the system for its printers.
    layoutPrinter_ = o_.print ? OpenLayoutPrinter(toolkit_.devices, settings_)
                              : OpenExportLayoutPrinter(toolkit_.devices, settings_);
    chart_ = program_.makeChart(platform_, *layoutPrinter_);
    if (!MakeChart() || !AddData() || !PlaceMask()) return kBatchExitFailed;
    bool ok = true;
    if (o_.saveTo) ok = Save(*o_.saveTo) && ok;
    for (const ExportRequest& e : o_.exports) ok = Export(e) && ok;
    if (o_.print) ok = Print() && ok;
    bool passed = true;
    if (o_.analysis.HasWork()) ok = Analyse(passed) && ok;
    if (!ok) return kBatchExitFailed;
    return passed ? kBatchExitDone : kBatchExitMaskFailed;
  }

 private:
  // Everything the run reads must be there, nothing it writes may be (unless --force), and every
  // output must be a file the run can write: checked before any work, so that a refused run leaves
  // no file behind.
  bool CheckFiles() {
    bool ok = true;
    if (o_.defaultsFile) {
      // A folder, a pipe, a device or a file of another kind is refused as a missing file is: the
      // run would otherwise go on with the built-in values as if nothing had been named.
      const codecs::DocResult defaults =
          codecs::CheckDefaultsFile(*o_.defaultsFile, program_.info.defaultsLines);
      if (!defaults.Ok()) ok = Refuse(*o_.defaultsFile, codecs::ResultMessage(defaults));
    }
    for (const std::string& output : o_.Outputs()) ok = CheckBatchOutput(platform_, output, o_.force) && ok;
    return ok;
  }

  // Without --force no file is replaced, not even one that another run makes while this one works:
  // each output takes its name only if it is still free when the file is complete.
  base::ExistingFile Existing() const {
    return o_.force ? base::ExistingFile::kReplace : base::ExistingFile::kKeep;
  }

  bool Refuse(const std::string& subject, const std::string& text) {
    platform_.SetSubject(subject);
    platform_.Report(text);
    platform_.SetSubject({});
    return false;
  }

  bool MakeChart() {
    const int before = platform_.Reported();
    // What the window reports about the document, or about the values of the defaults file, names it.
    const std::string source = o_.newChart ? o_.defaultsFile.value_or(std::string()) : *o_.chart;
    platform_.SetSubject(source);
    const bool made = o_.newChart ? chart_->New(source) : chart_->Open(source);
    platform_.SetSubject({});
    if (!made && platform_.Reported() == before) {
      Refuse(source, o_.newChart ? "no chart was made" : "the chart was not opened");
    }
    return made;
  }

  // The data window's imports, the legend window's entries and the offset dialog's normalisations,
  // then the window's redraw, as after those windows close.
  bool AddData() {
    const core::DataState data = chart_->Data();
    bool changed = false;
    std::vector<std::pair<int, std::string>> legends;
    for (const DataSpec& spec : o_.data) {
      ImportedTraces imported;
      if (!ImportDataSpec(data, platform_, spec, &imported)) return false;
      changed = true;
      // --legend names the first trace of its --data; the others take the texts the file offers.
      for (int i = 0; i < imported.count; ++i) {
        const std::string& offered = imported.labels[static_cast<size_t>(i)];
        if (i == 0 && spec.legend) {
          legends.emplace_back(imported.first, *spec.legend);
        } else if (!offered.empty()) {
          legends.emplace_back(imported.first + i, offered);
        }
      }
    }
    if (o_.normalise != NormaliseMode::kNone)
      changed = NormaliseEveryTrace(data.store, o_.normalise) || changed;
    for (const auto& [n, text] : legends) {
      SetLegendText(chart_->Legend(), n, text);
      changed = true;
    }
    if (changed) chart_->Redraw();
    return true;
  }

  // --mask: the reference mask into the standard lines, which are then drawn; refused before any
  // output is written when the table cannot take it.
  bool PlaceMask() {
    if (!o_.analysis.mask) return true;
    const MaskRequest& m = *o_.analysis.mask;
    chart::StandardLineTable& table = chart_->StandardLines();
    const analysis::MaskError error = analysis::PlaceReferenceMask(table, m.mask, m.parameters, m.placement);
    if (error == analysis::MaskError::kTooManyLines) {
      platform_.SetSubject("--mask " + m.text);
      core::ShowNotice(platform_, annotations::TooManyStandardLinesNotice());
      platform_.SetSubject({});
      return false;
    }
    if (error != analysis::MaskError::kNone) return Refuse("--mask " + m.text, "the mask was not made");
    table.outputOn = true;
    chart_->Redraw();
    return true;
  }

  // --metrics and --check-mask, on the chart as the outputs have it; passed tells whether every
  // trace kept under the lines.
  bool Analyse(bool& passed) {
    const AnalysisOptions& a = o_.analysis;
    const core::DataState data = chart_->Data();
    analysis::MetricOptions options;
    options.beamwidthLevels = a.BeamwidthLevels();
    const std::vector<analysis::TraceAnalysis> rows = analysis::AnalyseChart(
        data.store, chart_->Legend(), chart_->StandardLines(), options, a.tolerance.value_or(0));
    bool ok = true;
    if (a.checkMask) {
      if (rows.empty()) {
        ok = Refuse({}, "--check-mask: the chart holds no trace to check");
      } else if (!analysis::HasShownStandardLines(chart_->StandardLines())) {
        ok = Refuse({}, "--check-mask: the chart shows no standard line to check against");
      } else {
        for (const std::string& line : MaskFailureLines(rows)) platform_.Report(line);
        passed = EveryTracePasses(rows);
      }
    }
    if (a.metricsTo) ok = WriteMetrics(*a.metricsTo, MetricsCsv(rows, options.beamwidthLevels)) && ok;
    return ok;
  }

  bool WriteMetrics(const std::string& path, const std::string& csv) {
    if (path == kStandardOutputName) {
      out_ << csv;
      out_.flush();
      return static_cast<bool>(out_) || Refuse("--metrics -", base::FileErrorMessage(base::kErrDeviceIo));
    }
    const base::FileError error = base::ReplaceFile(path, csv, Existing());
    if (!error) return true;
    if (error.number == base::kErrFileExists)
      return Refuse(path, std::string(kOutputExists) + " (use --force to overwrite)");
    return Refuse(path, base::FileErrorMessage(error.number));
  }

  bool Save(const std::string& path) {
    platform_.SetSubject(path);
    const bool saved = chart_->Save(path, Existing());
    platform_.SetSubject({});
    return saved;
  }

  bool Export(const ExportRequest& e) {
    return ExportChart(platform_, toolkit_.devices, chart_->Output(), e, o_.dpi, Existing());
  }

  bool HasPrinter(const std::string& name) {
    const std::vector<std::string> names = toolkit_.devices.PrinterNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  // The job is named after the chart's file: the one saved, the one read, or a new chart's.
  std::string JobTitle() const {
    if (o_.saveTo) return documents::PrintJobTitle(*o_.saveTo);
    if (o_.chart) return documents::PrintJobTitle(*o_.chart);
    return "noname." + program_.info.extension;
  }

  bool Print() {
    platform_.SetSubject(o_.printPdf.value_or(std::string()));
    const documents::PrintOutcome outcome = PrintChart(chart_->Output(), settings_, JobTitle());
    platform_.SetSubject({});
    return outcome == documents::PrintOutcome::kPrinted;
  }

  const BatchProgram& program_;
  const BatchToolkit& toolkit_;
  const BatchOptions& o_;
  std::ostream& out_;
  BatchPlatform platform_;
  std::ostream& err_;
  documents::PrintSettings settings_;
  std::unique_ptr<ui::Printer> layoutPrinter_;
  // Made after the platform and the printer, so it goes first.
  std::unique_ptr<BatchChart> chart_;
};

}  // namespace

int RunBatch(const BatchProgram& program, const BatchToolkit& toolkit, const std::vector<std::string>& args,
             std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseBatchCommandLine(program.info, args);
  if (!parsed.options) {
    err << program.info.name << ": " << parsed.error << "\n"
        << BatchSynopsis(program.info) << "Try '" << program.info.name << " --help' for more.\n";
    return kBatchExitUsage;
  }
  const BatchOptions& o = *parsed.options;
  if (o.help) {
    out << BatchUsage(program.info);
    return kBatchExitDone;
  }
  if (o.version) {
    out << BatchVersion(program.info);
    return kBatchExitDone;
  }
  if (o.outputFolder) return RunManyCharts(program, toolkit, o, err);
  return Run(program, toolkit, o, out, err).Execute();
}

int RunBatch(const BatchProgram& program, const BatchToolkit& toolkit, int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  const int status = RunBatch(program, toolkit, args, std::cout, std::cerr);
  std::cout.flush();
  return status;
}

}  // namespace shell
