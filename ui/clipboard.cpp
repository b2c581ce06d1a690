#include <algorithm>

#include "ui/clipboard.h"

namespace ui {

void MemoryClipboard::Clear() {
  formats_.clear();
  ++changes_;
}

void MemoryClipboard::SetData(const std::vector<ClipboardFormat>& formats) {
  formats_.clear();
  // A type given twice keeps its last bytes, as a MIME data object would.
  for (const ClipboardFormat& f : formats) {
    auto same = std::find_if(formats_.begin(), formats_.end(),
                             [&](const ClipboardFormat& g) { return g.mimeType == f.mimeType; });
    if (same != formats_.end()) {
      same->bytes = f.bytes;
    } else {
      formats_.push_back(f);
    }
  }
  ++changes_;
}

void MemoryClipboard::SetText(const std::string& text) {
  SetData({ClipboardFormat{kMimeText, std::vector<uint8_t>(text.begin(), text.end())}});
}

std::vector<std::string> MemoryClipboard::Formats() const {
  std::vector<std::string> out;
  for (const ClipboardFormat& f : formats_) out.push_back(f.mimeType);
  return out;
}

std::optional<std::vector<uint8_t>> MemoryClipboard::Data(const std::string& mimeType) const {
  for (const ClipboardFormat& f : formats_) {
    if (f.mimeType == mimeType) return f.bytes;
  }
  return std::nullopt;
}

std::string MemoryClipboard::Text() const {
  const auto bytes = Data(kMimeText);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace ui
