#pragma once
// The record file (.h31): a page of vector records as text, one record a line ending in CR LF, in
// millimetres from the page's top-left. Each function writes one record exactly as the file's
// readers take it; the device layer decides what is recorded and when.
#include <iosfwd>
#include <string>
#include <string_view>

namespace codecs {

class RecordFileWriter {
 public:
  // Nothing is written while no stream is bound.
  void Bind(std::ostream* out) { out_ = out; }
  std::ostream* Stream() const { return out_; }

  void Page(double width, double height);                          // P
  void Pen(double width, int colorCode);                           // W (mm), then R
  void Font(double points, int colorCode);                         // S, then O
  void Align(int horizontal);                                      // F: 1 left, 2 centre, 3 right
  void Line(double x1, double y1, double x2, double y2);           // L
  void Circle(double cx, double cy, double r);                     // C
  void Arc(double cx, double cy, double r, double t1, double t2);  // A, angles in radians
  // T: the text in CP932. A character CP932 cannot hold becomes "?" and sets `lost`, so the file
  // never silently differs from the chart.
  void Text(double x, double y, std::string_view text, bool& lost);
  void End();  // N

 private:
  void Put(std::string& line);
  std::ostream* out_ = nullptr;
};

}  // namespace codecs
