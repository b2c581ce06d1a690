#include "converter/conversion.h"

#include <functional>

#include "base/file_error.h"
#include "base/standard_output.h"

namespace converter {
namespace {

ConversionStatus StatusOf(const codecs::PdtReadResult& read) {
  switch (read.Outcome) {
    case codecs::PdtOutcome::Good:
      return ConversionStatus::Converted;
    case codecs::PdtOutcome::StepAxisNotOff:
      return ConversionStatus::StepAxisNotOff;
    case codecs::PdtOutcome::Invalid:
      break;
  }
  return ConversionStatus::Failed;
}

// Reads the input and hands its lines to write, which says how that went.
ConversionResult Convert(const std::string& input, codecs::HundredthsFormatter& format,
                         const std::function<base::FileError(const std::string& text)>& write) {
  ConversionResult result;
  const codecs::PdtReadResult read = codecs::ReadPdtFile(input);
  result.recordsRead = read.Points.size();
  result.inputComplete = read.Complete;
  result.inputFault = read.Fault;
  result.errorNumber = read.ErrorNumber;
  if (read.Fault == codecs::PdtFault::OpenFailed) return result;

  std::string text;
  const size_t lines = codecs::AppendTextLines(read, format, text);

  result.outputFailed = true;
  result.inputFault = codecs::PdtFault::None;
  if (const base::FileError error = write(text)) {
    result.errorNumber = error.number;
    return result;
  }

  result.outputFailed = false;
  result.status = StatusOf(read);
  result.inputFault = read.Fault;
  result.errorNumber = read.ErrorNumber;
  result.linesWritten = lines;
  return result;
}

}  // namespace

ConversionResult ConvertPdtToText(const std::string& input, const std::string& output,
                                  codecs::HundredthsFormatter& format, base::ExistingFile existing) {
  return Convert(input, format, [&](const std::string& text) {
    if (output.find('\0') != std::string::npos) return base::FileError{base::kErrBadFileName, {}};
    return base::ReplaceFile(output, text, existing);
  });
}

ConversionResult ConvertPdtToStandardOutput(const std::string& input, codecs::HundredthsFormatter& format) {
  return Convert(input, format, [](const std::string& text) { return base::WriteStandardOutput(text); });
}

std::string DescribeFailure(const ConversionResult& result) {
  std::string what;
  if (result.outputFailed) {
    what = "cannot write the output";
  } else {
    switch (result.inputFault) {
      case codecs::PdtFault::None:
      case codecs::PdtFault::TooManyRecords:
        break;
      case codecs::PdtFault::BadFlag:
        what = "a header flag is neither 0 nor 1";
        break;
      case codecs::PdtFault::BadStepAxisFlag:
        what = "the step-axis flag is not 0, 1 or 2";
        break;
      case codecs::PdtFault::EndOfFile:
        what = result.inputComplete == codecs::PdtField::Reserved
                   ? "the file ends inside record " + std::to_string(result.recordsRead + 1)
                   : "the file ends inside the header";
        break;
      case codecs::PdtFault::OpenFailed:
        what = "cannot open the input";
        break;
      case codecs::PdtFault::ReadFailed:
        what = "cannot read the input";
        break;
    }
  }
  if (result.errorNumber != 0) {
    what += (what.empty() ? "" : ": ") + base::FileErrorText(result.errorNumber);
  }
  return what;
}

}  // namespace converter
