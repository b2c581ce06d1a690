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

using device_support::AppendNum;
using device_support::NearestInt;
using device_support::Num;
using device_support::Ratio;
using device_support::ToInt16;

namespace {

constexpr double kTwipsPerMm = 56.69;

}  // namespace

Device::Device(chart::PointBuffer& buffer) : buffer_(buffer) {
  ResetMetafileFont();
}

void Device::ResetExtent() {
  xmin = 100000;
  ymin = 100000;
  xmax = -100000;
  ymax = -100000;
}

void Device::ResetMetafileFont() {
  MetafileFont.width = 0;
  MetafileFont.escapement = 0;
  MetafileFont.orientation = 0;
  MetafileFont.weight = 400;
  MetafileFont.italic = 0;
  MetafileFont.underline = 0;
  MetafileFont.strikeOut = 0;
  MetafileFont.outPrecision = 3;
  MetafileFont.clipPrecision = 2;
  MetafileFont.quality = 1;
}

// --- mapping ---

ui::Surface* Device::Out(ui::Surface* target) const {
  if (OutputMode == 0) return target;
  if (OutputMode == 1) return Printer;
  return nullptr;
}

double Device::Scale() const {
  return std::fabs(Ratio(DW, WW));
}

double Device::MapX(double x) const {
  return Ratio(DW, WW) * (x - X0) + DX0;
}

double Device::MapY(double y) const {
  return Ratio(DH, WH) * (y - Y0) + DY0;
}

double Device::UnmapX(double x) const {
  return (x - DX0) * Ratio(WW, DW) + X0;
}

double Device::UnmapY(double y) const {
  return (y - DY0) * Ratio(WH, DH) + Y0;
}

double Device::DeviceLength(double r) const {
  return r * (std::fabs(Ratio(DW, WW)) + std::fabs(Ratio(DH, WH))) / 2;
}

void Device::Extend(double x, double y) {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  if (fx < xmin) xmin = fx;
  if (fx > xmax) xmax = fx;
  if (fy < ymin) ymin = fy;
  if (fy > ymax) ymax = fy;
}

// The box of a text or text block given by its device corners (x1, y1) top-left and (x2, y2)
// bottom-right: the first x and y bound xmin and ymax, the second ones xmax and ymin.
void Device::ExtendByDeviceBox(double x1, double y1, double x2, double y2) {
  const auto left = static_cast<float>(UnmapX(x1));
  const auto top = static_cast<float>(UnmapY(y1));
  const auto right = static_cast<float>(UnmapX(x2));
  const auto bottom = static_cast<float>(UnmapY(y2));
  if (left < xmin) xmin = left;
  if (right > xmax) xmax = right;
  if (bottom < ymin) ymin = bottom;
  if (top > ymax) ymax = top;
}

void Device::Record(std::string line) {
  if (RecordFile == nullptr) return;
  line += "\r\n";
  RecordFile->write(line.data(), static_cast<std::streamsize>(line.size()));
}

// --- set-up ---

void Device::BeginOutput(ui::Surface* target) {
  if (Printer != nullptr) {
    PageWidth = static_cast<float>(Printer->ScaleWidth() / kTwipsPerMm);
    PageHeight = static_cast<float>(Printer->ScaleHeight() / kTwipsPerMm);
  }
  switch (OutputMode) {
    case 0: {
      if (target == nullptr) return;
      const double sw = target->ScaleWidth();
      const double sh = target->ScaleHeight();
      const double rw = Ratio(PageWidth, sw);
      const double rh = Ratio(PageHeight, sh);
      double dw = 0;
      double dh = 0;
      if (rw > rh) {
        dw = 0.9 * sw;
        dh = -dw * Ratio(PageHeight, PageWidth);
      } else {
        dh = -0.9 * sh;
        dw = -dh * Ratio(PageWidth, PageHeight);
      }
      DW = static_cast<float>(dw);
      DH = static_cast<float>(dh);
      DX0 = static_cast<float>((sw - dw) / 2);
      DY0 = static_cast<float>((sh - dh) / 2);
      if (!Measuring) target->Box(DX0, DY0, DX0 + DW, DY0 + DH, ui::kWhite, true);
      return;
    }
    case 1:
      if (Printer == nullptr) return;
      DX0 = 0;
      DY0 = static_cast<float>(Printer->ScaleHeight());
      DW = static_cast<float>(Printer->ScaleWidth());
      DH = static_cast<float>(-Printer->ScaleHeight());
      return;
    case 2: {
      const double w = static_cast<double>(xmax) - xmin;
      const double h = static_cast<double>(ymax) - ymin;
      DX0 = 0;
      DY0 = static_cast<float>(1.1 * h * kTwipsPerMm);
      DW = static_cast<float>(1.1 * w * kTwipsPerMm);
      DH = -DY0;
      if (Metafile != nullptr) {
        objectsOf_ = Metafile;
        metafilePen_ = -1;
        metafileFont_ = -1;
        Metafile->SetWindowExt(ToInt16(DW), ToInt16(-DH));
      }
      return;
    }
    case 3:
      DX0 = 0;
      DY0 = PageHeight;
      DW = PageWidth;
      DH = -PageHeight;
      Record("P" + Num(PageWidth) + "," + Num(PageHeight));
      return;
    default:
      return;
  }
}

void Device::BeginPictureOutput(ui::Surface* target) {
  if (target == nullptr) return;
  DX0 = static_cast<float>(target->ScaleLeft());
  DY0 = static_cast<float>(target->ScaleTop() + target->ScaleHeight());
  DW = static_cast<float>(target->ScaleWidth());
  DH = static_cast<float>(-target->ScaleHeight());
  target->Box(target->ScaleLeft(), target->ScaleTop(), target->ScaleLeft() + target->ScaleWidth(),
              target->ScaleTop() + target->ScaleHeight(), target->BackColor(), false);
}

void Device::SetWorldWindow(float x1, float y1, float x2, float y2) {
  X0 = x1;
  Y0 = y1;
  WW = x2 - x1;
  WH = y2 - y1;
}

// --- pen, font, alignment ---

// A new pen or font is selected first and its predecessor deleted afterwards: a metafile reader
// must never find the selected object deleted.
void Device::SelectMetafileObject(int handle, int& selected) {
  if (objectsOf_ != Metafile) {
    objectsOf_ = Metafile;
    metafilePen_ = -1;
    metafileFont_ = -1;
  }
  if (handle < 0) return;  // the object table is full: the previous object stays selected
  Metafile->SelectObject(handle);
  if (selected >= 0 && selected != handle) Metafile->DeleteObject(selected);
  selected = handle;
}

void Device::SetPen(ui::Surface* target, float width, ui::Color color) {
  if (Measuring) return;
  const double k = Scale();
  switch (OutputMode) {
    case 0:
    case 1: {
      ui::Surface* out = Out(target);
      const double pixel = OutputMode == 0 ? ScreenPixelSize : PrinterPixelSize;
      PenColor = color;
      if (out != nullptr) out->SetDrawWidth(std::max(1, NearestInt(Ratio(width * k, pixel))));
      return;
    }
    case 2: {
      PenColor = color;
      if (Metafile == nullptr) return;
      const int w = std::clamp(NearestInt(width * k), 1, 32767);
      const int pen = Metafile->CreatePen(ui::kPsSolid, static_cast<int16_t>(w), color);
      SelectMetafileObject(pen, metafilePen_);
      return;
    }
    case 3:
      PenColor = color;
      Record("W" + base::FormatNumber(width * k, "##0.00"));
      Record("R" + base::FormatNumber(ColorCode(color), "#0"));
      return;
    default:
      return;
  }
}

void Device::SetFont(ui::Surface* target, const std::string& name, float height, ui::Color color) {
  const double k = Scale();
  switch (OutputMode) {
    case 0:
    case 1: {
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
    case 2: {
      FontHeight = height;
      FontName = name;
      if (Measuring || Metafile == nullptr) return;
      const int h = std::clamp(NearestInt(k * height), 1, 32767);
      MetafileFont.height = static_cast<int16_t>(-h);
      for (const FontEntry& entry : FontTable) {
        if (entry.name == name) {
          MetafileFont.faceName = entry.name;
          MetafileFont.charSet = static_cast<uint8_t>(entry.charSet);
          MetafileFont.pitchAndFamily = static_cast<uint8_t>(entry.pitchAndFamily);
          break;
        }
      }
      const int font = Metafile->CreateFont(MetafileFont);
      SelectMetafileObject(font, metafileFont_);
      Metafile->SetTextColor(color);
      Metafile->SetBkMode(ui::kBkTransparent);
      return;
    }
    case 3:
      FontHeight = height;
      // The record file carries no font name, but its texts are measured on the printer in the
      // current font.
      FontName = name;
      if (Measuring) return;
      Record("S" + base::FormatNumber(k * height * 72 / 25.4, "##0.00"));
      Record("O" + base::FormatNumber(ColorCode(color), "#0"));
      return;
    default:
      return;
  }
}

void Device::ApplyMetafileAlign() {
  if (Metafile == nullptr) return;
  int flags = ui::kTaLeft;
  if (AlignH == 1) flags = ui::kTaCenter;
  if (AlignH == 2) flags = ui::kTaRight;
  flags |= AlignV == 2 ? ui::kTaBottom : ui::kTaTop;
  Metafile->SetTextAlign(flags | ui::kTaNoUpdateCp);
}

void Device::SetTextAlign(int16_t h, int16_t v) {
  AlignH = h;
  AlignV = v;
  if (Measuring) return;
  if (OutputMode == 2) ApplyMetafileAlign();
  if (OutputMode == 3) Record("F" + base::FormatNumber(h + 1, "0"));
}

float Device::TextWidthMm(ui::Surface* target, const std::string& text) {
  if (OutputMode == 0 || OutputMode == 1) {
    ui::Surface* out = Out(target);
    if (out == nullptr) return 0;
    return static_cast<float>(out->TextWidth(text) * std::fabs(Ratio(WW, DW)));
  }
  if (Printer == nullptr) return 0;
  double size = kTwipsPerMm * FontHeight / 20;
  if (!(size >= 1)) size = 1;
  // The name first: a new name resets the size.
  Printer->SetFontName(FontName);
  Printer->SetFontSize(size);
  return static_cast<float>(Printer->TextWidth(text) / kTwipsPerMm);
}

// --- shapes ---

void Device::Line(ui::Surface* target, double x1, double y1, double x2, double y2) {
  if (Measuring) {
    Extend(x1, y1);
    Extend(x2, y2);
    return;
  }
  const double kx = Ratio(DW, WW);
  const double ky = Ratio(DH, WH);
  const double dx1 = kx * (x1 - X0) + DX0;
  const double dy1 = ky * (y1 - Y0) + DY0;
  const double dx2 = kx * (x2 - X0) + DX0;
  const double dy2 = ky * (y2 - Y0) + DY0;
  switch (OutputMode) {
    case 0:
    case 1:
      if (ui::Surface* out = Out(target)) out->Line(dx1, dy1, dx2, dy2, PenColor);
      return;
    case 2:
      if (Metafile == nullptr) return;
      Metafile->MoveTo(ToInt16(dx1), ToInt16(dy1));
      Metafile->LineTo(ToInt16(dx2), ToInt16(dy2));
      return;
    case 3: {
      // The most frequent record by far: built in one string.
      std::string line;
      line.reserve(48);
      line += 'L';
      AppendNum(line, dx1);
      line += ',';
      AppendNum(line, dy1);
      line += ',';
      AppendNum(line, dx2);
      line += ',';
      AppendNum(line, dy2);
      Record(std::move(line));
      return;
    }
    default:
      return;
  }
}

void Device::DrawLine(ui::Surface* target, float x1, float y1, float x2, float y2) {
  Line(target, x1, y1, x2, y2);
}

void Device::DrawDot(ui::Surface* target, float x, float y) {
  if (Measuring) {
    Extend(x, y);
    return;
  }
  if (ui::Surface* out = Out(target)) out->PSet(MapX(x), MapY(y), PenColor);
}

void Device::DrawCircle(ui::Surface* target, float cx, float cy, float r) {
  if (Measuring) {
    Extend(static_cast<double>(cx) - r, static_cast<double>(cy) - r);
    Extend(static_cast<double>(cx) + r, static_cast<double>(cy) + r);
    return;
  }
  const double dcx = MapX(cx);
  const double dcy = MapY(cy);
  const double rd = DeviceLength(r);
  switch (OutputMode) {
    case 0:
    case 1:
      if (ui::Surface* out = Out(target)) out->Circle(dcx, dcy, rd, PenColor);
      return;
    case 2:
      if (Metafile != nullptr) {
        Metafile->Ellipse(ToInt16(dcx - rd), ToInt16(dcy - rd), ToInt16(dcx + rd), ToInt16(dcy + rd));
      }
      return;
    case 3:
      Record("C" + Num(dcx) + "," + Num(dcy) + "," + Num(rd));
      return;
    default:
      return;
  }
}

void Device::EndRecordFile() {
  if (OutputMode == 3) Record("N");
}

}  // namespace core
