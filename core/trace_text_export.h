#pragma once
// Writing one trace to a text file: the file name it came from, its point count and offsets, a
// heading, then one "angle,amplitude" line per point, numbers in the printed form of sequential
// text output, lines ended by CR LF. The text import reads such a file back with the automatic
// start and columns 1 and 2.
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "chart/trace_store.h"
#include "core/notice.h"

namespace ui {
class Platform;
}

namespace core {

// The file's bytes for trace n (empty when n is no trace). The trace's file name is written in
// CP932; a name CP932 cannot hold is written in its UTF-8 bytes rather than altered.
std::string TraceTextBytes(const chart::TraceStore& store, int n);

// Writes the bytes to path, replacing an existing file only once the new one is complete: they go
// to a new file beside it first, which is then renamed over it. An existing file that may not be
// written is refused (70). Returns the file error, if any.
base::FileError WriteFileReplacing(const std::string& path, std::string_view bytes);

// TraceTextBytes of trace n to path; the file error, if any.
base::FileError WriteTraceTextFile(const chart::TraceStore& store, int n, const std::string& path);

// The export dialog's heading for trace n.
std::string TextSaveLabel(int n);
// An output name the dialog accepts: not empty, not ending in a folder separator or ":".
bool IsExportFileName(std::string_view name);
Notice ExportFileNameNotice();
// The question before an existing file is replaced (OK/Cancel, question icon).
Notice OverwriteQuestion();

// Writes trace n to path as the OK button does once the name is settled: after a file error two
// beeps and the disk-error prompt; Retry writes the whole file again. True when the file was
// written; false when the user gave up (the dialog stays open).
bool SaveTraceText(ui::Platform& platform, const chart::TraceStore& store, int n, const std::string& path);

}  // namespace core
