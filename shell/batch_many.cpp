#include "shell/batch_many.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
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
#include "base/file_names.h"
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

// Runs jobs on threads of their own while the caller goes on: the files' writing (each is flushed
// to disk before it takes its name, which takes the disk's time, not the processor's) overlaps the
// drawing of the next charts. At most maxWaiting jobs wait, so memory stays bounded; a job that finds
// no thread runs at once on the caller's.
class BackgroundJobs {
 public:
  BackgroundJobs(int threads, size_t maxWaiting) : maxWaiting_(maxWaiting) {
    for (int t = 0; t < threads; ++t) {
      try {
        threads_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;  // no more threads to be had: the ones there do the rest
      }
    }
  }
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;
  // Every job added is done first.
  ~BackgroundJobs() {
    {
      const std::lock_guard<std::mutex> guard(lock_);
      closed_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Add(std::function<void()> job) {
    if (threads_.empty()) {
      job();
      return;
    }
    std::unique_lock<std::mutex> guard(lock_);
    room_.wait(guard, [&] { return waiting_.size() < maxWaiting_; });
    waiting_.push_back(std::move(job));
    guard.unlock();
    wake_.notify_one();
  }

 private:
  void Work() {
    while (true) {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [&] { return closed_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      std::function<void()> job = std::move(waiting_.front());
      waiting_.pop_front();
      guard.unlock();
      room_.notify_one();
      job();
    }
  }

  const size_t maxWaiting_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::condition_variable room_;
  std::deque<std::function<void()>> waiting_;
  bool closed_ = false;
  std::vector<std::thread> threads_;
};

// One document of the run: what it writes, and what was said about it.
struct Document {
  std::string chart;
  std::vector<ExportRequest> outputs;
  bool ok = true;
  std::string planned;               // said before any work
  std::string opened;                // said while opening and drawing
  std::vector<std::string> written;  // said while writing each output
  std::vector<char> writtenOk;       // each output written
  int unfinished = 0;                // the drawing and the writes still to do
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
      // Two writers for each drawing thread keep the disk's flushes from holding up the drawing.
      BackgroundJobs writes(std::min(2 * jobs, kMaxWriters), static_cast<size_t>(4 * jobs));
      writes_ = &writes;
      if (jobs > 1) {
        DrawOnThreads(jobs);
      } else {
        DrawHere();
      }
      FlushMessages(true);
      writes_ = nullptr;
    }
    FlushMessages(true);
    bool ok = true;
    for (const Document& d : documents_) ok = ok && d.ok;
    return ok ? kBatchExitDone : kBatchExitFailed;
  }

 private:
  static constexpr int kMaxWriters = 16;

  // The folder must be there and take new files, or nothing is done: a slip in its name would
  // otherwise fail every document one by one.
  bool CheckFolder() {
    const std::string& folder = *o_.outputFolder;
    std::error_code ec;
    const base::FileError error =
        fs::is_directory(folder, ec)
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
      Document d;
      d.chart = chart;
      std::ostringstream said;
      BatchPlatform platform(program_.info.name, said, nullptr);
      const std::string stem = fs::path(chart).stem().string();
      for (const ExportKind kind : o_.formats) {
        const std::string output =
            (fs::path(*o_.outputFolder) / (stem + "." + ExportKindName(kind))).string();
        const auto [taken, isNew] = takenBy.emplace(base::PathIdentity(output), chart);
        if (!isNew) {
          Report(platform, output,
                 std::string(kOutputExists) + " (written for " + taken->second + " in this run)");
          d.ok = false;
        } else if (base::PathIdentity(output) == base::PathIdentity(chart)) {
          Report(platform, chart, "is both a chart and an output");
          d.ok = false;
        } else if (!CheckBatchOutput(platform, output, o_.force)) {
          d.ok = false;
        } else {
          d.outputs.push_back({output, kind});
        }
      }
      d.planned = said.str();
      d.written.resize(d.outputs.size());
      d.writtenOk.resize(d.outputs.size(), 0);
      d.unfinished = d.outputs.empty() ? 0 : 1 + static_cast<int>(d.outputs.size());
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

  // Opens the document in a window of its own, as the window's command line does, draws its
  // outputs and hands them to the writers; on the printer given, which no other thread uses
  // meanwhile.
  void Draw(Document& d, ui::Printer& layoutPrinter) {
    std::ostringstream said;
    size_t handed = 0;
    {
      BatchPlatform platform(program_.info.name, said, &toolkit_.devices);
      try {
        if (!DrawDocument(d, platform, layoutPrinter, handed)) d.ok = false;
      } catch (const std::exception& e) {
        // Out of memory or threads for this one document: the others may still be done.
        Report(platform, d.chart, e.what());
        d.ok = false;
      }
    }
    d.opened = said.str();
    // The drawing is over, and so is everything not handed to the writers, which is not written.
    Finished(d, 1 + static_cast<int>(d.outputs.size() - handed));
  }

  // False when the document could not be opened (the window has said why).
  bool DrawDocument(Document& d, BatchPlatform& platform, ui::Printer& layoutPrinter, size_t& handed) {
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
    for (size_t k = 0; k < d.outputs.size(); ++k) {
      auto rendered = std::make_shared<const RenderedExport>(
          RenderExport(toolkit_.devices, chart->Output(), d.outputs[k].kind, o_.dpi));
      writes_->Add([this, &d, k, rendered] { Write(d, k, *rendered); });
      ++handed;
    }
    return true;
  }

  void Write(Document& d, size_t k, const RenderedExport& rendered) {
    std::ostringstream said;
    {
      BatchPlatform platform(program_.info.name, said, nullptr);
      try {
        d.writtenOk[k] = WriteExport(platform, rendered, d.outputs[k].path, Existing()) ? 1 : 0;
      } catch (const std::exception& e) {
        Report(platform, d.outputs[k].path, e.what());
      }
    }
    d.written[k] = said.str();
    Finished(d, 1);
  }

  // A document's drawing or writes (count of them) are over.
  void Finished(Document& d, int count) {
    {
      const std::lock_guard<std::mutex> guard(lock_);
      d.unfinished -= count;
    }
    changed_.notify_all();
  }

  // The page a run of one chart that only exports lays out on.
  std::unique_ptr<ui::Printer> LayoutPrinter() const {
    return documents::OpenExportLayoutPrinter(toolkit_.devices, documents::PrintSettingsFromEnvironment());
  }

  void DrawHere() {
    const std::unique_ptr<ui::Printer> printer = LayoutPrinter();
    for (Document& d : documents_) {
      if (!d.outputs.empty()) Draw(d, *printer);
      FlushMessages(false);
    }
  }

  void DrawOnThreads(int jobs) {
    // The pages are made here, on the thread that started the toolkit; each thread keeps its own.
    std::vector<std::unique_ptr<ui::Printer>> printers;
    for (int t = 0; t < jobs; ++t) printers.push_back(LayoutPrinter());
    std::atomic<size_t> next{0};
    const auto work = [&](ui::Printer& printer) {
      for (size_t k = next++; k < documents_.size(); k = next++) {
        if (!documents_[k].outputs.empty()) Draw(documents_[k], printer);
      }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) {
      try {
        threads.emplace_back(work, std::ref(*printers[static_cast<size_t>(t)]));
      } catch (const std::system_error&) {
        break;  // no more threads to be had: the ones there do the rest
      }
    }
    if (threads.empty()) work(*printers.front());
    FlushMessages(true);
    for (std::thread& t : threads) t.join();
  }

  // Writes what was said about the documents that are finished, in the order given, stopping at
  // the first one that is not (waiting for each in turn with wait).
  void FlushMessages(bool wait) {
    while (flushed_ < documents_.size()) {
      Document& d = documents_[flushed_];
      {
        std::unique_lock<std::mutex> guard(lock_);
        if (wait) {
          changed_.wait(guard, [&] { return d.unfinished == 0; });
        } else if (d.unfinished != 0) {
          return;
        }
      }
      err_ << d.planned << d.opened;
      for (const std::string& said : d.written) err_ << said;
      for (const char ok : d.writtenOk) d.ok = d.ok && ok != 0;
      err_.flush();
      ++flushed_;
    }
  }

  const BatchProgram& program_;
  const BatchToolkit& toolkit_;
  const BatchOptions& o_;
  std::ostream& err_;
  std::vector<Document> documents_;
  BackgroundJobs* writes_ = nullptr;
  std::mutex lock_;
  std::condition_variable changed_;
  size_t flushed_ = 0;
};

}  // namespace

int RunManyCharts(const BatchProgram& program, const BatchToolkit& toolkit, const BatchOptions& options,
                  std::ostream& err) {
  return ManyCharts(program, toolkit, options, err).Execute();
}

}  // namespace shell
