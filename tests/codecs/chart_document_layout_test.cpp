// The byte layout of a written document, and documents of the older layouts built by hand.
#include <gtest/gtest.h>

#include "base/crc32.h"
#include "base/text_codec.h"
#include "codecs/chart_document.h"
#include "tests/support/chart_fixtures.h"

namespace codecs {
namespace {

using namespace documents::testing;

std::string Cp(const std::string& utf8) {
  return base::Utf8ToCp932(utf8).value();
}

TEST(ChartDocumentLayout, SmallRondaxDocumentByteForByte) {
  chart::PolarChart c;
  c.titles.title = "Tｱ";
  c.titles.subtitle = "";
  c.titles.angleTitle = "A";
  c.titles.amplitudeTitle = "";
  c.axes = {};
  c.axes.Rout = 1;
  c.axes.Rcen = 2;
  c.axes.Rsstep = 3;
  c.axes.Rcsstep = 4;
  c.axes.Atop = 5;
  c.axes.Asstep = 6;
  c.axes.Acsstep = 7;
  c.axes.Arot = -1;
  c.axes.Arange = 2;
  c.axes.Wrlen = 8;
  c.axes.Wcenx = 9;
  c.axes.Wceny = 10;
  c.axes.Alwid = 0.5f;
  c.axes.Ialcol = 0x0000FF;
  c.axes.Ndpa = 1;
  c.axes.Ndpr = 2;
  c.axes.Igrid = 3;
  c.axes.PatternUnit = 1.5f;
  chart::FontSpec* fonts[] = {&c.axes.ScaleFont,   &c.titles.angleTitleFont, &c.titles.amplitudeTitleFont,
                              &c.titles.titleFont, &c.titles.subtitleFont,   &c.legend.font};
  for (int k = 0; k < 6; ++k) *fonts[k] = {"Arial", static_cast<float>(k + 1), static_cast<uint32_t>(k)};
  c.legend.outputOn = true;
  c.legend.LegendPosition = 4;
  c.legend.frameOn = 1;
  c.legend.sampleLength = 11;
  c.legend.frameColor = 0xFF0000;
  c.legend.frameWidth = 0.25f;
  c.legend.LegendOffsetX = -1;
  c.legend.LegendOffsetY = 2;
  c.titles.AngleTitleArrow = true;
  c.standardLines.count = 1;
  c.standardLines.lines[1] = {2, -30, 30, 0.5f, -6, 1, 0};
  c.standardLines.lineColor = 0x00FF00;
  c.standardLines.lineType = 3;
  c.standardLines.lineWidth = 0.75f;
  c.standardLines.outputOn = false;
  AppendTrace(c.store, 3, 10.0f, 0xFFFF00);
  c.store.Trace(1).FileName = "a.pdt";
  c.legend.entryCount = 1;
  c.legend.entryText[1] = "L";
  c.legend.entryShown[1] = true;

  const SerializedDocument doc = SerializeChartDocument(c);
  ASSERT_TRUE(doc.result.Ok());
  const std::vector<uint8_t>& got = doc.bytes;

  // Key offsets, counted by hand.
  EXPECT_EQ(I16At(got, 0), 2);  // "T" and the one-byte half-width katakana
  EXPECT_EQ(got.at(3), 0xB1);
  EXPECT_EQ(F32At(got, 11), 1.0f);  // Rout
  EXPECT_EQ(I16At(got, 39), -1);    // Arot
  EXPECT_EQ(F32At(got, 55), 0.5f);  // Alwid
  EXPECT_EQ(I16At(got, 63), 5);     // first font name
  EXPECT_EQ(I16At(got, 181), 10002);
  EXPECT_EQ(I16At(got, 191), -1);  // the arrow flag ends section A at 193
  for (size_t k = 193; k < 3072; ++k) ASSERT_EQ(got[k], 0) << k;
  EXPECT_EQ(I16At(got, 3072), 1);
  EXPECT_EQ(I16At(got, 3074), 2);
  EXPECT_EQ(I16At(got, 3100), 3);  // line type
  EXPECT_EQ(I16At(got, 3106), 0);  // output off: section B ends at 3108
  for (size_t k = 3108; k < 4072; ++k) ASSERT_EQ(got[k], 0) << k;
  EXPECT_EQ(I16At(got, 4096), 1);
  EXPECT_EQ(I16At(got, 4098), 3);
  EXPECT_EQ(I16At(got, 4110), 0);      // FirstPoint
  EXPECT_EQ(I16At(got, 4114), 3);      // the legacy legend text "***"
  EXPECT_EQ(I16At(got, 4119), -1);     // and its flag
  EXPECT_EQ(F32At(got, 4140), 11.5f);  // slot 1: the first point record
  EXPECT_EQ(I16At(got, 4156), 1);      // legend entry count
  ASSERT_EQ(got.size(), 4163u);

  Bytes want;
  want.Str("T\xB1").Str("").Str("A").Str("");
  for (float v : {1, 2, 3, 4, 5, 6, 7}) want.F32(v);
  want.I16(-1).I16(2);
  for (float v : {8.0f, 9.0f, 10.0f, 0.5f}) want.F32(v);
  want.U32(0x0000FF);
  for (int k = 0; k < 6; ++k) want.Str("Arial");
  for (int k = 0; k < 6; ++k) want.F32(static_cast<float>(k + 1));
  for (int k = 0; k < 6; ++k) want.U32(static_cast<uint32_t>(k));
  want.I16(1).I16(2).I16(3).F32(1.5f);
  want.I16(-1).I16(4).I16(1).F32(11).U32(0xFF0000).F32(0.25f);
  want.I16(10002).F32(-1).F32(2).I16(-1);
  ASSERT_EQ(want.Size(), 193u);
  want.PadTo(3072);
  want.I16(1).I16(2).F32(-30).F32(30).F32(0.5f).F32(-6).I16(1).I16(0);
  want.U32(0x00FF00).I16(3).F32(0.75f).I16(0);
  want.PadTo(4072);
  want.Raw("ZXSLOT0\x1A").F32(c.store.PointAngle[0]).F32(c.store.PointAmplitude[0]);
  Bytes sectionC;
  sectionC.I16(1).I16(3);
  sectionC.U32(0xFFFF00).I16(2).F32(0.25f).I16(0).I16(3).Str("***").I16(-1).Str("a.pdt");
  sectionC.F32(0).F32(0).I16(1).I16(2);
  for (size_t slot = 1; slot < 3; ++slot)
    sectionC.F32(c.store.PointAngle[slot]).F32(c.store.PointAmplitude[slot]);
  sectionC.I16(1).Str("L").I16(-1);
  want.U32(static_cast<uint32_t>(sectionC.Size())).U32(base::Crc32(sectionC.Data()));
  ASSERT_EQ(want.Size(), 4096u);
  want.Raw(std::string_view(reinterpret_cast<const char*>(sectionC.Data().data()), sectionC.Size()));
  EXPECT_EQ(got, want.Data());
}

TEST(ChartDocumentLayout, QuadrxSectionAHasNoArrowFlag) {
  chart::RectChart c = SampleRectChart();
  const chart::ChartTitles untitled;
  c.titles = untitled;
  c.titles.title = c.titles.subtitle = c.titles.angleTitle = c.titles.amplitudeTitle = "";
  chart::FontSpec* fonts[] = {&c.axes.ScaleFont,   &c.titles.angleTitleFont, &c.titles.amplitudeTitleFont,
                              &c.titles.titleFont, &c.titles.subtitleFont,   &c.legend.font};
  for (auto* f : fonts) f->name = "";
  const SerializedDocument doc = SerializeChartDocument(c);
  ASSERT_TRUE(doc.result.Ok());
  EXPECT_EQ(F32At(doc.bytes, 8 + 8 * 4), 30.0f);   // Xsstep, field 13
  EXPECT_EQ(F32At(doc.bytes, 8 + 10 * 4), 10.0f);  // Xcsstep, field 15
  EXPECT_EQ(I16At(doc.bytes, 152), 10002);         // the fixed 162 bytes end with the offsets
  EXPECT_EQ(F32At(doc.bytes, 154), c.legend.LegendOffsetX);
  EXPECT_EQ(F32At(doc.bytes, 158), c.legend.LegendOffsetY);
  for (size_t k = 162; k < 3072; ++k) ASSERT_EQ(doc.bytes[k], 0) << k;
}

// Documents of the older layouts, laid out by hand.
struct OldDocument {
  bool quadrx = false;
  int version = 0;              // 0 none, 10001 or 10002
  bool int16Intervals = false;  // Quadrx: the four intervals as i16
  float xs = 30, ys = 10, xcs = 10, ycs = 5;
};

std::vector<uint8_t> Build(const OldDocument& o) {
  Bytes b;
  b.Str(Cp("OLD ﾀｲﾄﾙ")).Str("").Str("Angle(degrees)").Str("(dB)");
  if (o.quadrx) {
    for (float v : {-90.0f, 90.0f, 100.0f, 30.0f, 0.0f, -30.0f, 70.0f, 50.0f}) b.F32(v);
    if (o.int16Intervals) {
      b.I16(static_cast<int>(o.xs))
          .I16(static_cast<int>(o.ys))
          .I16(static_cast<int>(o.xcs))
          .I16(static_cast<int>(o.ycs));
    } else {
      b.F32(o.xs).F32(o.ys).F32(o.xcs).F32(o.ycs);
    }
    b.F32(0.3f).U32(0);
  } else {
    for (float v : {0.0f, -40.0f, 10.0f, 5.0f, 0.0f, 30.0f, 10.0f}) b.F32(v);
    b.I16(1).I16(1);
    for (float v : {60.0f, 100.0f, 90.0f, 0.3f}) b.F32(v);
    b.U32(0);
  }
  const std::string names[6] = {Cp("ＭＳ 明朝"), "Arial", "Gone Font", "Arial", Cp("ＭＳ 明朝"), "Arial"};
  for (const auto& n : names) b.Str(n);
  for (int k = 0; k < 6; ++k) b.F32(2.0f + static_cast<float>(k));
  for (int k = 0; k < 6; ++k) b.U32(0);
  b.I16(0).I16(1).I16(2).F32(1.0f);
  b.I16(-1).I16(3).I16(0).F32(10.0f).U32(0).F32(0.3f);
  if (o.quadrx) {
    if (o.version) b.I16(o.version).F32(4.5f).F32(-2.0f);
  } else {
    if (o.version) b.I16(o.version);
    b.F32(4.5f).F32(-2.0f);
    if (o.version) b.I16(0);  // arrow off
  }
  b.PadTo(3072);
  b.I16(1).I16(1).F32(-90).F32(90).F32(0).F32(-10).I16(0).I16(1).U32(0x0000FF).I16(2).F32(0.5f).I16(-1);
  b.PadTo(4096);
  b.I16(2).I16(5);
  b.U32(0x0000FF).I16(1).F32(0.3f).I16(0).I16(3).Str("H-pol").I16(-1).Str("h.pdt").F32(0).F32(0).I16(1).I16(
      2);
  b.U32(0xFF0000)
      .I16(2)
      .F32(0.3f)
      .I16(3)
      .I16(2)
      .Str(Cp("垂直"))
      .I16(0)
      .Str("v.pdt")
      .F32(1)
      .F32(2)
      .I16(1)
      .I16(2);
  for (int slot = 1; slot < 5; ++slot) b.F32(static_cast<float>(slot)).F32(-static_cast<float>(slot));
  if (o.version == 10002) b.I16(1).Str("new list").I16(-1);
  return b.Data();
}

TEST(OlderLayouts, RondaxWithoutVersionWord) {
  chart::PolarChart c;
  ChartLayoutSeen seen;
  const DocResult r = ParseChartDocument(Build({}), Fonts({"Arial"}), c, seen);
  ASSERT_TRUE(r.Ok()) << r.where;
  EXPECT_EQ(seen.version, 0);
  EXPECT_STREQ(ChartLayoutName(seen), "no version word");
  EXPECT_FALSE(seen.slotZeroBlock);
  EXPECT_EQ(c.titles.title, "OLD ﾀｲﾄﾙ");
  EXPECT_EQ(c.legend.LegendOffsetX, 4.5f);  // the offsets stand where the version word would
  EXPECT_EQ(c.legend.LegendOffsetY, -2.0f);
  EXPECT_TRUE(c.titles.AngleTitleArrow);
  // The legend comes from the traces' legacy fields.
  ASSERT_EQ(c.legend.entryCount, 2);
  EXPECT_EQ(c.legend.entryText[1], "H-pol");
  EXPECT_TRUE(c.legend.entryShown[1]);
  EXPECT_EQ(c.legend.entryText[2], "垂直");
  EXPECT_FALSE(c.legend.entryShown[2]);
  EXPECT_EQ(c.axes.ScaleFont.name, "ＭＳ 明朝");             // not in the table given
  EXPECT_EQ(c.titles.amplitudeTitleFont.name, "ＭＳ 明朝");  // "Gone Font"
  EXPECT_EQ(c.titles.angleTitleFont.name, "Arial");
  EXPECT_EQ(c.standardLines.count, 1);
  EXPECT_EQ(c.standardLines.lineType, 2);
  ASSERT_EQ(c.store.TotalPoints, 5);
  EXPECT_EQ(c.store.PointAngle[0], 0.0f);  // no marked block: slot 0 is not in the file
  EXPECT_EQ(c.store.PointAngle[4], 4.0f);
  EXPECT_EQ(c.store.Trace(2).FirstPoint, 3);
}

TEST(OlderLayouts, RondaxCurrentVersionReadsArrowAndEntryList) {
  chart::PolarChart c;
  ChartLayoutSeen seen;
  ASSERT_TRUE(ParseChartDocument(Build({.version = 10002}), EveryFont(), c, seen).Ok());
  EXPECT_STREQ(ChartLayoutName(seen), "current");
  EXPECT_FALSE(c.titles.AngleTitleArrow);
  EXPECT_EQ(c.legend.LegendOffsetX, 4.5f);
  ASSERT_EQ(c.legend.entryCount, 1);
  EXPECT_EQ(c.legend.entryText[1], "new list");
  EXPECT_TRUE(c.legend.entryText[2].empty());
  EXPECT_EQ(c.titles.amplitudeTitleFont.name, "Gone Font");  // every font is listed here
}

TEST(OlderLayouts, QuadrxIntervalsAndVersions) {
  struct Case {
    const char* name;
    OldDocument doc;
    float xs, ys, xcs, ycs;  // as they must come back
    float offsetX;
    int entries;  // 2 from the trace records, 1 from the entry list
  };
  const Case cases[] = {
      {"floats that pass the old rule", {true, 10002, false, 30, 10, 10, 5}, 30, 10, 10, 5, 4.5f, 1},
      {"oldest: 16-bit intervals, no version", {true, 0, true, 30, 10, 10, 5}, 30, 10, 10, 5, 0, 2},
      {"16-bit intervals with offsets", {true, 10001, true, 30, 10, 10, 5}, 30, 10, 10, 5, 4.5f, 2},
      {"floats with offsets", {true, 10001, false, 30, 10, 10, 5}, 30, 10, 10, 5, 4.5f, 2},
      {"current floats the old rule rejects", {true, 10002, false, 45, 5, 20, 5}, 45, 5, 20, 5, 4.5f, 1},
      {"current floats, zero minor", {true, 10002, false, 45, 5, 0, 5}, 45, 5, 0, 5, 4.5f, 1},
      {"older floats the old rule rejects", {true, 10001, false, 45, 5, 20, 5}, 45, 5, 20, 5, 4.5f, 2},
      {"oldest 16-bit, minor not dividing", {true, 0, true, 45, 5, 20, 5}, 45, 5, 20, 5, 0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    chart::RectChart c;
    ChartLayoutSeen seen;
    const DocResult r = ParseChartDocument(Build(k.doc), EveryFont(), c, seen);
    ASSERT_TRUE(r.Ok()) << r.where << " at " << r.offset;
    // Read back as 16-bit values, the intervals name the layout whatever version word follows.
    const char* layout = k.doc.int16Intervals     ? "integer intervals"
                         : k.doc.version == 10001 ? "legend offsets"
                                                  : "current";
    EXPECT_STREQ(ChartLayoutName(seen), layout);
    EXPECT_EQ(seen.version, k.doc.version);
    EXPECT_EQ(seen.integerIntervals, k.doc.int16Intervals);
    EXPECT_EQ(c.axes.Xsstep, k.xs);
    EXPECT_EQ(c.axes.Ysstep, k.ys);
    EXPECT_EQ(c.axes.Xcsstep, k.xcs);
    EXPECT_EQ(c.axes.Ycsstep, k.ycs);
    EXPECT_EQ(c.axes.Alwid, 0.3f);  // the fields behind the intervals line up
    EXPECT_EQ(c.axes.ScaleFont.name, "ＭＳ 明朝");
    EXPECT_EQ(c.legend.font.size, 7.0f);
    EXPECT_EQ(c.legend.LegendOffsetX, k.offsetX);
    EXPECT_EQ(c.legend.LegendOffsetY, k.offsetX == 0 ? 0.0f : -2.0f);
    EXPECT_EQ(c.legend.entryCount, k.entries);
    EXPECT_EQ(c.store.TraceCount, 2);
    EXPECT_EQ(c.store.PointAmplitude[4], -4.0f);
  }
}

TEST(OlderLayouts, StandardLineCountOutsideOneToThirty) {
  for (int m : {0, -1, 31, 32767, -32768}) {
    SCOPED_TRACE(m);
    std::vector<uint8_t> bytes = Build({.version = 10002});
    bytes[3072] = static_cast<uint8_t>(m & 0xFF);
    bytes[3073] = static_cast<uint8_t>((m >> 8) & 0xFF);
    // Whatever follows the count is not read.
    for (size_t k = 3074; k < 3200; ++k) bytes[k] = 0xEE;
    chart::PolarChart c;
    ASSERT_TRUE(ParseChartDocument(bytes, EveryFont(), c).Ok());
    EXPECT_EQ(c.standardLines.count, 0);
    EXPECT_EQ(c.standardLines.lineColor, 0u);
    EXPECT_EQ(c.standardLines.lineType, 1);
    EXPECT_EQ(c.standardLines.lineWidth, 0.3f);
    EXPECT_TRUE(c.standardLines.outputOn);
  }
}

TEST(SlotZeroBlock, IgnoredWhenSectionCWasRewrittenWithoutIt) {
  chart::PolarChart c = SamplePolarChart();
  ASSERT_NE(c.store.PointAngle[0], 0.0f);
  std::vector<uint8_t> bytes = SerializeChartDocument(c).bytes;
  {
    chart::PolarChart back;
    ChartLayoutSeen seen;
    ASSERT_TRUE(ParseChartDocument(bytes, EveryFont(), back, seen).Ok());
    EXPECT_EQ(back.store.PointAngle[0], c.store.PointAngle[0]);
    EXPECT_TRUE(seen.slotZeroBlock);
  }
  // Another program rewrote one point in place and left our block as it was.
  const size_t legendList = 2 + (2 + 8 + 2) + (2 + 0 + 2) + (2 + 9 + 2);  // the sample's three entries
  const size_t slotOne = bytes.size() - legendList - 7 * 8;
  ASSERT_EQ(F32At(bytes, slotOne), c.store.PointAngle[1]);
  bytes[slotOne] ^= 0x01;
  chart::PolarChart back;
  ChartLayoutSeen seen;
  ASSERT_TRUE(ParseChartDocument(bytes, EveryFont(), back, seen).Ok());
  EXPECT_FALSE(seen.slotZeroBlock);
  EXPECT_EQ(back.store.PointAngle[0], 0.0f);
  EXPECT_EQ(back.store.PointAmplitude[0], 0.0f);
}

TEST(SlotZeroBlock, TrailingBytesOfAnOlderLongerFileAreNotPartOfIt) {
  chart::RectChart c = SampleRectChart();
  std::vector<uint8_t> bytes = SerializeChartDocument(c).bytes;
  bytes.insert(bytes.end(), 700, 0x5A);
  chart::RectChart back;
  ASSERT_TRUE(ParseChartDocument(bytes, EveryFont(), back).Ok());
  EXPECT_EQ(Describe(back), Describe(c));
}

}  // namespace
}  // namespace codecs
