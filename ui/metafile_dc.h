#pragma once
// A recording device context that writes a standard 16-bit Windows metafile: the records are
// built from the published layouts, kept in memory, and returned (or written to a file) on Close.
// Coordinates are logical units as given; the caller sets the window extent.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/surface.h"

namespace ui {

struct LogFont {
  int16_t height = 0;  // negative: character height
  int16_t width = 0;
  int16_t escapement = 0;
  int16_t orientation = 0;
  int16_t weight = 400;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 0;  // 128: Shift-JIS, text goes out as CP932 bytes
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::string faceName;  // UTF-8; written in the font's character set, at most 31 bytes
};

inline constexpr int kBkTransparent = 1;
inline constexpr int kBkOpaque = 2;
inline constexpr int kTaLeft = 0, kTaRight = 2, kTaCenter = 6, kTaTop = 0, kTaBottom = 8, kTaBaseline = 24;
inline constexpr int kTaNoUpdateCp = 0;
inline constexpr int kPsSolid = 0;
inline constexpr uint8_t kShiftJisCharSet = 128;

// The header's type word. Both the clipboard and .wmf files carry kMemory: LibreOffice draws
// nothing of a kDisk metafile, and the other readers take either.
enum class MetafileType : uint16_t { kMemory = 1, kDisk = 2 };

// Whether every character of the UTF-8 text can be written in the character set (CP932 for 128,
// Windows-1252 otherwise), so that TextOut in a font of that set writes no "?".
bool CharSetHolds(uint8_t charSet, const std::string& text);

class MetafileDC {
 public:
  explicit MetafileDC(MetafileType type = MetafileType::kMemory);
  ~MetafileDC();
  MetafileDC(const MetafileDC&) = delete;
  MetafileDC& operator=(const MetafileDC&) = delete;

  void SetWindowOrg(int16_t x, int16_t y);
  void SetWindowExt(int16_t width, int16_t height);
  // Object creation returns the index in the metafile's object table (the handle): the lowest free
  // slot, so a slot freed by DeleteObject is used again, as GDI does. -1 when the table is full or
  // the recording has ended.
  int CreatePen(int style, int16_t width, Color color);
  int CreateFont(const LogFont& font);
  // A handle that is not a live object of this metafile is ignored: a reader would reject the
  // record.
  void SelectObject(int handle);
  void DeleteObject(int handle);
  void SetTextColor(Color color);
  void SetBkMode(int mode);
  void SetTextAlign(int flags);
  void MoveTo(int16_t x, int16_t y);
  void LineTo(int16_t x, int16_t y);
  // The outline of the ellipse in the current pen, like a surface's Circle: before the first
  // ellipse the DC selects a hollow brush of its own (one more object), because a metafile
  // ellipse is otherwise filled with the default white brush and hides what lies inside it.
  void Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom);
  // Counter-clockwise (as seen on the device) from the radial through the start point to the one
  // through the end point.
  void Arc(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t xStart, int16_t yStart,
           int16_t xEnd, int16_t yEnd);
  // The text is UTF-8; it is written in the selected font's character set: CP932 for 128,
  // Windows-1252 otherwise. A character that set cannot hold goes out as "?" (counted in
  // ReplacedCharacters); at most 32767 bytes of text are written.
  void TextOut(int16_t x, int16_t y, const std::string& text);

  // Characters of texts and face names written as "?" because their character set cannot hold
  // them; a caller may warn that the picture differs from the screen.
  size_t ReplacedCharacters() const;
  bool IsClosed() const;

  // Ends the recording: the metafile's bytes (header, records, end record). The DC records nothing
  // after this, and a second Close returns nothing.
  std::vector<uint8_t> Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr size_t kPlaceableHeaderSize = 22;

// The 22-byte placeable header that precedes a metafile in a .wmf file: bounding box in logical
// units, units per inch, and the checksum (exclusive-or of the ten words before it).
std::vector<uint8_t> PlaceableHeader(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                     uint16_t unitsPerInch);

}  // namespace ui
