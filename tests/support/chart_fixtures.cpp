#include "tests/support/chart_fixtures.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace documents::testing {
namespace {

std::string Hex(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
  return text;
}

void Line(std::ostringstream& out, const std::string& name, const std::string& value) {
  out << name << " = " << value << "\n";
}
void Line(std::ostringstream& out, const std::string& name, float v) {
  Line(out, name, Hex(v));
}
void Line(std::ostringstream& out, const std::string& name, long v) {
  Line(out, name, std::to_string(v));
}

void DescribeFont(std::ostringstream& out, const std::string& name, const chart::FontSpec& f) {
  Line(out, name + ".name", f.name);
  Line(out, name + ".size", f.size);
  Line(out, name + ".color", static_cast<long>(f.color));
}

template <class Chart>
void DescribeCommon(std::ostringstream& out, const Chart& c, bool withArrow) {
  const auto& t = c.titles;
  Line(out, "title", t.title);
  DescribeFont(out, "titleFont", t.titleFont);
  Line(out, "subtitle", t.subtitle);
  DescribeFont(out, "subtitleFont", t.subtitleFont);
  Line(out, "angleTitle", t.angleTitle);
  DescribeFont(out, "angleTitleFont", t.angleTitleFont);
  Line(out, "amplitudeTitle", t.amplitudeTitle);
  DescribeFont(out, "amplitudeTitleFont", t.amplitudeTitleFont);
  if (withArrow) Line(out, "AngleTitleArrow", static_cast<long>(t.AngleTitleArrow));
  DescribeFont(out, "ScaleFont", c.axes.ScaleFont);
  Line(out, "Ndpa", static_cast<long>(c.axes.Ndpa));
  Line(out, "Ndpr", static_cast<long>(c.axes.Ndpr));
  Line(out, "Igrid", static_cast<long>(c.axes.Igrid));
  Line(out, "PatternUnit", c.axes.PatternUnit);
  Line(out, "Alwid", c.axes.Alwid);
  Line(out, "Ialcol", static_cast<long>(c.axes.Ialcol));

  const auto& l = c.legend;
  Line(out, "legend.entryCount", static_cast<long>(l.entryCount));
  for (int k = 1; k <= l.entryCount; ++k) {
    Line(out, "legend.entry" + std::to_string(k),
         l.entryText[static_cast<size_t>(k)] +
             (l.entryShown[static_cast<size_t>(k)] ? " [shown]" : " [hidden]"));
  }
  Line(out, "legend.outputOn", static_cast<long>(l.outputOn));
  DescribeFont(out, "legend.font", l.font);
  Line(out, "legend.sampleLength", l.sampleLength);
  Line(out, "legend.frameOn", static_cast<long>(l.frameOn));
  Line(out, "legend.frameColor", static_cast<long>(l.frameColor));
  Line(out, "legend.frameWidth", l.frameWidth);
  Line(out, "legend.LegendPosition", static_cast<long>(l.LegendPosition));
  Line(out, "legend.LegendOffsetX", l.LegendOffsetX);
  Line(out, "legend.LegendOffsetY", l.LegendOffsetY);

  const auto& s = c.standardLines;
  Line(out, "lines.count", static_cast<long>(s.count));
  for (int k = 1; k <= s.count; ++k) {
    const auto& x = s.lines[static_cast<size_t>(k)];
    const std::string p = "lines." + std::to_string(k) + ".";
    Line(out, p + "function", static_cast<long>(x.function));
    Line(out, p + "start", x.start);
    Line(out, p + "end", x.end);
    Line(out, p + "a", x.a);
    Line(out, p + "b", x.b);
    Line(out, p + "continuous", static_cast<long>(x.continuous));
    Line(out, p + "shown", static_cast<long>(x.shown));
  }
  Line(out, "lines.lineColor", static_cast<long>(s.lineColor));
  Line(out, "lines.lineType", static_cast<long>(s.lineType));
  Line(out, "lines.lineWidth", s.lineWidth);
  Line(out, "lines.outputOn", static_cast<long>(s.outputOn));

  const auto& st = c.store;
  Line(out, "TraceCount", static_cast<long>(st.TraceCount));
  Line(out, "TotalPoints", static_cast<long>(st.TotalPoints));
  for (int k = 1; k <= st.TraceCount; ++k) {
    const auto& r = st.Trace(k);
    const std::string p = "trace" + std::to_string(k) + ".";
    Line(out, p + "Lcolor", static_cast<long>(r.Lcolor));
    Line(out, p + "Ltype", static_cast<long>(r.Ltype));
    Line(out, p + "Lwidth", r.Lwidth);
    Line(out, p + "FirstPoint", static_cast<long>(r.FirstPoint));
    Line(out, p + "Ndat", static_cast<long>(r.Ndat));
    Line(out, p + "FileName", r.FileName);
    Line(out, p + "DeltaA", r.DeltaA);
    Line(out, p + "DeltaR", r.DeltaR);
    Line(out, p + "Ica", static_cast<long>(r.Ica));
    Line(out, p + "Icr", static_cast<long>(r.Icr));
  }
  for (int slot = 0; slot < st.TotalPoints; ++slot) {
    Line(out, "point" + std::to_string(slot),
         Hex(st.PointAngle.at(static_cast<size_t>(slot))) + " " +
             Hex(st.PointAmplitude.at(static_cast<size_t>(slot))));
  }
}

template <class Chart>
void FillCommon(Chart& c) {
  c.titles.title = "ｱﾝﾃﾅ 放射パターン ①";
  c.titles.titleFont = {"Arial", 6.5f, 0x0000FF};
  c.titles.subtitle = "1st line\r\n２行目";
  c.titles.subtitleFont = {"ＭＳ ゴシック", 4.25f, 0x00FF00};
  c.titles.angleTitle = "Angle(degrees)";
  c.titles.angleTitleFont = {"Times New Roman", 3.5f, 0xFF0000};
  c.titles.amplitudeTitle = "(dBi)";
  c.titles.amplitudeTitleFont = {"Courier New", 3.0f, 0xFF00FF};

  c.legend.entryCount = 3;
  c.legend.entryText[1] = "水平偏波";
  c.legend.entryShown[1] = true;
  c.legend.entryText[2] = "";
  c.legend.entryShown[2] = false;
  c.legend.entryText[3] = "V-pol ﾃｽﾄ";
  c.legend.entryShown[3] = true;
  c.legend.outputOn = true;
  c.legend.font = {"ＭＳ Ｐゴシック", 2.75f, 0xFFFF00};
  c.legend.sampleLength = 12.5f;
  c.legend.frameOn = 1;
  c.legend.frameColor = 0x00FFFF;
  c.legend.frameWidth = 0.45f;
  c.legend.LegendPosition = 5;
  c.legend.LegendOffsetX = -3.25f;
  c.legend.LegendOffsetY = 7.5f;

  c.standardLines.count = 2;
  c.standardLines.lines[1] = {1, -90.0f, 90.0f, 0.1f, -3.0f, 1, 1};
  c.standardLines.lines[2] = {3, 90.0f, 10.0f, 20.0f, -1.5f, 0, 0};
  c.standardLines.lineColor = 0x0000FF;
  c.standardLines.lineType = 4;
  c.standardLines.lineWidth = 0.35f;
  c.standardLines.outputOn = false;

  AppendTrace(c.store, 5, -180.0f, 0x0000FF);
  AppendTrace(c.store, 3, 0.5f, 0xFF0000);
  c.store.Trace(1).FileName = "/data/測定/h_pol.pdt";
  c.store.Trace(2).FileName = "v pol.txt";
  c.store.Trace(2).Ltype = 6;
  c.store.Trace(2).Lwidth = 0.7f;
  c.store.Trace(2).DeltaA = 12.5f;
  c.store.Trace(2).DeltaR = -3.0f;
  c.store.Trace(2).Ica = 3;
  c.store.Trace(2).Icr = 5;
}

}  // namespace

void AppendTrace(chart::TraceStore& store, int n, float angle0, uint32_t color) {
  chart::TraceRecord r;
  r.Lcolor = color;
  r.Ltype = 2;
  r.Lwidth = 0.25f;
  r.FirstPoint = store.TotalPoints;
  r.Ndat = static_cast<int16_t>(n);
  r.FileName = "trace" + std::to_string(store.TraceCount + 1) + ".pdt";
  store.Traces.resize(static_cast<size_t>(store.TraceCount));
  store.Traces.push_back(r);
  ++store.TraceCount;
  for (int j = 0; j < n; ++j) {
    store.PointAngle.push_back(angle0 + static_cast<float>(j) * 1.5f);
    store.PointAmplitude.push_back(-0.125f * static_cast<float>(j * j) - 1.0f / 3.0f);
  }
  store.TotalPoints = static_cast<int16_t>(store.TotalPoints + n);
}

chart::PolarChart SamplePolarChart() {
  chart::PolarChart c;
  c.axes.Rout = 5;
  c.axes.Rcen = -35;
  c.axes.Rsstep = 10;
  c.axes.Rcsstep = 2.5f;
  c.axes.Ndpr = 1;
  c.axes.Atop = 90;
  c.axes.Asstep = 15;
  c.axes.Acsstep = 7.5f;
  c.axes.Ndpa = 2;
  c.axes.Arot = -1;
  c.axes.Arange = 2;
  c.axes.Wrlen = 62.5f;
  c.axes.Wcenx = 101.25f;
  c.axes.Wceny = 88.125f;
  c.axes.Alwid = 0.4f;
  c.axes.Ialcol = 0xFF00FF;
  c.axes.Igrid = 3;
  c.axes.ScaleFont = {"ＭＳ 明朝", 2.5f, 0xFF0000};
  c.axes.PatternUnit = 1.25f;
  FillCommon(c);
  c.titles.AngleTitleArrow = false;
  return c;
}

chart::RectChart SampleRectChart() {
  chart::RectChart c;
  c.axes.Axleft = -180;
  c.axes.Axright = 180;
  c.axes.Axlen = 120;
  c.axes.Xsstep = 30;
  c.axes.Xcsstep = 10;
  c.axes.Ndpa = 1;
  c.axes.Aytop = 0;
  c.axes.Aybot = -40;
  c.axes.Aylen = 80;
  c.axes.Ysstep = 10;
  c.axes.Ycsstep = 5;
  c.axes.Ndpr = 2;
  c.axes.Albx = 35.5f;
  c.axes.Alby = 60.25f;
  c.axes.Alwid = 0.35f;
  c.axes.Ialcol = 0xFF0000;
  c.axes.Igrid = 5;
  c.axes.ScaleFont = {"Arial", 3.25f, 0x00FF00};
  c.axes.PatternUnit = 0.75f;
  FillCommon(c);
  return c;
}

std::string Describe(const chart::PolarChart& c) {
  std::ostringstream out;
  const auto& a = c.axes;
  Line(out, "Rout", a.Rout);
  Line(out, "Rcen", a.Rcen);
  Line(out, "Rsstep", a.Rsstep);
  Line(out, "Rcsstep", a.Rcsstep);
  Line(out, "Atop", a.Atop);
  Line(out, "Asstep", a.Asstep);
  Line(out, "Acsstep", a.Acsstep);
  Line(out, "Arot", static_cast<long>(a.Arot));
  Line(out, "Arange", static_cast<long>(a.Arange));
  Line(out, "Wrlen", a.Wrlen);
  Line(out, "Wcenx", a.Wcenx);
  Line(out, "Wceny", a.Wceny);
  DescribeCommon(out, c, true);
  return out.str();
}

std::string Describe(const chart::RectChart& c) {
  std::ostringstream out;
  const auto& a = c.axes;
  Line(out, "Axleft", a.Axleft);
  Line(out, "Axright", a.Axright);
  Line(out, "Axlen", a.Axlen);
  Line(out, "Albx", a.Albx);
  Line(out, "Aytop", a.Aytop);
  Line(out, "Aybot", a.Aybot);
  Line(out, "Aylen", a.Aylen);
  Line(out, "Alby", a.Alby);
  Line(out, "Xsstep", a.Xsstep);
  Line(out, "Ysstep", a.Ysstep);
  Line(out, "Xcsstep", a.Xcsstep);
  Line(out, "Ycsstep", a.Ycsstep);
  DescribeCommon(out, c, false);
  return out.str();
}

codecs::FontListed EveryFont() {
  return [](const std::string&) { return true; };
}

codecs::FontListed Fonts(std::vector<std::string> names) {
  return [names = std::move(names)](const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
}

Bytes& Bytes::I16(int v) {
  const auto u = static_cast<uint16_t>(v);
  bytes_.push_back(static_cast<uint8_t>(u & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(u >> 8));
  return *this;
}

Bytes& Bytes::U32(uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(v >> shift));
  return *this;
}

Bytes& Bytes::F32(float v) {
  return U32(std::bit_cast<uint32_t>(v));
}

Bytes& Bytes::Str(std::string_view cp932) {
  I16(static_cast<int>(cp932.size()));
  return Raw(cp932);
}

Bytes& Bytes::Raw(std::string_view raw) {
  bytes_.insert(bytes_.end(), raw.begin(), raw.end());
  return *this;
}

Bytes& Bytes::PadTo(size_t offset) {
  if (bytes_.size() < offset) bytes_.resize(offset, 0);
  return *this;
}

int16_t I16At(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

float F32At(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | bytes.at(offset + static_cast<size_t>(k));
  return std::bit_cast<float>(v);
}

}  // namespace documents::testing
