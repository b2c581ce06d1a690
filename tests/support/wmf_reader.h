#pragma once
// A strict reader of 16-bit metafiles for tests: it parses what the metafile DC writes, checks the
// header against the records and replays the records into the primitives they draw. It knows only
// the records the DC is meant to write and rejects anything else.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wmftest {

struct Record {
  uint16_t function = 0;
  uint32_t sizeWords = 0;
  std::vector<uint8_t> params;  // the bytes after the function word

  uint16_t U16(size_t word) const;
  int16_t S16(size_t word) const;
  uint32_t U32(size_t word) const;  // two words, the low one first
};

struct Placeable {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  uint16_t unitsPerInch = 0;
};

struct Metafile {
  std::optional<Placeable> placeable;
  uint16_t type = 0;
  uint32_t sizeWords = 0;
  uint16_t objects = 0;
  uint32_t maxRecordWords = 0;
  std::vector<Record> records;  // the end record is left out
};

struct ReadOutcome {
  std::optional<Metafile> file;
  std::string error;  // what a strict reader rejected, and at which byte
};

// A placeable header in front is read (and its checksum checked) when its key is there.
ReadOutcome ReadMetafile(const std::vector<uint8_t>& bytes);

struct Pen {
  uint16_t style = 0;
  int16_t width = 0;
  uint32_t color = 0;
};

struct Font {
  int16_t height = 0;
  int16_t weight = 0;
  uint8_t charSet = 0;
  uint8_t outPrecision = 0, clipPrecision = 0, quality = 0, pitchAndFamily = 0;
  std::string face;  // the face field's bytes up to its NUL
};

struct Primitive {
  enum class Kind { kLine, kEllipse, kArc, kText } kind = Kind::kLine;
  // Line: from (x1, y1) to (x2, y2). Ellipse and arc: the box left x1, top y1, right x2, bottom y2.
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int16_t xStart = 0, yStart = 0, xEnd = 0, yEnd = 0;  // arc radials
  std::string text;                                    // text bytes as written
  std::optional<Pen> pen;                              // the selected pen, if any
  std::optional<Font> font;                            // texts: the selected font, if any
  std::optional<uint16_t> brushStyle;                  // ellipses: the selected brush's style
  uint32_t textColor = 0;
  uint16_t textAlign = 0;
  uint16_t bkMode = 0;  // 0 while never set
};

struct Drawing {
  int16_t orgX = 0, orgY = 0, extX = 0, extY = 0;
  std::vector<Primitive> items;
};

// Plays the records back (the file must have been read without error).
Drawing Replay(const Metafile& file);

}  // namespace wmftest
