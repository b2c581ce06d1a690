// Quadrx's main window driven headless: start-up, the menu bar and its enabling, New with and
// without QUADRX.INI, the settings and title commands, the data, legend and standard-line windows,
// resizing, degenerate axes, the command line, Save, Exit and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codecs/chart_document.h"
#include "quadrx_fixture.h"

namespace cartesian::testing {
namespace {

using ui::RecordedOp;

const std::vector<std::string> kChartCommands = {
    "mnuFileNsave", "mnuFileSave", "mnuFilePrint", "mnuFilePreview", "mnuData",
    "mnuAxis",      "mnuLabel",    "mnuExpl",      "mnuSpcl",        "mnuExport"};

bool Enabled(const frmQuadrx& w, const std::string& name) {
  const ui::MenuItem* item = w.FindMenu(name);
  EXPECT_NE(item, nullptr) << name;
  return item != nullptr && item->Enabled();
}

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

TEST_F(QuadrxWindow, StartsWithoutAChart) {
  Start();
  const frmQuadrx& w = *window;
  EXPECT_EQ(w.Caption(), "Zorvex(Quadrx)");
  EXPECT_EQ(w.FontName(), "ＭＳ 明朝");
  EXPECT_EQ(state->chartKind, chart::ChartKind::kCartesian);
  EXPECT_EQ(state->device.Mode(), core::OutputMode::kSurface);
  EXPECT_TRUE(state->session.NoChartYet);
  EXPECT_FALSE(state->session.ChartDirty);
  for (const std::string& name : kChartCommands) EXPECT_FALSE(Enabled(w, name)) << name;
  for (const char* name : {"mnuFile", "mnuFileNew", "mnuFileOpen", "mnuFileEnd"})
    EXPECT_TRUE(Enabled(w, name));
  // Resizing before any chart exists draws nothing.
  window->UserResize(7000, 4000);
  EXPECT_TRUE(Screen().OpsOf(RecordedOp::Kind::Line).empty());
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(QuadrxWindow, MenuBarNamesCaptionsAndOrder) {
  Start();
  struct Entry {
    std::string name;
    std::string caption;
    std::vector<std::pair<std::string, std::string>> items;
  };
  const std::vector<Entry> expected = {
      {"mnuFile",
       "ﾌｧｲﾙ(&F)",
       {{"mnuFileNew", "新規作成(&N)"},
        {"mnuFileOpen", "開く(&O)"},
        {"mnuFileNsave", "名前を付けて保存(&S)"},
        {"mnuFileSave", "上書き保存(&W)"},
        {"mnuFileBar", "-"},
        {"mnuFilePrint", "印刷(&P)"},
        {"mnuFilePreview", "ﾌﾟﾚﾋﾞｩｰ(&V)"},
        {"mnuFileBar2", "-"},
        {"mnuFileEnd", "終了(&E)"}}},
      {"mnuData", "ﾃﾞｰﾀ(&D)", {}},
      {"mnuAxis", "座標軸(&A)", {{"mnuRxt", "全体(&T)"}, {"mnuRxa", "角度軸(&A)"}, {"mnuRxr", "振幅軸(&R)"}}},
      {"mnuLabel",
       "ﾗﾍﾞﾙ(&L)",
       {{"mnuTitle", "ﾀｲﾄﾙ(&M)"},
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
    ASSERT_EQ(bar[i]->Items().size(), expected[i].items.size()) << expected[i].name;
    for (size_t j = 0; j < bar[i]->Items().size(); ++j) {
      EXPECT_EQ(bar[i]->Items()[j]->Name(), expected[i].items[j].first);
      EXPECT_EQ(bar[i]->Items()[j]->Caption(), expected[i].items[j].second);
    }
  }
}

TEST_F(QuadrxWindow, StartUpFillsTheChoiceLists) {
  Start();
  std::vector<std::string> fonts;
  for (const core::FontEntry& f : state->device.FontTable()) fonts.push_back(f.name);
  EXPECT_EQ(window->rxt.cmbFnNumber.Items(), fonts);
  EXPECT_EQ(window->title.cmbFname.Items(), fonts);
  EXPECT_EQ(window->rxt.cmbIalcol.Items().size(), 8u);
  EXPECT_EQ(window->rxt.cmbIgrid.Items().size(), 6u);
  EXPECT_EQ(window->newAR.cmbRtitle.Items(),
            (std::vector<std::string>{"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"}));
  EXPECT_EQ(window->rtitle.cmbRtitle.Items(), window->newAR.cmbRtitle.Items());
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

  EXPECT_EQ(window->Caption(), "Zorvex(Quadrx)-[noname.awr]");
  EXPECT_EQ(state->session.ChartFileName, "noname.awr");
  EXPECT_TRUE(state->session.ChartDirty);
  EXPECT_FALSE(state->session.NoChartYet);
  for (const std::string& name : kChartCommands)
    EXPECT_EQ(Enabled(*window, name), name != "mnuFileSave") << name;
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
  dir.Write(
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
  dir.Write("QUADRX.INI", "Only three\r\n\r\nlines");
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

TEST_F(QuadrxWindow, NewAsksOnlyWhenTheChartHasChanges) {
  Start();
  NewChart();
  EXPECT_TRUE(platform.Messages().empty());
  platform.QueueAnswer(ui::kIdNo);
  window->mnuFileNew.UserClick();  // no dialog: the question was answered No
  ASSERT_EQ(platform.Messages().size(), 1u);
  const ui::MessageRecord& m = platform.Messages()[0];
  EXPECT_EQ(m.text, "設定値が初期化されます。\r\nよろしいですか？");
  EXPECT_EQ(m.flags, 36);
  EXPECT_EQ(m.title, "初期化確認");
  EXPECT_EQ(platform.PendingModalScripts(), 0);
}

TEST_F(QuadrxWindow, CancelledNewLeavesNoChart) {
  Start();
  platform.QueueModal("frmNewAR", [this](ui::User& u) { u.Click(window->newAR.cmdCancel); });
  window->mnuFileNew.UserClick();
  EXPECT_TRUE(state->session.NoChartYet);
  EXPECT_EQ(window->Caption(), "Zorvex(Quadrx)");
  EXPECT_FALSE(Enabled(*window, "mnuAxis"));
  EXPECT_TRUE(Screen().Ops().empty());
}

TEST_F(QuadrxWindow, SettingsCommandsRedrawOnlyWhenAccepted) {
  Start();
  NewChart();
  state->session.ChartDirty = false;
  struct Case {
    ui::MenuItem* menu;
    std::function<void(bool)> run;
  };
  const auto check = [&](const char* what, const std::function<void(bool)>& run) {
    SCOPED_TRACE(what);
    state->session.ChartDirty = false;
    Screen().ClearOps();
    run(false);
    EXPECT_FALSE(state->session.ChartDirty);
    EXPECT_TRUE(Screen().Ops().empty());
    run(true);
    EXPECT_TRUE(state->session.ChartDirty);
    EXPECT_FALSE(Screen().Ops().empty());
  };
  frmQuadrx& w = *window;
  check("overall", [&](bool ok) {
    Command(
        w.mnuRxt, w.rxt, [&](ui::User& u) { u.Fill(w.rxt.txtAlbx, "70"); }, ok);
  });
  check("angle", [&](bool ok) {
    Command(
        w.mnuRxa, w.rxa, [&](ui::User& u) { u.Fill(w.rxa.txtNdpa, "1"); }, ok);
  });
  check("amplitude", [&](bool ok) {
    Command(
        w.mnuRxr, w.rxr, [&](ui::User& u) { u.Fill(w.rxr.txtAytop, "10"); }, ok);
  });
  check("title", [&](bool ok) {
    Command(
        w.mnuTitle, w.title, [&](ui::User& u) { u.Fill(w.title.txtTitle, "T2"); }, ok);
  });
  check("subtitle", [&](bool ok) {
    Command(
        w.mnuStitle, w.stitle, [&](ui::User& u) { u.Fill(w.stitle.txtStitle, "S2"); }, ok);
  });
  check("angle title", [&](bool ok) {
    Command(
        w.mnuAtitle, w.atitle, [&](ui::User& u) { u.Fill(w.atitle.txtAtitle, "A2"); }, ok);
  });
  check("amplitude title", [&](bool ok) {
    Command(
        w.mnuRtitle, w.rtitle, [&](ui::User& u) { u.Choose(w.rtitle.cmbRtitle, "なし"); }, ok);
  });
  EXPECT_FLOAT_EQ(state->chart.axes.Albx, 70);
  EXPECT_EQ(state->chart.axes.Ndpa, 1);
  EXPECT_EQ(state->chart.axes.Aytop, 10);
  EXPECT_EQ(state->chart.titles.title, "T2");
  EXPECT_EQ(state->chart.titles.subtitle, "S2");
  EXPECT_EQ(state->chart.titles.angleTitle, "A2");
  EXPECT_EQ(state->chart.titles.amplitudeTitle, "");
  EXPECT_TRUE(Drew(Screen(), "-40.0") || Drew(Screen(), "-180.0"));  // the new decimals are drawn
  EXPECT_TRUE(state->chart.titles.AngleTitleArrow);                  // never touched by Quadrx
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

TEST_F(QuadrxWindow, ResizingRefitsTheChartWithEqualScales) {
  Start();
  NewChart();
  const core::Device& d = state->device;
  for (const auto& [cw, ch] :
       {std::pair{7000.0, 4000.0}, std::pair{3000.0, 6000.0}, std::pair{9000.0, 2000.0}}) {
    SCOPED_TRACE(std::to_string(cw) + " x " + std::to_string(ch));
    Screen().ClearOps();
    platform.ClearRecords();
    window->UserResize(cw, ch);
    EXPECT_FALSE(Screen().OpsOf(RecordedOp::Kind::Line).empty());
    EXPECT_TRUE(platform.PointerHistory().empty());  // a resize keeps the arrow
    const double w = d.Extent().xmax - d.Extent().xmin;
    const double h = d.Extent().ymax - d.Extent().ymin;
    EXPECT_NEAR(d.World().width / d.World().height, cw / ch, 1e-3);
    const bool widthDecides = w / cw > h / ch;
    EXPECT_NEAR(widthDecides ? d.World().width : d.World().height, 1.1 * (widthDecides ? w : h), 1e-2);
    EXPECT_NEAR(d.World().x0 + d.World().width / 2, (d.Extent().xmin + d.Extent().xmax) / 2, 1e-2);
    EXPECT_NEAR(d.World().y0 + d.World().height / 2, (d.Extent().ymin + d.Extent().ymax) / 2, 1e-2);
  }
}

TEST_F(QuadrxWindow, CommandsShowTheHourglassWhileTheyWork) {
  Start();
  NewChart();
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
  platform.ClearRecords();
  frmQuadrx& w = *window;
  Command(w.mnuRxt, w.rxt, {}, true);
  EXPECT_EQ(platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
}

TEST_F(QuadrxWindow, ExitWithoutChangesEndsAtOnce) {
  Start();
  window->mnuFileEnd.UserClick();
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(platform.QuitRequested());
}

TEST_F(QuadrxWindow, ExitAndCloseAskWhileTheChartHasChanges) {
  for (const bool byMenu : {true, false}) {
    SCOPED_TRACE(byMenu ? "menu" : "close box");
    window.reset();
    platform.ClearRecords();
    state = std::make_unique<QuadrxState>(&layoutPrinter);
    state->defaultsPath = dir.File("QUADRX.INI");
    Start();
    NewChart();
    const chart::RectAxisSettings before = state->chart.axes;
    const auto exit = [&] {
      byMenu ? window->mnuFileEnd.UserClick() : static_cast<void>(window->UserClose());
    };
    platform.QueueAnswer(ui::kIdCancel);
    exit();
    ASSERT_EQ(platform.Messages().size(), 1u);
    const ui::MessageRecord& m = platform.Messages()[0];
    EXPECT_EQ(m.text, "設定が変更されています。\r\n本当に終了してよろしいですか？");
    EXPECT_EQ(m.flags, 305);
    EXPECT_EQ(m.title, "ＺＯＲＶＥＸ　終了確認");
    EXPECT_FALSE(platform.QuitRequested());
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(state->session.ChartDirty);
    EXPECT_EQ(state->chart.axes.Albx, before.Albx);
    platform.QueueAnswer(ui::kIdOk);
    exit();
    EXPECT_TRUE(platform.QuitRequested());
  }
}

// A saved Quadrx chart for the command line and for Save.
std::string SaveSampleDocument(const std::string& path) {
  chart::RectChart d;
  d.axes.Axleft = -90, d.axes.Axright = 90, d.axes.Xsstep = 30, d.axes.Xcsstep = 10, d.axes.Axlen = 150;
  d.axes.Aytop = 0, d.axes.Aybot = -30, d.axes.Ysstep = 10, d.axes.Ycsstep = 5, d.axes.Aylen = 90;
  d.axes.Albx = 40, d.axes.Alby = 50;
  d.axes.ScaleFont.size = 3;
  d.titles.title = "SAVED";
  d.titles.titleFont.size = 6;
  EXPECT_TRUE(documents::SaveChartDocument(path, d).Ok());
  return path;
}

TEST_F(QuadrxWindow, CommandLineOpensADocumentOfEitherCase) {
  for (const char* name : {"chart.awr", "CHART.AWR"}) {
    SCOPED_TRACE(name);
    window.reset();
    state = std::make_unique<QuadrxState>(&layoutPrinter);
    const std::string path = SaveSampleDocument(dir.File(name));
    Start(path);
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_FALSE(state->session.NoChartYet);
    EXPECT_FALSE(state->session.ChartDirty);
    EXPECT_EQ(state->chart.titles.title, "SAVED");
    EXPECT_EQ(state->chart.axes.Albx, 40);  // not laid out again
    EXPECT_EQ(window->Caption(), "Zorvex(Quadrx)-[" + path + "]");
    for (const std::string& menu : kChartCommands) EXPECT_TRUE(Enabled(*window, menu)) << menu;
    EXPECT_TRUE(Drew(Screen(), "SAVED"));
  }
}

// The command line's window is never seen: it measures and fits as a shown one does, for the exports
// that take its extent box and mapping, but draws nothing.
TEST_F(QuadrxWindow, AWindowNeverShownMeasuresAndFitsButDoesNotDraw) {
  const std::string path = SaveSampleDocument(dir.File("chart.awr"));
  Start(path);
  window->FitViewToWindow();
  const core::ExtentBox shownBox = state->device.Extent();
  const core::Area shownWorld = state->device.World();
  const core::Area shownFrame = state->device.Frame();
  EXPECT_TRUE(Drew(Screen(), "SAVED"));

  window.reset();
  state = std::make_unique<QuadrxState>(&layoutPrinter);
  Start(path, true);
  window->FitViewToWindow();
  const core::Device& unseen = state->device;
  EXPECT_FALSE(state->session.NoChartYet);
  EXPECT_FALSE(Drew(Screen(), "SAVED"));
  EXPECT_TRUE(Screen().OpsOf(ui::RecordedOp::Kind::Line).empty());
  EXPECT_EQ(std::vector<float>(
                {unseen.Extent().xmin, unseen.Extent().xmax, unseen.Extent().ymin, unseen.Extent().ymax}),
            std::vector<float>({shownBox.xmin, shownBox.xmax, shownBox.ymin, shownBox.ymax}));
  EXPECT_EQ(
      std::vector<float>({unseen.World().x0, unseen.World().y0, unseen.World().width, unseen.World().height,
                          unseen.Frame().x0, unseen.Frame().y0, unseen.Frame().width, unseen.Frame().height}),
      std::vector<float>({shownWorld.x0, shownWorld.y0, shownWorld.width, shownWorld.height, shownFrame.x0,
                          shownFrame.y0, shownFrame.width, shownFrame.height}));
}

TEST_F(QuadrxWindow, CommandLineRefusals) {
  struct Case {
    std::string name;
    std::string message;
    int flags;
    std::string title;
  };
  for (const Case& c : {Case{dir.File("chart.txt"), "ﾌｧｲﾙ名が不正です。", 48, "入力エラー"},
                        Case{dir.File("chart.awh"), "ﾌｧｲﾙ名が不正です。", 48, "入力エラー"},
                        Case{dir.File("missing.awr"), "ﾌｧｲﾙが見つかりません。", 32, "FILE NOT FOUND"}}) {
    SCOPED_TRACE(c.name);
    window.reset();
    platform.ClearRecords();
    state = std::make_unique<QuadrxState>(&layoutPrinter);
    Start(c.name);
    ASSERT_EQ(platform.Messages().size(), 1u);
    EXPECT_EQ(platform.Messages()[0].text, c.message);
    EXPECT_EQ(platform.Messages()[0].flags, c.flags);
    EXPECT_EQ(platform.Messages()[0].title, c.title);
    EXPECT_TRUE(state->session.NoChartYet);
    EXPECT_EQ(window->Caption(), "Zorvex(Quadrx)");
    EXPECT_FALSE(Enabled(*window, "mnuAxis"));
  }
}

TEST_F(QuadrxWindow, SaveAsksThenWritesTheDocument) {
  const std::string path = SaveSampleDocument(dir.File("chart.awr"));
  Start(path);
  frmQuadrx& w = *window;
  Command(
      w.mnuTitle, w.title, [&](ui::User& u) { u.Fill(w.title.txtTitle, "CHANGED"); }, true);
  ASSERT_TRUE(state->session.ChartDirty);

  platform.QueueAnswer(ui::kIdCancel);
  w.mnuFileSave.UserClick();
  EXPECT_TRUE(state->session.ChartDirty);
  platform.QueueAnswer(ui::kIdOk);
  w.mnuFileSave.UserClick();
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "上書きしてよろしいですか?");
  EXPECT_EQ(platform.Messages()[1].flags, 33);
  EXPECT_EQ(platform.Messages()[1].title, "ファイルの上書きチェック");
  EXPECT_FALSE(state->session.ChartDirty);
  chart::RectChart back;
  ASSERT_TRUE(documents::LoadChartDocument(path, {}, back).Ok());
  EXPECT_EQ(back.titles.title, "CHANGED");
}

TEST_F(QuadrxWindow, DataLegendAndStandardLineWindowsMarkTheChartOnlyWhenChanged) {
  Start();
  NewChart();
  state->session.ChartDirty = false;
  frmQuadrx& w = *window;
  // Looked at and left unchanged: nothing happens.
  platform.QueueModal("frmData", [&](ui::User& u) { u.Click(w.data.mnuExit); });
  w.mnuData.UserClick();
  platform.QueueModal("frmExpl", [&](ui::User& u) { u.Click(w.expl.mnuExit); });
  w.mnuExpl.UserClick();
  platform.QueueModal("frmSpcl", [&](ui::User& u) { u.Click(w.spcl.mnuExit); });
  Screen().ClearOps();
  w.mnuSpcl.UserClick();
  EXPECT_FALSE(state->session.ChartDirty);
  EXPECT_TRUE(Screen().Ops().empty());
  // Without traces the legend command is not usable after the data window.
  EXPECT_FALSE(Enabled(w, "mnuExpl"));

  // Switching the standard lines off changes the chart.
  state->chart.standardLines.count = 1;
  state->chart.standardLines.lines[1] = {1, -180, 180, 0, -10, 0, 1};
  platform.QueueModal("frmSpcl", [&](ui::User& u) {
    u.Click(w.spcl.mnuOFF);
    u.Click(w.spcl.mnuExit);
  });
  w.mnuSpcl.UserClick();
  EXPECT_FALSE(state->chart.standardLines.outputOn);
  EXPECT_TRUE(state->session.ChartDirty);
  EXPECT_FALSE(Screen().Ops().empty());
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
