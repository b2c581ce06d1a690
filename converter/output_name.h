#pragma once
// The names Bincvt works with: which input names it takes, which output names it refuses, how a
// folder and a name are joined, and the output name it proposes for an input.
#include <optional>
#include <string>
#include <string_view>

#include "base/file_names.h"

namespace converter {

using base::JoinFolder;
inline constexpr char kSeparator = base::kPathSeparator;

// Only these two spellings of the extension are taken (".Pdt" is not).
bool HasPdtExtension(std::string_view name);

// An output name is refused when it is empty or ends like a folder or a drive ("/" or ":").
bool IsUsableOutputName(std::string_view name);

struct OutputNameProposal {
  std::string baseName;    // the input's file name with ".txt" for its extension
  std::string outputText;  // the output box's folder part followed by baseName
};

// The proposal for a changed input text, or nothing when the text does not end in .PDT/.pdt
// (then both the remembered base name and the output box stay as they are).
std::optional<OutputNameProposal> ProposeOutputName(std::string_view inputText, std::string_view outputText);

}  // namespace converter
