#include "documents/export_outcome.h"

#include <string_view>

#include "documents/export_messages.h"

namespace documents {
namespace {

// A message box text on one line: each line break becomes a blank.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (size_t from = 0;;) {
    const size_t at = text.find("\r\n", from);
    line += text.substr(from, at - from);
    if (at == std::string_view::npos) return line;
    line += ' ';
    from = at + 2;
  }
}

}  // namespace

std::string ExportOutcome::Describe() const {
  switch (status) {
    case ExportStatus::kDone:
      return {};
    case ExportStatus::kNothingToExport:
      return OneLine(kNothingToExport.text);
    case ExportStatus::kTooLarge:
      return OneLine(kPictureTooLarge.text);
    case ExportStatus::kUnencodableText:
      return OneLine(kUnencodableText.text);
    case ExportStatus::kFileError:
      return base::FileErrorMessage(file.number);
    case ExportStatus::kRenderError:
      return detail;
  }
  return {};
}

}  // namespace documents
