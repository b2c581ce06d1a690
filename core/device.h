#pragma once
// The drawing device layer: every chart is drawn in page millimetres (origin at the lower-left page
// corner, y upwards) through these primitives, which map to the current output target (OutputMode).
// In measuring mode nothing is drawn and the primitives only grow the extent box.
// The mode and the targets change only for the length of an OutputScope (core/output_scope.h).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "codecs/record_file.h"
#include "core/dash_array.h"
#include "core/measure_key.h"
#include "core/pattern_reach.h"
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

// How a surface shows the page (kSurface): zoom 1 is the page fitted into 90 % of the surface,
// as the preview has always shown it; the centre is the point of the page, in fractions of its
// width from the left and of its height from the top, that lies at the middle of the surface.
struct PageView {
  double zoom = 1;
  double centreX = 0.5;
  double centreY = 0.5;
  bool Fitted() const { return zoom == 1 && centreX == 0.5 && centreY == 0.5; }
};

// Where the primitives draw.
enum class OutputMode : int16_t {
  kSurface,     // the target surface handed to each primitive: a window or picture (twips, y down)
  kPrinter,     // the bound printer, or a picture painted as one (printer twips, y down)
  kMetafile,    // the bound metafile device context (twips, or coarser units for a large picture; y down)
  kRecordFile,  // the bound record file (mm from the top-left, y down)
};

// A rectangle by its corner and signed size: the world window in page millimetres, or the device
// frame in device units (its height negative where device y runs downwards).
struct Area {
  float x0 = 0;
  float y0 = 0;
  float width = 1;
  float height = 1;
};

// The box the measuring passes grow, in world units; empty (min above max) after a reset.
struct ExtentBox {
  float xmin = 100000;
  float xmax = -100000;
  float ymin = 100000;
  float ymax = -100000;
};

class Device {
 public:
  // The point buffer is where the polyline and arc drawers find and build their points.
  explicit Device(chart::PointBuffer& buffer);
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The buffer the drawers hand their points through.
  chart::PointBuffer& Buffer() const { return buffer_; }

  // --- what the drawing is bound to ---
  OutputMode Mode() const { return mode_; }
  // The kPrinter target, and the text measurement of kMetafile and kRecordFile; may be null.
  ui::Surface* Printer() const { return printer_; }
  void BindPrinter(ui::Surface* printer) { printer_ = printer; }
  // The kMetafile and kRecordFile targets an OutputScope bound; null outside one.
  ui::MetafileDC* Metafile() const { return metafile_; }
  std::ostream* RecordFile() const { return records_.Stream(); }
  // Pen widths are whole pixels of the target: the twips per pixel of the window and the printer.
  float ScreenPixelSize() const { return screenPixelSize_; }
  float PrinterPixelSize() const { return printerPixelSize_; }
  void SetScreenPixelSize(float twipsPerPixel) { screenPixelSize_ = twipsPerPixel; }
  void SetPrinterPixelSize(float twipsPerPixel) { printerPixelSize_ = twipsPerPixel; }

  // --- measuring ---
  bool Measuring() const { return measuring_; }
  // Measuring on with an empty extent box.
  void StartMeasuring();
  // Measuring on; the box grows from what it holds.
  void ResumeMeasuring() { measuring_ = true; }
  void StopMeasuring() { measuring_ = false; }
  const ExtentBox& Extent() const { return extent_; }
  // For a measuring pass: measure() measures a shape that its key fixes wholly, together with the
  // output mode and the pattern ends left, which are added here: what it adds to the extent box in
  // world units, and the pattern ends it uses up. A shape measured before is not measured again;
  // what it found is taken instead. A window's fit measures its chart twice in a row, and every
  // resize again.
  void MeasureOnce(MeasureKey key, const std::function<void()>& measure);
  void ResetExtent() { extent_ = ExtentBox{}; }

  // --- mapping ---
  const Area& World() const { return world_; }
  const Area& Frame() const { return frame_; }
  // The printable area of the printer, mm; BeginOutput takes it from the bound printer.
  float PageWidth() const { return pageWidth_; }
  float PageHeight() const { return pageHeight_; }
  // Maps the page for the current mode (a surface's own frame fitted to it in kSurface) and, in
  // kMetafile, sizes the frame to the extent box.
  void BeginOutput(ui::Surface* target, const PageView& view = {});
  // The units per inch of the kMetafile frame that BeginOutput sized: 1440 (twips) while the
  // picture fits 16-bit coordinates in twips, else the most that fit (at least 1), so that a large
  // picture keeps its true size at a coarser grid.
  uint16_t MetafileUnitsPerInch() const { return metafileUnitsPerInch_; }
  // BeginOutput, then the world window on the whole page; on a surface (kSurface) shown as the
  // view says (the preview's zoom).
  void BeginPageOutput(ui::Surface* target, const PageView& view = {});
  // The zoom of a PageView that shows the page on this surface at its size on paper (100 %).
  double TrueSizeZoom(const ui::Surface& target) const;
  // Maps the whole of the surface, cleared to its back colour.
  void BeginPictureOutput(ui::Surface* target);
  // A device frame of the given size in twips with its origin at the lower-left corner.
  void SetFrameTwips(float width, float height);
  void SetWorldWindow(float x1, float y1, float x2, float y2);
  // The page point (mm) that the mapping puts at (x, y) in device units of the frame: where a
  // mouse pointer over the window lies on the chart.
  double WorldX(double x) const { return UnmapX(x); }
  double WorldY(double y) const { return UnmapY(y); }
  // The box a line pattern is walked in (core/pattern_reach.h). While drawing, the world window
  // widened by its size on every side: nothing beyond it reaches the target. While measuring, the
  // whole reach around the page, since the box measured is what the output is fitted to.
  ReachBox PatternReach() const;
  // How many dash and dot ends one drawing pass walks before it draws the rest of its lines solid.
  static constexpr long kPatternEndsPerPass = 1L << 19;

  // --- drawing state, as the last SetPen and SetFont left it ---
  ui::Color PenColor() const { return penColor_; }
  // The font of the texts in kMetafile and kRecordFile, where they are measured on the printer.
  float FontHeight() const { return fontHeight_; }
  const std::string& FontName() const { return fontName_; }
  // Whether a text of a "T" record had a character that CP932 cannot hold (written as "?") since
  // the record file was bound; the export command reports it. Taking it clears it.
  bool TakeRecordTextUnencodable();

  // --- operations ---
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
  // DrawPolyline of points in world units, clipped to the world window.
  void DrawWorldPolyline(ui::Surface* target, int n, ui::Color color, int16_t lineType, float width,
                         float unit);
  // Whether patterned lines go to the target as whole runs (core/pattern_runs.h) rather than dash
  // by dash: on a target that strokes dashes itself, in the printer's mode, outside the measuring
  // pass, at one scale in both directions.
  bool DrawsDashRuns(ui::Surface* target) const { return DashRunTarget(target) != nullptr; }
  // A run of a patterned line as one stroke (core/pattern_runs.h): the polyline through the points
  // in world units with the dash array's lengths and offset in world units, on a target that
  // strokes dashes itself.
  void DrawDashedRun(ui::Surface* target, std::span<const ui::ScalePoint> points, const DashArray& dashes);
  void EndRecordFile();

  // The font table: the two Mincho/Gothic entries, then the installed fonts that the table knows.
  // An installed name stands for a known face when it is the face or its stand-in here
  // (ui/face_substitutes.h): "Liberation Sans" lists "Arial".
  void BuildFontList(const std::vector<std::string>& installedFonts);
  const std::vector<FontEntry>& FontTable() const { return fontTable_; }
  // 0 when the name is in the font table, 1 otherwise.
  int IsFontListed(const std::string& name) const;

 private:
  friend class OutputScope;

  // What an OutputScope keeps and puts back. The extent box is not part of it: a print leaves the
  // extent it measured.
  struct OutputState {
    OutputMode mode;
    bool measuring;
    Area world;
    Area frame;
    float pageWidth, pageHeight;
    ui::Surface* printer;
    float printerPixelSize;
    ui::MetafileDC* metafile;
    std::ostream* recordFile;
  };
  OutputState SaveOutput() const;
  void RestoreOutput(const OutputState& state);
  void ResetMetafileFont();

  ui::Surface* Out(ui::Surface* target) const;
  double Scale() const;  // |frame width / world width|: device units per world unit
  double MapX(double x) const;
  double MapY(double y) const;
  double UnmapX(double x) const;
  double UnmapY(double y) const;
  double DeviceLength(double r) const;
  void Extend(double x, double y);
  void ExtendByDeviceBox(double x1, double y1, double x2, double y2);
  void ApplyMetafileAlign();
  void SelectMetafileObject(int handle, int& selected);
  void ForgetMetafileObjects();
  void DropCp932Font();
  void MetafileText(double x, double y, const std::string& text);
  void Line(ui::Surface* target, double x1, double y1, double x2, double y2);
  // DrawPolyline's two halves, after the pen is set: the measuring pass's (which remembers what
  // it measured) and the walk along the line that both draw.
  void MeasurePolyline(ui::Surface* target, float fx0, float fx1, float fy0, float fy1, float ax0, float ax1,
                       float ay0, float ay1, int n, int16_t lineType, double u);
  void WalkPolyline(ui::Surface* target, float fx0, float fx1, float fy0, float fy1, float ax0, float ax1,
                    float ay0, float ay1, int n, int16_t lineType, double u);
  // The target that a patterned line goes to as whole runs instead of dash by dash; null when it
  // goes dash by dash.
  ui::Surface* DashRunTarget(ui::Surface* target) const;

  chart::PointBuffer& buffer_;
  OutputMode mode_ = OutputMode::kSurface;
  bool measuring_ = false;
  ExtentBox extent_;
  Area world_;
  Area frame_{0, 0, 1, -1};
  float pageWidth_ = 0;
  float pageHeight_ = 0;
  int16_t alignH_ = 0;
  int16_t alignV_ = 0;
  float fontHeight_ = 0;
  std::string fontName_;
  ui::Color penColor_ = 0;
  float screenPixelSize_ = 15;
  float printerPixelSize_ = 15;
  ui::Surface* printer_ = nullptr;
  ui::MetafileDC* metafile_ = nullptr;
  codecs::RecordFileWriter records_;
  std::vector<FontEntry> fontTable_;
  // The logical font that SetFont completes in kMetafile (height, face, character set, pitch and
  // family); an OutputScope for a metafile puts back its fixed fields.
  ui::LogFont logFont_;
  bool recordTextUnencodable_ = false;
  // The pen and font last created in the metafile, deleted once their successor is selected, so
  // the metafile's object table stays small.
  const ui::MetafileDC* objectsOf_ = nullptr;
  int metafilePen_ = -1;
  int metafileFont_ = -1;
  // The current font once more with the Shift-JIS character set, made for the first text that the
  // font's own set cannot hold (Japanese in an Arial legend); selected only for such texts.
  int metafileCp932Font_ = -1;
  bool cp932FontSelected_ = false;
  uint16_t metafileUnitsPerInch_ = 1440;
  // The dash and dot ends one drawing pass may still walk (each Begin…Output, StartMeasuring and
  // OutputScope starts a pass). Past it the pass draws its patterned lines solid: a grid of thousands of
  // metre-long dotted lines, which a document may hold, then costs seconds and megabytes, not
  // minutes and gigabytes. No chart meant to be read comes near it.
  long patternEndsLeft_ = kPatternEndsPerPass;
  // What measuring a shape found, by its key (MeasureOnce).
  struct MeasuredShape {
    ExtentBox box;
    long endsUsed = 0;
  };
  std::unordered_map<uint64_t, MeasuredShape> measuredShapes_;
};

}  // namespace core
