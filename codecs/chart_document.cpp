#include "codecs/chart_document.h"

#include <sys/stat.h>

#include <cerrno>

#include "codecs/chart_document_layout.h"
#include "codecs/document_messages.h"
#include "codecs/file_bytes.h"

namespace codecs {
namespace {

DocResult FileSystemFailure(const base::FileError& error) {
  DocResult r;
  r.status = DocStatus::kFileError;
  r.fault = DocFault::kFileSystem;
  r.fileError = error.number;
  r.detail = error.detail;
  return r;
}

template <class Chart>
DocResult Save(const std::string& path, const Chart& chart, base::ExistingFile existing) {
  SerializedDocument doc = SerializeChartDocument(chart);
  if (!doc.result.Ok()) return doc.result;
  if (const base::FileError error = ReplaceFileContents(path, doc.bytes, existing))
    return FileSystemFailure(error);
  return {};
}

// The classic directory search: a name that matches no file (a missing folder included, and a
// folder, which a file search does not match) is "not found"; other failures are file errors.
bool NoFileMatches(const std::string& path, base::FileError& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  if (errno == ENOENT || errno == ENOTDIR) return true;
  error = base::FileErrorOf(errno, path);
  return false;
}

template <class Chart>
DocResult Load(const std::string& path, const FontListed& fontListed, Chart& target, ChartLayoutSeen& seen) {
  base::FileError error;
  if (NoFileMatches(path, error)) {
    DocResult r;
    r.status = DocStatus::kFileNotFound;
    r.fault = DocFault::kNotFound;
    r.notice = FileNotFoundNotice();
    return r;
  }
  if (error) return FileSystemFailure(error);
  std::vector<uint8_t> bytes;
  if (const base::FileError readError = ReadFilePrefix(path, layout::kMaxDocumentBytes, bytes)) {
    return FileSystemFailure(readError);
  }
  return ParseChartDocument(bytes, fontListed, target, seen);
}

}  // namespace

DocResult SaveChartDocument(const std::string& path, const chart::PolarChart& chart,
                            base::ExistingFile existing) {
  return Save(path, chart, existing);
}
DocResult SaveChartDocument(const std::string& path, const chart::RectChart& chart,
                            base::ExistingFile existing) {
  return Save(path, chart, existing);
}

DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed,
                            chart::PolarChart& target) {
  ChartLayoutSeen seen;
  return Load(path, fontListed, target, seen);
}
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::RectChart& target) {
  ChartLayoutSeen seen;
  return Load(path, fontListed, target, seen);
}
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::PolarChart& target,
                            ChartLayoutSeen& seen) {
  return Load(path, fontListed, target, seen);
}
DocResult LoadChartDocument(const std::string& path, const FontListed& fontListed, chart::RectChart& target,
                            ChartLayoutSeen& seen) {
  return Load(path, fontListed, target, seen);
}

}  // namespace codecs
