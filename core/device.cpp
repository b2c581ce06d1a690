#include "core/device.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include "chart/trace_store.h"
#include "core/device_support.h"
#include "core/line_style.h"
#include "ui/metafile_dc.h"

namespace core {

using device_support::NearestInt;
using device_support::Ratio;
using device_support::ToInt16;

namespace {

constexpr double kTwipsPerMm = 56.69;
constexpr uint16_t kTwipsPerInch = 1440;
constexpr double kMaxMetafileCoordinate = 32767;

// The metafile frame's side in units per inch (twips scaled by units / 1440), rounded as the
// export rounds it for the placeable header.
double MetafileSide(double twips, uint16_t unitsPerInch) {
  const double scale = static_cast<double>(unitsPerInch) / kTwipsPerInch;
  return std::round(static_cast<double>(static_cast<float>(twips * scale)));
}

// The most units per inch, at most 1440, at which a frame with this larger side in twips fits
// 16-bit coordinates; 1 when not even that does (the export then refuses the picture).
uint16_t FittingUnitsPerInch(double largerTwips) {
  if (!std::isfinite(largerTwips) || MetafileSide(largerTwips, kTwipsPerInch) <= kMaxMetafileCoordinate)
    return kTwipsPerInch;
  auto units = static_cast<uint16_t>(
      std::clamp(std::floor(kMaxMetafileCoordinate * kTwipsPerInch / largerTwips), 1.0, 1439.0));
  while (units > 1 && MetafileSide(largerTwips, units) > kMaxMetafileCoordinate) --units;
  return units;
}

}  // namespace

Device::Device(chart::PointBuffer& buffer) : buffer_(buffer) {
  ResetMetafileFont();
}

void Device::StartMeasuring() {
  patternEndsLeft_ = kPatternEndsPerPass;
  ResetExtent();
  measuring_ = true;
}

bool Device::TakeRecordTextUnencodable() {
  const bool lost = recordTextUnencodable_;
  recordTextUnencodable_ = false;
  return lost;
}

Device::OutputState Device::SaveOutput() const {
  return OutputState{mode_,    measuring_,        world_,    frame_,           pageWidth_, pageHeight_,
                     printer_, printerPixelSize_, metafile_, records_.Stream()};
}

void Device::RestoreOutput(const OutputState& state) {
  mode_ = state.mode;
  measuring_ = state.measuring;
  world_ = state.world;
  frame_ = state.frame;
  pageWidth_ = state.pageWidth;
  pageHeight_ = state.pageHeight;
  printer_ = state.printer;
  printerPixelSize_ = state.printerPixelSize;
  metafile_ = state.metafile;
  records_.Bind(state.recordFile);
}

void Device::ResetMetafileFont() {
  logFont_.width = 0;
  logFont_.escapement = 0;
  logFont_.orientation = 0;
  logFont_.weight = 400;
  logFont_.italic = 0;
  logFont_.underline = 0;
  logFont_.strikeOut = 0;
  logFont_.outPrecision = 3;
  logFont_.clipPrecision = 2;
  logFont_.quality = 1;
}

// --- mapping ---

ui::Surface* Device::Out(ui::Surface* target) const {
  if (mode_ == OutputMode::kSurface) return target;
  if (mode_ == OutputMode::kPrinter) return printer_;
  return nullptr;
}

double Device::Scale() const {
  return std::fabs(Ratio(frame_.width, world_.width));
}

double Device::MapX(double x) const {
  return Ratio(frame_.width, world_.width) * (x - world_.x0) + frame_.x0;
}

double Device::MapY(double y) const {
  return Ratio(frame_.height, world_.height) * (y - world_.y0) + frame_.y0;
}

double Device::UnmapX(double x) const {
  return (x - frame_.x0) * Ratio(world_.width, frame_.width) + world_.x0;
}

double Device::UnmapY(double y) const {
  return (y - frame_.y0) * Ratio(world_.height, frame_.height) + world_.y0;
}

double Device::DeviceLength(double r) const {
  const double kx = std::fabs(Ratio(frame_.width, world_.width));
  const double ky = std::fabs(Ratio(frame_.height, world_.height));
  return r * (kx + ky) / 2;
}

void Device::Extend(double x, double y) {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  if (fx < extent_.xmin) extent_.xmin = fx;
  if (fx > extent_.xmax) extent_.xmax = fx;
  if (fy < extent_.ymin) extent_.ymin = fy;
  if (fy > extent_.ymax) extent_.ymax = fy;
}

namespace {

// At most this many measured shapes are kept: a chart's traces and standard lines are a few hundred,
// a dense grid's lines may be tens of thousands.
constexpr size_t kMaxMeasuredShapes = 4096;

void Join(ExtentBox& box, const ExtentBox& other) {
  box.xmin = std::min(box.xmin, other.xmin);
  box.xmax = std::max(box.xmax, other.xmax);
  box.ymin = std::min(box.ymin, other.ymin);
  box.ymax = std::max(box.ymax, other.ymax);
}

}  // namespace

void Device::MeasureOnce(MeasureKey key, const std::function<void()>& measure) {
  // The output mode (dots on a screen) and the pattern ends left decide too.
  key.Add(static_cast<uint64_t>(mode_));
  key.Add(static_cast<uint64_t>(patternEndsLeft_));
  if (const auto found = measuredShapes_.find(key.Value()); found != measuredShapes_.end()) {
    Join(extent_, found->second.box);
    patternEndsLeft_ -= found->second.endsUsed;
    return;
  }
  // Measured into an empty box, which then joins the extent.
  const ExtentBox outer = extent_;
  const long endsBefore = patternEndsLeft_;
  extent_ = ExtentBox{};
  measure();
  if (measuredShapes_.size() >= kMaxMeasuredShapes) measuredShapes_.clear();
  measuredShapes_[key.Value()] = {extent_, endsBefore - patternEndsLeft_};
  Join(extent_, outer);
}

// The box of a text or text block given by its device corners (x1, y1) top-left and (x2, y2)
// bottom-right: the first x and y bound xmin and ymax, the second ones xmax and ymin.
void Device::ExtendByDeviceBox(double x1, double y1, double x2, double y2) {
  const auto left = static_cast<float>(UnmapX(x1));
  const auto top = static_cast<float>(UnmapY(y1));
  const auto right = static_cast<float>(UnmapX(x2));
  const auto bottom = static_cast<float>(UnmapY(y2));
  if (left < extent_.xmin) extent_.xmin = left;
  if (right > extent_.xmax) extent_.xmax = right;
  if (bottom < extent_.ymin) extent_.ymin = bottom;
  if (top > extent_.ymax) extent_.ymax = top;
}

// --- set-up ---

namespace {

// The page's size on a surface of sw x sh twips at zoom 1: 90 % of the surface across or down,
// whichever the page's proportions fill first (the height negative: y runs downwards).
std::pair<double, double> FittedPage(double pageWidth, double pageHeight, double sw, double sh) {
  const double rw = Ratio(pageWidth, sw);
  const double rh = Ratio(pageHeight, sh);
  if (rw > rh) {
    const double dw = 0.9 * sw;
    return {dw, -dw * Ratio(pageHeight, pageWidth)};
  }
  const double dh = -0.9 * sh;
  return {-dh * Ratio(pageWidth, pageHeight), dh};
}

}  // namespace

double Device::TrueSizeZoom(const ui::Surface& target) const {
  const double fitted = FittedPage(pageWidth_, pageHeight_, target.ScaleWidth(), target.ScaleHeight()).first;
  return fitted > 0 ? pageWidth_ * kTwipsPerMm / fitted : 1;
}

void Device::BeginOutput(ui::Surface* target, const PageView& view) {
  patternEndsLeft_ = kPatternEndsPerPass;
  if (printer_ != nullptr) {
    pageWidth_ = static_cast<float>(printer_->ScaleWidth() / kTwipsPerMm);
    pageHeight_ = static_cast<float>(printer_->ScaleHeight() / kTwipsPerMm);
  }
  switch (mode_) {
    case OutputMode::kSurface: {
      if (target == nullptr) return;
      const double sw = target->ScaleWidth();
      const double sh = target->ScaleHeight();
      auto [dw, dh] = FittedPage(pageWidth_, pageHeight_, sw, sh);
      if (view.Fitted()) {
        frame_.x0 = static_cast<float>((sw - dw) / 2);
        frame_.y0 = static_cast<float>((sh - dh) / 2);
      } else {
        dw *= view.zoom;
        dh *= view.zoom;
        frame_.x0 = static_cast<float>(sw / 2 - view.centreX * dw);
        frame_.y0 = static_cast<float>(sh / 2 - (1 - view.centreY) * dh);
      }
      frame_.width = static_cast<float>(dw);
      frame_.height = static_cast<float>(dh);
      if (!measuring_)
        target->Box(frame_.x0, frame_.y0, frame_.x0 + frame_.width, frame_.y0 + frame_.height, ui::kWhite,
                    true);
      return;
    }
    case OutputMode::kPrinter:
      if (printer_ == nullptr) return;
      frame_.x0 = 0;
      frame_.y0 = static_cast<float>(printer_->ScaleHeight());
      frame_.width = static_cast<float>(printer_->ScaleWidth());
      frame_.height = static_cast<float>(-printer_->ScaleHeight());
      return;
    case OutputMode::kMetafile: {
      const double w = static_cast<double>(extent_.xmax) - extent_.xmin;
      const double h = static_cast<double>(extent_.ymax) - extent_.ymin;
      // A picture beyond 16-bit twips is drawn on a coarser grid rather than cut: frame, pens,
      // fonts and positions all follow the frame, so the picture keeps its size in millimetres.
      // A picture that fits keeps twips exactly (a scale of exactly 1).
      metafileUnitsPerInch_ = FittingUnitsPerInch(1.1 * std::max(w, h) * kTwipsPerMm);
      const double scale = static_cast<double>(metafileUnitsPerInch_) / kTwipsPerInch;
      frame_.x0 = 0;
      frame_.y0 = static_cast<float>(1.1 * h * kTwipsPerMm * scale);
      frame_.width = static_cast<float>(1.1 * w * kTwipsPerMm * scale);
      frame_.height = -frame_.y0;
      if (metafile_ != nullptr) {
        ForgetMetafileObjects();
        metafile_->SetWindowExt(ToInt16(frame_.width), ToInt16(-frame_.height));
      }
      return;
    }
    case OutputMode::kRecordFile:
      frame_.x0 = 0;
      frame_.y0 = pageHeight_;
      frame_.width = pageWidth_;
      frame_.height = -pageHeight_;
      records_.Page(pageWidth_, pageHeight_);
      return;
  }
}

void Device::BeginPageOutput(ui::Surface* target, const PageView& view) {
  BeginOutput(target, view);
  SetWorldWindow(0, 0, pageWidth_, pageHeight_);
}

void Device::BeginPictureOutput(ui::Surface* target) {
  patternEndsLeft_ = kPatternEndsPerPass;
  if (target == nullptr) return;
  frame_.x0 = static_cast<float>(target->ScaleLeft());
  frame_.y0 = static_cast<float>(target->ScaleTop() + target->ScaleHeight());
  frame_.width = static_cast<float>(target->ScaleWidth());
  frame_.height = static_cast<float>(-target->ScaleHeight());
  target->Box(target->ScaleLeft(), target->ScaleTop(), target->ScaleLeft() + target->ScaleWidth(),
              target->ScaleTop() + target->ScaleHeight(), target->BackColor(), false);
}

void Device::SetFrameTwips(float width, float height) {
  frame_.x0 = 0;
  frame_.y0 = height;
  frame_.width = width;
  frame_.height = -height;
}

void Device::SetWorldWindow(float x1, float y1, float x2, float y2) {
  world_.x0 = x1;
  world_.y0 = y1;
  world_.width = x2 - x1;
  world_.height = y2 - y1;
}

ReachBox Device::PatternReach() const {
  ReachBox box;
  if (measuring_) return box;
  const double xa = world_.x0;
  const double xb = xa + static_cast<double>(world_.width);
  const double ya = world_.y0;
  const double yb = ya + static_cast<double>(world_.height);
  const double margin =
      std::max(std::fabs(static_cast<double>(world_.width)), std::fabs(static_cast<double>(world_.height)));
  if (!std::isfinite(xb) || !std::isfinite(yb) || !std::isfinite(margin)) return box;
  box.x0 = std::max(box.x0, std::min(xa, xb) - margin);
  box.x1 = std::min(box.x1, std::max(xa, xb) + margin);
  box.y0 = std::max(box.y0, std::min(ya, yb) - margin);
  box.y1 = std::min(box.y1, std::max(ya, yb) + margin);
  return box;
}

// --- pen, font, alignment ---

// A new pen or font is selected first and its predecessor deleted afterwards: a metafile reader
// must never find the selected object deleted.
void Device::SelectMetafileObject(int handle, int& selected) {
  if (objectsOf_ != metafile_) ForgetMetafileObjects();
  if (handle < 0) return;  // the object table is full: the previous object stays selected
  metafile_->SelectObject(handle);
  if (selected >= 0 && selected != handle) metafile_->DeleteObject(selected);
  selected = handle;
}

// The objects of another metafile (or of an earlier picture) are none of this one's.
void Device::ForgetMetafileObjects() {
  objectsOf_ = metafile_;
  metafilePen_ = -1;
  metafileFont_ = -1;
  metafileCp932Font_ = -1;
  cp932FontSelected_ = false;
}

// Called once the font it was made for is no longer selected.
void Device::DropCp932Font() {
  if (metafileCp932Font_ >= 0) metafile_->DeleteObject(metafileCp932Font_);
  metafileCp932Font_ = -1;
  cp932FontSelected_ = false;
}

// A text in the current font; one that the font's character set cannot hold but CP932 can goes
// out in the same font with the Shift-JIS set, so that readers show it. Every other text keeps
// the font and its set as they are (what neither set holds is written as "?" and counted).
void Device::MetafileText(double x, double y, const std::string& text) {
  if (metafile_ == nullptr) return;
  if (objectsOf_ == metafile_ && metafileFont_ >= 0 && logFont_.charSet != ui::kShiftJisCharSet) {
    const bool cp932 =
        !ui::CharSetHolds(logFont_.charSet, text) && ui::CharSetHolds(ui::kShiftJisCharSet, text);
    if (cp932 && metafileCp932Font_ < 0) {
      ui::LogFont font = logFont_;
      font.charSet = ui::kShiftJisCharSet;
      metafileCp932Font_ = metafile_->CreateFont(font);
    }
    if (cp932 && metafileCp932Font_ >= 0 && !cp932FontSelected_) {
      metafile_->SelectObject(metafileCp932Font_);
      cp932FontSelected_ = true;
    } else if (!cp932 && cp932FontSelected_) {
      metafile_->SelectObject(metafileFont_);
      cp932FontSelected_ = false;
    }
  }
  metafile_->TextOut(ToInt16(x), ToInt16(y), text);
}

void Device::SetPen(ui::Surface* target, float width, ui::Color color) {
  if (measuring_) return;
  const double k = Scale();
  switch (mode_) {
    case OutputMode::kSurface:
    case OutputMode::kPrinter: {
      ui::Surface* out = Out(target);
      const double pixel = mode_ == OutputMode::kSurface ? screenPixelSize_ : printerPixelSize_;
      penColor_ = color;
      if (out != nullptr) out->SetDrawWidth(std::max(1, NearestInt(Ratio(width * k, pixel))));
      return;
    }
    case OutputMode::kMetafile: {
      penColor_ = color;
      if (metafile_ == nullptr) return;
      const int w = std::clamp(NearestInt(width * k), 1, 32767);
      const int pen = metafile_->CreatePen(ui::kPsSolid, static_cast<int16_t>(w), color);
      SelectMetafileObject(pen, metafilePen_);
      return;
    }
    case OutputMode::kRecordFile:
      penColor_ = color;
      records_.Pen(width * k, ColorCode(color));
      return;
  }
}

void Device::SetFont(ui::Surface* target, const std::string& name, float height, ui::Color color) {
  const double k = Scale();
  switch (mode_) {
    case OutputMode::kSurface:
    case OutputMode::kPrinter: {
      ui::Surface* out = Out(target);
      if (out == nullptr) return;
      double size = k * height / 20;
      if (!(size >= 1)) size = 1;
      out->SetFontSize(size);
      out->SetFontName(name);
      out->SetForeColor(color);
      out->SetFontSize(size);
      return;
    }
    case OutputMode::kMetafile: {
      fontHeight_ = height;
      fontName_ = name;
      if (measuring_ || metafile_ == nullptr) return;
      const int h = std::clamp(NearestInt(k * height), 1, 32767);
      logFont_.height = static_cast<int16_t>(-h);
      for (const FontEntry& entry : fontTable_) {
        if (entry.name == name) {
          logFont_.faceName = entry.name;
          logFont_.charSet = static_cast<uint8_t>(entry.charSet);
          logFont_.pitchAndFamily = static_cast<uint8_t>(entry.pitchAndFamily);
          break;
        }
      }
      const int font = metafile_->CreateFont(logFont_);
      SelectMetafileObject(font, metafileFont_);
      if (font >= 0) DropCp932Font();
      metafile_->SetTextColor(color);
      metafile_->SetBkMode(ui::kBkTransparent);
      return;
    }
    case OutputMode::kRecordFile:
      fontHeight_ = height;
      // The record file carries no font name, but its texts are measured on the printer in the
      // current font.
      fontName_ = name;
      if (measuring_) return;
      records_.Font(k * height * 72 / 25.4, ColorCode(color));
      return;
  }
}

void Device::ApplyMetafileAlign() {
  if (metafile_ == nullptr) return;
  int flags = ui::kTaLeft;
  if (alignH_ == 1) flags = ui::kTaCenter;
  if (alignH_ == 2) flags = ui::kTaRight;
  flags |= alignV_ == 2 ? ui::kTaBottom : ui::kTaTop;
  metafile_->SetTextAlign(flags | ui::kTaNoUpdateCp);
}

void Device::SetTextAlign(int16_t h, int16_t v) {
  alignH_ = h;
  alignV_ = v;
  if (measuring_) return;
  if (mode_ == OutputMode::kMetafile) ApplyMetafileAlign();
  if (mode_ == OutputMode::kRecordFile) records_.Align(h + 1);
}

float Device::TextWidthMm(ui::Surface* target, const std::string& text) {
  if (mode_ == OutputMode::kSurface || mode_ == OutputMode::kPrinter) {
    ui::Surface* out = Out(target);
    if (out == nullptr) return 0;
    return static_cast<float>(out->TextWidth(text) * std::fabs(Ratio(world_.width, frame_.width)));
  }
  if (printer_ == nullptr) return 0;
  double size = kTwipsPerMm * fontHeight_ / 20;
  if (!(size >= 1)) size = 1;
  // The name first: a new name resets the size.
  printer_->SetFontName(fontName_);
  printer_->SetFontSize(size);
  return static_cast<float>(printer_->TextWidth(text) / kTwipsPerMm);
}

// --- shapes ---

void Device::Line(ui::Surface* target, double x1, double y1, double x2, double y2) {
  if (measuring_) {
    Extend(x1, y1);
    Extend(x2, y2);
    return;
  }
  const double kx = Ratio(frame_.width, world_.width);
  const double ky = Ratio(frame_.height, world_.height);
  const double dx1 = kx * (x1 - world_.x0) + frame_.x0;
  const double dy1 = ky * (y1 - world_.y0) + frame_.y0;
  const double dx2 = kx * (x2 - world_.x0) + frame_.x0;
  const double dy2 = ky * (y2 - world_.y0) + frame_.y0;
  switch (mode_) {
    case OutputMode::kSurface:
    case OutputMode::kPrinter:
      if (ui::Surface* out = Out(target)) out->Line(dx1, dy1, dx2, dy2, penColor_);
      return;
    case OutputMode::kMetafile:
      if (metafile_ == nullptr) return;
      metafile_->MoveTo(ToInt16(dx1), ToInt16(dy1));
      metafile_->LineTo(ToInt16(dx2), ToInt16(dy2));
      return;
    case OutputMode::kRecordFile:
      records_.Line(dx1, dy1, dx2, dy2);
      return;
  }
}

void Device::DrawLine(ui::Surface* target, float x1, float y1, float x2, float y2) {
  Line(target, x1, y1, x2, y2);
}

void Device::DrawDot(ui::Surface* target, float x, float y) {
  if (measuring_) {
    Extend(x, y);
    return;
  }
  if (ui::Surface* out = Out(target)) out->PSet(MapX(x), MapY(y), penColor_);
}

void Device::DrawCircle(ui::Surface* target, float cx, float cy, float r) {
  if (measuring_) {
    Extend(static_cast<double>(cx) - r, static_cast<double>(cy) - r);
    Extend(static_cast<double>(cx) + r, static_cast<double>(cy) + r);
    return;
  }
  const double dcx = MapX(cx);
  const double dcy = MapY(cy);
  const double rd = DeviceLength(r);
  switch (mode_) {
    case OutputMode::kSurface:
    case OutputMode::kPrinter:
      if (ui::Surface* out = Out(target)) out->Circle(dcx, dcy, rd, penColor_);
      return;
    case OutputMode::kMetafile:
      if (metafile_ != nullptr) {
        metafile_->Ellipse(ToInt16(dcx - rd), ToInt16(dcy - rd), ToInt16(dcx + rd), ToInt16(dcy + rd));
      }
      return;
    case OutputMode::kRecordFile:
      records_.Circle(dcx, dcy, rd);
      return;
  }
}

void Device::EndRecordFile() {
  if (mode_ == OutputMode::kRecordFile) records_.End();
}

}  // namespace core
