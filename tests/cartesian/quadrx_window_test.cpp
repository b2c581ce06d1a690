// Quadrx's own side of the main window, driven headless: its choice lists, New with and without
// QUADRX.INI and the values it resets, its axis dialogs, degenerate axes and the legend's sixteen
// positions. What the main window does the same in both plotters is in
// tests/shell/plotter_window_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quadrx_fixture.h"

namespace cartesian::testing {
namespace {

using ui::RecordedOp;

std::vector<std::string> TextsDrawn(const ui::RecordingSurface& s) {
  std::vector<std::string> texts;
  for (const RecordedOp& op : s.OpsOf(RecordedOp::Kind::Text)) texts.push_back(op.text);
  return texts;
}

bool Drew(const ui::RecordingSurface& s, const std::string& text) {
  const std::vector<std::string> texts = TextsDrawn(s);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

struct QuadrxWindow : ::testing::Test, QuadrxWindowRun {};

TEST_F(QuadrxWindow, StartUpFillsTheAxisDialogsLists) {
  Start();
  std::vector<std::string> fonts;
  for (const core::FontEntry& f : state->device.FontTable()) fonts.push_back(f.name);
  EXPECT_EQ(window->rxt.cmbFnNumber.Items(), fonts);
  EXPECT_EQ(window->rxt.cmbIalcol.Items().size(), 8u);
  EXPECT_EQ(window->rxt.cmbIgrid.Items().size(), 6u);
  // Quadrx draws no arrow beside the angle-axis title.
  EXPECT_FALSE(window->atitle.chkArrow.Visible());
  EXPECT_FALSE(window->atitle.chkArrow.Enabled());
}

TEST_F(QuadrxWindow, NewWithoutDefaultsFileTakesTheDialogsOwnValuesAndLaysTheChartOut) {
  Start();
  NewChart();
  const chart::RectAxisSettings& a = state->chart.axes;
  EXPECT_EQ(a.Axleft, -180);
  EXPECT_EQ(a.Axright, 180);
  EXPECT_EQ(a.Xsstep, 45);
  EXPECT_EQ(a.Xcsstep, 45);
  EXPECT_EQ(a.Axlen, 120);
  EXPECT_EQ(a.Aytop, 0);
  EXPECT_EQ(a.Aybot, -40);
  EXPECT_EQ(a.Ysstep, 5);
  EXPECT_EQ(a.Ycsstep, 5);
  EXPECT_EQ(a.Aylen, 80);
  // Centred on the 277 x 190 mm page, which is wider than tall.
  EXPECT_FLOAT_EQ(a.Albx, 277.0f / 2 - 60);
  EXPECT_FLOAT_EQ(a.Alby, 190.0f / 2 - 40);
  // The scale labels fit one per interval: min(120 / (6 * 8) * 2, 80 / (2.5 * 8)).
  EXPECT_FLOAT_EQ(a.ScaleFont.size, 4);
  EXPECT_FLOAT_EQ(state->chart.titles.angleTitleFont.size, 120.0f / 35 * 2);
  EXPECT_FLOAT_EQ(state->chart.legend.font.size, 4);
  EXPECT_FLOAT_EQ(state->chart.legend.sampleLength, 12);
  EXPECT_EQ(state->chart.titles.title, "ANTENNA RADIATION PATTERN");
  EXPECT_EQ(state->chart.titles.amplitudeTitle, "(dB)");

  // Drawn in the window: the frame and the labels.
  EXPECT_TRUE(Drew(Screen(), "-180"));
  EXPECT_TRUE(Drew(Screen(), "-40"));
  EXPECT_TRUE(Drew(Screen(), "Angle(degrees)"));
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(QuadrxWindow, NewResetsEverythingTheDialogDoesNotGive) {
  Start();
  NewChart();
  AddTrace({{-90, -20}, {0, -3}, {90, -20}});
  chart::RectAxisSettings& a = state->chart.axes;
  a.Ndpa = 2, a.Ndpr = 1, a.Igrid = 3, a.Alwid = 1, a.Ialcol = 0xFF, a.PatternUnit = 2;
  a.ScaleFont = {"Arial", 9, 0xFF0000};
  state->chart.titles.titleFont = {"Arial", 9, 0xFF};
  state->chart.standardLines.count = 2;
  state->chart.standardLines.lineWidth = 1;
  state->chart.legend.outputOn = true;
  state->chart.legend.entryCount = 1;
  state->chart.legend.LegendPosition = 9;
  state->chart.legend.LegendOffsetX = 5;
  const int16_t slots = state->chart.store.TotalPoints;

  platform.QueueAnswer(ui::kIdYes);  // the chart has changes
  NewChart();
  EXPECT_EQ(a.Ndpa, 0);
  EXPECT_EQ(a.Ndpr, 0);
  EXPECT_EQ(a.Igrid, 0);
  EXPECT_FLOAT_EQ(a.Alwid, 0.3f);
  EXPECT_EQ(a.Ialcol, ui::kBlack);
  EXPECT_EQ(a.PatternUnit, 1.0f);
  EXPECT_EQ(a.ScaleFont.name, "ＭＳ 明朝");
  EXPECT_EQ(a.ScaleFont.color, ui::kBlack);
  EXPECT_EQ(state->chart.titles.titleFont.name, "ＭＳ 明朝");
  EXPECT_EQ(state->chart.titles.titleFont.color, ui::kBlack);
  EXPECT_EQ(state->chart.standardLines.count, 0);
  EXPECT_FLOAT_EQ(state->chart.standardLines.lineWidth, 0.3f);
  EXPECT_EQ(state->chart.standardLines.lineType, 1);
  EXPECT_TRUE(state->chart.standardLines.outputOn);
  EXPECT_FALSE(state->chart.legend.outputOn);
  EXPECT_EQ(state->chart.legend.entryCount, 0);
  EXPECT_EQ(state->chart.legend.LegendPosition, 1);
  EXPECT_EQ(state->chart.legend.frameOn, 0);
  EXPECT_EQ(state->chart.legend.LegendOffsetX, 0);
  EXPECT_EQ(state->chart.store.TraceCount, 0);
  EXPECT_EQ(state->chart.store.TotalPoints, slots);  // the old slots stay
}

TEST_F(QuadrxWindow, NewReadsQuadrxIniIntoTheDialog) {
  folder.Write(
      "QUADRX.INI",
      "My pattern\r\nH-plane\r\nAzimuth\r\n(dBi)\r\n-90\r\n90\r\n30\r\n150\r\n10\r\n-30\r\n10\r\n100\r\n");
  Start();
  std::vector<std::string> shown;
  NewChart([&](ui::User&, frmNewAR& d) { shown = d.FieldTexts(); });
  EXPECT_EQ(shown, (std::vector<std::string>{"My pattern", "H-plane", "Azimuth", "(dBi)", "-90", "90", "30",
                                             "150", "10", "-30", "10", "100"}));
  EXPECT_EQ(state->chart.titles.subtitle, "H-plane");
  EXPECT_EQ(state->chart.titles.amplitudeTitle, "(dBi)");
  EXPECT_EQ(state->chart.axes.Axleft, -90);
  EXPECT_EQ(state->chart.axes.Aylen, 100);
  EXPECT_EQ(state->chart.axes.Ycsstep, 10);
}

TEST_F(QuadrxWindow, AShortDefaultsFileSetsWhatItHas) {
  Start();
  NewChart([](ui::User& u, frmNewAR& d) { u.Fill(d.txtWylen, "70"); });  // remembered by the dialog
  folder.Write("QUADRX.INI", "Only three\r\n\r\nlines");
  platform.QueueAnswer(ui::kIdYes);
  std::vector<std::string> shown;
  NewChart([&](ui::User&, frmNewAR& d) { shown = d.FieldTexts(); });
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown[0], "Only three");
  EXPECT_EQ(shown[1], "");
  EXPECT_EQ(shown[2], "lines");
  EXPECT_EQ(shown[3], "(dB)");
  EXPECT_EQ(shown[11], "70");
}

TEST_F(QuadrxWindow, WithoutDefaultsFileNewStartsFromWhatWasLastTyped) {
  Start();
  NewChart([](ui::User& u, frmNewAR& d) {
    u.Fill(d.txtTitle, "Typed");
    u.Fill(d.txtXsstep, "30");
  });
  platform.QueueAnswer(ui::kIdYes);
  std::vector<std::string> shown;
  NewChart([&](ui::User&, frmNewAR& d) { shown = d.FieldTexts(); });
  EXPECT_EQ(shown[0], "Typed");
  EXPECT_EQ(shown[6], "30");
}

TEST_F(QuadrxWindow, StoredDefaultsComeBackInTheNextNewChart) {
  Start();
  platform.QueueModal("frmNewAR", [this](ui::User& u) {
    frmNewAR& d = window->newAR;
    u.Fill(d.txtTitle, "Stored");
    u.Fill(d.txtWxlen, "abc");  // stored as typed; the check refuses it later
    u.Escape();                 // puts the chart's value back in the field, not in what was stored
    u.Fill(d.txtYbot, "-50");
    u.Click(d.cmdMEM);
    u.Click(d.cmdCancel);
  });
  platform.QueueAnswer(ui::kIdYes);
  window->mnuFileNew.UserClick();
  EXPECT_TRUE(state->session.NoChartYet);
  window->newAR.SetFieldTexts({"x", "x", "x", "なし", "1", "2", "3", "4", "5", "6", "7", "8"});

  std::vector<std::string> shown;
  NewChart([&](ui::User&, frmNewAR& d) { shown = d.FieldTexts(); });
  EXPECT_EQ(shown, (std::vector<std::string>{"Stored", "", "Angle(degrees)", "(dB)", "-180", "180", "45",
                                             "120.0", "0", "-50", "5", "80"}));
}

TEST_F(QuadrxWindow, AMinorIntervalLargerThanTheMajorIsReduced) {
  Start();
  NewChart();
  frmQuadrx& w = *window;
  Command(
      w.mnuRxa, w.rxa, [&](ui::User& u) { u.Fill(w.rxa.txtXcsstep, "-90"); }, true);
  EXPECT_EQ(state->chart.axes.Xcsstep, 45);
  Command(
      w.mnuRxr, w.rxr, [&](ui::User& u) { u.Fill(w.rxr.txtYcsstep, "2.5"); }, true);
  EXPECT_EQ(state->chart.axes.Ycsstep, 2.5f);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(QuadrxWindow, DegenerateAxesAreDrawnWithoutDividingByZero) {
  Start();
  NewChart();
  AddTrace({{-90, -20}, {0, -3}, {90, -20}});
  state->chart.standardLines.count = 1;
  state->chart.standardLines.lines[1] = {1, -180, 180, 0, -10, 0, 1};
  state->chart.legend.outputOn = true;
  frmQuadrx& w = *window;
  struct Case {
    const char* what;
    const char *left, *right, *step;
    const char *top, *bottom, *ystep;
  };
  // The dialogs let all of these through: equal ends, a range under half an interval, intervals
  // down to 1e-6.
  for (const Case& c : {Case{"left = right", "10", "10", "45", "0", "-40", "5"},
                        Case{"top = bottom", "-180", "180", "45", "-10", "-10", "5"},
                        Case{"range under half an interval", "0", "10", "45", "0", "-2", "5"},
                        Case{"tiny intervals", "-180", "180", "0.000001", "0", "-40", "-0.000001"}}) {
    SCOPED_TRACE(c.what);
    Command(
        w.mnuRxa, w.rxa,
        [&](ui::User& u) {
          u.Fill(w.rxa.txtAxleft, c.left);
          u.Fill(w.rxa.txtAxright, c.right);
          u.Fill(w.rxa.txtXsstep, c.step);
          u.Fill(w.rxa.txtXcsstep, c.step);
        },
        true);
    Command(
        w.mnuRxr, w.rxr,
        [&](ui::User& u) {
          u.Fill(w.rxr.txtAytop, c.top);
          u.Fill(w.rxr.txtAybot, c.bottom);
          u.Fill(w.rxr.txtYsstep, c.ystep);
          u.Fill(w.rxr.txtYcsstep, c.ystep);
        },
        true);
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Line).empty());
    EXPECT_TRUE(AllFinite(Screen().Ops()));
  }
  // Where a loaded document can take the chart: an interval of 0 and an axis of no length.
  state->chart.axes.Xsstep = 0;
  state->chart.axes.Axlen = 0;
  window->FitViewToWindow();
  EXPECT_TRUE(AllFinite(Screen().Ops()));
}

TEST_F(QuadrxWindow, TheLegendWindowPlacesTheLegendAtSixteenPositions) {
  Start();
  NewChart();
  AddTrace({{-90, -20}, {0, -3}, {90, -20}}, 0x0000FF);
  frmQuadrx& w = *window;
  annotations::LegendPositionForm& loc = w.expl.PositionDialog();
  EXPECT_EQ(loc.Name(), "frmExplLoc");
  EXPECT_EQ(loc.cmbExloc.Items().size(), 16u);
  platform.QueueModal("frmExpl", [&](ui::User& u) {
    platform.QueueModal(loc.Name(), [&](ui::User& lu) {
      lu.Fill(loc.cmbExloc, "⑯");
      lu.Click(loc.cmdOK);
    });
    u.Click(w.expl.mnuLocate);
    u.Click(w.expl.mnuExit);
  });
  w.mnuExpl.UserClick();
  EXPECT_EQ(state->chart.legend.LegendPosition, 16);
  EXPECT_TRUE(state->session.ChartDirty);
}

}  // namespace
}  // namespace cartesian::testing
