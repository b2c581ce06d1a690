#pragma once
// Surfaces painted with QPainter: on an image, a printer, an SVG picture or a PDF writer. The
// scale is the device's paint area in twips (y downwards, origin at its top-left corner); a twip
// is 1/1440 inch on the device, so drawings keep their true size. Painting starts with the first
// primitive; EndDoc ends it (an SVG or PDF file is complete then) and NewPage goes on with the
// next page of a paged device. Texts need the application object (fonts).
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <memory>
#include <string>
#include <vector>

#include "ui/printer.h"

class QFile;
class QPaintDevice;
class QPainter;
class QPdfWriter;

namespace ui::qt {

class SvgDevice;
class TextOutlines;

QColor ToQColor(Color color);

class PaintSurface : public ui::Printer {
 public:
  // The device must outlive the surface. Antialiasing smooths lines on images; on vector devices
  // it changes nothing.
  explicit PaintSurface(QPaintDevice* device, bool antialiased = true);
  ~PaintSurface() override;
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;

  double ScaleWidth() const override { return scaleWidth_; }
  double ScaleHeight() const override { return scaleHeight_; }
  double TwipsPerPixelX() const override { return tppX_; }
  double TwipsPerPixelY() const override { return tppY_; }

  void Cls() override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
  void PSet(double x, double y, Color color) override;
  void Circle(double cx, double cy, double radius, Color color) override;
  void Arc(double cx, double cy, double radius, Color color, double startRadians, double endRadians) override;
  // On the devices whose lines are written out (files and printers), at one scale in both
  // directions.
  bool DrawsDashPatterns() const override;
  void DashedLine(std::span<const ScalePoint> points, std::span<const double> pattern, double offset,
                  Color color) override;

  void SetDrawWidth(int pixels) override;
  int DrawWidth() const override { return drawWidth_; }
  void SetForeColor(Color color) override { foreColor_ = color; }
  Color ForeColor() const override { return foreColor_; }
  void SetBackColor(Color color) override { backColor_ = color; }
  Color BackColor() const override { return backColor_; }

  // Faces are asked for by the names charts use; RegisterFontSubstitutions maps them.
  void SetFontName(const std::string& name) override;
  std::string FontName() const override { return fontName_; }
  void SetFontSize(double points) override;
  double FontSize() const override { return fontSize_; }

  void SetCurrentX(double x) override { currentX_ = x; }
  void SetCurrentY(double y) override { currentY_ = y; }
  double CurrentX() const override { return currentX_; }
  double CurrentY() const override { return currentY_; }
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;

  void NewPage() override;
  void EndDoc() override;
  std::string DeviceName() const override { return deviceName_; }
  std::string LastError() const override { return lastError_; }

  static constexpr double kDefaultFontSize = 9;
  static constexpr const char* kDefaultFontName = "ＭＳ 明朝";

 protected:
  // For surfaces that make their device after the base: call Bind before drawing.
  explicit PaintSurface(bool antialiased);
  void Bind(QPaintDevice* device, double twipsPerPixelX, double twipsPerPixelY);
  // Makes the device a horizontal band of a taller picture: the scale is the whole picture, of the
  // given size in pixels, and the device shows its rows from top on. Drawing off the band is
  // skipped early, so a picture can be painted band by band from one drawing.
  void SetBand(int pictureWidthPixels, int pictureHeightPixels, int topPixel);
  // Large texts are filled from these outlines (on image devices, translated only), made where
  // nothing else was painted: see text_outlines.h. They must outlive the surface.
  void SetTextOutlines(TextOutlines* outlines) { outlines_ = outlines; }
  void SetDeviceName(std::string name) { deviceName_ = std::move(name); }
  // Ends the painter, if one is active, so the device can be read or replaced.
  void EndPainting() const;
  // Called after every primitive that may have changed the device.
  virtual void Changed() {}
  // Called before painting starts on the device; false refuses it, with the message in error.
  virtual bool StartingJob(std::string& /*error*/) { return true; }
  // Called by EndDoc once the painter is ended (refused: the device refused painting; ended:
  // whether the last painter finished the device); the job's error, empty when none.
  virtual std::string EndingJob(bool /*refused*/, bool /*ended*/) { return {}; }

 private:
  QPainter* Painter();
  void UsePen(Color color);
  const QFont& Font() const;
  bool Visible(double& x1, double& y1, double& x2, double& y2, double margin) const;
  // Whether rows top to bottom (device pixels of the picture) lie wholly off the band.
  bool OffBand(double top, double bottom) const;
  // Whether the text is to be filled from an outline of outlines_ rather than drawn by Qt.
  bool FillsOutline(const QPainter& painter) const;

  QPaintDevice* device_ = nullptr;
  bool antialiased_;
  mutable std::unique_ptr<QPainter> painter_;
  bool failed_ = false;        // the device refused painting until the next EndDoc
  mutable bool ended_ = true;  // the last painter finished its device
  double tppX_ = 15, tppY_ = 15;
  double scaleWidth_ = 0, scaleHeight_ = 0;
  int deviceWidth_ = 0, deviceHeight_ = 0;  // pixels
  int bandTop_ = 0;                         // the picture's row shown by the device's first row
  int drawWidth_ = 1;
  Color foreColor_ = kBlack;
  Color backColor_ = kWhite;
  std::string fontName_ = kDefaultFontName;
  double fontSize_ = kDefaultFontSize;
  mutable std::unique_ptr<QFont> font_;  // made on first use after a change
  TextOutlines* outlines_ = nullptr;
  double currentX_ = 0, currentY_ = 0;
  bool penValid_ = false;
  Color penColor_ = 0;
  int penWidth_ = 0;
  std::string deviceName_;
  std::string lastError_;

  // On vector devices, a run of lines in one colour and width is drawn as one path: the lines
  // that join end to start as polylines, the others as separate pieces of it. The SVG and PDF
  // engines then write one element instead of one per line, and the stroke is the same (round
  // joins cover what the round caps covered). Images draw each line at once, which is faster
  // there. The run is drawn before anything else is, so the order of the picture stays.
  enum class LineBatching { kNone, kExact, kWholePixels };
  static LineBatching BatchingFor(QPaintDevice* device);
  void ChainLine(QPointF from, QPointF to, Color color);
  void FlushLines();
  bool StrokeChain() const;  // true when it drew
  void StrokeDashed(std::vector<QPointF>& points, QPen& pen, double offset, double period);
  LineBatching lineBatching_ = LineBatching::kNone;
  mutable std::vector<QPointF> chain_;
  mutable std::vector<size_t> pieceStarts_;  // where each piece of the run begins in chain_
  Color chainColor_ = 0;
};

// A PDF file of the given page size with no margins: the scale is the whole page.
class PdfSurface : public PaintSurface {
 public:
  PdfSurface(const std::string& path, double widthMm, double heightMm);
  ~PdfSurface() override;

 private:
  std::unique_ptr<QPdfWriter> writer_;
};

// An SVG file of the given size in millimetres, one twip to the user unit.
class SvgSurface : public PaintSurface {
 public:
  SvgSurface(const std::string& path, double widthMm, double heightMm);
  ~SvgSurface() override;

 private:
  std::unique_ptr<QFile> file_;
  std::unique_ptr<SvgDevice> svg_;
};

}  // namespace ui::qt
