#include "tests/support/wmf_reader.h"

#include <algorithm>
#include <map>
#include <variant>

namespace wmftest {
namespace {

// The published record numbers, written out again here so that a wrong number in the writer shows.
constexpr uint16_t kEof = 0x0000, kSetBkMode = 0x0102, kSetTextAlign = 0x012E, kSelectObject = 0x012D,
                   kDeleteObject = 0x01F0, kSetTextColor = 0x0209, kSetWindowOrg = 0x020B,
                   kSetWindowExt = 0x020C, kLineTo = 0x0213, kMoveTo = 0x0214, kCreatePen = 0x02FA,
                   kCreateFont = 0x02FB, kCreateBrush = 0x02FC, kEllipse = 0x0418, kTextOut = 0x0521,
                   kArc = 0x0817;

// Size in words of each fixed-size record (0: the size depends on the contents).
const std::map<uint16_t, uint32_t>& KnownRecords() {
  static const std::map<uint16_t, uint32_t> known = {
      {kSetBkMode, 4},    {kSetTextAlign, 4}, {kSelectObject, 4}, {kDeleteObject, 4}, {kSetTextColor, 5},
      {kSetWindowOrg, 5}, {kSetWindowExt, 5}, {kLineTo, 5},       {kMoveTo, 5},       {kCreatePen, 8},
      {kCreateFont, 28},  {kCreateBrush, 7},  {kEllipse, 7},      {kTextOut, 0},      {kArc, 11}};
  return known;
}

uint16_t Word(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t Dword(const std::vector<uint8_t>& b, size_t at) {
  return Word(b, at) | (static_cast<uint32_t>(Word(b, at + 2)) << 16);
}

std::string Hex(uint16_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string s = "0x";
  for (int shift = 12; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
  return s;
}

std::string At(const std::string& what, size_t offset) {
  return what + " at byte " + std::to_string(offset);
}

}  // namespace

uint16_t Record::U16(size_t word) const {
  return word * 2 + 1 < params.size() ? Word(params, word * 2) : 0;
}
int16_t Record::S16(size_t word) const {
  return static_cast<int16_t>(U16(word));
}
uint32_t Record::U32(size_t word) const {
  return U16(word) | (static_cast<uint32_t>(U16(word + 1)) << 16);
}

ReadOutcome ReadMetafile(const std::vector<uint8_t>& bytes) {
  Metafile file;
  size_t pos = 0;
  if (bytes.size() >= 4 && Dword(bytes, 0) == 0x9AC6CDD7) {
    if (bytes.size() < 22) return {std::nullopt, "placeable header cut short"};
    uint16_t sum = 0;
    for (size_t at = 0; at < 20; at += 2) sum ^= Word(bytes, at);
    if (sum != Word(bytes, 20)) return {std::nullopt, "placeable header checksum wrong"};
    if (Word(bytes, 4) != 0 || Dword(bytes, 16) != 0)
      return {std::nullopt, "placeable handle/reserved not 0"};
    Placeable p;
    p.left = static_cast<int16_t>(Word(bytes, 6));
    p.top = static_cast<int16_t>(Word(bytes, 8));
    p.right = static_cast<int16_t>(Word(bytes, 10));
    p.bottom = static_cast<int16_t>(Word(bytes, 12));
    p.unitsPerInch = Word(bytes, 14);
    file.placeable = p;
    pos = 22;
  }
  const size_t start = pos;
  if (bytes.size() - pos < 18) return {std::nullopt, At("header cut short", pos)};
  file.type = Word(bytes, pos);
  if (file.type != 1 && file.type != 2) return {std::nullopt, At("header type not 1 or 2", pos)};
  if (Word(bytes, pos + 2) != 9) return {std::nullopt, At("header size not 9 words", pos + 2)};
  if (Word(bytes, pos + 4) != 0x0300) return {std::nullopt, At("version not 0x300", pos + 4)};
  file.sizeWords = Dword(bytes, pos + 6);
  file.objects = Word(bytes, pos + 10);
  file.maxRecordWords = Dword(bytes, pos + 12);
  if (Word(bytes, pos + 16) != 0) return {std::nullopt, At("parameter count not 0", pos + 16)};
  if ((bytes.size() - start) % 2 != 0 || file.sizeWords != (bytes.size() - start) / 2) {
    return {std::nullopt, "file size " + std::to_string(file.sizeWords) + " words, data has " +
                              std::to_string((bytes.size() - start) / 2)};
  }
  pos += 18;

  std::vector<bool> slots;
  size_t firstFree = 0;
  uint32_t maxRecord = 0;
  bool ended = false;
  while (!ended) {
    if (bytes.size() - pos < 6) return {std::nullopt, At("record cut short (no end record)", pos)};
    Record r;
    r.sizeWords = Dword(bytes, pos);
    r.function = Word(bytes, pos + 4);
    if (r.sizeWords < 3 || r.sizeWords > (bytes.size() - pos) / 2) {
      return {std::nullopt, At("record size " + std::to_string(r.sizeWords) + " out of range", pos)};
    }
    r.params.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos + 6),
                    bytes.begin() + static_cast<std::ptrdiff_t>(pos + r.sizeWords * 2));
    maxRecord = std::max(maxRecord, r.sizeWords);
    if (r.function == kEof) {
      if (r.sizeWords != 3) return {std::nullopt, At("end record of the wrong size", pos)};
      if (pos + 6 != bytes.size()) return {std::nullopt, At("data behind the end record", pos + 6)};
      ended = true;
      continue;
    }
    const auto known = KnownRecords().find(r.function);
    if (known == KnownRecords().end()) return {std::nullopt, At("unknown record " + Hex(r.function), pos)};
    uint32_t expected = known->second;
    if (r.function == kTextOut) expected = 3 + 1 + (r.U16(0) + 1) / 2 + 2;
    if (r.sizeWords != expected) {
      return {std::nullopt, At("record " + Hex(r.function) + " of " + std::to_string(r.sizeWords) +
                                   " words, expected " + std::to_string(expected),
                               pos)};
    }
    // The object table: a new object takes the lowest free slot; selecting or deleting needs a
    // live one.
    if (r.function == kCreatePen || r.function == kCreateFont || r.function == kCreateBrush) {
      while (firstFree < slots.size() && slots[firstFree]) ++firstFree;  // all below are taken
      if (firstFree == slots.size()) {
        slots.push_back(true);
      } else {
        slots[firstFree] = true;
      }
      if (slots.size() > file.objects) return {std::nullopt, At("more objects than the header's table", pos)};
    } else if (r.function == kSelectObject || r.function == kDeleteObject) {
      const uint16_t h = r.U16(0);
      if (h >= slots.size() || !slots[h])
        return {std::nullopt, At("object " + std::to_string(h) + " not live", pos)};
      if (r.function == kDeleteObject) {
        slots[h] = false;
        firstFree = std::min<size_t>(firstFree, h);
      }
    }
    file.records.push_back(std::move(r));
    pos += file.records.back().sizeWords * 2;
  }
  if (maxRecord != file.maxRecordWords) {
    return {std::nullopt, "largest record " + std::to_string(maxRecord) + " words, header says " +
                              std::to_string(file.maxRecordWords)};
  }
  if (slots.size() != file.objects) {
    return {std::nullopt, "object table of " + std::to_string(slots.size()) + " slots, header says " +
                              std::to_string(file.objects)};
  }
  return {std::move(file), ""};
}

Drawing Replay(const Metafile& file) {
  struct Brush {
    uint16_t style = 0;
  };
  using Object = std::variant<std::monostate, Pen, Font, Brush>;
  std::vector<Object> table(file.objects);
  std::optional<Pen> pen;
  std::optional<Font> font;
  std::optional<uint16_t> brush;
  uint32_t textColor = 0;
  uint16_t textAlign = 0, bkMode = 0;
  int16_t curX = 0, curY = 0;
  Drawing d;

  auto create = [&](Object o) {
    auto slot = std::find_if(table.begin(), table.end(),
                             [](const Object& x) { return std::holds_alternative<std::monostate>(x); });
    if (slot != table.end()) *slot = std::move(o);
  };
  auto item = [&](Primitive::Kind kind) {
    Primitive p;
    p.kind = kind;
    p.pen = pen;
    p.font = font;
    p.brushStyle = brush;
    p.textColor = textColor;
    p.textAlign = textAlign;
    p.bkMode = bkMode;
    return p;
  };

  for (const Record& r : file.records) {
    switch (r.function) {
      case kSetWindowOrg:
        d.orgY = r.S16(0), d.orgX = r.S16(1);
        break;
      case kSetWindowExt:
        d.extY = r.S16(0), d.extX = r.S16(1);
        break;
      case kSetBkMode:
        bkMode = r.U16(0);
        break;
      case kSetTextAlign:
        textAlign = r.U16(0);
        break;
      case kSetTextColor:
        textColor = r.U32(0);
        break;
      case kCreatePen:
        create(Pen{r.U16(0), r.S16(1), r.U32(3)});
        break;
      case kCreateBrush:
        create(Brush{r.U16(0)});
        break;
      case kCreateFont: {
        Font f;
        f.height = r.S16(0);
        f.weight = r.S16(4);
        f.charSet = r.params[13];
        f.outPrecision = r.params[14];
        f.clipPrecision = r.params[15];
        f.quality = r.params[16];
        f.pitchAndFamily = r.params[17];
        for (size_t k = 18; k < r.params.size() && r.params[k] != 0; ++k)
          f.face += static_cast<char>(r.params[k]);
        create(f);
        break;
      }
      case kSelectObject: {
        const Object& o = table[r.U16(0)];
        if (const auto* p = std::get_if<Pen>(&o)) pen = *p;
        if (const auto* f = std::get_if<Font>(&o)) font = *f;
        if (const auto* b = std::get_if<Brush>(&o)) brush = b->style;
        break;
      }
      case kDeleteObject:
        table[r.U16(0)] = std::monostate{};
        break;
      case kMoveTo:
        curY = r.S16(0), curX = r.S16(1);
        break;
      case kLineTo: {
        Primitive p = item(Primitive::Kind::kLine);
        p.x1 = curX, p.y1 = curY;
        p.y2 = r.S16(0), p.x2 = r.S16(1);
        curX = p.x2, curY = p.y2;
        d.items.push_back(p);
        break;
      }
      case kEllipse:
      case kArc: {
        Primitive p = item(r.function == kArc ? Primitive::Kind::kArc : Primitive::Kind::kEllipse);
        const size_t box = r.function == kArc ? 4 : 0;
        p.y2 = r.S16(box), p.x2 = r.S16(box + 1), p.y1 = r.S16(box + 2), p.x1 = r.S16(box + 3);
        if (r.function == kArc) {
          p.yEnd = r.S16(0), p.xEnd = r.S16(1), p.yStart = r.S16(2), p.xStart = r.S16(3);
        }
        d.items.push_back(p);
        break;
      }
      case kTextOut: {
        Primitive p = item(Primitive::Kind::kText);
        const uint16_t n = r.U16(0);
        p.text.assign(r.params.begin() + 2, r.params.begin() + 2 + n);
        const size_t after = 1 + (n + 1) / 2;
        p.y1 = r.S16(after), p.x1 = r.S16(after + 1);
        d.items.push_back(p);
        break;
      }
      default:
        break;
    }
  }
  return d;
}

}  // namespace wmftest
