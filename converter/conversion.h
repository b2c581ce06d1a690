#pragma once
// The conversion itself: a PDT file in, its text out. Used alike by the window and the command line.
#include <cstddef>
#include <string>

#include "base/file_replace.h"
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

// Opens the input, reads it, then writes the lines for what was read to the output, replacing a file
// there only once the new one is complete (base::ReplaceFile; with kKeep a file there, even one that
// appeared meanwhile, is kept and the output fails with 58). An input that cannot be opened, and a
// failed write, leave the output as it was.
ConversionResult ConvertPdtToText(const std::string& input, const std::string& output,
                                  codecs::HundredthsFormatter& format,
                                  base::ExistingFile existing = base::ExistingFile::kReplace);

// The same with the lines written to standard output (the command line's "-"), in one piece once
// the input is read.
ConversionResult ConvertPdtToStandardOutput(const std::string& input, codecs::HundredthsFormatter& format);

// One line of English saying what went wrong, for the command line's report ("" when nothing did).
std::string DescribeFailure(const ConversionResult& result);

}  // namespace converter
