// The main window: start-up, the menu bar and its enabling, New with and without RONDAX.INI, the
// settings commands, Save, Exit and closing, resizing, and the command line.
#include <cmath>

#include "codecs/chart_document.h"
#include "tests/polar/rondax_fixture.h"
#include "tests/support/qt_output_devices.h"

namespace polar::testing {
namespace {

using ui::RecordedOp;

const std::vector<std::string> kChartCommands = {
    "mnuFileNsave", "mnuFileSave", "mnuFilePrint", "mnuFilePreview", "mnuData",
    "mnuAxis",      "mnuLabel",    "mnuExpl",      "mnuSpcl",        "mnuExport"};

bool Enabled(const frmRondax& w, const std::string& name) {
  const ui::MenuItem* item = w.FindMenu(name);
  EXPECT_NE(item, nullptr) << name;
  return item != nullptr && item->Enabled();
}

// Every coordinate the window drew is a number: nothing was divided by zero on the way.
void ExpectFiniteDrawing(const ui::RecordingSurface& s) {
  for (const RecordedOp& op : s.Ops()) {
    for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.start, op.end}) {
      ASSERT_TRUE(std::isfinite(v)) << ui::RecordingSurface::Describe(op);
    }
  }
}

void ExpectSameAxes(const chart::PolarAxisSettings& a, const chart::PolarAxisSettings& b) {
  EXPECT_EQ(a.Rout, b.Rout);
  EXPECT_EQ(a.Rcen, b.Rcen);
  EXPECT_EQ(a.Rsstep, b.Rsstep);
  EXPECT_EQ(a.Rcsstep, b.Rcsstep);
  EXPECT_EQ(a.Ndpr, b.Ndpr);
  EXPECT_EQ(a.Atop, b.Atop);
  EXPECT_EQ(a.Asstep, b.Asstep);
  EXPECT_EQ(a.Acsstep, b.Acsstep);
  EXPECT_EQ(a.Arot, b.Arot);
  EXPECT_EQ(a.Arange, b.Arange);
  EXPECT_EQ(a.Wrlen, b.Wrlen);
  EXPECT_EQ(a.Wcenx, b.Wcenx);
  EXPECT_EQ(a.Wceny, b.Wceny);
  EXPECT_EQ(a.Alwid, b.Alwid);
  EXPECT_EQ(a.Ialcol, b.Ialcol);
  EXPECT_EQ(a.Igrid, b.Igrid);
  EXPECT_EQ(a.ScaleFont.name, b.ScaleFont.name);
  EXPECT_EQ(a.ScaleFont.size, b.ScaleFont.size);
  EXPECT_EQ(a.ScaleFont.color, b.ScaleFont.color);
}

using RondaxWindow = RondaxFixture;

TEST_F(RondaxWindow, StartsWithoutAChartAndTheChartCommandsDisabled) {
  Start();
  const frmRondax& w = *window;
  EXPECT_EQ(w.Caption(), "Zorvex(Rondax)");
  EXPECT_EQ(w.Left(), 720);
  EXPECT_EQ(w.Top(), 1230);
  EXPECT_EQ(w.Width(), 8475);
  EXPECT_EQ(w.Height(), 5220);
  EXPECT_EQ(w.FontName(), "ＭＳ 明朝");
  EXPECT_EQ(state->chartKind, chart::ChartKind::kHalfDisc);
  EXPECT_TRUE(state->session.NoChartYet);
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_EQ(state->device.Mode(), core::OutputMode::kSurface);
  for (const std::string& name : kChartCommands) EXPECT_FALSE(Enabled(w, name)) << name;
  for (const char* name : {"mnuFile", "mnuFileNew", "mnuFileOpen", "mnuFileEnd"})
    EXPECT_TRUE(Enabled(w, name));
  // Nothing is drawn while there is no chart, resizing included.
  window->UserResize(6000, 4000);
  EXPECT_TRUE(Screen().OpsOf(RecordedOp::Kind::Line).empty());
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(RondaxWindow, MenuBarNamesCaptionsAndOrder) {
  Start();
  struct Entry {
    std::string name, caption;
    std::vector<std::pair<std::string, std::string>> items;
  };
  const std::vector<Entry> expected = {
      {"mnuFile",
       "ﾌｧｲﾙ(&F)",
       {{"mnuFileNew", "新規作成(&N)"},
        {"mnuFileOpen", "開く(&O)"},
        {"mnuFileNsave", "名前を付けて保存(&S)"},
        {"mnuFileSave", "上書き保存(&W)"},
        {"", "-"},
        {"mnuFilePrint", "印刷(&P)"},
        {"mnuFilePreview", "ﾌﾟﾚﾋﾞｩｰ(&V)"},
        {"", "-"},
        {"mnuFileEnd", "終了(&E)"}}},
      {"mnuData", "ﾃﾞｰﾀ(&D)", {}},
      {"mnuAxis", "座標軸(&A)", {{"mnuAxt", "全体(&T)"}, {"mnuAxa", "角度軸(&A)"}, {"mnuAxr", "振幅軸(&R)"}}},
      {"mnuLabel",
       "ﾗﾍﾞﾙ(&L)",
       {{"mnutitle", "ﾀｲﾄﾙ(&M)"},
        {"mnuStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)"},
        {"mnuAtitle", "角度軸ﾀｲﾄﾙ(&A)"},
        {"mnuRtitle", "振幅軸ﾀｲﾄﾙ(&R)"}}},
      {"mnuExpl", "凡例(&H)", {}},
      {"mnuSpcl", "規格線(&S)", {}},
      {"mnuExport",
       "ｴｸｽﾎﾟｰﾄ(&E)",
       {{"mnuClip", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力(&C)"},
        {"mnuWMF", "ﾒﾀﾌｧｲﾙ出力(&M)"},
        {"mnuH31", "花子Ver.3.1ﾍﾞｸﾄﾙﾌｧｲﾙ出力(&H)"}}},
  };
  const std::vector<ui::MenuItem*>& bar = window->Menus();
  ASSERT_EQ(bar.size(), expected.size());
  for (size_t i = 0; i < bar.size(); ++i) {
    EXPECT_EQ(bar[i]->Name(), expected[i].name);
    EXPECT_EQ(bar[i]->Caption(), expected[i].caption);
    const std::vector<ui::MenuItem*>& items = bar[i]->Items();
    ASSERT_EQ(items.size(), expected[i].items.size()) << expected[i].name;
    for (size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k]->Caption(), expected[i].items[k].second);
      if (!expected[i].items[k].first.empty()) EXPECT_EQ(items[k]->Name(), expected[i].items[k].first);
      EXPECT_EQ(items[k]->IsSeparator(), expected[i].items[k].first.empty());
    }
  }
}

TEST_F(RondaxWindow, StartUpFillsTheChoiceListsFromTheInstalledFonts) {
  Start();
  // The two faces that are always there, then the installed faces the table knows (Arial through its
  // stand-in, ＭＳ Ｐゴシック through IPAPGothic); unknown faces are left out.
  const std::vector<std::string> fonts = {"ＭＳ 明朝", "ＭＳ ゴシック", "Arial", "ＭＳ Ｐゴシック"};
  EXPECT_EQ(window->hxt.cmbFnNumber.Items(), fonts);
  EXPECT_EQ(window->title.cmbFname.Items(), fonts);
  EXPECT_EQ(window->rtitle.cmbFname.Items(), fonts);
  const std::vector<std::string> colours = {"Black", "Red",     "Green", "Yellow",
                                            "Blue",  "Magenta", "Cyan",  "White"};
  EXPECT_EQ(window->hxt.cmbIalcol.Items(), colours);
  EXPECT_EQ(window->hxt.cmbFcNumber.Items(), colours);
  EXPECT_EQ(window->stitle.cmbFcolor.Items(), colours);
  EXPECT_EQ(window->hxt.cmbIgrid.Items(), (std::vector<std::string>{"目盛りのみ", "実線ｸﾞﾘｯﾄﾞ", "点線ｸﾞﾘｯﾄﾞ",
                                                                    "長破線ｸﾞﾘｯﾄﾞ", "短破線ｸﾞﾘｯﾄﾞ"}));
  const std::vector<std::string> units = {"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"};
  EXPECT_EQ(window->newAH.cmbRtitle.Items(), units);
  EXPECT_EQ(window->rtitle.cmbRtitle.Items(), units);
  EXPECT_EQ(state->device.ScreenPixelSize(), 15);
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
  // No question for a first chart, and none about the missing file.
  EXPECT_TRUE(platform.Messages().empty());

  const RondaxState& s = *state;
  EXPECT_EQ(window->Caption(), "Zorvex(Rondax)-[noname.awh]");
  EXPECT_EQ(s.session.ChartFileName, "noname.awh");
  EXPECT_TRUE(s.session.ChartDirty);
  EXPECT_FALSE(s.session.NoChartYet);
  for (const std::string& name : kChartCommands)
    EXPECT_EQ(Enabled(*window, name), name != "mnuFileSave") << name;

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
  // Drawn, under the hourglass.
  EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Arc).empty());
  EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Text).empty());
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
}

TEST_F(RondaxWindow, NewReadsTheDefaultsFileIntoTheDialog) {
  Start();
  WriteBytes(state->defaultsPath,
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
  WriteBytes(state->defaultsPath, "T\r\nS\r\nA");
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
      WriteBytes(state->defaultsPath, c.bytes);
    }
    window->newAH.SetFieldTexts(before);
    platform.QueueModal("frmNewAH", [this](ui::User& user) { user.Click(window->newAH.cmdCancel); });
    window->mnuFileNew.UserClick();
    EXPECT_EQ(window->newAH.FieldTexts(), c.fields);
  }
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(platform.Beeps(), 0);
}

TEST_F(RondaxWindow, NewAsksOnlyWhenTheChartHasChanges) {
  Start();
  NewChart();
  platform.ClearRecords();
  // No: nothing happens, the dialog is not shown.
  platform.QueueAnswer(ui::kIdNo);
  window->mnuFileNew.UserClick();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "設定値が初期化されます。\r\nよろしいですか？");
  EXPECT_EQ(platform.Messages()[0].flags, 36);
  EXPECT_EQ(platform.Messages()[0].title, "初期化確認");
  EXPECT_TRUE(platform.ShownForms().empty());

  // A chart without changes (saved) is replaced without a question.
  state->session.ChartDirty = false;
  platform.ClearRecords();
  NewChart();
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(state->session.ChartDirty);
}

TEST_F(RondaxWindow, CancelledNewLeavesNoChart) {
  Start();
  platform.QueueModal("frmNewAH", [this](ui::User& user) { user.Click(window->newAH.cmdCancel); });
  window->mnuFileNew.UserClick();
  EXPECT_TRUE(state->session.NoChartYet);
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_EQ(window->Caption(), "Zorvex(Rondax)");
  for (const std::string& name : kChartCommands) EXPECT_FALSE(Enabled(*window, name)) << name;
}

TEST_F(RondaxWindow, NewKeepsThePointSlotsOfTheOldTraces) {
  Start();
  NewChart();
  AddTrace({{0, -3}, {10, -4}, {20, -6}});
  AddTrace({{0, -10}, {30, -20}});
  state->chart.legend.entryCount = 2;
  platform.QueueAnswer(ui::kIdYes);
  NewChart();
  EXPECT_EQ(state->chart.store.TraceCount, 0);
  EXPECT_EQ(state->chart.store.TotalPoints, 5);
  EXPECT_EQ(state->chart.legend.entryCount, 0);
  EXPECT_FALSE(state->chart.legend.outputOn);
}

// Each settings command, cancelled and accepted, starting from a chart without changes.
struct SettingsCase {
  const char* menu;
  const char* dialog;
  std::function<void(ui::User&, frmRondax&)> edit;
  std::function<void(const RondaxState&)> check;
};

TEST_F(RondaxWindow, CancelledSettingsChangeNothingAndAcceptedOnesRedraw) {
  Start();
  NewChart();
  AddTrace({{-90, -30}, {-45, -12}, {0, 0}, {45, -12}, {90, -30}});
  window->FitViewToWindow();

  const std::vector<SettingsCase> cases = {
      {"mnuAxt", "frmHxt", [](ui::User& u, frmRondax& w) { u.Fill(w.hxt.txtWrlen, "50"); },
       [](const RondaxState& s) { EXPECT_EQ(s.chart.axes.Wrlen, 50); }},
      {"mnuAxa", "frmHxa", [](ui::User& u, frmRondax& w) { u.Fill(w.hxa.txtAtop, "90"); },
       [](const RondaxState& s) { EXPECT_EQ(s.chart.axes.Atop, 90); }},
      {"mnuAxr", "frmHxr", [](ui::User& u, frmRondax& w) { u.Fill(w.hxr.txtRcen, "-30"); },
       [](const RondaxState& s) { EXPECT_EQ(s.chart.axes.Rcen, -30); }},
      {"mnutitle", "frmTitle", [](ui::User& u, frmRondax& w) { u.Fill(w.title.txtTitle, "E-PLANE"); },
       [](const RondaxState& s) { EXPECT_EQ(s.chart.titles.title, "E-PLANE"); }},
      {"mnuStitle", "frmStitle", [](ui::User& u, frmRondax& w) { u.Fill(w.stitle.txtStitle, "2.45 GHz"); },
       [](const RondaxState& s) { EXPECT_EQ(s.chart.titles.subtitle, "2.45 GHz"); }},
      {"mnuAtitle", "frmAtitle", [](ui::User& u, frmRondax& w) { u.Click(w.atitle.chkArrow); },
       [](const RondaxState& s) { EXPECT_FALSE(s.chart.titles.AngleTitleArrow); }},
      {"mnuRtitle", "frmRtitle", [](ui::User& u, frmRondax& w) { u.Choose(w.rtitle.cmbRtitle, "(dBi)"); },
       [](const RondaxState& s) { EXPECT_EQ(s.chart.titles.amplitudeTitle, "(dBi)"); }},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.menu);
    ui::MenuItem& item = *window->FindMenu(c.menu);
    state->session.ChartDirty = false;
    const chart::PolarAxisSettings axesBefore = state->chart.axes;
    const chart::ChartTitles titlesBefore = state->chart.titles;
    Screen().ClearOps();
    platform.ClearRecords();

    platform.QueueModal(c.dialog, [&](ui::User& user) {
      c.edit(user, *window);
      user.Click(*dynamic_cast<ui::CommandButton*>(user.GetForm().FindControl("cmdCancel")));
    });
    item.UserClick();
    EXPECT_FALSE(state->session.ChartDirty);
    EXPECT_TRUE(Screen().Ops().empty());
    ExpectSameAxes(state->chart.axes, axesBefore);
    EXPECT_EQ(state->chart.titles.title, titlesBefore.title);
    EXPECT_EQ(state->chart.titles.subtitle, titlesBefore.subtitle);
    EXPECT_EQ(state->chart.titles.amplitudeTitle, titlesBefore.amplitudeTitle);
    EXPECT_EQ(state->chart.titles.AngleTitleArrow, titlesBefore.AngleTitleArrow);
    EXPECT_TRUE(platform.PointerHistory().empty());

    platform.QueueModal(c.dialog, [&](ui::User& user) {
      c.edit(user, *window);
      user.Click(*dynamic_cast<ui::CommandButton*>(user.GetForm().FindControl("cmdOK")));
    });
    item.UserClick();
    EXPECT_TRUE(state->session.ChartDirty);
    c.check(*state);
    EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Line).empty());
    EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
    EXPECT_TRUE(platform.Messages().empty());
  }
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

TEST_F(RondaxWindow, ResizingRefitsTheChartKeepingItsProportions) {
  Start();
  NewChart();
  const core::Device& d = state->device;
  for (const auto& [w, h] :
       {std::pair{6000.0, 4000.0}, std::pair{3000.0, 6000.0}, std::pair{9000.0, 2000.0}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Screen().ClearOps();
    window->UserResize(w, h);
    EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Arc).empty());
    // The world window has the client area's proportions (equal scales), covers the chart's extent
    // with a 5 % margin on the limiting side, and is centred on it.
    const double dx = d.Extent().xmax - d.Extent().xmin;
    const double dy = d.Extent().ymax - d.Extent().ymin;
    EXPECT_NEAR(d.World().width / d.World().height, w / h, 1e-3);
    const bool widthLimits = dx / w > dy / h;
    EXPECT_NEAR(widthLimits ? d.World().width : d.World().height, 1.1 * (widthLimits ? dx : dy), 1e-2);
    EXPECT_GE(d.World().width, 1.1 * dx - 1e-2);
    EXPECT_GE(d.World().height, 1.1 * dy - 1e-2);
    EXPECT_NEAR(d.World().x0 + d.World().width / 2, (d.Extent().xmin + d.Extent().xmax) / 2, 1e-2);
    EXPECT_NEAR(d.World().y0 + d.World().height / 2, (d.Extent().ymin + d.Extent().ymax) / 2, 1e-2);
    // The rim is a circle on screen, whatever the window's shape: its radius is the same in x and y.
    const RecordedOp rim = Screen().OpsOf(RecordedOp::Kind::Arc).front();
    EXPECT_NEAR(rim.radius, state->chart.axes.Wrlen * w / d.World().width, 1);
    EXPECT_NEAR(rim.radius, state->chart.axes.Wrlen * h / d.World().height, 1);
  }
}

TEST_F(RondaxWindow, ExitWithoutChangesEndsAtOnce) {
  Start();
  window->mnuFileEnd.UserClick();
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(platform.QuitRequested());
  EXPECT_FALSE(window->Loaded());
}

TEST_F(RondaxWindow, ExitAndClosingWithChangesAsk) {
  for (const bool byMenu : {true, false}) {
    SCOPED_TRACE(byMenu ? "menu" : "close box");
    window.reset();
    state = std::make_unique<RondaxState>(&printer);
    state->defaultsPath = folder.File("RONDAX.INI");
    Start();
    NewChart();
    platform.ClearRecords();
    const auto exit = [&] {
      byMenu ? window->mnuFileEnd.UserClick() : static_cast<void>(window->UserClose());
    };

    platform.QueueAnswer(ui::kIdCancel);
    exit();
    ASSERT_EQ(platform.Messages().size(), 1u);
    const ui::MessageRecord& m = platform.Messages()[0];
    EXPECT_EQ(m.text, "設定が変更されています。\r\n本当に終了してよろしいですか？");
    EXPECT_EQ(m.flags, 49 + 256);
    EXPECT_EQ(m.title, "ＺＯＲＶＥＸ　終了確認");
    EXPECT_FALSE(platform.QuitRequested());
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(state->session.ChartDirty);

    platform.QueueAnswer(ui::kIdOk);
    exit();
    EXPECT_TRUE(platform.QuitRequested());
    EXPECT_FALSE(window->Loaded());
  }
}

TEST_F(RondaxWindow, ExitQuestionDefaultsToCancel) {
  Start();
  NewChart();
  window->mnuFileEnd.UserClick();  // no answer queued: the default button answers
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].answer, ui::kIdCancel);
  EXPECT_FALSE(platform.QuitRequested());
}

// A saved chart for the command line and for Save.
std::string SaveSampleDocument(const std::string& path) {
  chart::PolarChart d;
  d.axes.Rout = 0;
  d.axes.Rcen = -30;
  d.axes.Rsstep = 10;
  d.axes.Rcsstep = 5;
  d.axes.Wrlen = 70;
  d.axes.Wcenx = 100;
  d.axes.Wceny = 100;
  d.axes.ScaleFont.size = 3;
  d.titles.title = "SAVED";
  d.titles.titleFont.size = 6;
  EXPECT_TRUE(documents::SaveChartDocument(path, d).Ok());
  return path;
}

TEST_F(RondaxWindow, CommandLineOpensADocument) {
  for (const char* name : {"chart.awh", "CHART.AWH"}) {
    window.reset();
    state = std::make_unique<RondaxState>(&printer);
    const std::string path = SaveSampleDocument(folder.File(name));
    Start(path);
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_FALSE(state->session.NoChartYet);
    EXPECT_FALSE(state->session.ChartDirty);
    EXPECT_EQ(state->chart.titles.title, "SAVED");
    EXPECT_EQ(state->chart.axes.Wcenx, 100);  // not laid out again
    EXPECT_EQ(window->Caption(), "Zorvex(Rondax)-[" + path + "]");
    for (const std::string& menu : kChartCommands) EXPECT_TRUE(Enabled(*window, menu)) << menu;
    EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Arc).empty());
  }
}

// The command line's window is never seen: it measures and fits as a shown one does, for the exports
// that take its extent box and mapping, but draws nothing.
TEST_F(RondaxWindow, AWindowNeverShownMeasuresAndFitsButDoesNotDraw) {
  const std::string path = SaveSampleDocument(folder.File("chart.awh"));
  Start(path);
  window->FitViewToWindow();
  const core::ExtentBox shownBox = state->device.Extent();
  const core::Area shownWorld = state->device.World();
  const core::Area shownFrame = state->device.Frame();
  EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Line).empty());

  window.reset();
  state = std::make_unique<RondaxState>(&printer);
  window = std::make_unique<frmRondax>(platform, *state, path);
  window->NeverShown();
  window->Show();
  window->FitViewToWindow();
  const core::Device& unseen = state->device;
  EXPECT_FALSE(state->session.NoChartYet);
  for (auto kind : {RecordedOp::Kind::Line, RecordedOp::Kind::Arc, RecordedOp::Kind::Text}) {
    EXPECT_TRUE(Screen().OpsOf(kind).empty());
  }
  EXPECT_EQ(std::vector<float>(
                {unseen.Extent().xmin, unseen.Extent().xmax, unseen.Extent().ymin, unseen.Extent().ymax}),
            std::vector<float>({shownBox.xmin, shownBox.xmax, shownBox.ymin, shownBox.ymax}));
  EXPECT_EQ(
      std::vector<float>({unseen.World().x0, unseen.World().y0, unseen.World().width, unseen.World().height,
                          unseen.Frame().x0, unseen.Frame().y0, unseen.Frame().width, unseen.Frame().height}),
      std::vector<float>({shownWorld.x0, shownWorld.y0, shownWorld.width, shownWorld.height, shownFrame.x0,
                          shownFrame.y0, shownFrame.width, shownFrame.height}));
}

TEST_F(RondaxWindow, CommandLineRefusals) {
  struct Case {
    std::string line;
    std::string message;
    int flags;
    std::string title;
    int beeps;
  };
  const std::vector<Case> cases = {
      {"chart.awr", "ﾌｧｲﾙ名が不正です。", 48, "入力エラー", 0},
      {"chart.Awh", "ﾌｧｲﾙ名が不正です。", 48, "入力エラー", 0},
      {"chart.txt", "ﾌｧｲﾙ名が不正です。", 48, "入力エラー", 0},
      {folder.File("missing.awh"), "ﾌｧｲﾙが見つかりません。", 32, "FILE NOT FOUND", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    window.reset();
    state = std::make_unique<RondaxState>(&printer);
    platform.ClearRecords();
    Start(c.line);
    ASSERT_EQ(platform.Messages().size(), 1u);
    EXPECT_EQ(platform.Messages()[0].text, c.message);
    EXPECT_EQ(platform.Messages()[0].flags, c.flags);
    EXPECT_EQ(platform.Messages()[0].title, c.title);
    EXPECT_EQ(platform.Messages()[0].beepsBefore, c.beeps);
    EXPECT_TRUE(state->session.NoChartYet);
    EXPECT_EQ(window->Caption(), "Zorvex(Rondax)");
    EXPECT_FALSE(Enabled(*window, "mnuAxis"));
  }
  // A document that is not one: the loader's message, no chart.
  window.reset();
  state = std::make_unique<RondaxState>(&printer);
  WriteBytes(folder.File("junk.awh"), std::string(10, '\x7F'));
  platform.ClearRecords();
  platform.QueueAnswer(ui::kIdCancel);  // the disk-error prompt of a file that ends early
  Start(folder.File("junk.awh"));
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].title, "ディスクエラー");
  EXPECT_EQ(platform.Messages()[0].beepsBefore, 2);
  EXPECT_TRUE(state->session.NoChartYet);
}

TEST_F(RondaxWindow, SaveAsksAndWritesTheCurrentDocument) {
  const std::string path = SaveSampleDocument(folder.File("chart.awh"));
  Start(path);
  Command(
      window->mnuAxr, window->hxr, [&](ui::User& u) { u.Fill(window->hxr.txtRcen, "-50"); }, true);
  ASSERT_TRUE(state->session.ChartDirty);
  platform.ClearRecords();

  platform.QueueAnswer(ui::kIdCancel);
  window->mnuFileSave.UserClick();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "上書きしてよろしいですか?");
  EXPECT_EQ(platform.Messages()[0].flags, 33);
  EXPECT_EQ(platform.Messages()[0].title, "ファイルの上書きチェック");
  EXPECT_TRUE(state->session.ChartDirty);

  platform.QueueAnswer(ui::kIdOk);
  window->mnuFileSave.UserClick();
  EXPECT_FALSE(state->session.ChartDirty);
  chart::PolarChart back;
  ASSERT_TRUE(documents::LoadChartDocument(path, {}, back).Ok());
  EXPECT_EQ(back.axes.Rcen, -50);
}

TEST_F(RondaxWindow, AFailedSaveKeepsTheChangesMarked) {
  const std::string path = SaveSampleDocument(folder.File("chart.awh"));
  Start(path);
  Command(
      window->mnuAxr, window->hxr, [&](ui::User& u) { u.Fill(window->hxr.txtRcen, "-50"); }, true);
  state->session.ChartFileName = folder.File("no such folder/chart.awh");
  platform.ClearRecords();
  platform.QueueAnswer(ui::kIdOk);      // overwrite
  platform.QueueAnswer(ui::kIdRetry);   // the disk-error prompt: once more
  platform.QueueAnswer(ui::kIdCancel);  // and give up
  window->mnuFileSave.UserClick();
  ASSERT_EQ(platform.Messages().size(), 3u);
  EXPECT_EQ(platform.Messages()[1].title, "ディスクエラー");
  EXPECT_EQ(platform.Messages()[1].beepsBefore, 2);
  EXPECT_EQ(platform.Messages()[2].title, "ディスクエラー");
  EXPECT_TRUE(state->session.ChartDirty);
  platform.QueueAnswer(ui::kIdCancel);
  window->mnuFileEnd.UserClick();
  EXPECT_FALSE(platform.QuitRequested());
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

namespace polar::testing {
namespace {

using RondaxCommands = RondaxFixture;

TEST_F(RondaxCommands, DataWindowRedrawsOnlyAfterAChangeAndSetsTheLegendCommand) {
  Start();
  NewChart();
  state->session.ChartDirty = false;
  Screen().ClearOps();
  // Closed without a change, and there is no trace: no redraw, the legend command unusable.
  platform.QueueModal("frmData", [this](ui::User& u) { u.Click(window->data.mnuExit); });
  window->mnuData.UserClick();
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_TRUE(Screen().Ops().empty());
  EXPECT_FALSE(window->mnuExpl.Enabled());

  AddTrace({{-30, -6}, {0, 0}, {30, -6}});
  platform.QueueModal("frmData", [this](ui::User& u) {
    state->flags.DataChanged = true;  // as any of its commands does
    u.Click(window->data.mnuExit);
  });
  window->mnuData.UserClick();
  EXPECT_TRUE(state->session.ChartDirty);
  EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Line).empty());
  EXPECT_TRUE(window->mnuExpl.Enabled());
}

TEST_F(RondaxCommands, LegendAndStandardLineWindowsRedrawOnlyAfterAChange) {
  Start();
  NewChart();
  AddTrace({{-30, -6}, {0, 0}, {30, -6}});
  state->chart.standardLines.count = 1;  // the output switch needs a line
  state->chart.standardLines.lines[1] = {1, -90, 90, 0, -10, 0, 1};
  for (const bool change : {false, true}) {
    state->session.ChartDirty = false;
    Screen().ClearOps();
    platform.QueueModal("frmExpl", [&](ui::User& u) {
      if (change) u.Click(window->expl.mnuExpon);
      u.Click(window->expl.mnuExit);
    });
    window->mnuExpl.UserClick();
    EXPECT_EQ(state->session.ChartDirty, change);
    EXPECT_EQ(Screen().Ops().empty(), !change);
    EXPECT_EQ(state->chart.legend.outputOn, change);

    state->session.ChartDirty = false;
    Screen().ClearOps();
    platform.QueueModal("frmSpcl", [&](ui::User& u) {
      if (change) u.Click(window->spcl.mnuOFF);
      u.Click(window->spcl.mnuExit);
    });
    window->mnuSpcl.UserClick();
    EXPECT_EQ(state->session.ChartDirty, change);
    EXPECT_EQ(Screen().Ops().empty(), !change);
    EXPECT_EQ(state->chart.standardLines.outputOn, !change);
  }
}

TEST_F(RondaxCommands, PrintPreviewAndExportsLeaveTheViewAsItWas) {
  platform.SetOutputDevices(&ui::qt::testing::TestDevices());  // the clipboard gets an SVG picture too
  ui::RecordingSurface jobPrinter{kPageWidthMm * kTwips, kPageHeightMm * kTwips};
  ui::MemoryClipboard clipboard;
  state->openPrinter = [&jobPrinter] {
    return std::unique_ptr<ui::Printer>(
        std::make_unique<ui::RecordingSurface>(jobPrinter.ScaleWidth(), jobPrinter.ScaleHeight()));
  };
  state->clipboard = &clipboard;
  Start();
  NewChart();
  AddTrace({{-60, -20}, {0, 0}, {60, -20}});
  window->FitViewToWindow();
  const core::Area beforeWorld = state->device.World();
  const core::Area beforeFrame = state->device.Frame();
  state->session.ChartDirty = false;
  Screen().ClearOps();

  platform.QueueAnswer(ui::kIdYes);
  window->mnuFilePrint.UserClick();
  platform.QueueModal("frmHpreview", [this](ui::User& u) { u.Click(window->hprev.mnuEnd); });
  window->mnuFilePreview.UserClick();
  platform.QueueAnswer(ui::kIdYes);
  window->mnuClip.UserClick();
  platform.QueueModal("frmflWMF", [this](ui::User& u) { u.Click(window->flWMF.cmdCancel); });
  window->mnuWMF.UserClick();
  platform.QueueModal("frmflH31", [this](ui::User& u) { u.Click(window->flH31.cmdCancel); });
  window->mnuH31.UserClick();

  EXPECT_EQ(platform.UnexpectedMessages(), 0);
  // The two questions only: the chart fitted the page and went to the printer.
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].title, "印刷確認");
  EXPECT_EQ(platform.Messages()[1].title, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰ");
  EXPECT_GT(clipboard.Changes(), 0);
  EXPECT_FALSE(clipboard.Formats().empty());
  const core::Device& after = state->device;
  EXPECT_EQ(after.Mode(), core::OutputMode::kSurface);
  EXPECT_EQ(after.World().x0, beforeWorld.x0);
  EXPECT_EQ(after.World().width, beforeWorld.width);
  EXPECT_EQ(after.Frame().width, beforeFrame.width);
  EXPECT_EQ(after.Frame().height, beforeFrame.height);
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_TRUE(Screen().Ops().empty());  // the window itself was not drawn on
}

TEST_F(RondaxCommands, PrintWithoutAPrinterSaysSo) {
  Start();
  NewChart();
  window->mnuFilePrint.UserClick();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾌﾟﾘﾝﾀが見つかりません。");
}

}  // namespace
}  // namespace polar::testing

namespace polar::testing {
namespace {

using RondaxDocuments = RondaxFixture;

TEST_F(RondaxDocuments, SaveAsThenOpenBringsTheChartBack) {
  Start();
  NewChart([](ui::User& u, frmNewAH& d) { u.Fill(d.txtTitle, "H-PLANE 9.4 GHz"); });
  AddTrace({{-90, -25}, {-30, -3}, {0, 0}, {30, -3}, {90, -25}});
  const std::string path = folder.File("h-plane.awh");

  // Save as, cancelled: nothing changes.
  platform.QueueModal("frmSavah", [this](ui::User& u) { u.Click(window->savah.cmdCancel); });
  window->mnuFileNsave.UserClick();
  EXPECT_TRUE(state->session.ChartDirty);
  EXPECT_EQ(state->session.ChartFileName, "noname.awh");
  EXPECT_FALSE(window->mnuFileSave.Enabled());

  platform.QueueModal("frmSavah", [&](ui::User& u) {
    u.Fill(window->savah.txtFileName, path);
    u.Click(window->savah.cmdOK);
  });
  window->mnuFileNsave.UserClick();
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_EQ(state->session.ChartFileName, path);
  EXPECT_EQ(window->Caption(), "Zorvex(Rondax)-[" + path + "]");
  EXPECT_TRUE(window->mnuFileSave.Enabled());

  // A new chart with changes, then Open: the question, the dialog, the saved chart back.
  platform.QueueAnswer(ui::kIdYes);
  NewChart([](ui::User& u, frmNewAH& d) { u.Fill(d.txtTitle, "OTHER"); });
  platform.ClearRecords();
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueModal("frmlodah", [&](ui::User& u) {
    u.Fill(window->lodah.txtFileName, path);
    u.Click(window->lodah.cmbOK);
  });
  window->mnuFileOpen.UserClick();
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].title, "クリヤ確認");
  EXPECT_EQ(state->chart.titles.title, "H-PLANE 9.4 GHz");
  EXPECT_EQ(state->chart.store.TraceCount, 1);
  EXPECT_FALSE(state->session.ChartDirty);
  for (const std::string& name : kChartCommands) EXPECT_TRUE(Enabled(*window, name)) << name;
  EXPECT_EQ(window->Caption(), "Zorvex(Rondax)-[" + path + "]");
  EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Arc).empty());
}

TEST_F(RondaxDocuments, AFailedOpenThatIsCancelledKeepsTheChartsName) {
  Start();
  NewChart();
  platform.ClearRecords();
  platform.QueueAnswer(ui::kIdYes);  // the chart has changes
  platform.QueueModal("frmlodah", [&](ui::User& u) {
    u.Fill(window->lodah.txtFileName, folder.File("missing.awh"));
    u.Click(window->lodah.cmbOK);  // not found: the dialog stays
    u.Click(window->lodah.cmbCancel);
  });
  window->mnuFileOpen.UserClick();
  EXPECT_EQ(platform.Messages().back().text, "ﾌｧｲﾙが見つかりません。");
  EXPECT_EQ(state->session.ChartFileName, "noname.awh");
  EXPECT_TRUE(state->session.ChartDirty);
  EXPECT_EQ(window->Caption(), "Zorvex(Rondax)-[noname.awh]");
}

}  // namespace
}  // namespace polar::testing
