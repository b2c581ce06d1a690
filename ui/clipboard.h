#pragma once
// The system clipboard: a set of formats, each a MIME type and its bytes, put there together so
// that a pasting program picks the one it reads best.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

inline constexpr const char* kMimeWmf = "image/x-wmf";
inline constexpr const char* kMimeSvg = "image/svg+xml";
inline constexpr const char* kMimePng = "image/png";
inline constexpr const char* kMimeText = "text/plain";

struct ClipboardFormat {
  std::string mimeType;
  std::vector<uint8_t> bytes;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Empties the clipboard.
  virtual void Clear() = 0;
  // Replaces the clipboard's contents by these formats, all offered at once.
  virtual void SetData(const std::vector<ClipboardFormat>& formats) = 0;
  // Replaces the contents by a UTF-8 text.
  virtual void SetText(const std::string& text) = 0;

  // What the clipboard offers now (also what another program put there).
  virtual std::vector<std::string> Formats() const = 0;
  virtual std::optional<std::vector<uint8_t>> Data(const std::string& mimeType) const = 0;
  // The text on the clipboard, empty when there is none.
  virtual std::string Text() const = 0;
};

// A clipboard of the program's own, for tests and headless runs: it keeps what was put there.
class MemoryClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetData(const std::vector<ClipboardFormat>& formats) override;
  void SetText(const std::string& text) override;
  std::vector<std::string> Formats() const override;
  std::optional<std::vector<uint8_t>> Data(const std::string& mimeType) const override;
  std::string Text() const override;

  // How many times the contents were replaced or cleared: a command that was cancelled leaves it.
  int Changes() const { return changes_; }

 private:
  std::vector<ClipboardFormat> formats_;
  int changes_ = 0;
};

}  // namespace ui
