// The main window both plotters share, run through Rondax and through Quadrx: start-up, the menu
// bar and its enabling, New and its question, the settings commands, the data, legend and
// standard-line windows, resizing, the command line, Save, Exit and closing. What only one plotter
// does (its axes, its new-chart dialog and defaults file, its layout) is tested in its own folder.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/cartesian/quadrx_traits.h"
#include "tests/polar/rondax_traits.h"
#include "tests/support/chart_fixtures.h"
#include "tests/support/stand_in_devices.h"
#include "ui/clipboard.h"

namespace shell_test {
namespace {

using ui::RecordedOp;

const std::vector<std::string> kChartCommands = {
    "mnuFileNsave", "mnuFileSave", "mnuFilePrint", "mnuFilePreview", "mnuData",    "mnuAxis",
    "mnuLabel",     "mnuExpl",     "mnuSpcl",      "mnuExport",      "mnuAnalysis"};

bool Enabled(const ui::Form& w, const std::string& name) {
  const ui::MenuItem* item = w.FindMenu(name);
  EXPECT_NE(item, nullptr) << name;
  return item != nullptr && item->Enabled();
}

std::vector<uint8_t> Bytes(const auto& chart) {
  return codecs::SerializeChartDocument(chart).bytes;
}

using test_support::Drew;
using test_support::MenuEntries;
using test_support::SettingsCase;

template <class Traits>
using SharedWindow = test_support::PlotterWindow<Traits>;
using Plotters = ::testing::Types<polar::testing::RondaxTraits, cartesian::testing::QuadrxTraits>;
TYPED_TEST_SUITE(SharedWindow, Plotters);

TYPED_TEST(SharedWindow, StartsWithoutAChartAndTheChartCommandsDisabled) {
  this->Start();
  const auto& w = *this->window;
  EXPECT_EQ(w.Caption(), TypeParam::kCaption);
  EXPECT_EQ(w.Left(), 720);
  EXPECT_EQ(w.Top(), 1230);
  EXPECT_EQ(w.Width(), 8475);
  EXPECT_EQ(w.Height(), 5220);
  EXPECT_EQ(w.FontName(), "ＭＳ 明朝");
  EXPECT_EQ(this->state->chartKind, TypeParam::kKind);
  EXPECT_TRUE(this->state->session.NoChartYet);
  EXPECT_FALSE(this->state->session.ChartDirty);
  EXPECT_EQ(this->state->device.Mode(), core::OutputMode::kSurface);
  for (const std::string& name : kChartCommands) EXPECT_FALSE(Enabled(w, name)) << name;
  for (const char* name : {"mnuFile", "mnuFileNew", "mnuFileOpen", "mnuFileEnd"})
    EXPECT_TRUE(Enabled(w, name));
  // Nothing is drawn while there is no chart, resizing included.
  this->window->UserResize(6000, 4000);
  EXPECT_TRUE(this->Screen().OpsOf(RecordedOp::Kind::Line).empty());
  EXPECT_TRUE(this->platform.Messages().empty());
}

TYPED_TEST(SharedWindow, MenuBarNamesCaptionsAndOrder) {
  this->Start();
  struct Entry {
    std::string name, caption;
    MenuEntries items;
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
      {"mnuAxis", "座標軸(&A)", TypeParam::AxisItems()},
      {"mnuLabel",
       "ﾗﾍﾞﾙ(&L)",
       {{TypeParam::TitleItem(), "ﾀｲﾄﾙ(&M)"},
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
      {"mnuAnalysis", "解析(&A)", {}},
  };
  const std::vector<ui::MenuItem*>& bar = this->window->Menus();
  ASSERT_EQ(bar.size(), expected.size());
  for (size_t i = 0; i < bar.size(); ++i) {
    EXPECT_EQ(bar[i]->Name(), expected[i].name);
    EXPECT_EQ(bar[i]->Caption(), expected[i].caption);
    const std::vector<ui::MenuItem*>& items = bar[i]->Items();
    ASSERT_EQ(items.size(), expected[i].items.size()) << expected[i].name;
    for (size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k]->Name(), expected[i].items[k].first);
      EXPECT_EQ(items[k]->Caption(), expected[i].items[k].second);
      EXPECT_EQ(items[k]->IsSeparator(), expected[i].items[k].second == "-") << items[k]->Name();
    }
  }
}

TYPED_TEST(SharedWindow, StartUpFillsTheSharedDialogsListsFromTheInstalledFonts) {
  this->Start();
  auto& w = *this->window;
  // The two faces that are always there, then the installed faces the table knows (Arial through its
  // stand-in, ＭＳ Ｐゴシック through IPAPGothic); unknown faces are left out.
  const std::vector<std::string> fonts = {"ＭＳ 明朝", "ＭＳ ゴシック", "Arial", "ＭＳ Ｐゴシック"};
  std::vector<std::string> table;
  for (const core::FontEntry& f : this->state->device.FontTable()) table.push_back(f.name);
  EXPECT_EQ(table, fonts);
  EXPECT_EQ(w.title.cmbFname.Items(), fonts);
  EXPECT_EQ(w.rtitle.cmbFname.Items(), fonts);
  EXPECT_EQ(w.stitle.cmbFcolor.Items(), (std::vector<std::string>{"Black", "Red", "Green", "Yellow", "Blue",
                                                                  "Magenta", "Cyan", "White"}));
  const std::vector<std::string> units = {"(dB)", "(dBi)", "(dBd)", "(dBsm)", "なし"};
  EXPECT_EQ(this->NewChartDialog().cmbRtitle.Items(), units);
  EXPECT_EQ(w.rtitle.cmbRtitle.Items(), units);
  EXPECT_EQ(this->state->device.ScreenPixelSize(), 15);
}

TYPED_TEST(SharedWindow, NewNamesTheChartNonameAndEnablesTheChartCommands) {
  this->Start();
  this->NewChart();
  const std::string noname = std::string("noname.") + TypeParam::kExtension;
  // No question for a first chart, and none about the missing defaults file.
  EXPECT_TRUE(this->platform.Messages().empty());
  EXPECT_EQ(this->window->Caption(), std::string(TypeParam::kCaption) + "-[" + noname + "]");
  EXPECT_EQ(this->state->session.ChartFileName, noname);
  EXPECT_TRUE(this->state->session.ChartDirty);
  EXPECT_FALSE(this->state->session.NoChartYet);
  for (const std::string& name : kChartCommands)
    EXPECT_EQ(Enabled(*this->window, name), name != "mnuFileSave") << name;
  // Drawn, under the hourglass.
  EXPECT_FALSE(this->Screen().OpsOf(RecordedOp::Kind::Line).empty());
  EXPECT_TRUE(Drew(this->Screen(), "ANTENNA RADIATION PATTERN"));
  EXPECT_EQ(this->platform.PointerHistory(), (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
}

TYPED_TEST(SharedWindow, NewAsksOnlyWhenTheChartHasChanges) {
  this->Start();
  this->NewChart();
  this->platform.ClearRecords();
  // No: nothing happens, the dialog is not shown.
  this->platform.QueueAnswer(ui::kIdNo);
  this->window->mnuFileNew.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  const ui::MessageRecord& m = this->platform.Messages()[0];
  EXPECT_EQ(m.text, "設定値が初期化されます。\r\nよろしいですか？");
  EXPECT_EQ(m.flags, ui::kMbYesNo | ui::kMbIconQuestion);
  EXPECT_EQ(m.title, "初期化確認");
  EXPECT_TRUE(this->platform.ShownForms().empty());
  EXPECT_EQ(this->platform.PendingModalScripts(), 0);

  // A chart without changes (saved) is replaced without a question.
  this->state->session.ChartDirty = false;
  this->platform.ClearRecords();
  this->NewChart();
  EXPECT_TRUE(this->platform.Messages().empty());
  EXPECT_TRUE(this->state->session.ChartDirty);
}

TYPED_TEST(SharedWindow, CancelledNewLeavesNoChart) {
  this->Start();
  this->platform.QueueModal(this->NewChartDialog().Name(),
                            [this](ui::User& user) { user.Click(this->NewChartDialog().cmdCancel); });
  this->window->mnuFileNew.UserClick();
  EXPECT_TRUE(this->state->session.NoChartYet);
  EXPECT_FALSE(this->state->session.ChartDirty);
  EXPECT_EQ(this->window->Caption(), TypeParam::kCaption);
  for (const std::string& name : kChartCommands) EXPECT_FALSE(Enabled(*this->window, name)) << name;
  EXPECT_TRUE(this->Screen().Ops().empty());
}

TYPED_TEST(SharedWindow, NewKeepsThePointSlotsOfTheOldTraces) {
  this->Start();
  this->NewChart();
  this->AddTrace({{0, -3}, {10, -4}, {20, -6}});
  this->AddTrace({{0, -10}, {30, -20}});
  this->state->chart.legend.entryCount = 2;
  this->state->chart.legend.outputOn = true;
  this->platform.QueueAnswer(ui::kIdYes);
  this->NewChart();
  EXPECT_EQ(this->state->chart.store.TraceCount, 0);
  EXPECT_EQ(this->state->chart.store.TotalPoints, 5);
  EXPECT_EQ(this->state->chart.legend.entryCount, 0);
  EXPECT_FALSE(this->state->chart.legend.outputOn);
}

// Each settings command, cancelled and accepted, starting from a chart without changes: a cancelled
// one leaves the chart byte for byte as it was and draws nothing; an accepted one marks the chart
// changed and redraws it under the hourglass.
TYPED_TEST(SharedWindow, CancelledSettingsChangeNothingAndAcceptedOnesRedraw) {
  using PlotWindow = typename TypeParam::Window;
  using PlotState = typename TypeParam::State;
  this->Start();
  this->NewChart();
  this->AddTrace({{-90, -30}, {-45, -12}, {0, 0}, {45, -12}, {90, -30}});
  this->window->FitViewToWindow();

  std::vector<SettingsCase<PlotWindow, PlotState>> cases = {
      {TypeParam::TitleItem(), "frmTitle",
       [](ui::User& u, PlotWindow& w) { u.Fill(w.title.txtTitle, "E-PLANE"); },
       [](const PlotState& s, const ui::RecordingSurface& screen) {
         EXPECT_EQ(s.chart.titles.title, "E-PLANE");
         EXPECT_TRUE(Drew(screen, "E-PLANE"));
       }},
      {"mnuStitle", "frmStitle", [](ui::User& u, PlotWindow& w) { u.Fill(w.stitle.txtStitle, "2.45 GHz"); },
       [](const PlotState& s, const ui::RecordingSurface&) {
         EXPECT_EQ(s.chart.titles.subtitle, "2.45 GHz");
       }},
      {"mnuRtitle", "frmRtitle", [](ui::User& u, PlotWindow& w) { u.Choose(w.rtitle.cmbRtitle, "(dBi)"); },
       [](const PlotState& s, const ui::RecordingSurface&) {
         EXPECT_EQ(s.chart.titles.amplitudeTitle, "(dBi)");
       }},
      {"mnuRtitle", "frmRtitle", [](ui::User& u, PlotWindow& w) { u.Choose(w.rtitle.cmbRtitle, "なし"); },
       [](const PlotState& s, const ui::RecordingSurface&) { EXPECT_EQ(s.chart.titles.amplitudeTitle, ""); }},
  };
  for (auto& own : TypeParam::OwnSettings()) cases.push_back(std::move(own));

  for (const auto& c : cases) {
    SCOPED_TRACE(c.menu);
    ui::MenuItem& item = *this->window->FindMenu(c.menu);
    this->state->session.ChartDirty = false;
    const std::vector<uint8_t> before = Bytes(this->state->chart);
    ASSERT_FALSE(before.empty());
    this->Screen().ClearOps();
    this->platform.ClearRecords();

    this->platform.QueueModal(c.dialog, [&](ui::User& user) {
      c.edit(user, *this->window);
      user.Click(*dynamic_cast<ui::CommandButton*>(user.GetForm().FindControl("cmdCancel")));
    });
    item.UserClick();
    EXPECT_FALSE(this->state->session.ChartDirty);
    EXPECT_TRUE(this->Screen().Ops().empty());
    EXPECT_EQ(Bytes(this->state->chart), before);
    EXPECT_TRUE(this->platform.PointerHistory().empty());

    this->platform.QueueModal(c.dialog, [&](ui::User& user) {
      c.edit(user, *this->window);
      user.Click(*dynamic_cast<ui::CommandButton*>(user.GetForm().FindControl("cmdOK")));
    });
    item.UserClick();
    EXPECT_TRUE(this->state->session.ChartDirty);
    c.check(*this->state, this->Screen());
    EXPECT_FALSE(this->Screen().OpsOf(RecordedOp::Kind::Line).empty());
    EXPECT_EQ(this->platform.PointerHistory(),
              (std::vector<int>{ui::kPointerHourglass, ui::kPointerDefault}));
    EXPECT_TRUE(this->platform.Messages().empty());
  }
}

TYPED_TEST(SharedWindow, DataWindowRedrawsOnlyAfterAChangeAndSetsTheLegendCommand) {
  this->Start();
  this->NewChart();
  this->state->session.ChartDirty = false;
  this->Screen().ClearOps();
  auto& w = *this->window;
  // Closed without a change, and there is no trace: no redraw, the legend command unusable.
  this->platform.QueueModal("frmData", [&](ui::User& u) { u.Click(w.data.mnuExit); });
  w.mnuData.UserClick();
  EXPECT_FALSE(this->state->session.ChartDirty);
  EXPECT_TRUE(this->Screen().Ops().empty());
  EXPECT_FALSE(Enabled(w, "mnuExpl"));

  this->AddTrace({{-30, -6}, {0, 0}, {30, -6}});
  this->platform.QueueModal("frmData", [&](ui::User& u) {
    this->state->flags.DataChanged = true;  // as any of its commands does
    u.Click(w.data.mnuExit);
  });
  w.mnuData.UserClick();
  EXPECT_TRUE(this->state->session.ChartDirty);
  EXPECT_FALSE(this->Screen().OpsOf(RecordedOp::Kind::Line).empty());
  EXPECT_TRUE(Enabled(w, "mnuExpl"));
}

TYPED_TEST(SharedWindow, LegendAndStandardLineWindowsRedrawOnlyAfterAChange) {
  this->Start();
  this->NewChart();
  this->AddTrace({{-30, -6}, {0, 0}, {30, -6}});
  this->state->chart.standardLines.count = 1;  // the output switch needs a line
  this->state->chart.standardLines.lines[1] = {1, -90, 90, 0, -10, 0, 1};
  auto& w = *this->window;
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "changed" : "left as it was");
    this->state->session.ChartDirty = false;
    this->Screen().ClearOps();
    this->platform.QueueModal("frmExpl", [&](ui::User& u) {
      if (change) u.Click(w.expl.mnuExpon);
      u.Click(w.expl.mnuExit);
    });
    w.mnuExpl.UserClick();
    EXPECT_EQ(this->state->session.ChartDirty, change);
    EXPECT_EQ(this->Screen().Ops().empty(), !change);
    EXPECT_EQ(this->state->chart.legend.outputOn, change);

    this->state->session.ChartDirty = false;
    this->Screen().ClearOps();
    this->platform.QueueModal("frmSpcl", [&](ui::User& u) {
      if (change) u.Click(w.spcl.mnuOFF);
      u.Click(w.spcl.mnuExit);
    });
    w.mnuSpcl.UserClick();
    EXPECT_EQ(this->state->session.ChartDirty, change);
    EXPECT_EQ(this->Screen().Ops().empty(), !change);
    EXPECT_EQ(this->state->chart.standardLines.outputOn, !change);
  }
}

TYPED_TEST(SharedWindow, ResizingRefitsTheChartWithEqualScales) {
  this->Start();
  this->NewChart();
  const core::Device& d = this->state->device;
  for (const auto& [w, h] :
       {std::pair{6000.0, 4000.0}, std::pair{3000.0, 6000.0}, std::pair{9000.0, 2000.0}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    this->Screen().ClearOps();
    this->platform.ClearRecords();
    this->window->UserResize(w, h);
    EXPECT_FALSE(this->Screen().OpsOf(RecordedOp::Kind::Line).empty());
    EXPECT_TRUE(this->platform.PointerHistory().empty());  // a resize keeps the arrow
    // The world window has the client area's proportions (equal scales), covers the chart's extent
    // with a 5 % margin on the limiting side, and is centred on it.
    const core::ExtentBox& box = d.Extent();
    const core::Area& world = d.World();
    const double dx = box.xmax - box.xmin;
    const double dy = box.ymax - box.ymin;
    EXPECT_NEAR(world.width / world.height, w / h, 1e-3);
    const bool widthLimits = dx / w > dy / h;
    EXPECT_NEAR(widthLimits ? world.width : world.height, 1.1 * (widthLimits ? dx : dy), 1e-2);
    EXPECT_GE(world.width, 1.1 * dx - 1e-2);
    EXPECT_GE(world.height, 1.1 * dy - 1e-2);
    EXPECT_NEAR(world.x0 + world.width / 2, (box.xmin + box.xmax) / 2, 1e-2);
    EXPECT_NEAR(world.y0 + world.height / 2, (box.ymin + box.ymax) / 2, 1e-2);
  }
}

TYPED_TEST(SharedWindow, ExitWithoutChangesEndsAtOnce) {
  this->Start();
  this->window->mnuFileEnd.UserClick();
  EXPECT_TRUE(this->platform.Messages().empty());
  EXPECT_TRUE(this->platform.QuitRequested());
  EXPECT_FALSE(this->window->Loaded());
}

TYPED_TEST(SharedWindow, ExitAndClosingWithChangesAsk) {
  for (const bool byMenu : {true, false}) {
    SCOPED_TRACE(byMenu ? "menu" : "close box");
    this->Restart();
    this->Start();
    this->NewChart();
    this->platform.ClearRecords();
    const std::vector<uint8_t> before = Bytes(this->state->chart);
    const auto exit = [&] {
      byMenu ? this->window->mnuFileEnd.UserClick() : static_cast<void>(this->window->UserClose());
    };

    this->platform.QueueAnswer(ui::kIdCancel);
    exit();
    ASSERT_EQ(this->platform.Messages().size(), 1u);
    const ui::MessageRecord& m = this->platform.Messages()[0];
    EXPECT_EQ(m.text, "設定が変更されています。\r\n本当に終了してよろしいですか？");
    // OK and Cancel, the exclamation mark, Cancel the default: 305.
    EXPECT_EQ(m.flags, ui::kMbOkCancel | ui::kMbIconExclamation | ui::kMbDefaultButton2);
    EXPECT_EQ(m.title, "ＺＯＲＶＥＸ　終了確認");
    EXPECT_FALSE(this->platform.QuitRequested());
    EXPECT_TRUE(this->window->Visible());
    EXPECT_TRUE(this->state->session.ChartDirty);
    EXPECT_EQ(Bytes(this->state->chart), before);

    this->platform.QueueAnswer(ui::kIdOk);
    exit();
    EXPECT_TRUE(this->platform.QuitRequested());
    EXPECT_FALSE(this->window->Loaded());
  }
}

TYPED_TEST(SharedWindow, ExitQuestionDefaultsToCancel) {
  this->Start();
  this->NewChart();
  this->window->mnuFileEnd.UserClick();  // no answer queued: the default button answers
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  EXPECT_EQ(this->platform.Messages()[0].answer, ui::kIdCancel);
  EXPECT_FALSE(this->platform.QuitRequested());
}

TYPED_TEST(SharedWindow, CommandLineOpensADocumentOfEitherCase) {
  const std::string extension = TypeParam::kExtension;
  std::string upper = extension;
  for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
  for (const std::string& name : {"chart." + extension, "CHART." + upper}) {
    SCOPED_TRACE(name);
    this->Restart();
    const std::string path = this->SaveSampleDocument(this->folder.File(name));
    this->Start(path);
    EXPECT_TRUE(this->platform.Messages().empty());
    EXPECT_FALSE(this->state->session.NoChartYet);
    EXPECT_FALSE(this->state->session.ChartDirty);
    EXPECT_EQ(this->state->chart.titles.title, "SAVED");
    TypeParam::ExpectSampleLayout(*this->state);  // not laid out again
    EXPECT_EQ(this->window->Caption(), std::string(TypeParam::kCaption) + "-[" + path + "]");
    for (const std::string& menu : kChartCommands) EXPECT_TRUE(Enabled(*this->window, menu)) << menu;
    EXPECT_TRUE(Drew(this->Screen(), "SAVED"));
  }
}

// The command line's window is never seen: it measures and fits as a shown one does, for the exports
// that take its extent box and mapping, but draws nothing.
TYPED_TEST(SharedWindow, AWindowNeverShownMeasuresAndFitsButDoesNotDraw) {
  const std::string path = this->SaveSampleDocument(this->Document("chart"));
  this->Start(path);
  this->window->FitViewToWindow();
  const core::ExtentBox shownBox = this->state->device.Extent();
  const core::Area shownWorld = this->state->device.World();
  const core::Area shownFrame = this->state->device.Frame();
  EXPECT_TRUE(Drew(this->Screen(), "SAVED"));

  this->Restart();
  this->Start(path, true);
  this->window->FitViewToWindow();
  const core::Device& unseen = this->state->device;
  EXPECT_FALSE(this->state->session.NoChartYet);
  for (auto kind : {RecordedOp::Kind::Line, RecordedOp::Kind::Arc, RecordedOp::Kind::Text}) {
    EXPECT_TRUE(this->Screen().OpsOf(kind).empty());
  }
  const core::ExtentBox& box = unseen.Extent();
  const core::Area& world = unseen.World();
  const core::Area& frame = unseen.Frame();
  EXPECT_EQ(std::vector<float>({box.xmin, box.xmax, box.ymin, box.ymax}),
            std::vector<float>({shownBox.xmin, shownBox.xmax, shownBox.ymin, shownBox.ymax}));
  EXPECT_EQ(std::vector<float>({world.x0, world.y0, world.width, world.height, frame.x0, frame.y0,
                                frame.width, frame.height}),
            std::vector<float>({shownWorld.x0, shownWorld.y0, shownWorld.width, shownWorld.height,
                                shownFrame.x0, shownFrame.y0, shownFrame.width, shownFrame.height}));
}

TYPED_TEST(SharedWindow, CommandLineRefusals) {
  struct Case {
    std::string line;
    std::string message;
    int flags;
    std::string title;
    int beeps;
  };
  const std::string badName = "ﾌｧｲﾙ名が不正です。";
  const std::vector<Case> cases = {
      {std::string("chart.") + TypeParam::kOtherExtension, badName, ui::kMbIconExclamation, "入力エラー", 0},
      {std::string("chart.") + TypeParam::kMixedCaseExtension, badName, ui::kMbIconExclamation, "入力エラー",
       0},
      {"chart.txt", badName, ui::kMbIconExclamation, "入力エラー", 0},
      {this->folder.File("chart.txt"), badName, ui::kMbIconExclamation, "入力エラー", 0},
      {this->Document("missing"), "ﾌｧｲﾙが見つかりません。", ui::kMbIconQuestion, "FILE NOT FOUND", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    this->Restart();
    this->platform.ClearRecords();
    this->Start(c.line);
    ASSERT_EQ(this->platform.Messages().size(), 1u);
    EXPECT_EQ(this->platform.Messages()[0].text, c.message);
    EXPECT_EQ(this->platform.Messages()[0].flags, c.flags);
    EXPECT_EQ(this->platform.Messages()[0].title, c.title);
    EXPECT_EQ(this->platform.Messages()[0].beepsBefore, c.beeps);
    EXPECT_TRUE(this->state->session.NoChartYet);
    EXPECT_EQ(this->window->Caption(), TypeParam::kCaption);
    EXPECT_FALSE(Enabled(*this->window, "mnuAxis"));
  }
  // A document that is not one: the loader's message, no chart.
  this->Restart();
  const std::string junk =
      this->folder.Write(std::string("junk.") + TypeParam::kExtension, std::string(10, '\x7F'));
  this->platform.ClearRecords();
  this->platform.QueueAnswer(ui::kIdCancel);  // the disk-error prompt of a file that ends early
  this->Start(junk);
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  EXPECT_EQ(this->platform.Messages()[0].title, "ディスクエラー");
  EXPECT_EQ(this->platform.Messages()[0].beepsBefore, 2);
  EXPECT_TRUE(this->state->session.NoChartYet);
}

TYPED_TEST(SharedWindow, SaveAsksAndWritesTheCurrentDocument) {
  const std::string path = this->SaveSampleDocument(this->Document("chart"));
  this->Start(path);
  auto& w = *this->window;
  this->Command(
      TypeParam::TitleMenu(w), w.title, [&](ui::User& u) { u.Fill(w.title.txtTitle, "CHANGED"); }, true);
  ASSERT_TRUE(this->state->session.ChartDirty);
  this->platform.ClearRecords();

  this->platform.QueueAnswer(ui::kIdCancel);
  w.mnuFileSave.UserClick();
  EXPECT_TRUE(this->state->session.ChartDirty);
  this->platform.QueueAnswer(ui::kIdOk);
  w.mnuFileSave.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 2u);
  for (const ui::MessageRecord& m : this->platform.Messages()) {
    EXPECT_EQ(m.text, "上書きしてよろしいですか?");
    EXPECT_EQ(m.flags, ui::kMbOkCancel | ui::kMbIconQuestion);
    EXPECT_EQ(m.title, "ファイルの上書きチェック");
  }
  EXPECT_FALSE(this->state->session.ChartDirty);
  typename TypeParam::Chart back;
  ASSERT_TRUE(codecs::LoadChartDocument(path, {}, back).Ok());
  EXPECT_EQ(back.titles.title, "CHANGED");
}

TYPED_TEST(SharedWindow, AFailedSaveKeepsTheChangesMarked) {
  const std::string path = this->SaveSampleDocument(this->Document("chart"));
  this->Start(path);
  auto& w = *this->window;
  this->Command(
      TypeParam::TitleMenu(w), w.title, [&](ui::User& u) { u.Fill(w.title.txtTitle, "CHANGED"); }, true);
  this->state->session.ChartFileName =
      this->folder.File(std::string("no such folder/chart.") + TypeParam::kExtension);
  this->platform.ClearRecords();
  this->platform.QueueAnswer(ui::kIdOk);      // overwrite
  this->platform.QueueAnswer(ui::kIdRetry);   // the disk-error prompt: once more
  this->platform.QueueAnswer(ui::kIdCancel);  // and give up
  w.mnuFileSave.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 3u);
  EXPECT_EQ(this->platform.Messages()[1].title, "ディスクエラー");
  EXPECT_EQ(this->platform.Messages()[1].beepsBefore, 2);
  EXPECT_EQ(this->platform.Messages()[2].title, "ディスクエラー");
  EXPECT_TRUE(this->state->session.ChartDirty);
  this->platform.QueueAnswer(ui::kIdCancel);
  w.mnuFileEnd.UserClick();
  EXPECT_FALSE(this->platform.QuitRequested());
}

TYPED_TEST(SharedWindow, SaveAsThenOpenBringsTheChartBack) {
  this->Start();
  this->NewChart(
      [](ui::User& u, typename TypeParam::NewDialog& d) { u.Fill(d.txtTitle, "H-PLANE 9.4 GHz"); });
  this->AddTrace({{-90, -25}, {-30, -3}, {0, 0}, {30, -3}, {90, -25}});
  auto& w = *this->window;
  documents::ChartSaveDialog& saveAs = TypeParam::SaveAsDialog(w);
  const std::string noname = std::string("noname.") + TypeParam::kExtension;

  // Save as, cancelled: nothing changes.
  this->platform.QueueModal(saveAs.Name(), [&](ui::User& u) { u.Click(saveAs.cmdCancel); });
  w.mnuFileNsave.UserClick();
  EXPECT_TRUE(this->state->session.ChartDirty);
  EXPECT_EQ(this->state->session.ChartFileName, noname);
  EXPECT_FALSE(w.mnuFileSave.Enabled());

  // The extension is completed when the name field is left.
  this->SaveAs(this->folder.File("h-plane"));
  const std::string path = this->Document("h-plane");
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_FALSE(this->state->session.ChartDirty);
  EXPECT_EQ(this->state->session.ChartFileName, path);
  EXPECT_EQ(w.Caption(), std::string(TypeParam::kCaption) + "-[" + path + "]");
  EXPECT_TRUE(w.mnuFileSave.Enabled());
  // What was written is the chart, byte for byte; what an Open gives is what the reader reads (with
  // no standard lines, the document's shared line fields are not read back).
  EXPECT_EQ(test_support::ReadBytes(path), Bytes(this->state->chart));
  typename TypeParam::Chart read;
  ASSERT_TRUE(codecs::LoadChartDocument(path, {}, read).Ok());
  const std::vector<uint8_t> saved = Bytes(read);

  // A new chart with changes, then Open: the question, the dialog, the saved chart back.
  this->platform.QueueAnswer(ui::kIdYes);
  this->NewChart([](ui::User& u, typename TypeParam::NewDialog& d) { u.Fill(d.txtTitle, "OTHER"); });
  this->platform.ClearRecords();
  this->platform.QueueAnswer(ui::kIdYes);
  this->Open(path);
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  EXPECT_EQ(this->platform.Messages()[0].title, "クリヤ確認");
  EXPECT_EQ(this->state->chart.titles.title, "H-PLANE 9.4 GHz");
  EXPECT_EQ(this->state->chart.store.TraceCount, 1);
  EXPECT_EQ(Bytes(this->state->chart), saved);
  EXPECT_FALSE(this->state->session.ChartDirty);
  for (const std::string& name : kChartCommands) EXPECT_TRUE(Enabled(w, name)) << name;
  EXPECT_EQ(w.Caption(), std::string(TypeParam::kCaption) + "-[" + path + "]");
  EXPECT_FALSE(this->Screen().OpsOf(RecordedOp::Kind::Line).empty());

  // Another run opens it without a question, and its save-as dialog starts where the open dialog
  // was left.
  this->Restart();
  this->platform.ClearRecords();
  this->Start();
  this->Open(path);
  EXPECT_TRUE(this->platform.Messages().empty());
  EXPECT_EQ(Bytes(this->state->chart), saved);
  EXPECT_FALSE(this->state->session.NoChartYet);
  EXPECT_EQ(TypeParam::SaveAsDialog(*this->window).txtFileName.Text(),
            TypeParam::OpenDialog(*this->window).txtFileName.Text());
}

TYPED_TEST(SharedWindow, OpenAsksBeforeDroppingChangesAndAFailedOrCancelledOneKeepsTheChart) {
  this->Start();
  this->NewChart();
  const std::string first = this->Document("first");
  this->SaveAs(first);
  auto& w = *this->window;
  documents::ChartOpenDialog& open = TypeParam::OpenDialog(w);
  this->Command(
      TypeParam::TitleMenu(w), w.title, [&](ui::User& u) { u.Fill(w.title.txtTitle, "Unsaved"); }, true);
  const auto expectUnchanged = [&] {
    EXPECT_EQ(this->state->chart.titles.title, "Unsaved");
    EXPECT_TRUE(this->state->session.ChartDirty);
    EXPECT_EQ(this->state->session.ChartFileName, first);
    EXPECT_EQ(w.Caption(), std::string(TypeParam::kCaption) + "-[" + first + "]");
  };
  this->platform.ClearRecords();

  this->platform.QueueAnswer(ui::kIdNo);
  w.mnuFileOpen.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  EXPECT_EQ(this->platform.Messages()[0].text, "現在の設定値がクリヤされます。\r\nよろしいですか？");
  EXPECT_EQ(this->platform.Messages()[0].flags, ui::kMbYesNo | ui::kMbIconQuestion);
  EXPECT_EQ(this->platform.Messages()[0].title, "クリヤ確認");
  EXPECT_EQ(this->platform.PendingModalScripts(), 0);
  expectUnchanged();

  // Yes, then the dialog is cancelled: nothing changes.
  this->platform.QueueAnswer(ui::kIdYes);
  this->platform.QueueModal(open.Name(), [&](ui::User& u) { u.Click(open.cmbCancel); });
  w.mnuFileOpen.UserClick();
  expectUnchanged();

  // A name that is no file keeps the dialog open until the user cancels, and the chart keeps its
  // name: the dialog names the chart after its text before it tries to load.
  this->platform.ClearRecords();
  this->platform.QueueAnswer(ui::kIdYes);
  this->platform.QueueModal(open.Name(), [&](ui::User& u) {
    u.Fill(open.txtFileName, this->Document("none"));
    u.Click(open.cmbOK);
    EXPECT_TRUE(open.Visible());
    u.Click(open.cmbCancel);
  });
  this->platform.QueueAnswer(ui::kIdOk);
  w.mnuFileOpen.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 2u);
  EXPECT_EQ(this->platform.Messages()[1].text, "ﾌｧｲﾙが見つかりません。");
  expectUnchanged();

  this->platform.QueueAnswer(ui::kIdYes);
  this->Open(first);
  EXPECT_EQ(this->state->chart.titles.title, "ANTENNA RADIATION PATTERN");
  EXPECT_FALSE(this->state->session.ChartDirty);
}

TYPED_TEST(SharedWindow, SaveAsOverAnExistingFileAsksFirst) {
  this->Start();
  this->NewChart();
  auto& w = *this->window;
  documents::ChartSaveDialog& saveAs = TypeParam::SaveAsDialog(w);
  const std::string path = this->folder.Write(std::string("taken.") + TypeParam::kExtension, "old bytes");
  this->platform.QueueModal(saveAs.Name(), [&](ui::User& u) {
    u.Fill(saveAs.txtFileName, path);
    u.Click(saveAs.cmdOK);  // Cancel to the question: the dialog stays
    EXPECT_TRUE(saveAs.Visible());
    u.Click(saveAs.cmdCancel);
  });
  this->platform.QueueAnswer(ui::kIdCancel);
  w.mnuFileNsave.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  EXPECT_EQ(this->platform.Messages()[0].text, "このﾌｧｲﾙは既に存在します。\r\n上書きしてよろしいですか");
  EXPECT_EQ(test_support::ReadAll(path), "old bytes");
  EXPECT_TRUE(this->state->session.ChartDirty);
  EXPECT_FALSE(w.mnuFileSave.Enabled());
  EXPECT_EQ(w.Caption(), std::string(TypeParam::kCaption) + "-[noname." + TypeParam::kExtension + "]");
}

TYPED_TEST(SharedWindow, PrintWithoutAPrinterSaysSo) {
  this->Start();
  this->NewChart();
  this->platform.ClearRecords();
  this->window->mnuFilePrint.UserClick();
  ASSERT_EQ(this->platform.Messages().size(), 1u);
  EXPECT_EQ(this->platform.Messages()[0].text, "ﾌﾟﾘﾝﾀが見つかりません。");
}

TYPED_TEST(SharedWindow, PrintPreviewAndExportsLeaveTheViewAsItWas) {
  documents::testing::StandInDevices devices;
  this->platform.SetOutputDevices(&devices);  // the clipboard gets a picture too
  ui::MemoryClipboard clipboard;
  const double width = this->printer.ScaleWidth(), height = this->printer.ScaleHeight();
  std::vector<std::string> jobTitles;
  this->state->openPrinter = [width, height, &jobTitles](const std::string& jobTitle) {
    jobTitles.push_back(jobTitle);
    return std::unique_ptr<ui::Printer>(std::make_unique<ui::RecordingSurface>(width, height));
  };
  this->state->clipboard = &clipboard;
  this->Start();
  this->NewChart();
  this->AddTrace({{-60, -20}, {0, 0}, {60, -20}});
  auto& w = *this->window;
  w.FitViewToWindow();
  const core::Area world = this->state->device.World();
  const core::Area frame = this->state->device.Frame();
  this->state->session.ChartDirty = false;
  this->Screen().ClearOps();
  this->platform.ClearRecords();

  this->platform.QueueAnswer(ui::kIdYes);
  w.mnuFilePrint.UserClick();
  documents::PreviewWindow& preview = TypeParam::Preview(w);
  this->platform.QueueModal(preview.Name(), [&](ui::User& u) { u.Click(preview.mnuEnd); });
  w.mnuFilePreview.UserClick();
  this->platform.QueueAnswer(ui::kIdYes);
  w.mnuClip.UserClick();
  this->platform.QueueModal("frmflWMF", [&](ui::User& u) { u.Click(w.flWMF.cmdCancel); });
  w.mnuWMF.UserClick();
  this->platform.QueueModal("frmflH31", [&](ui::User& u) { u.Click(w.flH31.cmdCancel); });
  w.mnuH31.UserClick();

  EXPECT_EQ(this->platform.UnexpectedMessages(), 0);
  // The two questions only: the chart fitted the page and went to the printer.
  ASSERT_EQ(this->platform.Messages().size(), 2u);
  EXPECT_EQ(this->platform.Messages()[0].title, "印刷確認");
  EXPECT_EQ(this->platform.Messages()[1].title, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへのｺﾋﾟｰ");
  EXPECT_GT(clipboard.Changes(), 0);
  EXPECT_EQ(clipboard.Formats().size(), 3u);  // the metafile and the two pictures the devices drew
  EXPECT_EQ(devices.pictures.size(), 2u);
  // The print job is named after the chart's file, a new one's before it is saved.
  EXPECT_EQ(jobTitles, (std::vector<std::string>{std::string("noname.") + TypeParam::kExtension}));
  const core::Device& after = this->state->device;
  EXPECT_EQ(after.Mode(), core::OutputMode::kSurface);
  EXPECT_EQ(
      std::vector<float>({after.World().x0, after.World().y0, after.World().width, after.World().height,
                          after.Frame().x0, after.Frame().y0, after.Frame().width, after.Frame().height}),
      std::vector<float>(
          {world.x0, world.y0, world.width, world.height, frame.x0, frame.y0, frame.width, frame.height}));
  EXPECT_FALSE(this->state->session.ChartDirty);
  EXPECT_TRUE(this->Screen().Ops().empty());  // the window itself was not drawn on
}

}  // namespace
}  // namespace shell_test
