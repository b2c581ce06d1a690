#include "converter/output_name.h"

namespace converter {

bool HasPdtExtension(std::string_view name) {
  return name.ends_with(".PDT") || name.ends_with(".pdt");
}

bool IsUsableOutputName(std::string_view name) {
  return !name.empty() && name.back() != kSeparator && name.back() != ':';
}

std::optional<OutputNameProposal> ProposeOutputName(std::string_view inputText, std::string_view outputText) {
  if (!HasPdtExtension(inputText)) return std::nullopt;
  // The extension and the separator are plain ASCII, so byte positions are character positions.
  const size_t slash = inputText.rfind(kSeparator);
  std::string_view fileName = slash == std::string_view::npos ? inputText : inputText.substr(slash + 1);
  fileName.remove_suffix(4);
  OutputNameProposal proposal;
  proposal.baseName = std::string(fileName) + ".txt";
  const size_t outSlash = outputText.rfind(kSeparator);
  const std::string_view folder =
      outSlash == std::string_view::npos ? std::string_view{} : outputText.substr(0, outSlash + 1);
  proposal.outputText = std::string(folder) + proposal.baseName;
  return proposal;
}

}  // namespace converter
