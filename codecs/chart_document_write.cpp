// Writing a chart document: section A field by field, section B at 3072, section C at 4096, and
// the first point slot in its marked block before section C.
#include <array>
#include <string>

#include "base/crc32.h"
#include "base/le_bytes.h"
#include "base/text_codec.h"
#include "codecs/chart_document.h"
#include "codecs/chart_document_layout.h"
#include "codecs/document_messages.h"
#include "codecs/point_blocks.h"

namespace codecs {
namespace {

using namespace layout;

std::string FontItem(const std::string& name) {
  return "ﾌｫﾝﾄ名(" + name + ")";
}
std::string TraceFileItem(int k) {
  return "ﾃﾞｰﾀ No." + std::to_string(k) + " のﾌｧｲﾙ名";
}
std::string LegendItem(int k) {
  return "凡例 No." + std::to_string(k);
}

// Builds the bytes and stops at the first thing that cannot be written.
class Encoder {
 public:
  base::LeWriter w;
  DocResult result;

  bool Failed() const { return !result.Ok(); }

  // A text field; refuses a text CP932 cannot hold or whose length a 16-bit count cannot say.
  void Str(const std::string& text, const std::string& item, int index = 0) {
    if (Failed()) return;
    const std::optional<std::string> bytes = base::Utf8ToCp932(text);
    if (!bytes) {
      Refuse(DocFault::kUnencodable, UnencodableTextNotice(item), item, index);
      return;
    }
    if (bytes->size() > static_cast<size_t>(kMaxStrBytes)) {
      Refuse(DocFault::kTextTooLong, TextTooLongNotice(item), item, index);
      return;
    }
    w.I16(static_cast<int16_t>(bytes->size()));
    w.Bytes(*bytes);
  }
  void Bool(bool v) { w.I16(v ? kTrue : kFalse); }

  void Refuse(DocFault fault, Notice notice, std::string where, int index = 0) {
    if (Failed()) return;
    result.status = DocStatus::kRefused;
    result.fault = fault;
    result.notice = std::move(notice);
    result.where = std::move(where);
    result.offset = w.Size();
    result.index = index;
  }
};

void WriteTitles(Encoder& e, const chart::ChartTitles& t) {
  e.Str(t.title, "ﾀｲﾄﾙ");
  e.Str(t.subtitle, "ｻﾌﾞﾀｲﾄﾙ");
  e.Str(t.angleTitle, "角度軸ﾀｲﾄﾙ");
  e.Str(t.amplitudeTitle, "振幅軸ﾀｲﾄﾙ");
}

void WriteAxes(Encoder& e, const chart::PolarAxisSettings& a) {
  for (float v : {a.Rout, a.Rcen, a.Rsstep, a.Rcsstep, a.Atop, a.Asstep, a.Acsstep}) e.w.F32(v);
  e.w.I16(a.Arot);
  e.w.I16(a.Arange);
  for (float v : {a.Wrlen, a.Wcenx, a.Wceny, a.Alwid}) e.w.F32(v);
  e.w.U32(a.Ialcol);
}

void WriteAxes(Encoder& e, const chart::RectAxisSettings& a) {
  for (float v : {a.Axleft, a.Axright, a.Axlen, a.Albx, a.Aytop, a.Aybot, a.Aylen, a.Alby, a.Xsstep, a.Ysstep,
                  a.Xcsstep, a.Ycsstep, a.Alwid}) {
    e.w.F32(v);
  }
  e.w.U32(a.Ialcol);
}

// Fields 19 to 46: the six fonts (scale labels, angle title, amplitude title, title, subtitle,
// legend), the label decimals, grid, pattern unit and the legend's appearance.
template <class Chart>
void WriteFontsAndLegend(Encoder& e, const Chart& c) {
  const std::array<const chart::FontSpec*, 6> fonts = {
      &c.axes.ScaleFont,   &c.titles.angleTitleFont, &c.titles.amplitudeTitleFont,
      &c.titles.titleFont, &c.titles.subtitleFont,   &c.legend.font};
  for (const auto* f : fonts) e.Str(f->name, FontItem(f->name));
  for (const auto* f : fonts) e.w.F32(f->size);
  for (const auto* f : fonts) e.w.U32(f->color);
  e.w.I16(c.axes.Ndpa);
  e.w.I16(c.axes.Ndpr);
  e.w.I16(c.axes.Igrid);
  e.w.F32(c.axes.PatternUnit);
  e.Bool(c.legend.outputOn);
  e.w.I16(c.legend.LegendPosition);
  e.w.I16(c.legend.frameOn);
  e.w.F32(c.legend.sampleLength);
  e.w.U32(c.legend.frameColor);
  e.w.F32(c.legend.frameWidth);
  e.w.I16(kVersionCurrent);
  e.w.F32(c.legend.LegendOffsetX);
  e.w.F32(c.legend.LegendOffsetY);
}

void WriteArrowFlag(Encoder& e, const chart::PolarChart& c) {
  e.Bool(c.titles.AngleTitleArrow);
}
void WriteArrowFlag(Encoder&, const chart::RectChart&) {}

size_t SectionAFixedBytes(const chart::PolarChart&) {
  return kPolarSectionAFixedBytes;
}
size_t SectionAFixedBytes(const chart::RectChart&) {
  return kRectSectionAFixedBytes;
}

void WriteStandardLines(Encoder& e, const chart::StandardLineTable& t) {
  if (t.count < 0 || t.count > kMaxStandardLines) {
    e.Refuse(DocFault::kStandardLineCount, InconsistentChartNotice(), "standard line count");
    return;
  }
  e.w.I16(t.count);
  for (int k = 1; k <= t.count; ++k) {
    const chart::StandardLine& l = t.lines[static_cast<size_t>(k)];
    e.w.I16(l.function);
    for (float v : {l.start, l.end, l.a, l.b}) e.w.F32(v);
    e.w.I16(l.continuous);
    e.w.I16(l.shown);
  }
  e.w.U32(t.lineColor);
  e.w.I16(t.lineType);
  e.w.F32(t.lineWidth);
  e.Bool(t.outputOn);
}

// Refuses a store whose counts the layout cannot hold or that does not hold what its counts say.
bool CheckStore(Encoder& e, const chart::TraceStore& s, const chart::LegendSettings& legend) {
  const int n = s.TraceCount;
  const int t = s.TotalPoints;
  if (n < 0 || n > kMaxTraces || s.Traces.size() < static_cast<size_t>(n)) {
    e.Refuse(DocFault::kTraceCount, InconsistentChartNotice(), "TraceCount");
  } else if (t < 0 || s.PointAngle.size() < static_cast<size_t>(t) ||
             s.PointAmplitude.size() < static_cast<size_t>(t)) {
    e.Refuse(DocFault::kTotalPoints, InconsistentChartNotice(), "TotalPoints");
  } else if (const int bad = FirstBadPointBlock(std::span(s.Traces).first(static_cast<size_t>(n)), t)) {
    e.Refuse(DocFault::kPointBlock, InconsistentChartNotice(), "FirstPoint/Ndat", bad);
  } else if (legend.entryCount < 0 || legend.entryCount > kMaxLegendEntries) {
    e.Refuse(DocFault::kLegendCount, InconsistentChartNotice(), "legend entry count");
  }
  return !e.Failed();
}

void WriteTracesAndLegend(Encoder& e, const chart::TraceStore& s, const chart::LegendSettings& legend) {
  e.w.I16(s.TraceCount);
  e.w.I16(s.TotalPoints);
  for (int k = 1; k <= s.TraceCount; ++k) {
    const chart::TraceRecord& r = s.Trace(k);
    e.w.U32(r.Lcolor);
    e.w.I16(r.Ltype);
    e.w.F32(r.Lwidth);
    e.w.I16(r.FirstPoint);
    e.w.I16(r.Ndat);
    e.Str(kLegacyLegendText, "");
    e.w.I16(kTrue);
    e.Str(r.FileName, TraceFileItem(k), k);
    e.w.F32(r.DeltaA);
    e.w.F32(r.DeltaR);
    e.w.I16(r.Ica);
    e.w.I16(r.Icr);
  }
  for (int slot = 1; slot < s.TotalPoints; ++slot) {
    e.w.F32(s.PointAngle[static_cast<size_t>(slot)]);
    e.w.F32(s.PointAmplitude[static_cast<size_t>(slot)]);
  }
  e.w.I16(legend.entryCount);
  for (int k = 1; k <= legend.entryCount; ++k) {
    e.Str(legend.entryText[static_cast<size_t>(k)], LegendItem(k), k);
    e.Bool(legend.entryShown[static_cast<size_t>(k)]);
  }
}

void WriteSlotZeroBlock(Encoder& e, const chart::TraceStore& s) {
  if (s.TotalPoints < 1) return;
  const std::span<const uint8_t> sectionC = std::span(e.w.Data()).subspan(kSectionC);
  base::LeWriter block;
  block.Bytes(std::string_view(reinterpret_cast<const char*>(kSlotZeroMark), sizeof kSlotZeroMark));
  block.F32(s.PointAngle[0]);
  block.F32(s.PointAmplitude[0]);
  block.U32(static_cast<uint32_t>(sectionC.size()));
  block.U32(base::Crc32(sectionC));
  e.w.PutBytesAt(kSlotZeroBlock, block.Data());
}

template <class Chart>
SerializedDocument Serialize(const Chart& c) {
  Encoder e;
  WriteTitles(e, c.titles);
  WriteAxes(e, c.axes);
  WriteFontsAndLegend(e, c);
  WriteArrowFlag(e, c);
  if (!e.Failed() && e.w.Size() > kSectionB) {
    e.Refuse(DocFault::kSectionAOverflow, SectionAFullNotice(kSectionB - SectionAFixedBytes(c)), "section A");
  }
  if (e.Failed()) return {e.result, {}};
  e.w.PadTo(kSectionB);
  WriteStandardLines(e, c.standardLines);
  if (e.Failed() || !CheckStore(e, c.store, c.legend)) return {e.result, {}};
  e.w.PadTo(kSectionC);
  WriteTracesAndLegend(e, c.store, c.legend);
  if (e.Failed()) return {e.result, {}};
  WriteSlotZeroBlock(e, c.store);
  return {e.result, e.w.Take()};
}

}  // namespace

SerializedDocument SerializeChartDocument(const chart::PolarChart& chart) {
  return Serialize(chart);
}
SerializedDocument SerializeChartDocument(const chart::RectChart& chart) {
  return Serialize(chart);
}

}  // namespace codecs
