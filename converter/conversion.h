#pragma once
// The conversion itself: a PDT file in, its text out. Used alike by the window and the command line.
#include <cstddef>
#include <string>

#include "codecs/pdt_reader.h"
#include "codecs/pdt_text.h"

namespace converter {

enum class ConversionStatus {
  Converted,
  StepAxisNotOff,  // the output holds the six header lines
  Failed,          // the output (if it could be opened) holds the lines written before the failure
};

struct ConversionResult {
  ConversionStatus status = ConversionStatus::Failed;
  // Why the input failed (None when it was read whole, or only the output failed).
  codecs::PdtFault inputFault = codecs::PdtFault::None;
  bool outputFailed = false;  // opening or writing the output failed
  int errorNumber = 0;        // file error number of a failed open, read or write
  size_t linesWritten = 0;    // lines that reached the output (all of them unless writing failed)
  size_t recordsRead = 0;     // complete records of the input
  codecs::PdtField inputComplete = codecs::PdtField::Nothing;  // the last input field read whole
};

// Opens the input, reads it, then creates (or empties) the output and writes the lines for what
// was read, in one buffered write. Both files are closed when this returns. The input is opened
// first, so an input that cannot be opened leaves the output untouched.
ConversionResult ConvertPdtToText(const std::string& input, const std::string& output,
                                  codecs::HundredthsFormatter& format);

// One line of English saying what went wrong, for the command line's report ("" when nothing did).
std::string DescribeFailure(const ConversionResult& result);

}  // namespace converter
