#pragma once
// What was drawn on a surface, kept so that it can be drawn again on other surfaces of the same
// scale and resolution: a large picture is painted in parts, each part from one drawing instead of
// running the chart's drawing code once per part. The scale, the resolution, the state (colours,
// width, font, current point, with the measuring surface's own limits) and the text metrics are
// those of a measuring surface, so the layout is the one the drawing would have had there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/printer.h"

namespace ui {

class DrawingList : public Printer {
 public:
  // The measuring surface must outlive the list. Its state follows the drawing; nothing is drawn
  // on it.
  explicit DrawingList(Printer& measuring) : measuring_(measuring) {}

  // Draws everything again, in the order it was drawn, with the colours, widths and fonts it had.
  void Replay(Surface& target) const;
  // Draws again only what may reach the rows from top to bottom (in the scale's units): the rest
  // would be clipped away there anyway.
  void Replay(Surface& target, double top, double bottom) const;
  size_t Size() const { return ops_.size(); }
  // Every text printed, in order, with the face and size it was printed in.
  void VisitTexts(const std::function<void(const std::string& font, double points, const std::string& text)>&
                      visit) const;

  double ScaleLeft() const override { return measuring_.ScaleLeft(); }
  double ScaleTop() const override { return measuring_.ScaleTop(); }
  double ScaleWidth() const override { return measuring_.ScaleWidth(); }
  double ScaleHeight() const override { return measuring_.ScaleHeight(); }
  double TwipsPerPixelX() const override { return measuring_.TwipsPerPixelX(); }
  double TwipsPerPixelY() const override { return measuring_.TwipsPerPixelY(); }

  void Cls() override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
  void PSet(double x, double y, Color color) override;
  void Circle(double cx, double cy, double radius, Color color) override;
  void Arc(double cx, double cy, double radius, Color color, double startRadians, double endRadians) override;

  void SetDrawWidth(int pixels) override { measuring_.SetDrawWidth(pixels); }
  int DrawWidth() const override { return measuring_.DrawWidth(); }
  void SetForeColor(Color color) override { measuring_.SetForeColor(color); }
  Color ForeColor() const override { return measuring_.ForeColor(); }
  void SetBackColor(Color color) override { measuring_.SetBackColor(color); }
  Color BackColor() const override { return measuring_.BackColor(); }

  void SetFontName(const std::string& name) override { measuring_.SetFontName(name); }
  std::string FontName() const override { return measuring_.FontName(); }
  void SetFontSize(double points) override { measuring_.SetFontSize(points); }
  double FontSize() const override { return measuring_.FontSize(); }

  void SetCurrentX(double x) override { measuring_.SetCurrentX(x); }
  void SetCurrentY(double y) override { measuring_.SetCurrentY(y); }
  double CurrentX() const override { return measuring_.CurrentX(); }
  double CurrentY() const override { return measuring_.CurrentY(); }
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) const override { return measuring_.TextWidth(text); }
  double TextHeight(const std::string& text) const override { return measuring_.TextHeight(text); }

  // One picture, one page: there is nothing to eject or end.
  void NewPage() override {}
  void EndDoc() override {}
  std::string DeviceName() const override { return measuring_.DeviceName(); }

 private:
  enum class Kind : uint8_t { kCls, kLine, kBox, kFilledBox, kPoint, kCircle, kArc, kText };
  struct Font {
    std::string name;
    double size = 0;
  };
  // Kept small: a chart has tens of thousands of them.
  struct Op {
    Kind kind;
    int drawWidth;
    Color color;
    uint32_t text;  // a text's index in texts_, its font's in fonts_
    uint32_t font;
    float top, bottom;  // how far it may reach, widened by the pen
    double a, b, c, d, e;
  };
  void Push(Kind kind, Color color, double a, double b, double c = 0, double d = 0, double e = 0);
  void MoveTo(double x, double y);

  Printer& measuring_;
  std::vector<Op> ops_;
  std::vector<std::string> texts_;
  std::vector<Font> fonts_;
};

}  // namespace ui
