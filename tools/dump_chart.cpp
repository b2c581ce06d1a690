// Chart documents: the layout the reader found and everything it read, but the points themselves
// (each trace says how many it has).
#include <string>

#include "codecs/chart_document.h"
#include "codecs/document_messages.h"
#include "tools/dump_parts.h"
#include "tools/json_writer.h"

namespace zxdump {
namespace {

void WriteFont(JsonWriter& j, std::string_view key, const chart::FontSpec& font) {
  j.Key(key).BeginObject().Member("name", font.name).Member("size", font.size).Member("color", font.color);
  j.EndObject();
}

void WriteAxes(JsonWriter& j, const chart::PolarAxisSettings& a) {
  j.Key("axes").BeginObject();
  j.Member("Rout", a.Rout).Member("Rcen", a.Rcen).Member("Rsstep", a.Rsstep).Member("Rcsstep", a.Rcsstep);
  j.Member("Ndpr", a.Ndpr).Member("Atop", a.Atop).Member("Asstep", a.Asstep).Member("Acsstep", a.Acsstep);
  j.Member("Ndpa", a.Ndpa).Member("Arot", a.Arot).Member("Arange", a.Arange).Member("Wrlen", a.Wrlen);
  j.Member("Wcenx", a.Wcenx).Member("Wceny", a.Wceny).Member("Alwid", a.Alwid).Member("Ialcol", a.Ialcol);
  j.Member("Igrid", a.Igrid).Member("PatternUnit", a.PatternUnit);
  WriteFont(j, "scale_font", a.ScaleFont);
  j.EndObject();
}

void WriteAxes(JsonWriter& j, const chart::RectAxisSettings& a) {
  j.Key("axes").BeginObject();
  j.Member("Axleft", a.Axleft).Member("Axright", a.Axright).Member("Axlen", a.Axlen);
  j.Member("Xsstep", a.Xsstep).Member("Xcsstep", a.Xcsstep).Member("Ndpa", a.Ndpa);
  j.Member("Aytop", a.Aytop).Member("Aybot", a.Aybot).Member("Aylen", a.Aylen);
  j.Member("Ysstep", a.Ysstep).Member("Ycsstep", a.Ycsstep).Member("Ndpr", a.Ndpr);
  j.Member("Albx", a.Albx).Member("Alby", a.Alby).Member("Alwid", a.Alwid).Member("Ialcol", a.Ialcol);
  j.Member("Igrid", a.Igrid).Member("PatternUnit", a.PatternUnit);
  WriteFont(j, "scale_font", a.ScaleFont);
  j.EndObject();
}

void WriteTitles(JsonWriter& j, const chart::ChartTitles& t, bool withArrow) {
  j.Key("titles").BeginObject();
  j.Member("title", t.title);
  WriteFont(j, "title_font", t.titleFont);
  j.Member("subtitle", t.subtitle);
  WriteFont(j, "subtitle_font", t.subtitleFont);
  j.Member("angle_title", t.angleTitle);
  WriteFont(j, "angle_title_font", t.angleTitleFont);
  j.Member("amplitude_title", t.amplitudeTitle);
  WriteFont(j, "amplitude_title_font", t.amplitudeTitleFont);
  if (withArrow) j.Member("angle_title_arrow", t.AngleTitleArrow);
  j.EndObject();
}

void WriteLegend(JsonWriter& j, const chart::LegendSettings& l) {
  j.Key("legend").BeginObject();
  j.Member("output", l.outputOn).Member("position", l.LegendPosition);
  j.Member("offset_x", l.LegendOffsetX).Member("offset_y", l.LegendOffsetY);
  j.Member("frame", l.frameOn).Member("frame_color", l.frameColor).Member("frame_width", l.frameWidth);
  j.Member("sample_length", l.sampleLength);
  WriteFont(j, "font", l.font);
  j.Key("entries").BeginArray();
  for (int k = 1; k <= l.entryCount && k <= chart::kMaxLegendEntries; ++k) {
    const auto at = static_cast<size_t>(k);
    j.BeginObject().Member("text", l.entryText[at]).Member("shown", l.entryShown[at]).EndObject();
  }
  j.EndArray();
  j.EndObject();
}

void WriteStandardLines(JsonWriter& j, const chart::StandardLineTable& t) {
  j.Key("standard_lines").BeginObject();
  j.Member("output", t.outputOn).Member("color", t.lineColor).Member("type", t.lineType);
  j.Member("width", t.lineWidth);
  j.Key("lines").BeginArray();
  for (int k = 1; k <= t.count && k <= chart::kMaxStandardLines; ++k) {
    const chart::StandardLine& l = t.lines[static_cast<size_t>(k)];
    j.BeginObject().Member("function", l.function).Member("start", l.start).Member("end", l.end);
    j.Member("a", l.a).Member("b", l.b).Member("continuous", l.continuous).Member("shown", l.shown);
    j.EndObject();
  }
  j.EndArray();
  j.EndObject();
}

void WriteTraces(JsonWriter& j, const chart::TraceStore& s) {
  j.Member("total_points", s.TotalPoints);
  j.Key("traces").BeginArray();
  for (int k = 1; k <= s.TraceCount; ++k) {
    const chart::TraceRecord& t = s.Trace(k);
    j.BeginObject().Member("file", t.FileName).Member("points", t.Ndat).Member("first_point", t.FirstPoint);
    j.Member("color", t.Lcolor).Member("type", t.Ltype).Member("width", t.Lwidth);
    j.Member("offset_angle", t.DeltaA).Member("offset_amplitude", t.DeltaR);
    j.Member("angle_column", t.Ica).Member("amplitude_column", t.Icr);
    j.EndObject();
  }
  j.EndArray();
}

std::string Detail(const codecs::DocResult& r) {
  if (r.where.empty()) return r.detail;
  std::string d = r.where;
  if (r.index > 0) d.append(" ").append(std::to_string(r.index));
  d.append(" at byte offset ").append(std::to_string(r.offset));
  if (!r.detail.empty()) d.append(": ").append(r.detail);
  return d;
}

template <class Chart>
Dump DumpDocument(const std::string& path, DumpKind kind) {
  Chart chart;
  codecs::ChartLayoutSeen seen;
  // Every font name as the file has it: no font table stands in.
  const codecs::DocResult r = codecs::LoadChartDocument(path, {}, chart, seen);
  Dump dump;
  if (!r.Ok()) {
    dump.message = codecs::ResultMessage(r);
    dump.detail = Detail(r);
    return dump;
  }
  JsonWriter j;
  j.BeginObject().Member("file", path).Member("kind", KindName(kind));
  j.Key("layout").BeginObject().Member("name", codecs::ChartLayoutName(seen)).Member("version", seen.version);
  j.Member("integer_intervals", seen.integerIntervals)
      .Member("slot_zero_block", seen.slotZeroBlock)
      .EndObject();
  WriteAxes(j, chart.axes);
  WriteTitles(j, chart.titles, kind == DumpKind::kRondax);
  WriteLegend(j, chart.legend);
  WriteStandardLines(j, chart.standardLines);
  WriteTraces(j, chart.store);
  j.EndObject();
  dump.ok = true;
  dump.json = j.Text();
  return dump;
}

}  // namespace

Dump DumpRondaxDocument(const std::string& path) {
  return DumpDocument<chart::PolarChart>(path, DumpKind::kRondax);
}

Dump DumpQuadrxDocument(const std::string& path) {
  return DumpDocument<chart::RectChart>(path, DumpKind::kQuadrx);
}

}  // namespace zxdump
