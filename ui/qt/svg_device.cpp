#include "ui/qt/svg_device.h"

#include <QIODevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/face_substitutes.h"

namespace ui::qt {
namespace {

constexpr double kMmPerInch = 25.4;
// Coordinates are written to a hundredth of a pixel; the size in millimetres and font sizes to a
// thousandth.
constexpr int kCoordinateDecimals = 2;
constexpr int kSizeDecimals = 3;
constexpr int kDashDecimals = 5;
// Farther than any picture reaches; bounds the integer arithmetic of the formatting.
constexpr double kMaxCoordinate = 1e12;

// Appends v with at most kDecimals decimals, trailing zeros dropped ("12.5", "-3", "0"). The
// number of decimals is fixed where it is called: a picture writes hundreds of thousands of numbers,
// and the divisions by a constant power of ten are cheap.
template <int kDecimals>
void AppendNumber(std::string& out, double v) {
  static_assert(kDecimals >= 0 && kDecimals <= 6);
  constexpr int64_t kScale = [] {
    int64_t scale = 1;
    for (int k = 0; k < kDecimals; ++k) scale *= 10;
    return scale;
  }();
  if (!std::isfinite(v)) v = 0;
  v = std::clamp(v, -kMaxCoordinate, kMaxCoordinate);
  int64_t n = std::llround(v * static_cast<double>(kScale));
  char digits[32];
  char* end = digits;
  if (n < 0) {
    *end++ = '-';
    n = -n;
  }
  end = std::to_chars(end, digits + sizeof digits, n / kScale).ptr;
  int64_t fraction = n % kScale;
  if (fraction != 0) {
    *end++ = '.';
    for (int64_t place = kScale / 10; place > 0 && fraction != 0; place /= 10) {
      *end++ = static_cast<char>('0' + fraction / place);
      fraction %= place;
    }
  }
  out.append(digits, static_cast<size_t>(end - digits));
}

void AppendCoordinate(std::string& out, double v) {
  AppendNumber<kCoordinateDecimals>(out, v);
}

void AppendPoint(std::string& out, QPointF p) {
  AppendCoordinate(out, p.x());
  out += ',';
  AppendCoordinate(out, p.y());
}

// name="value" with a leading space.
void AppendAttribute(std::string& out, std::string_view name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendCoordinate(out, value);
  out += '"';
}

void AppendColour(std::string& out, const QColor& colour) {
  static constexpr char kHex[] = "0123456789abcdef";
  const QRgb rgb = colour.rgb();
  out += '#';
  for (int shift = 20; shift >= 0; shift -= 4) out += kHex[(rgb >> shift) & 0xF];
}

// fill="#rrggbb" or stroke="#rrggbb", with its opacity when the colour has one.
void AppendPaint(std::string& out, std::string_view name, const QColor& colour) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendColour(out, colour);
  out += '"';
  if (colour.alpha() != 255) {
    out += ' ';
    out += name;
    out += "-opacity=\"";
    AppendNumber<3>(out, colour.alphaF());
    out += '"';
  }
}

// Text as XML character data; control characters, which XML cannot hold, are left out.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') out += c;
    }
  }
}

std::string StrokeAttributes(const QPen& pen) {
  std::string out;
  if (pen.style() == Qt::NoPen) return " stroke=\"none\"";
  AppendPaint(out, "stroke", pen.color());
  AppendAttribute(out, "stroke-width", pen.widthF() > 0 ? pen.widthF() : 1);
  switch (pen.capStyle()) {
    case Qt::FlatCap:
      out += " stroke-linecap=\"butt\"";
      break;
    case Qt::RoundCap:
      out += " stroke-linecap=\"round\"";
      break;
    default:
      out += " stroke-linecap=\"square\"";
      break;
  }
  switch (pen.joinStyle()) {
    case Qt::RoundJoin:
      out += " stroke-linejoin=\"round\"";
      break;
    case Qt::BevelJoin:
      out += " stroke-linejoin=\"bevel\"";
      break;
    default:
      out += " stroke-linejoin=\"miter\"";
      AppendAttribute(out, "stroke-miterlimit", pen.miterLimit());
      break;
  }
  if (pen.style() != Qt::SolidLine) {
    // Qt's dashes are in pen widths.
    const double width = pen.widthF() > 0 ? pen.widthF() : 1;
    // Finer than the coordinates: a pattern's rounding adds up along a long line.
    out += " stroke-dasharray=\"";
    const QList<qreal> dashes = pen.dashPattern();
    for (qsizetype k = 0; k < dashes.size(); ++k) {
      if (k > 0) out += ',';
      AppendNumber<kDashDecimals>(out, dashes[k] * width);
    }
    out += '"';
  }
  return out;
}

// stroke-dashoffset="..." with a leading space, or nothing when the pattern starts at its start.
// Whether two pens have the same stroke attributes (their dash offsets aside).
bool SameStroke(const QPen& a, const QPen& b) {
  return a.style() == b.style() && a.widthF() == b.widthF() && a.color() == b.color() &&
         a.capStyle() == b.capStyle() && a.joinStyle() == b.joinStyle() && a.miterLimit() == b.miterLimit() &&
         (a.style() == Qt::SolidLine || a.style() == Qt::NoPen || a.dashPattern() == b.dashPattern());
}

std::string DashOffsetAttribute(const QPen& pen) {
  std::string out;
  if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen || pen.dashOffset() == 0) return out;
  out += " stroke-dashoffset=\"";
  AppendNumber<kDashDecimals>(out, pen.dashOffset() * (pen.widthF() > 0 ? pen.widthF() : 1));
  out += '"';
  return out;
}

std::string FillAttributes(const QBrush& brush) {
  if (brush.style() == Qt::NoBrush) return " fill=\"none\"";
  std::string out;
  AppendPaint(out, "fill", brush.color());
  return out;
}

}  // namespace

// The engine keeps the painter's pen, brush and transform, with the attribute texts of the pen
// and the brush made once per change, and appends each primitive to the document.
class SvgPaintEngine : public QPaintEngine {
 public:
  SvgPaintEngine(QIODevice* output, int width, int height, int dpi)
      : QPaintEngine(AllFeatures), output_(output), width_(width), height_(height), dpi_(dpi) {}

  bool begin(QPaintDevice*) override {
    if (output_ == nullptr) return false;
    openedOutput_ = !output_->isOpen();
    if (openedOutput_ && !output_->open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (!output_->isWritable()) return false;
    doc_.clear();
    group_.clear();
    doc_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<svg width=\"";
    AppendNumber<kSizeDecimals>(doc_, width_ * kMmPerInch / dpi_);
    doc_ += "mm\" height=\"";
    AppendNumber<kSizeDecimals>(doc_, height_ * kMmPerInch / dpi_);
    doc_ += "mm\" viewBox=\"0 0 " + std::to_string(width_) + ' ' + std::to_string(height_) +
            "\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\">\n";
    return true;
  }

  bool end() override {
    CloseGroup();
    doc_ += "</svg>\n";
    const auto size = static_cast<qint64>(doc_.size());
    const bool written = output_->write(doc_.data(), size) == size;
    if (openedOutput_) output_->close();
    doc_.clear();
    doc_.shrink_to_fit();
    return written;
  }

  void updateState(const QPaintEngineState& changed) override {
    const DirtyFlags flags = changed.state();
    if (flags & DirtyPen) {
      const QPen pen = changed.pen();
      // The runs of a dashed line change only the pen's place in its pattern.
      if (!SameStroke(pen, pen_)) strokeAttributes_ = StrokeAttributes(pen);
      pen_ = pen;
      dashOffset_ = DashOffsetAttribute(pen_);
      dashed_ = pen_.style() != Qt::SolidLine && pen_.style() != Qt::NoPen;
    }
    if (flags & DirtyBrush) fillAttributes_ = FillAttributes(changed.brush());
    if (flags & DirtyTransform) transform_ = changed.transform();
  }

  void drawPath(const QPainterPath& path) override {
    CloseGroup();
    const QPainterPath p = Mapped(path);
    doc_ += "<path";
    doc_ += fillAttributes_;
    if (p.fillRule() == Qt::OddEvenFill) doc_ += " fill-rule=\"evenodd\"";
    doc_ += strokeAttributes_;
    doc_ += dashOffset_;
    doc_ += " d=\"";
    for (int k = 0; k < p.elementCount(); ++k) {
      const QPainterPath::Element e = p.elementAt(k);
      if (k > 0) doc_ += ' ';
      if (e.isMoveTo()) {
        doc_ += 'M';
      } else if (e.isLineTo()) {
        doc_ += 'L';
      } else if (e.isCurveTo()) {
        doc_ += 'C';
      }  // curve data: the control and end points that follow a C
      AppendPoint(doc_, QPointF(e.x, e.y));
    }
    doc_ += "\"/>\n";
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode && dashed_) {
      // The runs of a dashed line, in one pen but each with its own place in the pattern: the
      // pen once, on a group around them.
      OpenGroup();
      doc_ += "<polyline";
      doc_ += dashOffset_;
    } else if (mode == PolylineMode) {
      CloseGroup();
      doc_ += "<polyline fill=\"none\"";
      doc_ += strokeAttributes_;
    } else {
      CloseGroup();
      doc_ += "<polygon";
      doc_ += fillAttributes_;
      if (mode == OddEvenMode) doc_ += " fill-rule=\"evenodd\"";
      doc_ += strokeAttributes_;
    }
    doc_ += " points=\"";
    for (int k = 0; k < count; ++k) {
      if (k > 0) doc_ += ' ';
      AppendPoint(doc_, transform_.map(points[k]));
    }
    doc_ += "\"/>\n";
  }
  using QPaintEngine::drawPolygon;

  void drawLines(const QLineF* lines, int count) override {
    for (int k = 0; k < count; ++k) {
      const QPointF ends[2] = {lines[k].p1(), lines[k].p2()};
      drawPolygon(ends, 2, PolylineMode);
    }
  }
  using QPaintEngine::drawLines;

  void drawRects(const QRectF* rects, int count) override {
    CloseGroup();
    for (int k = 0; k < count; ++k) {
      if (Rotates()) {
        QPainterPath path;
        path.addRect(rects[k]);
        drawPath(path);
        continue;
      }
      const QRectF r = transform_.mapRect(rects[k]);
      doc_ += "<rect";
      AppendAttribute(doc_, "x", r.x());
      AppendAttribute(doc_, "y", r.y());
      AppendAttribute(doc_, "width", r.width());
      AppendAttribute(doc_, "height", r.height());
      doc_ += fillAttributes_;
      doc_ += strokeAttributes_;
      doc_ += "/>\n";
    }
  }
  using QPaintEngine::drawRects;

  void drawEllipse(const QRectF& rect) override {
    CloseGroup();
    if (Rotates()) {
      QPainterPath path;
      path.addEllipse(rect);
      drawPath(path);
      return;
    }
    const QRectF r = transform_.mapRect(rect);
    const bool circle = r.width() == r.height();
    doc_ += circle ? "<circle" : "<ellipse";
    AppendAttribute(doc_, "cx", r.center().x());
    AppendAttribute(doc_, "cy", r.center().y());
    if (circle) {
      AppendAttribute(doc_, "r", r.width() / 2);
    } else {
      AppendAttribute(doc_, "rx", r.width() / 2);
      AppendAttribute(doc_, "ry", r.height() / 2);
    }
    doc_ += fillAttributes_;
    doc_ += strokeAttributes_;
    doc_ += "/>\n";
  }
  using QPaintEngine::drawEllipse;

  // Texts are drawn in the pen's colour at their baseline point; the transform moves them.
  void drawTextItem(const QPointF& point, const QTextItem& item) override {
    if (pen_.style() == Qt::NoPen) return;
    CloseGroup();
    const QFont font = item.font();
    const QByteArray family = font.family().toUtf8();
    std::string_view face(family.constData(), static_cast<size_t>(family.size()));
    const std::string_view generic = GenericFamily(face);
    if (const std::string_view standIn = SubstituteFace(face); !standIn.empty()) face = standIn;
    const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi_ / 72;
    const QPointF at = transform_.map(point);
    doc_ += "<text";
    AppendPaint(doc_, "fill", pen_.color());
    AppendAttribute(doc_, "x", at.x());
    AppendAttribute(doc_, "y", at.y());
    doc_ += " font-family=\"";
    AppendEscaped(doc_, face);
    // Last, so that a reader with the stand-in keeps drawing it, and one without still shows text.
    if (!generic.empty()) {
      doc_ += ", ";
      doc_ += generic;
    }
    doc_ += '"';
    doc_ += " font-size=\"";
    AppendNumber<kSizeDecimals>(doc_, size);
    doc_ += '"';
    doc_ += " font-weight=\"" + std::to_string(font.weight()) + '"';
    doc_ += font.italic() ? " font-style=\"italic\"" : " font-style=\"normal\"";
    doc_ += " xml:space=\"preserve\">";
    const QByteArray text = item.text().toUtf8();
    AppendEscaped(doc_, std::string_view(text.constData(), static_cast<size_t>(text.size())));
    doc_ += "</text>\n";
  }

  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  Type type() const override { return User; }

 private:
  bool Rotates() const { return transform_.type() > QTransform::TxScale; }
  void OpenGroup() {
    if (group_ == strokeAttributes_) return;
    CloseGroup();
    doc_ += "<g fill=\"none\"";
    doc_ += strokeAttributes_;
    doc_ += ">\n";
    group_ = strokeAttributes_;
  }
  void CloseGroup() {
    if (group_.empty()) return;
    doc_ += "</g>\n";
    group_.clear();
  }
  QPainterPath Mapped(const QPainterPath& path) const {
    return transform_.isIdentity() ? path : transform_.map(path);
  }

  QIODevice* output_;
  int width_;
  int height_;
  int dpi_;
  bool openedOutput_ = false;
  std::string doc_;
  QPen pen_;
  QTransform transform_;
  std::string strokeAttributes_ = StrokeAttributes(QPen());
  bool dashed_ = false;
  std::string dashOffset_;  // of a dashed pen that starts into its pattern
  std::string group_;       // the stroke of the open group, empty when none is open
  std::string fillAttributes_ = " fill=\"none\"";
};

SvgDevice::SvgDevice(QIODevice* output, int width, int height, int dpi)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      dpi_(std::max(1, dpi)),
      engine_(std::make_unique<SvgPaintEngine>(output, width_, height_, dpi_)) {}

SvgDevice::~SvgDevice() = default;

QPaintEngine* SvgDevice::paintEngine() const {
  return engine_.get();
}

int SvgDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return width_;
    case PdmHeight:
      return height_;
    case PdmWidthMM:
      return static_cast<int>(std::lround(width_ * kMmPerInch / dpi_));
    case PdmHeightMM:
      return static_cast<int>(std::lround(height_ * kMmPerInch / dpi_));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return dpi_;
    case PdmNumColors:
      return 0x7FFFFFFF;
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}

}  // namespace ui::qt
