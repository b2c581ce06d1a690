#pragma once
// A surface that draws nothing and keeps every primitive, for tests. Its text metrics are fixed so
// that results do not depend on the installed fonts:
//   em            = font size (points) × 20 twips
//   TextWidth     = em / 2 per half-width character (ASCII, half-width katakana U+FF61..U+FF9F)
//                   + em per other (full-width) character, of the widest line
//   TextHeight    = em × number of lines
// Lines are separated by CR LF. It also serves as a printer (NewPage and EndDoc are recorded).
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "ui/printer.h"

namespace ui {

struct RecordedOp {
  enum class Kind { Cls, Line, Box, FilledBox, Point, Circle, Arc, Text, DashedLine, NewPage, EndDoc };
  Kind kind = Kind::Line;
  // Line and box: the two ends. Point, circle and arc: the centre. Text: its top-left corner.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0;
  double start = 0, end = 0;  // arc, radians
  Color color = 0;            // drawing colour; the fore colour for a text, the back colour for Cls
  int drawWidth = 1;
  std::string text;
  std::string fontName;
  double fontSize = 0;
  // Dashed line: its points, its pattern and where it starts in the pattern.
  std::vector<ScalePoint> points;
  std::vector<double> pattern;
  double offset = 0;
};

class RecordingSurface : public Printer {
 public:
  static constexpr double kDefaultFontSize = 9;
  static constexpr const char* kDefaultFontName = "ＭＳ 明朝";

  explicit RecordingSurface(double scaleWidth = 9000, double scaleHeight = 6000, double twipsPerPixelX = 15,
                            double twipsPerPixelY = 15);

  void SetScale(double left, double top, double width, double height);

  const std::vector<RecordedOp>& Ops() const { return ops_; }
  std::vector<RecordedOp> OpsOf(RecordedOp::Kind kind) const;
  // One line per primitive, numbers with two decimals, colours as BBGGRR, e.g.
  //   line 150.00,300.00 450.00,300.00 #0000FF w2
  //   text 10.00,20.00 "Title" ＭＳ 明朝 12.00 #000000
  std::vector<std::string> Log() const;
  static std::string Describe(const RecordedOp& op);
  void ClearOps() {
    ops_.clear();
    drawn_ = 0;
  }
  // Keeps no more than this many primitives (those after are only counted), so that a drawing
  // that runs away costs time but not all the memory there is.
  void KeepAtMost(size_t count) { keepAtMost_ = count; }
  // Every primitive since the last ClearOps, kept or not.
  size_t Drawn() const { return drawn_; }

  double ScaleLeft() const override { return left_; }
  double ScaleTop() const override { return top_; }
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  double TwipsPerPixelX() const override { return tppX_; }
  double TwipsPerPixelY() const override { return tppY_; }

  void Cls() override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
  void PSet(double x, double y, Color color) override;
  void Circle(double cx, double cy, double radius, Color color) override;
  void Arc(double cx, double cy, double radius, Color color, double startRadians, double endRadians) override;
  // Off unless turned on: the surface then takes patterned lines as a whole, as files do.
  void SetDrawsDashPatterns(bool draws) { drawsDashPatterns_ = draws; }
  bool DrawsDashPatterns() const override { return drawsDashPatterns_; }
  void DashedLine(std::span<const ScalePoint> points, std::span<const double> pattern, double offset,
                  Color color) override;

  void SetDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
  int DrawWidth() const override { return drawWidth_; }
  void SetForeColor(Color color) override { foreColor_ = color; }
  Color ForeColor() const override { return foreColor_; }
  void SetBackColor(Color color) override { backColor_ = color; }
  Color BackColor() const override { return backColor_; }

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
  std::string DeviceName() const override { return "recording"; }

 private:
  RecordedOp Op(RecordedOp::Kind kind, Color color) const;
  void Keep(RecordedOp op);

  double left_ = 0, top_ = 0, width_, height_, tppX_, tppY_;
  int drawWidth_ = 1;
  Color foreColor_ = kBlack;
  Color backColor_ = kWhite;
  std::string fontName_ = kDefaultFontName;
  double fontSize_ = kDefaultFontSize;
  double currentX_ = 0, currentY_ = 0;
  std::vector<RecordedOp> ops_;
  size_t keepAtMost_ = std::numeric_limits<size_t>::max();
  size_t drawn_ = 0;
  bool drawsDashPatterns_ = false;
};

}  // namespace ui
