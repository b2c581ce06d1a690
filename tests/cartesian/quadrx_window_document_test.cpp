// A Quadrx chart through Save as and Open, with the headless file dialogs: everything the document
// holds comes back, and the commands' enabling, caption and changes flag follow the document.
#include <gtest/gtest.h>

#include <string>

#include "quadrx_fixture.h"

namespace cartesian::testing {
namespace {

struct QuadrxDocument : ::testing::Test, QuadrxWindowRun {
  void SaveAs(const std::string& typed) {
    platform.QueueModal("frmSavar", [this, typed](ui::User& u) {
      u.Fill(window->savar.txtFileName, typed);
      u.Click(window->savar.cmdOK);
    });
    window->mnuFileNsave.UserClick();
  }

  // A chart with something other than the defaults in every part the document holds.
  void DecorateChart() {
    AddTrace({{-180, -35}, {-60, -15}, {0, -0.5f}, {60, -14}, {180, -33}}, 0x0000FF);
    AddTrace({{-90, -25}, {0, -20}, {90, -26}}, 0xFF0000);
    state->chart.store.Trace(2).Ltype = 3;
    state->chart.store.Trace(2).FileName = "/data/cross.pdt";
    chart::RectAxisSettings& a = state->chart.axes;
    a.Xcsstep = 15, a.Ycsstep = 2.5f, a.Ndpa = 1, a.Ndpr = 2, a.Igrid = 4, a.Alwid = 0.25f,
    a.Ialcol = 0x00FF00;
    a.ScaleFont = {"Arial", 3.5f, 0xFF00FF};
    state->chart.titles.subtitle = "Ｅ面\r\n1.5 GHz";
    state->chart.titles.subtitleFont = {"ＭＳ ゴシック", 4.25f, 0x0000FF};
    chart::StandardLineTable& s = state->chart.standardLines;
    s.count = 2;
    s.lines[1] = {1, -180, -30, 0, -25, 1, 1};
    s.lines[2] = {3, -30, 180, -10, 5, 0, 0};
    s.lineColor = 0xFF00FF, s.lineType = 4, s.lineWidth = 0.5f, s.outputOn = false;
    chart::LegendSettings& l = state->chart.legend;
    l.entryCount = 2;
    l.entryText[1] = "Co-pol";
    l.entryShown[1] = true;
    l.entryText[2] = "Cross-pol";
    l.entryShown[2] = false;
    l.outputOn = true, l.LegendPosition = 12, l.frameOn = 1, l.frameColor = 0x0000FF, l.frameWidth = 0.4f;
    l.LegendOffsetX = 2.5f, l.LegendOffsetY = -1.25f;
  }
};

void ExpectSameChart(const QuadrxState& a, const QuadrxState& b) {
  const chart::RectAxisSettings &x = a.chart.axes, &y = b.chart.axes;
  for (auto m :
       {&chart::RectAxisSettings::Axleft, &chart::RectAxisSettings::Axright, &chart::RectAxisSettings::Axlen,
        &chart::RectAxisSettings::Xsstep, &chart::RectAxisSettings::Xcsstep, &chart::RectAxisSettings::Aytop,
        &chart::RectAxisSettings::Aybot, &chart::RectAxisSettings::Aylen, &chart::RectAxisSettings::Ysstep,
        &chart::RectAxisSettings::Ycsstep, &chart::RectAxisSettings::Albx, &chart::RectAxisSettings::Alby,
        &chart::RectAxisSettings::Alwid, &chart::RectAxisSettings::PatternUnit}) {
    EXPECT_EQ(x.*m, y.*m);
  }
  EXPECT_EQ(x.Ndpa, y.Ndpa);
  EXPECT_EQ(x.Ndpr, y.Ndpr);
  EXPECT_EQ(x.Igrid, y.Igrid);
  EXPECT_EQ(x.Ialcol, y.Ialcol);
  const auto sameFont = [](const chart::FontSpec& f, const chart::FontSpec& g) {
    EXPECT_EQ(f.name, g.name);
    EXPECT_EQ(f.size, g.size);
    EXPECT_EQ(f.color, g.color);
  };
  sameFont(x.ScaleFont, y.ScaleFont);
  EXPECT_EQ(a.chart.titles.title, b.chart.titles.title);
  EXPECT_EQ(a.chart.titles.subtitle, b.chart.titles.subtitle);
  EXPECT_EQ(a.chart.titles.angleTitle, b.chart.titles.angleTitle);
  EXPECT_EQ(a.chart.titles.amplitudeTitle, b.chart.titles.amplitudeTitle);
  sameFont(a.chart.titles.titleFont, b.chart.titles.titleFont);
  sameFont(a.chart.titles.subtitleFont, b.chart.titles.subtitleFont);
  sameFont(a.chart.titles.angleTitleFont, b.chart.titles.angleTitleFont);
  sameFont(a.chart.titles.amplitudeTitleFont, b.chart.titles.amplitudeTitleFont);
  const chart::LegendSettings &l = a.chart.legend, &m = b.chart.legend;
  EXPECT_EQ(l.entryCount, m.entryCount);
  for (int k = 1; k <= l.entryCount; ++k) {
    EXPECT_EQ(l.entryText[static_cast<size_t>(k)], m.entryText[static_cast<size_t>(k)]);
    EXPECT_EQ(l.entryShown[static_cast<size_t>(k)], m.entryShown[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(l.outputOn, m.outputOn);
  EXPECT_EQ(l.LegendPosition, m.LegendPosition);
  EXPECT_EQ(l.frameOn, m.frameOn);
  EXPECT_EQ(l.frameColor, m.frameColor);
  EXPECT_EQ(l.frameWidth, m.frameWidth);
  EXPECT_EQ(l.sampleLength, m.sampleLength);
  EXPECT_EQ(l.LegendOffsetX, m.LegendOffsetX);
  EXPECT_EQ(l.LegendOffsetY, m.LegendOffsetY);
  sameFont(l.font, m.font);
  const chart::StandardLineTable &s = a.chart.standardLines, &t = b.chart.standardLines;
  EXPECT_EQ(s.count, t.count);
  for (int k = 1; k <= s.count; ++k) {
    const chart::StandardLine &p = s.lines[static_cast<size_t>(k)], &q = t.lines[static_cast<size_t>(k)];
    EXPECT_EQ(p.function, q.function);
    EXPECT_EQ(p.start, q.start);
    EXPECT_EQ(p.end, q.end);
    EXPECT_EQ(p.a, q.a);
    EXPECT_EQ(p.b, q.b);
    EXPECT_EQ(p.continuous, q.continuous);
    EXPECT_EQ(p.shown, q.shown);
  }
  EXPECT_EQ(s.lineColor, t.lineColor);
  EXPECT_EQ(s.lineType, t.lineType);
  EXPECT_EQ(s.lineWidth, t.lineWidth);
  EXPECT_EQ(s.outputOn, t.outputOn);
  const chart::TraceStore &u = a.chart.store, &v = b.chart.store;
  ASSERT_EQ(u.TraceCount, v.TraceCount);
  ASSERT_EQ(u.TotalPoints, v.TotalPoints);
  for (int k = 1; k <= u.TraceCount; ++k) {
    EXPECT_EQ(u.Trace(k).Lcolor, v.Trace(k).Lcolor);
    EXPECT_EQ(u.Trace(k).Ltype, v.Trace(k).Ltype);
    EXPECT_EQ(u.Trace(k).Lwidth, v.Trace(k).Lwidth);
    EXPECT_EQ(u.Trace(k).FirstPoint, v.Trace(k).FirstPoint);
    EXPECT_EQ(u.Trace(k).Ndat, v.Trace(k).Ndat);
    EXPECT_EQ(u.Trace(k).FileName, v.Trace(k).FileName);
  }
  // Slot 0 has no record in the file; the others come back.
  for (int i = 1; i < u.TotalPoints; ++i) {
    EXPECT_EQ(u.PointAngle[static_cast<size_t>(i)], v.PointAngle[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(u.PointAmplitude[static_cast<size_t>(i)], v.PointAmplitude[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(QuadrxDocument, SaveAsThenOpenBringsTheWholeChartBack) {
  Start();
  NewChart();
  DecorateChart();
  EXPECT_FALSE(window->FindMenu("mnuFileSave")->Enabled());

  SaveAs(folder.File("pattern"));  // the extension is completed when the name field is left
  const std::string path = folder.File("pattern.awr");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(state->session.ChartFileName, path);
  EXPECT_EQ(window->Caption(), "Zorvex(Quadrx)-[" + path + "]");
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_TRUE(window->FindMenu("mnuFileSave")->Enabled());

  // Another run opens it.
  QuadrxWindowRun other;
  other.Start();
  other.platform.QueueModal("frmLodar", [&](ui::User& u) {
    u.Fill(other.window->lodar.txtFileName, path);
    u.Click(other.window->lodar.cmbOK);
  });
  other.window->mnuFileOpen.UserClick();
  EXPECT_TRUE(other.platform.Messages().empty());
  ExpectSameChart(*state, *other.state);
  EXPECT_FALSE(other.state->session.ChartDirty);
  EXPECT_FALSE(other.state->session.NoChartYet);
  EXPECT_EQ(other.window->Caption(), "Zorvex(Quadrx)-[" + path + "]");
  for (const char* menu : {"mnuFileNsave", "mnuFileSave", "mnuData", "mnuAxis", "mnuExport"}) {
    EXPECT_TRUE(other.window->FindMenu(menu)->Enabled()) << menu;
  }
  // The save-as dialog starts where the open dialog was left.
  EXPECT_EQ(other.window->savar.txtFileName.Text(), other.window->lodar.txtFileName.Text());
  EXPECT_FALSE(other.Screen().Ops().empty());
}

}  // namespace
}  // namespace cartesian::testing
