// Rondax's own side of the main window: its choice lists, New with and without RONDAX.INI, its axis
// dialogs and the values they show, degenerate charts and the rim on a resized window. What the main
// window does the same in both plotters is in tests/shell/plotter_window_test.cpp.
#include <cmath>

#include "tests/polar/rondax_fixture.h"

namespace polar::testing {
namespace {

using ui::RecordedOp;

// Every coordinate the window drew is a number: nothing was divided by zero on the way.
void ExpectFiniteDrawing(const ui::RecordingSurface& s) {
  for (const RecordedOp& op : s.Ops()) {
    for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end}) {
      ASSERT_TRUE(std::isfinite(v)) << ui::RecordingSurface::Describe(op);
    }
  }
}

using RondaxWindow = RondaxFixture;

TEST_F(RondaxWindow, StartUpFillsTheAxisDialogsListsFromTheInstalledFonts) {
  Start();
  // The two faces that are always there, then the installed faces the table knows (Arial through its
  // stand-in, ＭＳ Ｐゴシック through IPAPGothic); unknown faces are left out.
  const std::vector<std::string> fonts = {"ＭＳ 明朝", "ＭＳ ゴシック", "Arial", "ＭＳ Ｐゴシック"};
  EXPECT_EQ(window->hxt.cmbFnNumber.Items(), fonts);
  const std::vector<std::string> colours = {"Black", "Red",     "Green", "Yellow",
                                            "Blue",  "Magenta", "Cyan",  "White"};
  EXPECT_EQ(window->hxt.cmbIalcol.Items(), colours);
  EXPECT_EQ(window->hxt.cmbFcNumber.Items(), colours);
  EXPECT_EQ(window->hxt.cmbIgrid.Items(), (std::vector<std::string>{"目盛りのみ", "実線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ",
                                                                    "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ"}));
}

TEST_F(RondaxWindow, NewWithoutDefaultsFileUsesTheDialogsOwnValues) {
  Start();
  std::vector<std::string> shown;
  platform.QueueModal("frmNewAH", [&](ui::User& user) {
    shown = window->newAH.FieldTexts();
    user.Click(window->newAH.cmdOK);
  });
  platform.ClearRecords();
  window->mnuFileNew.UserClick();
  EXPECT_EQ(shown, (std::vector<std::string>{"ANTENNA RADIATION PATTERN", "", "Angle(degrees)", "(dB)", "0",
                                             "-40", "10", "60"}));
  EXPECT_TRUE(platform.Messages().empty());

  const RondaxState& s = *state;
  const chart::PolarAxisSettings& a = s.chart.axes;
  EXPECT_EQ(a.Rout, 0);
  EXPECT_EQ(a.Rcen, -40);
  EXPECT_EQ(a.Rsstep, 10);
  EXPECT_EQ(a.Rcsstep, 10);
  EXPECT_EQ(a.Wrlen, 60);
  EXPECT_EQ(a.Asstep, 30);
  EXPECT_EQ(a.Acsstep, 30);
  EXPECT_EQ(a.Arot, 1);
  EXPECT_EQ(a.Arange, 1);
  EXPECT_EQ(a.Igrid, 1);
  EXPECT_FLOAT_EQ(a.Alwid, 0.3f);
  EXPECT_EQ(a.PatternUnit, 1.0f);
  EXPECT_EQ(s.chart.titles.amplitudeTitle, "(dB)");
  EXPECT_TRUE(s.chart.titles.AngleTitleArrow);
  // Laid out on the portrait page: centred across, 5 mm to the right, and half the rest above.
  EXPECT_NEAR(a.Wcenx, kPageWidthMm / 2 + 5, 1e-3);
  EXPECT_NEAR(a.Wceny, (kPageHeightMm - 60) / 2, 1e-3);
  EXPECT_GT(a.ScaleFont.size, 0);
  EXPECT_GT(s.chart.titles.titleFont.size, 0);
  EXPECT_GT(s.chart.legend.font.size, 0);
  EXPECT_EQ(s.chart.standardLines.count, 0);
  EXPECT_FLOAT_EQ(s.chart.standardLines.lineWidth, 0.2f);
  EXPECT_TRUE(s.chart.standardLines.outputOn);
  // Drawn, the rim among it.
  EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Arc).empty());
}

TEST_F(RondaxWindow, NewReadsTheDefaultsFileIntoTheDialog) {
  Start();
  WriteAll(state->defaultsPath,
           "MY PATTERN\r\n\xCE\xDE\xB0\xD9\r\nAzimuth\r\n\x82\xC8\x82\xB5\r\n5\r\n-35\r\n5\r\n70\r\n");
  NewChart();
  EXPECT_EQ(window->newAH.FieldTexts(),
            (std::vector<std::string>{"MY PATTERN", "ﾎﾞｰﾙ", "Azimuth", "なし", "5", "-35", "5", "70"}));
  EXPECT_EQ(state->chart.titles.title, "MY PATTERN");
  EXPECT_EQ(state->chart.titles.subtitle, "ﾎﾞｰﾙ");
  EXPECT_EQ(state->chart.titles.angleTitle, "Azimuth");
  EXPECT_EQ(state->chart.titles.amplitudeTitle, "");  // "なし"
  EXPECT_EQ(state->chart.axes.Rout, 5);
  EXPECT_EQ(state->chart.axes.Rcen, -35);
  EXPECT_EQ(state->chart.axes.Rsstep, 5);
  EXPECT_EQ(state->chart.axes.Rcsstep, 5);
  EXPECT_EQ(state->chart.axes.Wrlen, 70);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(RondaxWindow, AShortDefaultsFileSetsWhatItHasAndTheDialogKeepsTheRest) {
  Start();
  // The user's last values stay in the dialog between two New commands.
  NewChart([](ui::User& user, frmNewAH& d) {
    user.Fill(d.txtRcen, "-50");
    user.Fill(d.txtWrlen, "75");
  });
  WriteAll(state->defaultsPath, "T\r\nS\r\nA");
  platform.QueueAnswer(ui::kIdYes);  // the chart has changes
  NewChart();
  EXPECT_EQ(window->newAH.FieldTexts(),
            (std::vector<std::string>{"T", "S", "A", "(dB)", "0", "-50", "10", "75"}));
  EXPECT_EQ(state->chart.axes.Rcen, -50);
  EXPECT_EQ(state->chart.axes.Wrlen, 75);
}

TEST_F(RondaxWindow, BrokenDefaultsFilesLoadWhatTheyCanInSilence) {
  Start();
  const std::vector<std::string> before = {"t", "s", "a", "(dB)", "1", "-2", "3", "4"};
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> fields;
  };
  const std::vector<Case> cases = {
      {"extra lines",
       "A\r\nB\r\nC\r\n(dBi)\r\n1\r\n-9\r\n2\r\n33\r\nmore\r\nand more\r\n",
       {"A", "B", "C", "(dBi)", "1", "-9", "2", "33"}},
      {"bytes that are not CP932",
       "\x81\r\n\xA0x\xFF\r\n",
       {"\uFFFD", "\uFFFDx\uFFFD", "a", "(dB)", "1", "-2", "3", "4"}},
      {"an empty file", "", before},
      {"a very long line",
       std::string(5000, 'x') + "\r\nnext",
       {std::string(1024, 'x'), "next", "a", "(dB)", "1", "-2", "3", "4"}},
      {"a folder of that name", "", before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(state->defaultsPath);
    if (std::string(c.what) == "a folder of that name") {
      std::filesystem::create_directory(state->defaultsPath);
    } else {
      WriteAll(state->defaultsPath, c.bytes);
    }
    window->newAH.SetFieldTexts(before);
    platform.QueueModal("frmNewAH", [this](ui::User& user) { user.Click(window->newAH.cmdCancel); });
    window->mnuFileNew.UserClick();
    EXPECT_EQ(window->newAH.FieldTexts(), c.fields);
  }
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(platform.Beeps(), 0);
}

TEST_F(RondaxWindow, AMinorIntervalLargerThanTheMajorOneIsReplaced) {
  Start();
  NewChart();
  struct Case {
    const char* major;
    const char* minor;
    float expectedMinor;
  };
  for (const Case& c :
       {Case{"30", "45", 30}, Case{"30", "-45", 30}, Case{"-15", "10", 10}, Case{"-15", "20", -15}}) {
    Command(
        window->mnuAxa, window->hxa,
        [&](ui::User& u) {
          u.Fill(window->hxa.txtAsstep, c.major);
          u.Fill(window->hxa.txtAcsstep, c.minor);
        },
        true);
    EXPECT_EQ(state->chart.axes.Acsstep, c.expectedMinor) << c.major << " " << c.minor;
    Command(
        window->mnuAxr, window->hxr,
        [&](ui::User& u) {
          u.Fill(window->hxr.txtRsstep, c.major);
          u.Fill(window->hxr.txtRcsstep, c.minor);
        },
        true);
    EXPECT_EQ(state->chart.axes.Rcsstep, c.expectedMinor) << c.major << " " << c.minor;
  }
}

TEST_F(RondaxWindow, DegenerateChartsAreDrawnWithoutDividingByZero) {
  Start();
  NewChart();
  AddTrace({{-60, -10}, {0, 0}, {60, -10}});
  struct Case {
    const char* what;
    const char *rout, *rcen, *rsstep, *rcsstep;
  };
  // The dialogs accept all of these: n = 0 (interval more than twice the range), a centre equal to
  // the rim, a minor interval so small that m overflows, a huge interval.
  for (const Case& c :
       {Case{"n = 0", "0", "-10", "25", "25"}, Case{"Rout = Rcen", "-10", "-10", "10", "5"},
        Case{"tiny minor", "0", "-40", "10", "0.000001"}, Case{"huge", "0", "-40", "1E+30", "1"}}) {
    SCOPED_TRACE(c.what);
    Command(
        window->mnuAxr, window->hxr,
        [&](ui::User& u) {
          u.Fill(window->hxr.txtRout, c.rout);
          u.Fill(window->hxr.txtRcen, c.rcen);
          u.Fill(window->hxr.txtRsstep, c.rsstep);
          u.Fill(window->hxr.txtRcsstep, c.rcsstep);
        },
        true);
    EXPECT_TRUE(platform.Messages().empty());
    ExpectFiniteDrawing(Screen());
  }
  // ma = 0 from a document: an angle minor interval far larger than the major one is cut back by the
  // dialog, so set it directly, as a loaded chart may hold it.
  state->chart.axes.Acsstep = 1e30f;
  state->chart.axes.Asstep = 1e-30f;
  window->FitViewToWindow();
  ExpectFiniteDrawing(Screen());
  state->chart.axes.Wrlen = 0;
  window->FitViewToWindow();
  ExpectFiniteDrawing(Screen());
}

// The refit itself is the shared window's (tests/shell/plotter_window_test.cpp).
TEST_F(RondaxWindow, ResizingKeepsTheRimACircle) {
  Start();
  NewChart();
  const core::Device& d = state->device;
  for (const auto& [w, h] :
       {std::pair{6000.0, 4000.0}, std::pair{3000.0, 6000.0}, std::pair{9000.0, 2000.0}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Screen().ClearOps();
    window->UserResize(w, h);
    ASSERT_FALSE(Screen().OpsOf(RecordedOp::Kind::Arc).empty());
    // The rim is a circle on screen, whatever the window's shape: its radius is the same in x and y.
    const RecordedOp rim = Screen().OpsOf(RecordedOp::Kind::Arc).front();
    EXPECT_NEAR(rim.radius, state->chart.axes.Wrlen * w / d.World().width, 1);
    EXPECT_NEAR(rim.radius, state->chart.axes.Wrlen * h / d.World().height, 1);
  }
}

TEST_F(RondaxWindow, SettingsDialogsShowTheChartsValues) {
  Start();
  NewChart();
  state->chart.axes.Ndpr = 2;
  state->chart.axes.Rcsstep = 2.5f;
  state->chart.axes.Igrid = 0;
  state->chart.axes.Ialcol = 0x0000FF;
  state->chart.titles.amplitudeTitle.clear();
  std::vector<std::string> hxr, hxt;
  std::string unit;
  platform.QueueModal("frmHxr", [&](ui::User& u) {
    hxr = {window->hxr.txtRout.Text(), window->hxr.txtRcen.Text(), window->hxr.txtRsstep.Text(),
           window->hxr.txtRcsstep.Text(), window->hxr.txtNdpr.Text()};
    u.Click(window->hxr.cmdCancel);
  });
  window->mnuAxr.UserClick();
  EXPECT_EQ(hxr, (std::vector<std::string>{"0.00", "-40.00", "10.00", "2.500", "2"}));
  platform.QueueModal("frmHxt", [&](ui::User& u) {
    hxt = {window->hxt.txtWrlen.Text(), window->hxt.txtAlwid.Text(), window->hxt.cmbIalcol.Text(),
           window->hxt.cmbIgrid.Text(), window->hxt.cmbFnNumber.Text()};
    u.Click(window->hxt.cmdCancel);
  });
  window->mnuAxt.UserClick();
  EXPECT_EQ(hxt, (std::vector<std::string>{"60.00", "0.30", "Red", "目盛りのみ", "ＭＳ 明朝"}));
  platform.QueueModal("frmRtitle", [&](ui::User& u) {
    unit = window->rtitle.cmbRtitle.Text();
    u.Click(window->rtitle.cmdCancel);
  });
  window->mnuRtitle.UserClick();
  EXPECT_EQ(unit, "なし");
}

}  // namespace
}  // namespace polar::testing
