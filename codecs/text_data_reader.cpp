#include "codecs/text_data_reader.h"

#include <array>
#include <utility>

#include "base/number_parse.h"
#include "base/text_codec.h"

namespace codecs {
namespace {

bool IsSeparator(unsigned char c) {
  return c == ' ' || c == '\t' || c == ',';
}

// "+" (43) through "9" (57), and D, E, d, e.
bool IsFieldCharacter(unsigned char c) {
  return (c >= '+' && c <= '9') || c == 'D' || c == 'E' || c == 'd' || c == 'e';
}

// A line whose first character other than a separator could start a number.
bool IsCandidateLine(std::string_view line) {
  for (const char ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsSeparator(c)) continue;
    return c >= '+' && c <= '9';
  }
  return false;
}

}  // namespace

LineParse ParseDataFields(std::string_view line, int angleColumn, int amplitudeColumn, LineValues& values) {
  // Start and length of every field, in a table of fixed size.
  std::array<std::pair<size_t, size_t>, kMaxDataFields> fields{};
  int nf = 0;
  bool betweenFields = true;
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (IsSeparator(c)) {
      betweenFields = true;
      continue;
    }
    if (!IsFieldCharacter(c)) return LineParse::kNotData;
    if (betweenFields) {
      if (nf == kMaxDataFields) return LineParse::kNotData;
      fields[static_cast<size_t>(nf++)] = {i, 0};
      betweenFields = false;
    }
    ++fields[static_cast<size_t>(nf - 1)].second;
  }
  if (angleColumn < 1 || amplitudeColumn < 1 || angleColumn > nf || amplitudeColumn > nf) {
    return LineParse::kTooFewFields;
  }
  const auto field = [&](int column) {
    const auto [start, length] = fields[static_cast<size_t>(column - 1)];
    return line.substr(start, length);
  };
  const auto angle = base::ParseNumberText(field(angleColumn));
  const auto amplitude = base::ParseNumberText(field(amplitudeColumn));
  if (!angle || !amplitude) return LineParse::kNotData;
  values.angle = static_cast<float>(*angle);
  values.amplitude = static_cast<float>(*amplitude);
  return LineParse::kStored;
}

LineParse ParseDataLine(TextLineReader& file, int angleColumn, int amplitudeColumn, int k,
                        chart::PointBuffer& buffer) {
  TextLine line;
  if (!file.ReadLine(line)) return LineParse::kEndOfFile;
  if (line.truncated) return LineParse::kNotData;
  LineValues values;
  const LineParse r = ParseDataFields(line.bytes, angleColumn, amplitudeColumn, values);
  if (r != LineParse::kStored) return r;
  if (k < 1) return LineParse::kNotData;
  if (k <= chart::kPointBufferCapacity) {
    buffer.BufferAngle[static_cast<size_t>(k)] = values.angle;
    buffer.BufferAmplitude[static_cast<size_t>(k)] = values.amplitude;
  }
  if (k > chart::kMaxTextPoints) return LineParse::kPointLimit;
  return LineParse::kStored;
}

TextDataRead ReadTextData(TextLineReader& file, const TextReadRequest& request, chart::PointBuffer& buffer) {
  TextDataRead read;
  const auto failed = [&] {
    read.line = file.LineNumber();
    return read;
  };
  const int a = request.angleColumn;
  const int b = request.amplitudeColumn;
  int k = 0;
  if (request.automaticStart) {
    // Pass over lines that cannot start a number, then read the first candidate again as the
    // first line of the search for a line that parses. The candidate is kept, not found again by
    // a byte position, so any line ends read alike.
    TextLine line;
    for (;;) {
      if (!file.ReadLine(line) || file.Failed()) return failed();
      if (IsCandidateLine(line.bytes)) break;
    }
    file.UnreadLine();
    for (;;) {
      const LineParse r = ParseDataLine(file, a, b, 1, buffer);
      if (r == LineParse::kStored) break;
      if (r == LineParse::kEndOfFile) return failed();
    }
    k = 1;
  } else {
    TextLine line;
    for (int skipped = 1; skipped < request.startRow; ++skipped) {
      if (!file.ReadLine(line)) return failed();
    }
  }
  LineParse r = LineParse::kStored;
  do {
    ++k;
    r = ParseDataLine(file, a, b, k, buffer);
  } while (r == LineParse::kStored);
  read.pointLimitReached = r == LineParse::kPointLimit;
  if (file.Failed()) return failed();
  buffer.BufferCount = static_cast<int16_t>(k - 1);
  read.result = TextReadResult::kRead;
  read.line = file.LineNumber();
  return read;
}

TextDataRead ReadTextDataFile(const std::string& path, const TextReadRequest& request,
                              chart::PointBuffer& buffer) {
  FileByteSource source(path);
  if (!source.IsOpen()) {
    TextDataRead read;
    read.fileError = source.ErrorNumber();
    return read;
  }
  TextLineReader file(source);
  TextDataRead read = ReadTextData(file, request, buffer);
  if (file.Failed()) read.fileError = source.ErrorNumber();
  return read;
}

std::string PreviewText(const TextLine& line) {
  std::string_view bytes = line.bytes;
  if (line.truncated && !base::IsValidUtf8(bytes)) {
    // The cut may have split the last character: drop its first bytes rather than read the whole
    // line as CP932.
    for (size_t drop = 1; drop <= 3 && drop < bytes.size(); ++drop) {
      if (base::IsValidUtf8(bytes.substr(0, bytes.size() - drop))) {
        bytes.remove_suffix(drop);
        break;
      }
    }
  }
  const std::string text = base::IsValidUtf8(bytes) ? std::string(bytes) : base::Cp932ToUtf8(bytes);
  std::string shown;
  shown.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      shown += "\xEF\xBF\xBD";
    } else {
      shown += ch;
    }
  }
  return shown;
}

std::vector<std::string> ReadPreviewLines(TextLineReader& file) {
  std::vector<std::string> lines;
  TextLine line;
  while (static_cast<int>(lines.size()) < kPreviewLineCount && file.ReadLine(line)) {
    lines.push_back(PreviewText(line));
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadPreviewLines(const std::string& path) {
  FileByteSource source(path);
  if (!source.IsOpen()) return std::nullopt;
  TextLineReader file(source);
  std::vector<std::string> lines = ReadPreviewLines(file);
  if (file.Failed()) return std::nullopt;
  return lines;
}

}  // namespace codecs
