#pragma once
// The classic drawing surface of a window, a picture box or the printer: a scale in twips with y
// downwards, a current point, a draw width in pixels, a fore colour and a font. Colours are
// 0x00BBGGRR values (red in the low byte).
#include <cstdint>
#include <span>
#include <string>

namespace ui {

using Color = uint32_t;

// A point of a surface's scale.
struct ScalePoint {
  double x = 0;
  double y = 0;
};
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

class Surface {
 public:
  virtual ~Surface() = default;

  // The scale: the coordinate of the drawing area's left and top edges and its size, in twips.
  virtual double ScaleLeft() const { return 0; }
  virtual double ScaleTop() const { return 0; }
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Twips per pixel of the device behind the surface.
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // Clears to the back colour and puts the current point at the scale's top-left.
  virtual void Cls() = 0;

  virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
  // An outlined box, or a filled one (the classic Line ... B and BF forms).
  virtual void Box(double x1, double y1, double x2, double y2, Color color, bool filled) = 0;
  virtual void PSet(double x, double y, Color color) = 0;
  // A circle, or with arc set the counter-clockwise arc (as seen on the surface) from start to end
  // radians.
  virtual void Circle(double cx, double cy, double radius, Color color) = 0;
  virtual void Arc(double cx, double cy, double radius, Color color, double startRadians,
                   double endRadians) = 0;

  // Whether DashedLine strokes a dash pattern itself. Surfaces that write their lines out (files,
  // printers) do, and a patterned line then goes to them as one stroke instead of one line per
  // dash; the others get the dashes one by one.
  virtual bool DrawsDashPatterns() const { return false; }
  // The open polyline through the points, in the colour at the draw width with round caps and
  // joins, stroked with a repeating pattern: dash and gap lengths alternately, dash first, an even
  // number of them, in the scale's units; the line starts `offset` into the pattern. Only surfaces
  // whose DrawsDashPatterns is true draw anything.
  virtual void DashedLine(std::span<const ScalePoint> /*points*/, std::span<const double> /*pattern*/,
                          double /*offset*/, Color /*color*/) {}

  virtual void SetDrawWidth(int pixels) = 0;
  virtual int DrawWidth() const = 0;
  virtual void SetForeColor(Color color) = 0;
  virtual Color ForeColor() const = 0;
  virtual void SetBackColor(Color color) = 0;
  virtual Color BackColor() const = 0;

  // Changing the name resets the size to the face's default, as the classic surfaces did; set the
  // size again after the name.
  virtual void SetFontName(const std::string& name) = 0;
  virtual std::string FontName() const = 0;
  virtual void SetFontSize(double points) = 0;
  virtual double FontSize() const = 0;

  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  // Prints one line of text with its top-left corner at the current point, in the fore colour;
  // afterwards the current point is at the start of the next line.
  virtual void Print(const std::string& text) = 0;
  // Width and height of a text in the current font, in twips; several lines (CR LF) give the widest
  // line and the height of all lines.
  virtual double TextWidth(const std::string& text) const = 0;
  virtual double TextHeight(const std::string& text) const = 0;
};

}  // namespace ui
