#pragma once
// Reading the points of a text data file: numbers in columns, one point per line. The user names
// the angle and amplitude columns and either a fixed first row or the automatic start, which
// passes over header lines to the first line that holds the requested numbers. The data block
// ends at the first line that is missing, lacks a column, holds a character no number is made
// of, or would be point 3602.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/trace_store.h"
#include "codecs/text_line_reader.h"

namespace codecs {

enum class LineParse : int {
  kEndOfFile = -1,    // no line was left to read
  kStored = 0,        // the point is in the buffer
  kTooFewFields = 1,  // the line has fewer fields than a requested column
  kNotData = 2,       // not a data line
  kPointLimit = 3,    // a data line, but its point would be the 3602nd
};

// Fields of one line beyond this make it no data line; far more than the 30 columns a user can
// name.
inline constexpr int kMaxDataFields = 256;

struct LineValues {
  float angle = 0;
  float amplitude = 0;
};

// Splits one line (without its line end) into fields and converts the two requested ones (columns
// counted from 1). Separators are blank, tab and comma, runs counting as one; a field is made of
// "+" through "9" and D, E, d, e only, D standing for E. Gives kStored, kTooFewFields or kNotData.
LineParse ParseDataFields(std::string_view line, int angleColumn, int amplitudeColumn, LineValues& values);

// Reads the next line of file and stores its values as buffer point k. Point 3602 is stored (the
// buffer has its slot) but refused with kPointLimit.
LineParse ParseDataLine(TextLineReader& file, int angleColumn, int amplitudeColumn, int k,
                        chart::PointBuffer& buffer);

struct TextReadRequest {
  int angleColumn = 1;
  int amplitudeColumn = 2;
  bool automaticStart = true;
  int startRow = 1;  // with a fixed start: the file's line number of the first data line
};

enum class TextReadResult : int {
  kRead = 0,    // points 1..BufferCount are in the buffer (possibly none)
  kFailed = 1,  // no data line found, start row beyond the end, or the file could not be read
};

// What a read came to. The reader shows nothing: a caller that read past the point limit tells
// the user (the import shows "ﾃﾞｰﾀﾎﾟｲﾝﾄ数は、3601個以下で…" as soon as the read returns).
struct TextDataRead {
  TextReadResult result = TextReadResult::kFailed;
  // The data block ended at a 3602nd data line, which was refused (points 1..3601 were read).
  bool pointLimitReached = false;
  // The file's line number where reading stopped: the line that ended the data block, or the
  // last line there was; 0 when the file could not be opened or held no line.
  int line = 0;
  // Why the file could not be opened (a file error number of base/file_error.h), else 0.
  int fileError = 0;
};

TextDataRead ReadTextData(TextLineReader& file, const TextReadRequest& request, chart::PointBuffer& buffer);
TextDataRead ReadTextDataFile(const std::string& path, const TextReadRequest& request,
                              chart::PointBuffer& buffer);

// The read-position dialog shows this many lines from the top of the file.
inline constexpr int kPreviewLineCount = 501;

// One line as the preview list shows it, in UTF-8: kept as it is when its bytes are valid UTF-8,
// read as CP932 otherwise; control characters other than tab show as U+FFFD.
std::string PreviewText(const TextLine& line);
// The first kPreviewLineCount lines; nothing when the file could not be opened or read.
std::optional<std::vector<std::string>> ReadPreviewLines(const std::string& path);
std::vector<std::string> ReadPreviewLines(TextLineReader& file);

}  // namespace codecs
