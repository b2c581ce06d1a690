#pragma once
// What reading or writing a document or defaults file came to: done, a file-system error for the
// disk-error prompt, or a refusal with the message to show. Also says what failed and where.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/file_error.h"
#include "codecs/notice.h"

namespace codecs {

enum class DocStatus {
  kDone,
  kFileNotFound,  // load: no file under that name; notice holds the message
  kFileError,     // the file system failed or the file ends early; fileError is for DiskErrorPrompt
  kRefused,       // the content cannot be read or written; notice holds the message
};

enum class DocFault {
  kNone,
  kNotFound,
  kFileSystem,         // an error of the file system itself
  kTruncated,          // the file ends inside a field
  kNegativeLength,     // a text's byte count is below 0
  kSectionAOverflow,   // the chart settings run past their 3072 bytes
  kTraceCount,         // the trace count is outside 0..100
  kTotalPoints,        // the point count is below 0 or beyond 32767
  kPointBlock,         // a trace's points lie outside the point slots or do not follow the one before
  kLegendCount,        // the legend entry count is outside 0..100
  kStandardLineCount,  // writing: more standard lines than the 30 the layout holds
  kUnencodable,        // writing: a text has a character that CP932 cannot hold
  kTextTooLong,        // writing: a text longer than its 16-bit byte count can say
  kInconsistentChart,  // writing: the chart's counts disagree with what it holds
};

struct DocResult {
  DocStatus status = DocStatus::kDone;
  DocFault fault = DocFault::kNone;
  int fileError = base::kErrNone;  // set with kFileError
  Notice notice;                   // set with kFileNotFound and kRefused
  // For the developer: the field or check that failed, the byte offset in the file where it starts,
  // and the number of the trace, legend entry or line concerned (0 when none).
  std::string where;
  size_t offset = 0;
  int index = 0;
  std::string detail;  // the operating system's own text for a file-system error

  bool Ok() const { return status == DocStatus::kDone; }
  // The classic result of the load and save procedures: 0 done, 1 not done.
  int16_t Code() const { return Ok() ? 0 : 1; }
};

}  // namespace codecs
