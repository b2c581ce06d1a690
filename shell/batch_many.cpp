#include "shell/batch_many.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "base/file_error.h"
#include "documents/export_target.h"
#include "documents/print_settings.h"
#include "shell/batch_export.h"
#include "shell/batch_import.h"
#include "shell/batch_platform.h"
#include "ui/output_devices.h"
#include "ui/printer.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// The same file however it was spelled, to notice two documents aiming at one output.
std::string Identity(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  return (ec ? fs::path(path) : absolute).lexically_normal().string();
}

// One document of the run: what it writes, and what was said about it.
struct Document {
  std::string chart;
  std::vector<ExportRequest> outputs;
  bool ok = true;
  std::string messages;
};

class ManyCharts {
 public:
  ManyCharts(const BatchProgram& program, const BatchToolkit& toolkit, const BatchOptions& options,
             std::ostream& err)
      : program_(program), toolkit_(toolkit), o_(options), err_(err) {}

  int Execute() {
    if (!CheckFolder()) return kBatchExitUsage;
    Plan();
    size_t work = 0;
    for (const Document& d : documents_) work += d.outputs.empty() ? 0 : 1;
    if (work > 0) {
      if (toolkit_.start) toolkit_.start();
      const int jobs = static_cast<int>(std::min<size_t>(static_cast<size_t>(o_.jobs), work));
      if (jobs > 1) {
        RunOnThreads(jobs);
      } else {
        RunHere();
      }
    }
    FlushMessages(documents_.size());
    bool ok = true;
    for (const Document& d : documents_) ok = ok && d.ok;
    return ok ? kBatchExitDone : kBatchExitFailed;
  }

 private:
  // The folder must be there and take new files, or nothing is done: a slip in its name would
  // otherwise fail every document one by one.
  bool CheckFolder() {
    const std::string& folder = *o_.outputFolder;
    std::error_code ec;
    const base::FileError error = fs::is_directory(folder, ec)
                                      ? documents::CheckExportFolder(folder)
                                      : base::FileErrorOf(fs::exists(folder, ec) ? ENOTDIR : ENOENT, folder + "/");
    if (!error) return true;
    err_ << program_.info.name << ": -d " << folder << ": " << base::FileErrorMessage(error.number)
         << " (give a folder this run can write into)\n"
         << "Try '" << program_.info.name << " --help' for more.\n";
    return false;
  }

  // Before any work, in the order given: each document's outputs, the names another document took
  // first, and the files already there.
  void Plan() {
    std::map<std::string, std::string> takenBy;  // output, by its identity -> the document writing it
    for (const std::string& chart : o_.charts) {
      Document d{chart, {}, true, {}};
      std::ostringstream said;
      BatchPlatform platform(program_.info.name, said, nullptr);
      const std::string stem = fs::path(chart).stem().string();
      for (const ExportKind kind : o_.formats) {
        const std::string output = (fs::path(*o_.outputFolder) / (stem + "." + ExportKindName(kind))).string();
        const auto [taken, isNew] = takenBy.emplace(Identity(output), chart);
        if (!isNew) {
          Report(platform, output, std::string(kOutputExists) + " (written for " + taken->second + " in this run)");
          d.ok = false;
        } else if (Identity(output) == Identity(chart)) {
          Report(platform, chart, "is both a chart and an output");
          d.ok = false;
        } else if (!CheckBatchOutput(platform, output, o_.force)) {
          d.ok = false;
        } else {
          d.outputs.push_back({output, kind});
        }
      }
      d.messages = said.str();
      documents_.push_back(std::move(d));
    }
  }

  static void Report(BatchPlatform& platform, const std::string& subject, const std::string& text) {
    platform.SetSubject(subject);
    platform.Report(text);
    platform.SetSubject({});
  }

  base::ExistingFile Existing() const {
    return o_.force ? base::ExistingFile::kReplace : base::ExistingFile::kKeep;
  }

  // Opens the document in a window of its own, as the window's command line does, and writes its
  // outputs; on the printer given, which no other thread uses meanwhile.
  void Export(Document& d, ui::Printer& layoutPrinter) {
    std::ostringstream said;
    {
      BatchPlatform platform(program_.info.name, said, &toolkit_.devices);
      try {
        d.ok = ExportDocument(d, platform, layoutPrinter) && d.ok;
      } catch (const std::exception& e) {
        // Out of memory or threads for this one document: the others may still be done.
        Report(platform, d.chart, e.what());
        d.ok = false;
      }
    }
    d.messages += said.str();
  }

  bool ExportDocument(const Document& d, BatchPlatform& platform, ui::Printer& layoutPrinter) {
    const std::unique_ptr<BatchChart> chart = program_.makeChart(platform, layoutPrinter);
    const int before = platform.Reported();
    platform.SetSubject(d.chart);
    const bool opened = chart->Open(d.chart);
    platform.SetSubject({});
    if (!opened) {
      if (platform.Reported() == before) Report(platform, d.chart, "the chart was not opened");
      return false;
    }
    if (o_.normalise != NormaliseMode::kNone && NormaliseEveryTrace(chart->Data().store, o_.normalise))
      chart->Redraw();
    bool ok = true;
    for (const ExportRequest& e : d.outputs) {
      ok = ExportChart(platform, toolkit_.devices, chart->Output(), e, o_.dpi, Existing()) && ok;
    }
    return ok;
  }

  std::unique_ptr<ui::Printer> LayoutPrinter() const {
    return documents::OpenLayoutPrinter(toolkit_.devices, documents::PrintSettingsFromEnvironment());
  }

  void RunHere() {
    const std::unique_ptr<ui::Printer> printer = LayoutPrinter();
    for (size_t k = 0; k < documents_.size(); ++k) {
      if (!documents_[k].outputs.empty()) Export(documents_[k], *printer);
      FlushMessages(k + 1);
    }
  }

  void RunOnThreads(int jobs) {
    // The toolkit's printers are made here, on the thread that started it; each worker keeps its own.
    std::vector<std::unique_ptr<ui::Printer>> printers;
    for (int t = 0; t < jobs; ++t) printers.push_back(LayoutPrinter());
    std::atomic<size_t> next{0};
    std::vector<char> done(documents_.size(), 0);
    std::mutex lock;
    std::condition_variable changed;
    const auto work = [&](ui::Printer& printer) {
      for (size_t k = next++; k < documents_.size(); k = next++) {
        if (!documents_[k].outputs.empty()) Export(documents_[k], printer);
        const std::lock_guard<std::mutex> guard(lock);
        done[k] = 1;
        changed.notify_one();
      }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < jobs; ++t) {
      try {
        workers.emplace_back(work, std::ref(*printers[static_cast<size_t>(t)]));
      } catch (const std::system_error&) {
        break;  // no more threads to be had: the ones there do the rest
      }
    }
    if (workers.empty()) {
      RunHere();
      return;
    }
    // The messages of each document as soon as it and all before it are done.
    size_t flushed = 0;
    while (flushed < documents_.size()) {
      std::unique_lock<std::mutex> guard(lock);
      changed.wait(guard, [&] { return done[flushed] != 0; });
      size_t ready = flushed;
      while (ready < documents_.size() && done[ready] != 0) ++ready;
      guard.unlock();
      FlushMessages(ready);
      flushed = ready;
    }
    for (std::thread& worker : workers) worker.join();
  }

  // Writes the messages of the documents before end that are not out yet.
  void FlushMessages(size_t end) {
    for (; flushed_ < end; ++flushed_) err_ << documents_[flushed_].messages;
    err_.flush();
  }

  const BatchProgram& program_;
  const BatchToolkit& toolkit_;
  const BatchOptions& o_;
  std::ostream& err_;
  std::vector<Document> documents_;
  size_t flushed_ = 0;
};

}  // namespace

int RunManyCharts(const BatchProgram& program, const BatchToolkit& toolkit, const BatchOptions& options,
                  std::ostream& err) {
  return ManyCharts(program, toolkit, options, err).Execute();
}

}  // namespace shell
