#include "ui/qt/paint_surface.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/text_lines.h"
#include "ui/qt/line_raster.h"
#include "ui/qt/svg_device.h"
#include "ui/qt/text_outlines.h"
#include "ui/segment_clip.h"

namespace ui::qt {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kMaxFontPoints = 2048;
constexpr int kMaxDrawWidth = 32767;
// Shapes larger than this many pixels are not drawn: no device is that large, and the paint
// engines misbehave on such coordinates.
constexpr double kMaxExtent = 1e7;

QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool Finite(double v) {
  return std::isfinite(v) && std::fabs(v) < 1e12;
}

// Strokes are centred on pixel centres, as on the classic surfaces, where a whole device
// coordinate names a pixel; fills and texts start at the pixel's corner.
constexpr double kPixelCentre = 0.5;

// A long run of joined lines is drawn in parts of at most this many points.
constexpr size_t kMaxChainPoints = 8192;

QPen LinePen(QColor color, int width) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The image lines can be drawn into directly (DrawRoundLine) instead of through the painter, which
// strokes round caps several times slower; null when the painter would draw them differently.
// `top` receives the picture row of the image's first row, the painter being allowed to shift
// whole rows vertically. The raster engine writes straight into the image's buffer and keeps
// nothing back, so direct writes and its own keep their order; an image that is not shared hands
// out that very buffer without copying it.
QImage* DirectImage(QPaintDevice& device, const QPainter& painter, int& top) {
  if (device.devType() != QInternal::Image) return nullptr;
  auto& image = static_cast<QImage&>(device);
  if (!DrawsRoundLines(image.format()) || !image.isDetached() || painter.hasClipping() ||
      painter.opacity() != 1 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
    return nullptr;
  }
  const QTransform transform = painter.combinedTransform();
  const double shift = transform.dy();
  if (transform.type() > QTransform::TxTranslate || transform.dx() != 0 || shift != std::round(shift) ||
      std::fabs(shift) > kMaxExtent) {
    return nullptr;
  }
  top = static_cast<int>(-shift);
  return &image;
}

}  // namespace

QColor ToQColor(Color color) {
  return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>((color >> 16) & 0xFFu));
}

PaintSurface::PaintSurface(QPaintDevice* device, bool antialiased) : antialiased_(antialiased) {
  if (device != nullptr) {
    const int dpiX = std::max(1, device->logicalDpiX());
    const int dpiY = std::max(1, device->logicalDpiY());
    Bind(device, kTwipsPerInch / dpiX, kTwipsPerInch / dpiY);
  }
}

PaintSurface::PaintSurface(bool antialiased) : antialiased_(antialiased) {}

PaintSurface::~PaintSurface() {
  EndPainting();
}

void PaintSurface::Bind(QPaintDevice* device, double twipsPerPixelX, double twipsPerPixelY) {
  EndPainting();
  device_ = device;
  lineBatching_ = BatchingFor(device);
  tppX_ = twipsPerPixelX > 0 ? twipsPerPixelX : 15;
  tppY_ = twipsPerPixelY > 0 ? twipsPerPixelY : 15;
  // Asked once: a PDF writer works its size out of the page layout every time.
  deviceWidth_ = device_ != nullptr ? device_->width() : 0;
  deviceHeight_ = device_ != nullptr ? device_->height() : 0;
  scaleWidth_ = deviceWidth_ * tppX_;
  scaleHeight_ = deviceHeight_ * tppY_;
  bandTop_ = 0;
}

void PaintSurface::SetBand(int pictureWidthPixels, int pictureHeightPixels, int topPixel) {
  EndPainting();
  scaleWidth_ = pictureWidthPixels * tppX_;
  scaleHeight_ = pictureHeightPixels * tppY_;
  bandTop_ = topPixel;
}

bool PaintSurface::OffBand(double top, double bottom) const {
  return bottom < bandTop_ || top > bandTop_ + deviceHeight_;
}

void PaintSurface::EndPainting() const {
  StrokeChain();
  if (painter_ && painter_->isActive() && !painter_->end()) ended_ = false;
  painter_.reset();
}

QPainter* PaintSurface::Painter() {
  if (device_ == nullptr || failed_) return nullptr;
  if (painter_) return painter_.get();
  std::string refused;
  if (!StartingJob(refused)) {
    failed_ = true;
    lastError_ = refused;
    return nullptr;
  }
  ended_ = true;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device_)) {
    painter_.reset();
    failed_ = true;
    lastError_ = "ﾌﾟﾘﾝﾀに出力できません。: " + deviceName_;
    return nullptr;
  }
  lastError_.clear();
  painter_->setRenderHint(QPainter::Antialiasing, antialiased_);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  painter_->setBrush(Qt::NoBrush);
  if (bandTop_ != 0) painter_->translate(0, -bandTop_);
  penValid_ = false;
  return painter_.get();
}

void PaintSurface::UsePen(Color color) {
  if (penValid_ && penColor_ == color && penWidth_ == drawWidth_) return;
  painter_->setPen(LinePen(ToQColor(color), drawWidth_));
  penValid_ = true;
  penColor_ = color;
  penWidth_ = drawWidth_;
}

// Clips the line (device pixels) to the device widened by margin; false when nothing of it is
// there. Lines inside are left exactly as they are. A cut end is put on the edge it crosses and
// its other coordinate follows from the slope, which stays exact for far-away ends.
bool PaintSurface::Visible(double& x1, double& y1, double& x2, double& y2, double margin) const {
  return ClipSegment(x1, y1, x2, y2, -margin, bandTop_ - margin, deviceWidth_ + margin,
                     bandTop_ + deviceHeight_ + margin);
}

void PaintSurface::Cls() {
  FlushLines();
  currentX_ = 0;
  currentY_ = 0;
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  painter->fillRect(QRectF(0, bandTop_, deviceWidth_, deviceHeight_), ToQColor(backColor_));
  Changed();
}

void PaintSurface::Line(double x1, double y1, double x2, double y2, Color color) {
  currentX_ = x2;
  currentY_ = y2;
  double px1 = x1 / tppX_ + kPixelCentre;
  double py1 = y1 / tppY_ + kPixelCentre;
  double px2 = x2 / tppX_ + kPixelCentre;
  double py2 = y2 / tppY_ + kPixelCentre;
  QPainter* painter = Painter();
  if (painter == nullptr || !Visible(px1, py1, px2, py2, drawWidth_ + 2.0)) return;
  if (lineBatching_ != LineBatching::kNone) {
    ChainLine(QPointF(px1, py1), QPointF(px2, py2), color);
    return;
  }
  // Lines 1 pixel wide stay with Qt, whose own path for them is quicker.
  int top = 0;
  QImage* image = antialiased_ && drawWidth_ > 1 ? DirectImage(*device_, *painter, top) : nullptr;
  if (image != nullptr) {
    DrawRoundLine(*image, top, QLineF(px1, py1, px2, py2), drawWidth_, ToQColor(color).rgb());
  } else {
    UsePen(color);
    painter->drawLine(QLineF(px1, py1, px2, py2));
  }
  Changed();
}

void PaintSurface::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
  FlushLines();
  currentX_ = x2;
  currentY_ = y2;
  QPainter* painter = Painter();
  const QRectF rect = QRectF(QPointF(x1 / tppX_, y1 / tppY_), QPointF(x2 / tppX_, y2 / tppY_)).normalized();
  if (painter == nullptr || !Finite(rect.left()) || !Finite(rect.right()) || !Finite(rect.top()) ||
      !Finite(rect.bottom())) {
    return;
  }
  if (OffBand(rect.top() - drawWidth_, rect.bottom() + drawWidth_)) return;
  const QRectF area = rect.intersected(QRectF(-kMaxExtent, -kMaxExtent, 2 * kMaxExtent, 2 * kMaxExtent));
  if (filled) {
    painter->fillRect(area, ToQColor(color));
  } else {
    UsePen(color);
    painter->drawRect(area.translated(kPixelCentre, kPixelCentre));
  }
  Changed();
}

void PaintSurface::PSet(double x, double y, Color color) {
  FlushLines();
  currentX_ = x;
  currentY_ = y;
  const double px = x / tppX_ + kPixelCentre;
  const double py = y / tppY_ + kPixelCentre;
  QPainter* painter = Painter();
  if (painter == nullptr || !Finite(px) || !Finite(py) || OffBand(py - drawWidth_, py + drawWidth_)) return;
  if (drawWidth_ <= 1) {
    // The pixel nearest to the point, as the classic surfaces set it.
    painter->fillRect(QRectF(std::floor(px), std::floor(py), 1, 1), ToQColor(color));
  } else {
    // A round dot as wide as the pen (its caps are round).
    UsePen(color);
    painter->drawPoint(QPointF(px, py));
  }
  Changed();
}

void PaintSurface::Circle(double cx, double cy, double radius, Color color) {
  FlushLines();
  currentX_ = cx;
  currentY_ = cy;
  const double rx = std::fabs(radius) / tppX_;
  const double ry = std::fabs(radius) / tppY_;
  QPainter* painter = Painter();
  if (painter == nullptr || !Finite(cx) || !Finite(cy) || !(rx < kMaxExtent) || !(ry < kMaxExtent)) return;
  if (OffBand(cy / tppY_ - ry - drawWidth_, cy / tppY_ + ry + drawWidth_)) return;
  UsePen(color);
  painter->drawEllipse(QPointF(cx / tppX_ + kPixelCentre, cy / tppY_ + kPixelCentre), rx, ry);
  Changed();
}

void PaintSurface::Arc(double cx, double cy, double radius, Color color, double startRadians,
                       double endRadians) {
  FlushLines();
  currentX_ = cx;
  currentY_ = cy;
  const double rx = std::fabs(radius) / tppX_;
  const double ry = std::fabs(radius) / tppY_;
  QPainter* painter = Painter();
  if (painter == nullptr || !Finite(cx) || !Finite(cy) || !(rx < kMaxExtent) || !(ry < kMaxExtent) ||
      !std::isfinite(startRadians) || !std::isfinite(endRadians) ||
      OffBand(cy / tppY_ - ry - drawWidth_, cy / tppY_ + ry + drawWidth_)) {
    return;
  }
  constexpr double kTurn = 2 * std::numbers::pi;
  double span = std::fmod(endRadians - startRadians, kTurn);
  if (span <= 0) span += kTurn;
  const double toDegrees = 180 / std::numbers::pi;
  const QRectF rect(cx / tppX_ + kPixelCentre - rx, cy / tppY_ + kPixelCentre - ry, 2 * rx, 2 * ry);
  QPainterPath path;
  path.arcMoveTo(rect, startRadians * toDegrees);
  path.arcTo(rect, startRadians * toDegrees, span * toDegrees);
  UsePen(color);
  painter->drawPath(path);
  Changed();
}

bool PaintSurface::DrawsDashPatterns() const {
  return lineBatching_ != LineBatching::kNone && tppX_ == tppY_;
}

// The line goes to the device as one stroke with the pattern as its dash array: the device's
// dashes fall where the lines of each dash would have gone, with the same round caps (a dash's
// caps reach beyond its ends as a line's do). The points keep all their precision, unlike those
// of the batched lines: rounded vertices would make the path longer or shorter and move the
// dashes along it. A line is cut where it leaves the device, and goes on there with its place in
// the pattern, so that no coordinate is far off the page.
void PaintSurface::DashedLine(std::span<const ScalePoint> points, std::span<const double> pattern,
                              double offset, Color color) {
  if (!DrawsDashPatterns() || points.size() < 2 || pattern.empty() || pattern.size() % 2 != 0) return;
  FlushLines();
  currentX_ = points.back().x;
  currentY_ = points.back().y;
  QPainter* painter = Painter();
  if (painter == nullptr) return;
  // A length too small for any reader to draw, which keeps a zero out of the dash array.
  constexpr double kLeastDash = 1e-3;
  const double width = drawWidth_;
  QList<qreal> dashes;
  dashes.reserve(static_cast<qsizetype>(pattern.size()));
  double period = 0;
  for (const double length : pattern) {
    const double pixels = std::max(length / tppX_, kLeastDash);
    if (!Finite(pixels)) return;
    dashes.push_back(pixels / width);
    period += pixels;
  }
  QPen pen = LinePen(ToQColor(color), drawWidth_);
  pen.setDashPattern(dashes);
  const auto pixel = [&](const ScalePoint& p) {
    return QPointF(p.x / tppX_ + kPixelCentre, p.y / tppY_ + kPixelCentre);
  };
  std::vector<QPointF> piece;
  double along = offset / tppX_;  // where the pattern stands at the current segment's start
  double pieceStart = along;
  if (!Finite(along)) return;
  const double margin = drawWidth_ + 2.0;
  for (size_t k = 1; k < points.size(); ++k) {
    const QPointF p = pixel(points[k - 1]);
    const QPointF q = pixel(points[k]);
    const double length = std::hypot(q.x() - p.x(), q.y() - p.y());
    double x1 = p.x(), y1 = p.y(), x2 = q.x(), y2 = q.y();
    if (!Finite(length) || !Visible(x1, y1, x2, y2, margin)) {
      StrokeDashed(piece, pen, pieceStart, period);
      along += Finite(length) ? length : 0;
      continue;
    }
    if (piece.empty() || x1 != p.x() || y1 != p.y()) {
      StrokeDashed(piece, pen, pieceStart, period);
      pieceStart = along + std::hypot(x1 - p.x(), y1 - p.y());
      piece.emplace_back(x1, y1);
    }
    piece.emplace_back(x2, y2);
    if (x2 != q.x() || y2 != q.y()) StrokeDashed(piece, pen, pieceStart, period);
    along += length;
  }
  StrokeDashed(piece, pen, pieceStart, period);
  penValid_ = false;
  Changed();
}

// Strokes the piece (and empties it) starting `offset` pixels into the pattern.
void PaintSurface::StrokeDashed(std::vector<QPointF>& points, QPen& pen, double offset, double period) {
  if (points.size() >= 2) {
    pen.setDashOffset(std::fmod(offset, period) / drawWidth_);
    painter_->setPen(pen);
    painter_->drawPolyline(points.data(), static_cast<int>(points.size()));
  }
  points.clear();
}

void PaintSurface::SetDrawWidth(int pixels) {
  const int width = std::clamp(pixels, 1, kMaxDrawWidth);
  if (width != drawWidth_) FlushLines();
  drawWidth_ = width;
}

// How the lines of a device are batched: not at all on pixel images; into paths on devices whose
// engines write each primitive out (files and printers). PDF and printers take the paths' points
// rounded to whole device pixels (a 1200th of an inch: less than anyone sees): Qt writes a whole
// number to a PDF in a few digits and any other in nine or ten, and compressing those digits
// takes most of the time of a large chart.
PaintSurface::LineBatching PaintSurface::BatchingFor(QPaintDevice* device) {
  using Batching = LineBatching;
  if (device == nullptr || device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap)
    return Batching::kNone;
  if (device->devType() == QInternal::Printer) return Batching::kWholePixels;
  if (dynamic_cast<SvgDevice*>(device) != nullptr) return Batching::kExact;
  const QPaintEngine* engine = device->paintEngine();
  if (engine == nullptr) return Batching::kNone;
  if (engine->type() == QPaintEngine::Pdf) return Batching::kWholePixels;
  return engine->type() == QPaintEngine::SVG ? Batching::kExact : Batching::kNone;
}

void PaintSurface::ChainLine(QPointF from, QPointF to, Color color) {
  if (lineBatching_ == LineBatching::kWholePixels) {
    from = QPointF(std::round(from.x()), std::round(from.y()));
    to = QPointF(std::round(to.x()), std::round(to.y()));
  }
  if (!chain_.empty() && (color != chainColor_ || chain_.size() >= kMaxChainPoints)) FlushLines();
  if (chain_.empty()) chainColor_ = color;
  const auto same = [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); };
  if (chain_.empty() || !same(chain_.back(), from)) {
    pieceStarts_.push_back(chain_.size());
    chain_.push_back(from);
    chain_.push_back(to);
  } else if (!same(from, to)) {
    chain_.push_back(to);
  }
}

void PaintSurface::FlushLines() {
  if (!StrokeChain()) return;
  penValid_ = true;
  penColor_ = chainColor_;
  penWidth_ = drawWidth_;
  Changed();
}

// Const so that EndPainting, which may be called to read the device, finishes the drawing first.
bool PaintSurface::StrokeChain() const {
  const bool drawn = !chain_.empty() && painter_ && painter_->isActive();
  if (drawn) {
    painter_->setPen(LinePen(ToQColor(chainColor_), drawWidth_));
    if (chain_.size() == 2) {
      painter_->drawLine(QLineF(chain_[0], chain_[1]));
    } else if (pieceStarts_.size() == 1) {
      painter_->drawPolyline(chain_.data(), static_cast<int>(chain_.size()));
    } else {
      // Open pieces of one path: each keeps its round caps.
      QPainterPath path;
      path.reserve(static_cast<int>(chain_.size()));
      for (size_t piece = 0; piece < pieceStarts_.size(); ++piece) {
        const size_t first = pieceStarts_[piece];
        const size_t last = piece + 1 < pieceStarts_.size() ? pieceStarts_[piece + 1] : chain_.size();
        path.moveTo(chain_[first]);
        for (size_t k = first + 1; k < last; ++k) path.lineTo(chain_[k]);
      }
      painter_->drawPath(path);
    }
  }
  chain_.clear();
  pieceStarts_.clear();
  return drawn;
}

void PaintSurface::SetFontName(const std::string& name) {
  fontName_ = name;
  fontSize_ = kDefaultFontSize;
  font_.reset();
}

void PaintSurface::SetFontSize(double points) {
  fontSize_ = std::isfinite(points) ? std::clamp(points, 1.0, kMaxFontPoints) : kDefaultFontSize;
  font_.reset();
}

const QFont& PaintSurface::Font() const {
  if (!font_) {
    font_ = std::make_unique<QFont>(ToQString(fontName_));
    font_->setPointSizeF(fontSize_);
  }
  return *font_;
}

bool PaintSurface::FillsOutline(const QPainter& painter) const {
  if (outlines_ == nullptr || device_->devType() != QInternal::Image ||
      painter.transform().type() > QTransform::TxTranslate) {
    return false;
  }
  // The size Qt gives the font on this device.
  return PaintedAsOutline(fontSize_ * device_->logicalDpiY() / 72.0);
}

void PaintSurface::Print(const std::string& text) {
  FlushLines();
  QPainter* painter = Painter();
  const QFontMetricsF metrics(Font(), device_);
  for (std::string_view line : base::SplitCrLf(text)) {
    const double px = currentX_ / tppX_;
    const double py = currentY_ / tppY_;
    // A glyph may reach a line's height above or below its line.
    if (painter != nullptr && Finite(px) && Finite(py) && std::fabs(px) < kMaxExtent &&
        std::fabs(py) < kMaxExtent && !line.empty() &&
        !OffBand(py - metrics.lineSpacing(), py + 2 * metrics.lineSpacing())) {
      painter->setFont(Font());
      painter->setPen(ToQColor(foreColor_));
      penValid_ = false;
      const QPointF origin(px, py + metrics.ascent());
      if (FillsOutline(*painter)) {
        // As Qt fills a large text: moved to its place, smoothed as texts are.
        const auto& image = static_cast<const QImage&>(*device_);
        const QPainterPath outline = outlines_->Outline(Font().family(), fontSize_, image.dotsPerMeterX(),
                                                        image.dotsPerMeterY(), ToQString(line));
        const QTransform transform = painter->transform();
        const bool smooth = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing, true);
        // Qt places a text at its position cut to the 64ths of a pixel that glyph positions have.
        painter->translate(std::trunc(origin.x() * 64) / 64, std::trunc(origin.y() * 64) / 64);
        painter->fillPath(outline, ToQColor(foreColor_));
        painter->setTransform(transform);
        painter->setRenderHint(QPainter::Antialiasing, smooth);
      } else {
        painter->drawText(origin, ToQString(line));
      }
    }
    currentX_ = 0;
    currentY_ += metrics.lineSpacing() * tppY_;
  }
  Changed();
}

double PaintSurface::TextWidth(const std::string& text) const {
  if (device_ == nullptr) return 0;
  const QFontMetricsF metrics(Font(), device_);
  double widest = 0;
  for (std::string_view line : base::SplitCrLf(text))
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(line)));
  return widest * tppX_;
}

double PaintSurface::TextHeight(const std::string& text) const {
  if (device_ == nullptr) return 0;
  const QFontMetricsF metrics(Font(), device_);
  return static_cast<double>(base::SplitCrLf(text).size()) * metrics.lineSpacing() * tppY_;
}

void PaintSurface::NewPage() {
  FlushLines();
  auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
  if (paged == nullptr || Painter() == nullptr) return;
  if (!paged->newPage()) lastError_ = "ﾌﾟﾘﾝﾀに出力できません。: " + deviceName_;
  currentX_ = 0;
  currentY_ = 0;
}

void PaintSurface::EndDoc() {
  EndPainting();
  if (std::string error = EndingJob(failed_, ended_); !error.empty()) lastError_ = std::move(error);
  ended_ = true;
  failed_ = false;
  penValid_ = false;
  currentX_ = 0;
  currentY_ = 0;
}

// --- files ---

PdfSurface::PdfSurface(const std::string& path, double widthMm, double heightMm)
    : PaintSurface(false), writer_(std::make_unique<QPdfWriter>(ToQString(path))) {
  writer_->setResolution(1200);
  writer_->setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
  writer_->setCreator(QStringLiteral("Zorvex"));
  SetDeviceName(path);
  Bind(writer_.get(), kTwipsPerInch / 1200, kTwipsPerInch / 1200);
}

PdfSurface::~PdfSurface() {
  EndPainting();
}

SvgSurface::SvgSurface(const std::string& path, double widthMm, double heightMm)
    : PaintSurface(false), file_(std::make_unique<QFile>(ToQString(path))) {
  const double twipsPerMm = kTwipsPerInch / 25.4;
  svg_ = std::make_unique<SvgDevice>(file_.get(), static_cast<int>(std::lround(widthMm * twipsPerMm)),
                                     static_cast<int>(std::lround(heightMm * twipsPerMm)),
                                     static_cast<int>(kTwipsPerInch));
  SetDeviceName(path);
  Bind(svg_.get(), 1, 1);
}

SvgSurface::~SvgSurface() {
  EndPainting();
}

}  // namespace ui::qt
