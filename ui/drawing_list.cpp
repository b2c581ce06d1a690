#include "ui/drawing_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text_lines.h"

namespace ui {

void DrawingList::Push(Kind kind, Color color, double a, double b, double c, double d, double e) {
  const int width = measuring_.DrawWidth();
  // The pen reaches half its width beyond a line, a pixel is added for smoothing and rounding.
  const double pen = (width + 2) * measuring_.TwipsPerPixelY();
  double top = -std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
  switch (kind) {
    case Kind::kLine:
    case Kind::kBox:
    case Kind::kFilledBox:
      top = std::min(b, d) - pen;
      bottom = std::max(b, d) + pen;
      break;
    case Kind::kPoint:
      top = b - pen;
      bottom = b + pen;
      break;
    case Kind::kCircle:
    case Kind::kArc:
      top = b - std::fabs(c) - pen;
      bottom = b + std::fabs(c) + pen;
      break;
    case Kind::kCls:
    case Kind::kText:  // set by Print
      break;
  }
  // NaN ends keep the op: the surface decides what to do with them.
  if (!(top <= bottom)) {
    top = -std::numeric_limits<double>::infinity();
    bottom = std::numeric_limits<double>::infinity();
  }
  ops_.push_back(
      Op{kind, width, color, 0, 0, static_cast<float>(top), static_cast<float>(bottom), a, b, c, d, e});
}

void DrawingList::MoveTo(double x, double y) {
  measuring_.SetCurrentX(x);
  measuring_.SetCurrentY(y);
}

void DrawingList::Cls() {
  Push(Kind::kCls, measuring_.BackColor(), 0, 0);
  MoveTo(measuring_.ScaleLeft(), measuring_.ScaleTop());
}

void DrawingList::Line(double x1, double y1, double x2, double y2, Color color) {
  Push(Kind::kLine, color, x1, y1, x2, y2);
  MoveTo(x2, y2);
}

void DrawingList::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  Push(filled ? Kind::kFilledBox : Kind::kBox, color, x1, y1, x2, y2);
  MoveTo(x2, y2);
}

void DrawingList::PSet(double x, double y, Color color) {
  Push(Kind::kPoint, color, x, y);
  MoveTo(x, y);
}

void DrawingList::Circle(double cx, double cy, double radius, Color color) {
  Push(Kind::kCircle, color, cx, cy, radius);
  MoveTo(cx, cy);
}

void DrawingList::Arc(double cx, double cy, double radius, Color color, double startRadians,
                      double endRadians) {
  Push(Kind::kArc, color, cx, cy, radius, startRadians, endRadians);
  MoveTo(cx, cy);
}

void DrawingList::Print(const std::string& text) {
  const std::string name = measuring_.FontName();
  const double size = measuring_.FontSize();
  if (fonts_.empty() || fonts_.back().name != name || fonts_.back().size != size) {
    fonts_.push_back(Font{name, size});
  }
  const double x = measuring_.CurrentX();
  const double y = measuring_.CurrentY();
  Push(Kind::kText, measuring_.ForeColor(), x, y);
  ops_.back().text = static_cast<uint32_t>(texts_.size());
  ops_.back().font = static_cast<uint32_t>(fonts_.size() - 1);
  texts_.push_back(text);
  // As the surfaces print: the next line starts at the left edge, below every line printed.
  const double height = measuring_.TextHeight(text);
  // Glyphs may reach above and below their lines, by a line at most.
  const double line = height / static_cast<double>(base::SplitCrLf(text).size());
  if (std::isfinite(y) && std::isfinite(height)) {
    ops_.back().top = static_cast<float>(y - line);
    ops_.back().bottom = static_cast<float>(y + height + line);
  }
  MoveTo(measuring_.ScaleLeft(), y + height);
}

void DrawingList::VisitTexts(
    const std::function<void(const std::string& font, double points, const std::string& text)>& visit) const {
  for (const Op& op : ops_) {
    if (op.kind == Kind::kText) visit(fonts_[op.font].name, fonts_[op.font].size, texts_[op.text]);
  }
}

void DrawingList::Replay(Surface& target) const {
  Replay(target, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
}

void DrawingList::Replay(Surface& target, double top, double bottom) const {
  int width = 0;
  size_t font = fonts_.size();
  for (const Op& op : ops_) {
    if (op.bottom < top || op.top > bottom) continue;
    if (op.drawWidth != width) {
      target.SetDrawWidth(op.drawWidth);
      width = op.drawWidth;
    }
    switch (op.kind) {
      case Kind::kCls:
        target.SetBackColor(op.color);
        target.Cls();
        break;
      case Kind::kLine:
        target.Line(op.a, op.b, op.c, op.d, op.color);
        break;
      case Kind::kBox:
      case Kind::kFilledBox:
        target.Box(op.a, op.b, op.c, op.d, op.color, op.kind == Kind::kFilledBox);
        break;
      case Kind::kPoint:
        target.PSet(op.a, op.b, op.color);
        break;
      case Kind::kCircle:
        target.Circle(op.a, op.b, op.c, op.color);
        break;
      case Kind::kArc:
        target.Arc(op.a, op.b, op.c, op.color, op.d, op.e);
        break;
      case Kind::kText:
        if (op.font != font) {
          // The name first: setting a name resets the size.
          target.SetFontName(fonts_[op.font].name);
          target.SetFontSize(fonts_[op.font].size);
          font = op.font;
        }
        target.SetForeColor(op.color);
        target.SetCurrentX(op.a);
        target.SetCurrentY(op.b);
        target.Print(texts_[op.text]);
        break;
    }
  }
}

}  // namespace ui
