#include "ui/metafile_dc.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "base/le_bytes.h"
#include "base/text_codec.h"

namespace ui {
namespace {

// Record numbers of the 16-bit metafile, as published. Every record the DC writes is named here.
enum RecordFunction : uint16_t {
  kMetaEof = 0x0000,
  kMetaSetBkMode = 0x0102,
  kMetaSetTextAlign = 0x012E,
  kMetaSelectObject = 0x012D,
  kMetaDeleteObject = 0x01F0,
  kMetaSetTextColor = 0x0209,
  kMetaSetWindowOrg = 0x020B,
  kMetaSetWindowExt = 0x020C,
  kMetaLineTo = 0x0213,
  kMetaMoveTo = 0x0214,
  kMetaCreatePenIndirect = 0x02FA,
  kMetaCreateFontIndirect = 0x02FB,
  kMetaCreateBrushIndirect = 0x02FC,
  kMetaEllipse = 0x0418,
  kMetaTextOut = 0x0521,
  kMetaArc = 0x0817,
};

// Layout of the metafile header (all in 16-bit words unless named otherwise).
constexpr uint16_t kHeaderWords = 9;
constexpr uint16_t kMetafileVersion = 0x0300;
constexpr size_t kHeaderSizeOffset = 6;        // file size in words, 32 bits
constexpr size_t kHeaderObjectsOffset = 10;    // size of the object table, 16 bits
constexpr size_t kHeaderMaxRecordOffset = 12;  // largest record in words, 32 bits
constexpr size_t kFaceNameBytes = 32;          // the LOGFONT face field, NUL included
constexpr size_t kMaxTextBytes = 32767;
constexpr uint16_t kBrushNull = 1;
constexpr size_t kMaxObjects = std::numeric_limits<uint16_t>::max();

// One code point from UTF-8 at i (advanced past it); nothing for a malformed sequence, in which
// case i moves past one byte.
std::optional<uint32_t> NextCodePoint(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || i + len > s.size() || !base::IsValidUtf8(s.substr(i, len))) {
    ++i;
    return std::nullopt;
  }
  uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

// Windows-1252: Latin-1 with typographic characters in 0x80..0x9F (five of those bytes are unused).
std::optional<uint8_t> ToCp1252(uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<uint8_t>(cp);
  static constexpr uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (size_t k = 0; k < 32; ++k) {
    if (kHigh[k] != 0 && kHigh[k] == cp) return static_cast<uint8_t>(0x80 + k);
  }
  return std::nullopt;
}

// The text in the font's character set; what it cannot hold becomes "?" and is counted.
std::string Encode(std::string_view utf8, uint8_t charSet, size_t& replaced) {
  if (charSet == kShiftJisCharSet) {
    if (auto whole = base::Utf8ToCp932(utf8)) return *whole;
  }
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t start = i;
    const std::optional<uint32_t> cp = NextCodePoint(utf8, i);
    std::optional<std::string> bytes;
    if (cp && charSet == kShiftJisCharSet) {
      bytes = base::Utf8ToCp932(utf8.substr(start, i - start));
    } else if (cp) {
      if (auto b = ToCp1252(*cp)) bytes = std::string(1, static_cast<char>(*b));
    }
    if (bytes) {
      out += *bytes;
    } else {
      out += '?';
      ++replaced;
    }
  }
  return out;
}

bool IsCp932LeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// At most max bytes, never cutting a double-byte character in two.
std::string Truncate(std::string bytes, size_t max, uint8_t charSet) {
  if (bytes.size() <= max) return bytes;
  size_t end = 0;
  while (end < bytes.size()) {
    const size_t len =
        charSet == kShiftJisCharSet && IsCp932LeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
    if (end + len > max) break;
    end += len;
  }
  bytes.resize(end);
  return bytes;
}

}  // namespace

struct MetafileDC::Impl {
  base::LeWriter bytes;
  std::vector<bool> slots;  // the object table: true where a live object sits
  size_t firstFree = 0;
  uint32_t maxRecordWords = 0;
  size_t recordStart = 0;
  uint8_t selectedCharSet = 0;
  std::vector<bool> isFont;        // per slot: a font object, whose selection sets the text's set
  std::vector<uint8_t> charSetOf;  // per slot: the character set of a font object
  int hollowBrush = -1;
  size_t replaced = 0;
  bool closed = false;

  explicit Impl(MetafileType type) {
    bytes.U16(static_cast<uint16_t>(type));
    bytes.U16(kHeaderWords);
    bytes.U16(kMetafileVersion);
    bytes.U32(0);  // file size, filled in on Close
    bytes.U16(0);  // objects, filled in on Close
    bytes.U32(0);  // largest record, filled in on Close
    bytes.U16(0);  // no parameters
  }

  // Every record starts with its size in words (filled in by End) and its number.
  void Begin(uint16_t function) {
    recordStart = bytes.Size();
    bytes.U32(0);
    bytes.U16(function);
  }
  void End() {
    const auto words = static_cast<uint32_t>((bytes.Size() - recordStart) / 2);
    bytes.PutU32At(recordStart, words);
    maxRecordWords = std::max(maxRecordWords, words);
  }

  void Simple(uint16_t function, std::initializer_list<int16_t> params) {
    if (closed) return;
    Begin(function);
    for (int16_t p : params) bytes.I16(p);
    End();
  }

  int TakeSlot() {
    if (closed) return -1;
    // Every slot below firstFree is taken, so a run of creations without deletions stays linear.
    while (firstFree < slots.size() && slots[firstFree]) ++firstFree;
    const size_t index = firstFree;
    if (index == slots.size()) {
      if (slots.size() >= kMaxObjects) return -1;
      slots.push_back(true);
      isFont.push_back(false);
      charSetOf.push_back(0);
    } else {
      slots[index] = true;
      isFont[index] = false;
    }
    ++firstFree;
    return static_cast<int>(index);
  }

  void FreeSlot(int handle) {
    slots[static_cast<size_t>(handle)] = false;
    firstFree = std::min(firstFree, static_cast<size_t>(handle));
  }

  bool IsLive(int handle) const {
    return !closed && handle >= 0 && static_cast<size_t>(handle) < slots.size() &&
           slots[static_cast<size_t>(handle)];
  }
};

bool CharSetHolds(uint8_t charSet, const std::string& text) {
  size_t replaced = 0;
  Encode(text, charSet, replaced);
  return replaced == 0;
}

MetafileDC::MetafileDC(MetafileType type) : impl_(std::make_unique<Impl>(type)) {}
MetafileDC::~MetafileDC() = default;

void MetafileDC::SetWindowOrg(int16_t x, int16_t y) {
  impl_->Simple(kMetaSetWindowOrg, {y, x});
}
void MetafileDC::SetWindowExt(int16_t width, int16_t height) {
  impl_->Simple(kMetaSetWindowExt, {height, width});
}

int MetafileDC::CreatePen(int style, int16_t width, Color color) {
  const int handle = impl_->TakeSlot();
  if (handle < 0) return handle;
  auto& out = impl_->bytes;
  impl_->Begin(kMetaCreatePenIndirect);
  out.U16(static_cast<uint16_t>(style));
  out.I16(width);  // the pen's width is the x of a point; y is unused
  out.I16(0);
  out.U32(color);
  impl_->End();
  return handle;
}

int MetafileDC::CreateFont(const LogFont& font) {
  const int handle = impl_->TakeSlot();
  if (handle < 0) return handle;
  impl_->isFont[static_cast<size_t>(handle)] = true;
  impl_->charSetOf[static_cast<size_t>(handle)] = font.charSet;
  auto& out = impl_->bytes;
  impl_->Begin(kMetaCreateFontIndirect);
  for (int16_t v : {font.height, font.width, font.escapement, font.orientation, font.weight}) out.I16(v);
  for (uint8_t v : {font.italic, font.underline, font.strikeOut, font.charSet, font.outPrecision,
                    font.clipPrecision, font.quality, font.pitchAndFamily}) {
    out.U8(v);
  }
  std::string face =
      Truncate(Encode(font.faceName, font.charSet, impl_->replaced), kFaceNameBytes - 1, font.charSet);
  face.resize(kFaceNameBytes, '\0');
  out.Bytes(face);
  impl_->End();
  return handle;
}

void MetafileDC::SelectObject(int handle) {
  if (!impl_->IsLive(handle)) return;
  const auto slot = static_cast<size_t>(handle);
  if (impl_->isFont[slot]) impl_->selectedCharSet = impl_->charSetOf[slot];
  impl_->Simple(kMetaSelectObject, {static_cast<int16_t>(handle)});
}

void MetafileDC::DeleteObject(int handle) {
  if (!impl_->IsLive(handle)) return;
  impl_->Simple(kMetaDeleteObject, {static_cast<int16_t>(handle)});
  impl_->FreeSlot(handle);
  if (handle == impl_->hollowBrush) impl_->hollowBrush = -1;
}

void MetafileDC::SetTextColor(Color color) {
  if (impl_->closed) return;
  impl_->Begin(kMetaSetTextColor);
  impl_->bytes.U32(color);
  impl_->End();
}

void MetafileDC::SetBkMode(int mode) {
  impl_->Simple(kMetaSetBkMode, {static_cast<int16_t>(mode)});
}
void MetafileDC::SetTextAlign(int flags) {
  impl_->Simple(kMetaSetTextAlign, {static_cast<int16_t>(flags)});
}
void MetafileDC::MoveTo(int16_t x, int16_t y) {
  impl_->Simple(kMetaMoveTo, {y, x});
}
void MetafileDC::LineTo(int16_t x, int16_t y) {
  impl_->Simple(kMetaLineTo, {y, x});
}

void MetafileDC::Ellipse(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  if (impl_->closed) return;
  if (impl_->hollowBrush < 0) {
    const int handle = impl_->TakeSlot();
    if (handle >= 0) {
      auto& out = impl_->bytes;
      impl_->Begin(kMetaCreateBrushIndirect);
      out.U16(kBrushNull);
      out.U32(0);  // colour and hatch mean nothing for a hollow brush
      out.U16(0);
      impl_->End();
      impl_->Simple(kMetaSelectObject, {static_cast<int16_t>(handle)});
      impl_->hollowBrush = handle;
    }
  }
  impl_->Simple(kMetaEllipse, {bottom, right, top, left});
}

void MetafileDC::Arc(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t xStart, int16_t yStart,
                     int16_t xEnd, int16_t yEnd) {
  impl_->Simple(kMetaArc, {yEnd, xEnd, yStart, xStart, bottom, right, top, left});
}

void MetafileDC::TextOut(int16_t x, int16_t y, const std::string& text) {
  if (impl_->closed) return;
  std::string bytes =
      Truncate(Encode(text, impl_->selectedCharSet, impl_->replaced), kMaxTextBytes, impl_->selectedCharSet);
  auto& out = impl_->bytes;
  impl_->Begin(kMetaTextOut);
  out.U16(static_cast<uint16_t>(bytes.size()));
  if (bytes.size() % 2 != 0) bytes += '\0';
  out.Bytes(bytes);
  out.I16(y);
  out.I16(x);
  impl_->End();
}

size_t MetafileDC::ReplacedCharacters() const {
  return impl_->replaced;
}
bool MetafileDC::IsClosed() const {
  return impl_->closed;
}

std::vector<uint8_t> MetafileDC::Close() {
  if (impl_->closed) return {};
  impl_->Simple(kMetaEof, {});
  impl_->closed = true;
  auto& out = impl_->bytes;
  out.PutU32At(kHeaderSizeOffset, static_cast<uint32_t>(out.Size() / 2));
  out.PutU16At(kHeaderObjectsOffset, static_cast<uint16_t>(impl_->slots.size()));
  out.PutU32At(kHeaderMaxRecordOffset, impl_->maxRecordWords);
  return out.Take();
}

std::vector<uint8_t> PlaceableHeader(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                     uint16_t unitsPerInch) {
  base::LeWriter out;
  out.U32(kPlaceableKey);
  out.U16(0);  // metafile handle
  for (int16_t v : {left, top, right, bottom}) out.I16(v);
  out.U16(unitsPerInch);
  out.U32(0);  // reserved
  uint16_t checksum = 0;
  base::LeReader words(out.Data());
  while (words.Remaining() > 0) checksum ^= words.U16();
  out.U16(checksum);
  return out.Take();
}

}  // namespace ui
