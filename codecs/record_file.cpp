#include "codecs/record_file.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "base/format.h"
#include "base/text_codec.h"

namespace codecs {

namespace {

void AppendCoordinate(std::string& out, double v) {
  base::AppendFormattedNumber(out, v, "###0.00");
}

std::string Cp932RecordText(std::string_view text, bool& lost) {
  if (std::optional<std::string> bytes = base::Utf8ToCp932(text)) return *bytes;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, text.size() - i);
    if (std::optional<std::string> bytes = base::Utf8ToCp932(text.substr(i, length))) {
      out += *bytes;
    } else {
      out += '?';
      lost = true;
    }
    i += length;
  }
  return out;
}

}  // namespace

void RecordFileWriter::Put(std::string& line) {
  if (out_ == nullptr) return;
  line += "\r\n";
  out_->write(line.data(), static_cast<std::streamsize>(line.size()));
}

void RecordFileWriter::Page(double width, double height) {
  std::string line = "P";
  AppendCoordinate(line, width);
  line += ',';
  AppendCoordinate(line, height);
  Put(line);
}

void RecordFileWriter::Pen(double width, int colorCode) {
  std::string line = "W";
  base::AppendFormattedNumber(line, width, "##0.00");
  Put(line);
  std::string color(1, 'R');
  base::AppendFormattedNumber(color, colorCode, "#0");
  Put(color);
}

void RecordFileWriter::Font(double points, int colorCode) {
  std::string line = "S";
  base::AppendFormattedNumber(line, points, "##0.00");
  Put(line);
  std::string color(1, 'O');
  base::AppendFormattedNumber(color, colorCode, "#0");
  Put(color);
}

void RecordFileWriter::Align(int horizontal) {
  std::string line = "F";
  base::AppendFormattedNumber(line, horizontal, "0");
  Put(line);
}

void RecordFileWriter::Line(double x1, double y1, double x2, double y2) {
  // The most frequent record by far: built in one string.
  std::string line;
  line.reserve(48);
  line += 'L';
  AppendCoordinate(line, x1);
  line += ',';
  AppendCoordinate(line, y1);
  line += ',';
  AppendCoordinate(line, x2);
  line += ',';
  AppendCoordinate(line, y2);
  Put(line);
}

void RecordFileWriter::Circle(double cx, double cy, double r) {
  std::string line = "C";
  AppendCoordinate(line, cx);
  line += ',';
  AppendCoordinate(line, cy);
  line += ',';
  AppendCoordinate(line, r);
  Put(line);
}

void RecordFileWriter::Arc(double cx, double cy, double r, double t1, double t2) {
  std::string line = "A";
  for (const double v : {cx, cy, r, t1, t2}) {
    if (line.size() > 1) line += ',';
    AppendCoordinate(line, v);
  }
  Put(line);
}

void RecordFileWriter::Text(double x, double y, std::string_view text, bool& lost) {
  std::string line = "T";
  AppendCoordinate(line, x);
  line += ',';
  AppendCoordinate(line, y);
  line += ",\"";
  line += Cp932RecordText(text, lost);
  line += '"';
  Put(line);
}

void RecordFileWriter::End() {
  std::string line = "N";
  Put(line);
}

}  // namespace codecs
