#include "documents/export_outcome.h"

#include "documents/export_messages.h"

namespace documents {
namespace {

std::string OneLine(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
    text.replace(at, 2, " ");
  }
  return text;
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
