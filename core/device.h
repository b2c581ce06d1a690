#pragma once
// The drawing device layer: every chart is drawn in page millimetres (origin at the lower-left page
// corner, y upwards) through these primitives, which map to the current output target:
//   0 a window or picture surface (twips, y down)   1 the printer (printer twips, y down)
//   2 a metafile device context (twips, y down)     3 the record file (mm from the top-left, y down)
// In measuring mode nothing is drawn and the primitives only grow the extent box.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "ui/metafile_dc.h"
#include "ui/surface.h"

namespace chart {
struct PointBuffer;
}  // namespace chart

namespace core {

// One entry of the font table offered by the font boxes and used for metafile fonts.
struct FontEntry {
  std::string name;
  int charSet = 0;
  int pitchAndFamily = 0;
};

class Device {
 public:
  // The point buffer is where the polyline and arc drawers find and build their points.
  explicit Device(chart::PointBuffer& buffer);

  // The buffer the drawers hand their points through.
  chart::PointBuffer& Buffer() const { return buffer_; }

  // --- state, set by the callers ---
  int16_t OutputMode = 0;
  bool Measuring = false;
  float xmin = 100000, xmax = -100000, ymin = 100000, ymax = -100000;  // extent box, world units
  float X0 = 0, Y0 = 0, WW = 1, WH = 1;                                // world window
  float DX0 = 0, DY0 = 0, DW = 1, DH = -1;                             // device frame
  float PageWidth = 0, PageHeight = 0;                                 // printable area, mm
  int16_t AlignH = 0, AlignV = 0;
  float FontHeight = 0;
  std::string FontName;
  ui::Color PenColor = 0;
  float ScreenPixelSize = 15;  // twips per pixel, mean of x and y
  float PrinterPixelSize = 15;
  ui::Surface* Printer = nullptr;      // mode 1 target, and text measurement in modes 2 and 3
  ui::MetafileDC* Metafile = nullptr;  // mode 2 target
  std::ostream* RecordFile = nullptr;  // mode 3 target
  std::vector<FontEntry> FontTable;
  // The logical font that SetFont completes in mode 2 (height, face, character set, pitch and
  // family); ResetMetafileFont puts back its fixed fields before each export.
  ui::LogFont MetafileFont;
  // Set when the text of a "T" record has a character that CP932 cannot hold (written as "?"); the
  // export command reports it. Only the caller clears it.
  bool RecordTextUnencodable = false;

  void ResetExtent();
  void ResetMetafileFont();

  // --- operations ---
  void BeginOutput(ui::Surface* target);
  void BeginPictureOutput(ui::Surface* target);
  void SetWorldWindow(float x1, float y1, float x2, float y2);
  void SetPen(ui::Surface* target, float width, ui::Color color);
  void SetFont(ui::Surface* target, const std::string& name, float height, ui::Color color);
  void SetTextAlign(int16_t h, int16_t v);
  float TextWidthMm(ui::Surface* target, const std::string& text);
  void DrawLine(ui::Surface* target, float x1, float y1, float x2, float y2);
  void DrawDot(ui::Surface* target, float x, float y);
  void DrawCircle(ui::Surface* target, float cx, float cy, float r);
  void DrawArc(ui::Surface* target, float cx, float cy, float r, float a1, float a2, ui::Color color,
               int16_t lineType, float width, float unit);
  void DrawText(ui::Surface* target, float x, float y, const std::string& text);
  void DrawTextBlock(ui::Surface* target, float x, float y, const std::string& text);
  // Draws the first n points of the point buffer (slots 1..n) mapped from the data window
  // (ax0..ax1, ay0..ay1) into the frame (fx0..fx1, fy0..fy1) and clipped to the frame. n is
  // clamped to the buffer; a pattern unit that is not a positive number counts as 1.
  void DrawPolyline(ui::Surface* target, float fx0, float fx1, float fy0, float fy1, float ax0, float ax1,
                    float ay0, float ay1, int n, ui::Color color, int16_t lineType, float width, float unit);
  void EndRecordFile();

  // The font table: the two Mincho/Gothic entries, then the installed fonts that the table knows.
  // An installed name stands for a known face when it is the face or its stand-in here
  // (ui/face_substitutes.h): "Liberation Sans" lists "Arial".
  void BuildFontList(const std::vector<std::string>& installedFonts);
  // 0 when the name is in the font table, 1 otherwise.
  int IsFontListed(const std::string& name) const;

 private:
  ui::Surface* Out(ui::Surface* target) const;
  double Scale() const;  // |DW / WW|: device units per world unit
  double MapX(double x) const;
  double MapY(double y) const;
  double UnmapX(double x) const;
  double UnmapY(double y) const;
  double DeviceLength(double r) const;
  void Extend(double x, double y);
  void ExtendByDeviceBox(double x1, double y1, double x2, double y2);
  void Record(std::string line);  // one record, its line end added
  void ApplyMetafileAlign();
  void SelectMetafileObject(int handle, int& selected);
  void Line(ui::Surface* target, double x1, double y1, double x2, double y2);

  chart::PointBuffer& buffer_;
  // The pen and font last created in the metafile, deleted once their successor is selected, so
  // the metafile's object table stays small.
  const ui::MetafileDC* objectsOf_ = nullptr;
  int metafilePen_ = -1;
  int metafileFont_ = -1;
};

struct Point2 {
  float x = 0;
  float y = 0;
};

// Crossing of the edge a-b with the segment c-d.
bool SegmentCrossing(Point2 a, Point2 b, Point2 c, Point2 d, Point2& crossing);

struct Segment {
  Point2 a;  // the current point's side
  Point2 b;  // the previous point's side
};
// The visible part of the segment from end a to end b, exactly one of which lies outside the box
// (x0, y0)-(x1, y1).
Segment ClipSegmentToFrame(float x0, float y0, float x1, float y1, float xa, float ya, float xb, float yb);

}  // namespace core
