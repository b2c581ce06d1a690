#include "ui/recording_surface.h"

#include <algorithm>
#include <cstdio>

#include "base/format.h"
#include "base/text_lines.h"

namespace ui {
namespace {

// Half-width characters count 1, full-width ones 2 (the CP932 byte count of the character).
double HalfWidthUnits(std::string_view line) {
  double units = 0;
  for (size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0) {
      length = 4;
      code = lead & 0x07u;
    } else if (lead >= 0xE0) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
      length = 2;
      code = lead & 0x1Fu;
    }
    for (size_t k = 1; k < length && i + k < line.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3Fu);
    }
    const bool halfWidth = code < 0x80 || (code >= 0xFF61 && code <= 0xFF9F);
    units += halfWidth ? 1 : 2;
    i += length;
  }
  return units;
}

std::string Num(double v) {
  return base::FormatNumber(v, "###0.00");
}

std::string Hex(Color c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(c & 0xFFFFFFu));
  return buffer;
}

}  // namespace

RecordingSurface::RecordingSurface(double scaleWidth, double scaleHeight, double twipsPerPixelX,
                                   double twipsPerPixelY)
    : width_(scaleWidth), height_(scaleHeight), tppX_(twipsPerPixelX), tppY_(twipsPerPixelY) {}

void RecordingSurface::SetScale(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

std::vector<RecordedOp> RecordingSurface::OpsOf(RecordedOp::Kind kind) const {
  std::vector<RecordedOp> out;
  std::copy_if(ops_.begin(), ops_.end(), std::back_inserter(out),
               [kind](const RecordedOp& op) { return op.kind == kind; });
  return out;
}

std::vector<std::string> RecordingSurface::Log() const {
  std::vector<std::string> lines;
  lines.reserve(ops_.size());
  for (const RecordedOp& op : ops_) lines.push_back(Describe(op));
  return lines;
}

std::string RecordingSurface::Describe(const RecordedOp& op) {
  const std::string p1 = Num(op.x1) + "," + Num(op.y1);
  const std::string p2 = Num(op.x2) + "," + Num(op.y2);
  const std::string pen =
      std::string(" ").append(Hex(op.color)).append(" w").append(std::to_string(op.drawWidth));
  switch (op.kind) {
    case RecordedOp::Kind::Cls:
      return "cls " + Hex(op.color);
    case RecordedOp::Kind::Line:
      return "line " + p1 + " " + p2 + pen;
    case RecordedOp::Kind::Box:
      return "box " + p1 + " " + p2 + pen;
    case RecordedOp::Kind::FilledBox:
      return "fill " + p1 + " " + p2 + " " + Hex(op.color);
    case RecordedOp::Kind::Point:
      return "pset " + p1 + pen;
    case RecordedOp::Kind::Circle:
      return "circle " + p1 + " " + Num(op.radius) + pen;
    case RecordedOp::Kind::Arc:
      return "arc " + p1 + " " + Num(op.radius) + " " + Num(op.start) + " " + Num(op.end) + pen;
    case RecordedOp::Kind::Text:
      return "text " + p1 + " \"" + op.text + "\" " + op.fontName + " " + Num(op.fontSize) + " " +
             Hex(op.color);
    case RecordedOp::Kind::DashedLine: {
      std::string out = "dashed";
      for (const ScalePoint& p : op.points) out.append(" ").append(Num(p.x)).append(",").append(Num(p.y));
      out += " [";
      for (size_t k = 0; k < op.pattern.size(); ++k) out.append(k > 0 ? " " : "").append(Num(op.pattern[k]));
      return out.append("] ").append(Num(op.offset)).append(pen);
    }
    case RecordedOp::Kind::NewPage:
      return "newpage";
    case RecordedOp::Kind::EndDoc:
      return "enddoc";
  }
  return {};
}

void RecordingSurface::Keep(RecordedOp op) {
  ++drawn_;
  if (ops_.size() < keepAtMost_) ops_.push_back(std::move(op));
}

RecordedOp RecordingSurface::Op(RecordedOp::Kind kind, Color color) const {
  RecordedOp op;
  op.kind = kind;
  op.color = color;
  op.drawWidth = drawWidth_;
  return op;
}

void RecordingSurface::Cls() {
  Keep(Op(RecordedOp::Kind::Cls, backColor_));
  currentX_ = left_;
  currentY_ = top_;
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Color color) {
  RecordedOp op = Op(RecordedOp::Kind::Line, color);
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  Keep(std::move(op));
  currentX_ = x2;
  currentY_ = y2;
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  RecordedOp op = Op(filled ? RecordedOp::Kind::FilledBox : RecordedOp::Kind::Box, color);
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  Keep(std::move(op));
  currentX_ = x2;
  currentY_ = y2;
}

void RecordingSurface::PSet(double x, double y, Color color) {
  RecordedOp op = Op(RecordedOp::Kind::Point, color);
  op.x1 = x;
  op.y1 = y;
  Keep(std::move(op));
  currentX_ = x;
  currentY_ = y;
}

void RecordingSurface::Circle(double cx, double cy, double radius, Color color) {
  RecordedOp op = Op(RecordedOp::Kind::Circle, color);
  op.x1 = cx;
  op.y1 = cy;
  op.radius = radius;
  Keep(std::move(op));
  currentX_ = cx;
  currentY_ = cy;
}

void RecordingSurface::Arc(double cx, double cy, double radius, Color color, double startRadians,
                           double endRadians) {
  RecordedOp op = Op(RecordedOp::Kind::Arc, color);
  op.x1 = cx;
  op.y1 = cy;
  op.radius = radius;
  op.start = startRadians;
  op.end = endRadians;
  Keep(std::move(op));
  currentX_ = cx;
  currentY_ = cy;
}

void RecordingSurface::DashedLine(std::span<const ScalePoint> points, std::span<const double> pattern,
                                  double offset, Color color) {
  if (!drawsDashPatterns_ || points.empty()) return;
  RecordedOp op = Op(RecordedOp::Kind::DashedLine, color);
  op.x1 = points.front().x;
  op.y1 = points.front().y;
  op.x2 = points.back().x;
  op.y2 = points.back().y;
  op.points.assign(points.begin(), points.end());
  op.pattern.assign(pattern.begin(), pattern.end());
  op.offset = offset;
  currentX_ = op.x2;
  currentY_ = op.y2;
  Keep(std::move(op));
}

void RecordingSurface::SetFontName(const std::string& name) {
  fontName_ = name;
  fontSize_ = kDefaultFontSize;
}

void RecordingSurface::SetFontSize(double points) {
  fontSize_ = points;
}

void RecordingSurface::Print(const std::string& text) {
  for (std::string_view line : base::SplitCrLf(text)) {
    RecordedOp op = Op(RecordedOp::Kind::Text, foreColor_);
    op.x1 = currentX_;
    op.y1 = currentY_;
    op.text = std::string(line);
    op.fontName = fontName_;
    op.fontSize = fontSize_;
    Keep(std::move(op));
    currentX_ = left_;
    currentY_ += fontSize_ * 20;
  }
}

double RecordingSurface::TextWidth(const std::string& text) const {
  double widest = 0;
  for (std::string_view line : base::SplitCrLf(text)) widest = std::max(widest, HalfWidthUnits(line));
  return widest * fontSize_ * 10;
}

double RecordingSurface::TextHeight(const std::string& text) const {
  return static_cast<double>(base::SplitCrLf(text).size()) * fontSize_ * 20;
}

void RecordingSurface::NewPage() {
  Keep(Op(RecordedOp::Kind::NewPage, 0));
}

void RecordingSurface::EndDoc() {
  Keep(Op(RecordedOp::Kind::EndDoc, 0));
}

}  // namespace ui
