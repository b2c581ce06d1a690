// Reading a chart document into a fresh record, with the rules for the older layouts. Every count
// and length is checked against the layout and against the bytes that are there before it sizes
// anything; the caller's chart is replaced only when the whole document was read.
#include <array>
#include <cmath>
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

constexpr const char* kFallbackFont = "ＭＳ 明朝";

// Fields 19 to 46 as they stand in the file.
struct FontsAndLegend {
  std::array<std::string, 6> fontNames;  // CP932
  std::array<float, 6> fontSizes{};
  std::array<uint32_t, 6> fontColors{};
  int16_t Ndpa = 0;
  int16_t Ndpr = 0;
  int16_t Igrid = 0;
  float PatternUnit = 0;
  bool legendOn = false;
  int16_t legendPosition = 0;
  int16_t frameOn = 0;
  float sampleLength = 0;
  uint32_t frameColor = 0;
  float frameWidth = 0;
};

void ReadFontsAndLegend(base::LeReader& r, FontsAndLegend& f) {
  for (auto& name : f.fontNames) name = r.Str();
  for (auto& size : f.fontSizes) size = r.F32();
  for (auto& color : f.fontColors) color = r.U32();
  f.Ndpa = r.I16();
  f.Ndpr = r.I16();
  f.Igrid = r.I16();
  f.PatternUnit = r.F32();
  f.legendOn = r.I16() != 0;
  f.legendPosition = r.I16();
  f.frameOn = r.I16();
  f.sampleLength = r.F32();
  f.frameColor = r.U32();
  f.frameWidth = r.F32();
}

// The interval rule of the older Quadrx readers: the four intervals are taken as floats only when
// each minor interval divides its major one (the remainder rounds to 0) and neither major interval
// is all but zero; any failing arithmetic (division by zero, a quotient beyond 16 bits) rejects.
bool RemainderRoundsToZero(float major, float minor) {
  if (minor == 0) return false;
  const float quotient = major / minor;
  // nearbyint rounds to nearest with halves to even, the rounding of the classic conversion.
  const double n = std::nearbyint(static_cast<double>(quotient));
  if (!std::isfinite(n) || n < -32768 || n > 32767) return false;
  const float remainder = major - static_cast<float>(n) * minor;
  const double rounded = std::nearbyint(static_cast<double>(remainder));
  if (!std::isfinite(rounded) || rounded < -32768 || rounded > 32767) return false;
  return rounded == 0;
}

bool OldRuleKeepsFloatIntervals(float xs, float ys, float xcs, float ycs) {
  if (!(std::fabs(xs) >= 1e-10f) || !(std::fabs(ys) >= 1e-10f)) return false;
  return RemainderRoundsToZero(xs, xcs) && RemainderRoundsToZero(ys, ycs);
}

// Read on from just behind the intervals (fields 17 to 46) and tell whether a version word of the
// layouts that have one stands where it must.
bool VersionWordFollows(base::LeReader r) {
  r.F32();
  r.U32();
  FontsAndLegend ignored;
  ReadFontsAndLegend(r, ignored);
  const int16_t version = r.I16();
  return r.Ok() && (version == kVersionCurrent || version == kVersionLegendOffsets);
}

class Decoder {
 public:
  Decoder(std::span<const uint8_t> bytes, const FontListed& fontListed)
      : bytes_(bytes), fontListed_(fontListed) {}

  std::span<const uint8_t> Bytes() const { return bytes_; }
  const DocResult& Result() const { return result_; }
  bool Failed() const { return !result_.Ok(); }

  std::string Text(const std::string& cp932) const { return base::Cp932ToUtf8(cp932); }

  std::string FontName(const std::string& cp932) const {
    std::string name = Text(cp932);
    if (fontListed_ && !fontListed_(name)) return kFallbackFont;
    return name;
  }

  // Turns a reader failure into the result; true when the reader is still fine.
  bool Check(const base::LeReader& r, const char* where, int index = 0) {
    if (Failed()) return false;
    switch (r.Failure()) {
      case base::ReadFailure::kNone:
        return true;
      case base::ReadFailure::kPastEnd:
        result_.status = DocStatus::kFileError;
        result_.fault = DocFault::kTruncated;
        result_.fileError = base::kErrInputPastEnd;
        break;
      case base::ReadFailure::kPastLimit:
        Refuse(DocFault::kSectionAOverflow);
        break;
      case base::ReadFailure::kNegativeLength:
        Refuse(DocFault::kNegativeLength);
        break;
    }
    result_.where = where;
    result_.offset = r.FailureOffset();
    result_.index = index;
    return false;
  }

  bool Fail(DocFault fault, const char* where, size_t offset, int index = 0) {
    if (Failed()) return false;
    Refuse(fault);
    result_.where = where;
    result_.offset = offset;
    result_.index = index;
    return false;
  }

 private:
  void Refuse(DocFault fault) {
    result_.status = DocStatus::kRefused;
    result_.fault = fault;
    result_.notice = UnreadableDocumentNotice();
  }

  std::span<const uint8_t> bytes_;
  const FontListed& fontListed_;
  DocResult result_;
};

void ReadTitles(Decoder& d, base::LeReader& r, chart::ChartTitles& t) {
  t.title = d.Text(r.Str());
  t.subtitle = d.Text(r.Str());
  t.angleTitle = d.Text(r.Str());
  t.amplitudeTitle = d.Text(r.Str());
}

void ReadAxes(base::LeReader& r, chart::PolarAxisSettings& a, ChartLayoutSeen&) {
  for (float* v : {&a.Rout, &a.Rcen, &a.Rsstep, &a.Rcsstep, &a.Atop, &a.Asstep, &a.Acsstep}) *v = r.F32();
  a.Arot = r.I16();
  a.Arange = r.I16();
  for (float* v : {&a.Wrlen, &a.Wcenx, &a.Wceny, &a.Alwid}) *v = r.F32();
  a.Ialcol = r.U32();
}

void ReadAxes(base::LeReader& r, chart::RectAxisSettings& a, ChartLayoutSeen& seen) {
  for (float* v : {&a.Axleft, &a.Axright, &a.Axlen, &a.Albx, &a.Aytop, &a.Aybot, &a.Aylen, &a.Alby}) {
    *v = r.F32();
  }
  const size_t intervals = r.Position();
  std::array<float*, 4> steps = {&a.Xsstep, &a.Ysstep, &a.Xcsstep, &a.Ycsstep};
  for (float* v : steps) *v = r.F32();
  if (r.Ok() && !OldRuleKeepsFloatIntervals(a.Xsstep, a.Ysstep, a.Xcsstep, a.Ycsstep) &&
      !VersionWordFollows(r)) {
    // The oldest layout held the intervals as four 16-bit integers, and the old rule took every
    // document that failed it for one. A current document whose minor interval does not divide
    // the major one fails the rule too; but read as floats, its version word stands where the
    // layout puts it, which keeps it out of here. Only documents without that word are re-read.
    r.Seek(intervals);
    for (float* v : steps) *v = static_cast<float>(r.I16());
    seen.integerIntervals = true;
  }
  a.Alwid = r.F32();
  a.Ialcol = r.U32();
}

template <class Chart>
void ApplyFontsAndLegend(const Decoder& d, const FontsAndLegend& f, Chart& c) {
  const std::array<chart::FontSpec*, 6> fonts = {
      &c.axes.ScaleFont,   &c.titles.angleTitleFont, &c.titles.amplitudeTitleFont,
      &c.titles.titleFont, &c.titles.subtitleFont,   &c.legend.font};
  for (size_t k = 0; k < fonts.size(); ++k) {
    fonts[k]->name = d.FontName(f.fontNames[k]);
    fonts[k]->size = f.fontSizes[k];
    fonts[k]->color = f.fontColors[k];
  }
  c.axes.Ndpa = f.Ndpa;
  c.axes.Ndpr = f.Ndpr;
  c.axes.Igrid = f.Igrid;
  c.axes.PatternUnit = f.PatternUnit;
  c.legend.outputOn = f.legendOn;
  c.legend.LegendPosition = f.legendPosition;
  c.legend.frameOn = f.frameOn;
  c.legend.sampleLength = f.sampleLength;
  c.legend.frameColor = f.frameColor;
  c.legend.frameWidth = f.frameWidth;
}

// Returns the version word as read (or 0 when the layout has none).
int16_t ReadVersionAndOffsets(base::LeReader& r, chart::PolarChart& c) {
  const size_t at = r.Position();
  const int16_t version = r.I16();
  if (version != kVersionCurrent) r.Seek(at);
  c.legend.LegendOffsetX = r.F32();
  c.legend.LegendOffsetY = r.F32();
  c.titles.AngleTitleArrow = version == kVersionCurrent ? r.I16() != 0 : true;
  return version == kVersionCurrent ? version : 0;
}

int16_t ReadVersionAndOffsets(base::LeReader& r, chart::RectChart& c) {
  const int16_t version = r.I16();
  if (version == kVersionCurrent || version == kVersionLegendOffsets) {
    c.legend.LegendOffsetX = r.F32();
    c.legend.LegendOffsetY = r.F32();
    return version;
  }
  c.legend.LegendOffsetX = 0;
  c.legend.LegendOffsetY = 0;
  return 0;
}

void ReadStandardLines(Decoder& d, chart::StandardLineTable& t) {
  base::LeReader r(d.Bytes(), kSectionC);
  r.Seek(kSectionB);
  const int16_t m = r.I16();
  t = chart::StandardLineTable{};
  if (!d.Check(r, "standard line count")) return;
  if (m <= 0 || m > kMaxStandardLines) {
    // Not an error: no lines, and the shared fields stay unread.
    t.lineColor = ui::kBlack;
    t.lineType = 1;
    t.lineWidth = 0.3f;
    t.outputOn = true;
    return;
  }
  t.count = m;
  for (int k = 1; k <= m; ++k) {
    chart::StandardLine& l = t.lines[static_cast<size_t>(k)];
    l.function = r.I16();
    for (float* v : {&l.start, &l.end, &l.a, &l.b}) *v = r.F32();
    l.continuous = r.I16();
    l.shown = r.I16();
  }
  t.lineColor = r.U32();
  t.lineType = r.I16();
  t.lineWidth = r.F32();
  t.outputOn = r.I16() != 0;
  d.Check(r, "standard lines");
}

// Section C: traces, points and (in the current layout) the legend entries. Returns the end of
// what was read, 0 on failure.
size_t ReadTracesAndLegend(Decoder& d, int16_t version, chart::TraceStore& s, chart::LegendSettings& legend) {
  base::LeReader r(d.Bytes());
  r.Seek(kSectionC);
  const size_t countsAt = r.Position();
  const int16_t n = r.I16();
  const int16_t t = r.I16();
  if (!d.Check(r, "TraceCount/TotalPoints")) return 0;
  if (n < 0 || n > kMaxTraces) {
    d.Fail(DocFault::kTraceCount, "TraceCount", countsAt);
    return 0;
  }
  if (t < 0) {
    d.Fail(DocFault::kTotalPoints, "TotalPoints", countsAt + 2);
    return 0;
  }

  s = chart::TraceStore{};
  s.TraceCount = n;
  s.TotalPoints = t;
  s.Traces.resize(static_cast<size_t>(n));
  for (int k = 1; k <= n; ++k) {
    chart::TraceRecord& rec = s.Trace(k);
    rec.Lcolor = r.U32();
    rec.Ltype = r.I16();
    rec.Lwidth = r.F32();
    rec.FirstPoint = r.I16();
    rec.Ndat = r.I16();
    // The legend of documents older than the separate entry list.
    legend.entryText[static_cast<size_t>(k)] = d.Text(r.Str());
    legend.entryShown[static_cast<size_t>(k)] = r.I16() != 0;
    rec.FileName = d.Text(r.Str());
    rec.DeltaA = r.F32();
    rec.DeltaR = r.F32();
    rec.Ica = r.I16();
    rec.Icr = r.I16();
    if (!d.Check(r, "trace record", k)) return 0;
  }
  legend.entryCount = n;
  if (const int bad = FirstBadPointBlock(s.Traces, t)) {
    {
      d.Fail(DocFault::kPointBlock, "FirstPoint/Ndat", countsAt, bad);
      return 0;
    }
  }

  const size_t pointBytes = t > 1 ? static_cast<size_t>(t - 1) * 8 : 0;
  if (pointBytes > r.Remaining()) {
    base::LeReader probe = r;
    probe.Seek(r.Position() + pointBytes);
    d.Check(probe, "point records");
    return 0;
  }
  s.PointAngle.assign(static_cast<size_t>(t), 0.0f);
  s.PointAmplitude.assign(static_cast<size_t>(t), 0.0f);
  for (int slot = 1; slot < t; ++slot) {
    s.PointAngle[static_cast<size_t>(slot)] = r.F32();
    s.PointAmplitude[static_cast<size_t>(slot)] = r.F32();
  }

  if (version == kVersionCurrent) {
    const size_t entriesAt = r.Position();
    const int16_t e = r.I16();
    if (!d.Check(r, "legend entry count")) return 0;
    if (e < 0 || e > kMaxLegendEntries) {
      d.Fail(DocFault::kLegendCount, "legend entry count", entriesAt);
      return 0;
    }
    legend.entryText.fill({});
    legend.entryShown.fill(false);
    legend.entryCount = e;
    for (int k = 1; k <= e; ++k) {
      legend.entryText[static_cast<size_t>(k)] = d.Text(r.Str());
      legend.entryShown[static_cast<size_t>(k)] = r.I16() != 0;
      if (!d.Check(r, "legend entry", k)) return 0;
    }
  }
  return r.Position();
}

// Restores the first point slot from our marked block, when the block belongs to this section C.
// True when the block was there and taken.
bool ReadSlotZeroBlock(std::span<const uint8_t> bytes, size_t sectionCEnd, chart::TraceStore& s) {
  if (s.TotalPoints < 1) return false;
  base::LeReader r(bytes);
  r.Seek(kSlotZeroBlock);
  const std::string mark = r.Bytes(sizeof kSlotZeroMark);
  const float angle = r.F32();
  const float amplitude = r.F32();
  const uint32_t length = r.U32();
  const uint32_t crc = r.U32();
  if (!r.Ok() ||
      mark != std::string_view(reinterpret_cast<const char*>(kSlotZeroMark), sizeof kSlotZeroMark)) {
    return false;
  }
  const std::span<const uint8_t> sectionC = bytes.subspan(kSectionC, sectionCEnd - kSectionC);
  if (length != sectionC.size() || crc != base::Crc32(sectionC)) return false;
  s.PointAngle[0] = angle;
  s.PointAmplitude[0] = amplitude;
  return true;
}

template <class Chart>
DocResult Parse(std::span<const uint8_t> bytes, const FontListed& fontListed, Chart& target,
                ChartLayoutSeen& layoutSeen) {
  ChartLayoutSeen seen;
  Decoder d(bytes, fontListed);
  Chart c{};
  base::LeReader a(bytes, kSectionB);  // section A must end by offset 3072
  ReadTitles(d, a, c.titles);
  ReadAxes(a, c.axes, seen);
  if (!d.Check(a, "section A, titles and axes")) return d.Result();
  FontsAndLegend f;
  ReadFontsAndLegend(a, f);
  if (!d.Check(a, "section A, fonts and legend")) return d.Result();
  ApplyFontsAndLegend(d, f, c);
  const int16_t version = ReadVersionAndOffsets(a, c);
  if (!d.Check(a, "section A, version and legend offsets")) return d.Result();

  ReadStandardLines(d, c.standardLines);
  if (d.Failed()) return d.Result();
  const size_t end = ReadTracesAndLegend(d, version, c.store, c.legend);
  if (d.Failed()) return d.Result();
  seen.version = version;
  seen.slotZeroBlock = ReadSlotZeroBlock(bytes, end, c.store);
  target = std::move(c);
  layoutSeen = seen;
  return d.Result();
}

}  // namespace

DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::PolarChart& target) {
  ChartLayoutSeen seen;
  return Parse(bytes, fontListed, target, seen);
}

DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::RectChart& target) {
  ChartLayoutSeen seen;
  return Parse(bytes, fontListed, target, seen);
}

DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::PolarChart& target, ChartLayoutSeen& seen) {
  return Parse(bytes, fontListed, target, seen);
}

DocResult ParseChartDocument(std::span<const uint8_t> bytes, const FontListed& fontListed,
                             chart::RectChart& target, ChartLayoutSeen& seen) {
  return Parse(bytes, fontListed, target, seen);
}

const char* ChartLayoutName(const ChartLayoutSeen& seen) {
  if (seen.integerIntervals) return "integer intervals";
  switch (seen.version) {
    case kVersionCurrent:
      return "current";
    case kVersionLegendOffsets:
      return "legend offsets";
    default:
      return "no version word";
  }
}

}  // namespace codecs
