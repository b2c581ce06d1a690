#include "annotations/legend_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/output_scope.h"
#include "ui/recording_surface.h"

namespace annotations {
namespace {

constexpr double kTwipsPerMm = 56.69;

chart::TraceStore Store(const std::vector<ui::Color>& colours) {
  chart::TraceStore store;
  for (ui::Color c : colours) {
    chart::TraceRecord t;
    t.Lcolor = c;
    t.Ltype = 1;
    t.Lwidth = 0.3f;
    store.Traces.push_back(t);
  }
  store.TraceCount = static_cast<int16_t>(colours.size());
  return store;
}

chart::LegendSettings Legend(const std::vector<std::pair<std::string, bool>>& entries) {
  chart::LegendSettings legend;
  legend.entryCount = static_cast<int16_t>(entries.size());
  for (size_t k = 0; k < entries.size(); ++k) {
    legend.entryText[k + 1] = entries[k].first;
    legend.entryShown[k + 1] = entries[k].second;
  }
  legend.outputOn = true;
  legend.font.size = 6;
  legend.sampleLength = 20;
  return legend;
}

std::vector<std::string> Texts(const std::vector<LegendRow>& rows) {
  std::vector<std::string> out;
  for (const LegendRow& r : rows) out.push_back(r.text);
  return out;
}

TEST(LegendRows, OneRowPerDrawnTraceUnlessItsEntryIsHidden) {
  const ui::Color red = 0x0000FF;
  // Three traces, one shown entry: the text, then two samples without text.
  EXPECT_EQ(Texts(LegendRows(Legend({{"A", true}}), Store({red, red, red}))),
            (std::vector<std::string>{"A", "", ""}));
  // A hidden entry removes its trace's row; a White trace has none.
  const std::vector<LegendRow> rows = LegendRows(
      Legend({{"A", true}, {"B", false}, {"C", true}, {"D", true}}), Store({red, red, ui::kWhite, red}));
  EXPECT_EQ(Texts(rows), (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(rows[1].trace, 4);
  // Entries beyond the traces are not drawn.
  EXPECT_EQ(LegendRows(Legend({{"A", true}, {"B", true}}), Store({red})).size(), 1u);
}

TEST(LegendRows, CountsBeyondTheTablesAreNotRead) {
  // An entry count above the table's 100 (a damaged document) reads 100 entries; the 101st trace gets
  // a row without text. A trace count above the records held reads the records held.
  chart::LegendSettings legend = Legend({});
  legend.entryCount = 250;
  for (int k = 1; k <= chart::kMaxLegendEntries; ++k) {
    legend.entryText[static_cast<size_t>(k)] = std::string("E").append(std::to_string(k));
    legend.entryShown[static_cast<size_t>(k)] = true;
  }
  chart::TraceStore store = Store(std::vector<ui::Color>(101, ui::kBlack));
  std::vector<LegendRow> rows = LegendRows(legend, store);
  ASSERT_EQ(rows.size(), 101u);
  EXPECT_EQ(rows[99].text, "E100");
  EXPECT_EQ(rows[100].text, "");
  store.TraceCount = 300;
  EXPECT_EQ(LegendRows(legend, store).size(), 101u);
  legend.entryCount = -5;
  EXPECT_EQ(LegendRows(legend, store)[0].text, "");
}

TEST(PlaceLegendBox, NineAnchorPoints) {
  struct Case {
    int anchor;
    float left, top;
  };
  // A block 20 wide and 10 high anchored at (100, 50).
  const Case cases[] = {{1, 100, 50}, {2, 90, 50},  {3, 80, 50}, {4, 100, 55}, {5, 90, 55},
                        {6, 80, 55},  {7, 100, 60}, {8, 90, 60}, {9, 80, 60},  {0, 100, 50}};
  for (const Case& c : cases) {
    const LegendBox b = PlaceLegendBox(c.anchor, 100, 50, 20, 10);
    EXPECT_FLOAT_EQ(b.left, c.left) << c.anchor;
    EXPECT_FLOAT_EQ(b.top, c.top) << c.anchor;
    EXPECT_FLOAT_EQ(b.right, c.left + 20) << c.anchor;
    EXPECT_FLOAT_EQ(b.bottom, c.top - 10) << c.anchor;
  }
}

// A device writing the record file of a 200 x 200 mm page; record y = 200 - page y.
struct RecordTarget {
  RecordTarget() : printer(200 * kTwipsPerMm, 200 * kTwipsPerMm) {
    device.BindPrinter(&printer);
    device.BeginPageOutput(&printer);
    out.str("");
  }
  chart::PointBuffer buffer;
  ui::RecordingSurface printer;
  core::Device device{buffer};
  std::ostringstream out;
  core::OutputScope scope{device, out};

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> Only(char kind) const {
    std::vector<std::string> found;
    for (const std::string& l : Lines()) {
      if (!l.empty() && l[0] == kind) found.push_back(l);
    }
    return found;
  }
};

TEST(DrawLegendBox, RowsFrameAndSamplesOfABottomLeftAnchoredBlock) {
  const ui::Color red = 0x0000FF;
  chart::LegendSettings legend = Legend({{"Dipole", true}, {"Yagi 5 el.", true}});
  legend.frameOn = 1;
  const chart::TraceStore store = Store({red, ui::kBlack, red});
  RecordTarget t;
  const LegendRefs refs{legend, store, t.buffer, 1.0f};
  DrawLegendBox(t.device, nullptr, refs, 7, 50, 40);

  // F = 6, L = 20; the widest text is measured by the printer; 3 rows: H = 18 + 2/3*6 + 2 = 24.
  const float textWidth = [&] {
    t.device.SetFont(&t.printer, legend.font.name, 6, ui::kBlack);
    return t.device.TextWidthMm(&t.printer, "Yagi 5 el.");
  }();
  const double w = 20 + textWidth + 1.5 + 2;
  const std::vector<std::string> lines = t.Only('L');
  ASSERT_EQ(lines.size(), 4u + 3u);
  auto num = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return std::string(buf);
  };
  const std::string left = num(50), right = num(50 + w), top = num(200 - 64), bottom = num(200 - 40);
  EXPECT_EQ(lines[0], "L" + left + "," + top + "," + right + "," + top);
  EXPECT_EQ(lines[1], "L" + right + "," + top + "," + right + "," + bottom);
  EXPECT_EQ(lines[2], "L" + right + "," + bottom + "," + left + "," + bottom);
  EXPECT_EQ(lines[3], "L" + left + "," + bottom + "," + left + "," + top);
  // Row r's sample runs from left + 1 for L, half a font height under its top (top - 1 - (r-1) * 8).
  for (int r = 0; r < 3; ++r) {
    const std::string y = num(200 - (64 - 1 - 8.0 * r - 3));
    EXPECT_EQ(lines[static_cast<size_t>(4 + r)], "L" + num(51) + "," + y + "," + num(71) + "," + y) << r;
  }
  // Texts follow their samples, left-aligned and vertically centred.
  const std::vector<std::string> texts = t.Only('T');
  ASSERT_EQ(texts.size(), 2u) << "the third row has no text";
  EXPECT_EQ(texts[0], "T" + num(72.5) + "," + num(200 - 60 + 3) + ",\"Dipole\"");
  EXPECT_EQ(t.Only('F').back(), "F1");
}

TEST(DrawLegendBox, FrameIsMeasuredEvenWhenNotDrawn) {
  chart::LegendSettings legend = Legend({{"Dipole", true}});
  legend.frameOn = 0;
  const chart::TraceStore store = Store({ui::kBlack});
  RecordTarget t;
  const LegendRefs refs{legend, store, t.buffer, 1.0f};
  DrawLegendBox(t.device, nullptr, refs, 1, 30, 100);
  EXPECT_EQ(t.Only('L').size(), 1u) << "only the sample";

  t.device.StartMeasuring();
  t.out.str("");
  DrawLegendBox(t.device, nullptr, refs, 1, 30, 100);
  EXPECT_TRUE(t.Only('L').empty());
  EXPECT_TRUE(t.Only('T').empty());
  EXPECT_FLOAT_EQ(t.device.Extent().xmin, 30);
  EXPECT_FLOAT_EQ(t.device.Extent().ymax, 100) << "the frame's top: the text stays below it";
}

TEST(DrawLegendBox, NothingWithoutTracesOrRows) {
  RecordTarget t;
  chart::LegendSettings legend = Legend({{"A", false}});
  legend.frameOn = 1;
  chart::TraceStore none;
  DrawLegendBox(t.device, nullptr, {legend, none, t.buffer, 1.0f}, 1, 0, 0);
  EXPECT_TRUE(t.out.str().empty());
  const chart::TraceStore hidden = Store({ui::kBlack});
  DrawLegendBox(t.device, nullptr, {legend, hidden, t.buffer, 1.0f}, 1, 0, 0);
  EXPECT_TRUE(t.Only('L').empty()) << "an empty frame is not drawn";
}

TEST(DrawLegendEntry, SampleInTheTracesStyleThenTheText) {
  RecordTarget t;
  LegendEntry entry;
  entry.x = 10;
  entry.y = 100;
  entry.lineWidth = 0.5f;
  entry.color = 0x00FF00;  // Green, colour number 4
  entry.lineType = 3;
  entry.sampleLength = 10;
  entry.gap = 1;
  entry.fontSize = 4;
  entry.text = "測定値";
  t.device.SetFont(nullptr, "ＭＳ 明朝", 4, ui::kBlack);
  DrawLegendEntry(t.device, nullptr, t.buffer, 1.0f, entry);
  // Dashes 3, gap 1.35 along 10 mm at y = 98.
  EXPECT_EQ(t.Only('L'), (std::vector<std::string>{"L10.00,102.00,13.00,102.00", "L14.35,102.00,17.35,102.00",
                                                   "L18.70,102.00,20.00,102.00"}));
  EXPECT_EQ(t.Only('R').front(), "R4");
  EXPECT_EQ(t.Only('W').front(), "W0.50");
  const std::vector<std::string> texts = t.Only('T');
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].substr(0, 13), "T21.00,104.00");
}

}  // namespace
}  // namespace annotations
