// The legend window driven by a scripted user: every command's effect on the legend, the grid, the
// menus and DataChanged; the position dialog chosen by the chart kind.
#include <gtest/gtest.h>

#include <functional>

#include "annotations/frm_expl.h"
#include "core/number_text.h"
#include "tests/annotations/window_fixture.h"
#include "ui/recording_surface.h"

namespace annotations {
namespace {

using annotations_test::Cells;
using annotations_test::ExpectInputError;
using annotations_test::ExpectLastMessage;
using annotations_test::Focused;
using annotations_test::kBadParameter;
using annotations_test::RowTexts;
using Rows = std::vector<std::string>;

bool SameLegend(const chart::LegendSettings& x, const chart::LegendSettings& y) {
  return x.entryCount == y.entryCount && x.entryText == y.entryText && x.entryShown == y.entryShown &&
         x.outputOn == y.outputOn && x.font.name == y.font.name && x.font.size == y.font.size &&
         x.font.color == y.font.color && x.sampleLength == y.sampleLength && x.frameOn == y.frameOn &&
         x.frameColor == y.frameColor && x.frameWidth == y.frameWidth &&
         x.LegendPosition == y.LegendPosition && x.LegendOffsetX == y.LegendOffsetX &&
         x.LegendOffsetY == y.LegendOffsetY;
}

class LegendWindow : public ::testing::Test {
 protected:
  LegendWindow() {
    legend.font.size = 4;
    legend.sampleLength = 15;
  }

  void Entries(const std::vector<std::pair<std::string, bool>>& entries) {
    for (size_t k = 0; k < entries.size(); ++k) {
      legend.entryText[k + 1] = entries[k].first;
      legend.entryShown[k + 1] = entries[k].second;
    }
    legend.entryCount = static_cast<int16_t>(entries.size());
  }

  bool Run(const std::function<void(ui::User&)>& script) {
    platform.QueueModal("frmExpl", [this, script](ui::User& user) {
      script(user);
      user.Click(window->mnuExit);
    });
    return window->Open();
  }

  ui::HeadlessPlatform platform;
  chart::LegendSettings legend;
  chart::SharedFlags flags;
  std::vector<core::FontEntry> fonts{{"ＭＳ 明朝", 128, 17}, {"ＭＳ ゴシック", 128, 49}, {"Arial", 0, 34}};
  std::unique_ptr<frmExpl> window =
      std::make_unique<frmExpl>(platform, legend, flags, fonts, chart::ChartKind::kCartesian);
  ui::Grid& grid = window->grdExplist;
};

TEST_F(LegendWindow, OpeningLaysOutAndFillsTheGridAndChangesNothing) {
  Entries({{"Dipole", true}, {"", true}, {"Horn", false}});
  legend.outputOn = true;
  const chart::LegendSettings before = legend;
  flags.DataChanged = true;

  EXPECT_FALSE(Run([](ui::User&) {}));
  EXPECT_FALSE(flags.DataChanged);
  EXPECT_TRUE(SameLegend(legend, before));

  EXPECT_EQ(window->Caption(), "凡例設定ウィンドウ");
  ASSERT_EQ(grid.Rows(), 101);
  ASSERT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.TextMatrix(0, 0), "No");
  EXPECT_EQ(RowTexts(grid, 0), (Rows{"凡例", "表示"}));
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(100, 0), "100");
  EXPECT_EQ(RowTexts(grid, 1), (Rows{"Dipole", "ON"}));
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"", "ON"}));
  EXPECT_EQ(RowTexts(grid, 3), (Rows{"Horn", "OFF"}));
  EXPECT_EQ(RowTexts(grid, 4), (Rows{"", ""}));
  EXPECT_EQ(grid.ColAlignment(1), ui::kAlignLeft);
  EXPECT_EQ(grid.ColAlignment(2), ui::kAlignCenter);
  // Columns 3.5:36:7 of 93.3 % of the width, rows a thirteenth of the height.
  const double parts[3] = {3.5, 36, 7};
  for (int col = 0; col < 3; ++col) {
    EXPECT_NEAR(grid.ColWidth(col), grid.Width() * 0.933 * parts[col] / 46.5, 1e-6) << col;
  }
  EXPECT_NEAR(grid.RowHeight(100), grid.Height() / 13, 1e-6);
  EXPECT_TRUE(window->mnuExpon.Checked());
  EXPECT_FALSE(window->mnuExpoff.Checked());
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(LegendWindow, ReopeningBlanksEveryRowBehindTheEntries) {
  // The second entry has an empty text: rows behind it must be blanked all the same.
  Entries({{"A", true}, {"", true}, {"C", true}, {"D", true}});
  Run([](ui::User&) {});
  Entries({{"X", false}});
  Run([](ui::User&) {});
  EXPECT_EQ(RowTexts(grid, 1), (Rows{"X", "OFF"}));
  for (int row = 2; row <= 4; ++row) EXPECT_EQ(RowTexts(grid, row), (Rows{"", ""})) << row;
}

TEST_F(LegendWindow, AddAppendsAnEntryAndSwitchesTheLegendOn) {
  Entries({{"A", true}});
  legend.outputOn = false;
  platform.QueueModal("frmExplInp", [this](ui::User& user) {
    frmExplInp& d = window->explinp;
    EXPECT_EQ(d.Caption(), "凡例入力");
    EXPECT_EQ(d.lblExplinp.Caption(), "凡例 NO.2を入力して下さい。");
    EXPECT_EQ(d.txtExplinp.Text(), "");
    EXPECT_EQ(d.chkDisp.Value(), ui::kChecked);
    EXPECT_EQ(Focused(d), &d.txtExplinp);
    user.Type("Horn 10GHz");
    user.Enter();
    EXPECT_EQ(Focused(d), &d.cmdOK);
    user.Enter();
  });
  platform.QueueModal("frmExplInp", [this](ui::User& user) {
    EXPECT_EQ(window->explinp.lblExplinp.Caption(), "凡例 NO.3を入力して下さい。");
    EXPECT_EQ(window->explinp.txtExplinp.Text(), "");
    user.Type("hidden");
    user.Click(window->explinp.chkDisp);
    user.Click(window->explinp.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) {
    user.ClickCell(grid, 7, 1);
    EXPECT_FALSE(window->mnuChange.Enabled());
    user.Click(window->mnuAdd);
    EXPECT_TRUE(legend.outputOn);
    EXPECT_TRUE(window->mnuExpon.Checked());
    EXPECT_FALSE(window->mnuExpoff.Checked());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(window->mnuChange.Enabled());
    EXPECT_TRUE(window->mnuDel.Enabled());
    user.Click(window->mnuAdd);
  }));
  ASSERT_EQ(legend.entryCount, 3);
  EXPECT_EQ(legend.entryText[2], "Horn 10GHz");
  EXPECT_TRUE(legend.entryShown[2]);
  EXPECT_EQ(legend.entryText[3], "hidden");
  EXPECT_FALSE(legend.entryShown[3]);
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"Horn 10GHz", "ON"}));
  EXPECT_EQ(RowTexts(grid, 3), (Rows{"hidden", "OFF"}));
}

TEST_F(LegendWindow, TheHundredAndFirstEntryIsRefused) {
  for (int k = 1; k <= chart::kMaxLegendEntries; ++k)
    legend.entryText[static_cast<size_t>(k)] = std::to_string(k);
  legend.entryCount = 100;
  const chart::LegendSettings before = legend;
  // No script for frmExplInp: showing it would fail the test.
  EXPECT_FALSE(Run([this](ui::User& user) { user.Click(window->mnuAdd); }));
  ExpectLastMessage(platform, "凡例は、100個までしか入力できません", 48, "凡例入力ｴﾗｰ");
  EXPECT_TRUE(SameLegend(legend, before));
}

TEST_F(LegendWindow, ChangeShowsTheEntryAndRefreshesItsRow) {
  Entries({{"A", true}, {"B", true}, {"C", true}});
  platform.QueueModal("frmExplch", [this](ui::User& user) {
    frmExplch& d = window->explch;
    EXPECT_EQ(d.Caption(), "凡例の変更");
    EXPECT_EQ(d.lblDnumber.Caption(), "NO.2 の凡例設定");
    EXPECT_EQ(d.txtExpl.Text(), "B");
    EXPECT_EQ(d.chkDisp.Value(), ui::kChecked);
    user.Fill(d.txtExpl, "Bee");
    user.Click(d.chkDisp);
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) {
    user.ClickCell(grid, 2, 0);  // the row number selects the row
    user.Click(window->mnuChange);
  }));
  EXPECT_EQ(legend.entryText[2], "Bee");
  EXPECT_FALSE(legend.entryShown[2]);
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"Bee", "OFF"}));
}

TEST_F(LegendWindow, DeleteAsksThenMovesTheLaterEntriesUp) {
  Entries({{"A", true}, {"B", true}, {"C", false}, {"D", true}});
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_TRUE(Run([this](ui::User& user) {
    user.ClickCell(grid, 2, 1);
    user.Click(window->mnuDel);
  }));
  ExpectLastMessage(platform, "凡例 No.2 を、削除してよろしいですか。", 33, "凡例削除", 0);
  EXPECT_EQ(legend.entryCount, 3);
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"C", "OFF"}));
  EXPECT_EQ(RowTexts(grid, 3), (Rows{"D", "ON"}));
  EXPECT_EQ(RowTexts(grid, 4), (Rows{"", ""}));
}

TEST_F(LegendWindow, DeletingTheSelectedLastEntryLeavesNoCommandOnTheEmptyRow) {
  Entries({{"A", true}, {"B", true}});
  platform.QueueAnswer(ui::kIdOk);
  platform.QueueAnswer(ui::kIdOk);
  Run([this](ui::User& user) {
    user.ClickCell(grid, 2, 1);
    user.Click(window->mnuDel);
    // Row 2 is still selected and now empty.
    EXPECT_FALSE(window->mnuChange.Enabled());
    EXPECT_FALSE(window->mnuDel.Enabled());
    user.ClickCell(grid, 1, 1);
    user.Click(window->mnuDel);
  });
  EXPECT_EQ(legend.entryCount, 0);
  EXPECT_FALSE(window->mnuChange.Enabled());
  EXPECT_FALSE(window->mnuDel.Enabled());
  EXPECT_TRUE(window->mnuAdd.Enabled());
}

TEST_F(LegendWindow, CancelInEveryDialogLeavesLegendGridAndFlagAlone) {
  Entries({{"A", true}, {"B", false}});
  legend.frameOn = 1;
  Run([](ui::User&) {});
  const chart::LegendSettings before = legend;
  const auto cells = Cells(grid);

  platform.QueueModal("frmExplInp", [this](ui::User& user) {
    user.Type("new");
    user.Click(window->explinp.cmdCancel);
  });
  platform.QueueModal("frmExplch", [this](ui::User& user) {
    user.Fill(window->explch.txtExpl, "changed");
    user.Click(window->explch.chkDisp);
    user.Click(window->explch.cmdCancel);
  });
  platform.QueueModal("frmExplength", [this](ui::User& user) {
    user.Fill(window->explength.txtLength, "30");
    user.Click(window->explength.cmdCancel);
  });
  platform.QueueModal("frmExplfont", [this](ui::User& user) {
    user.Choose(window->explfont.cmbFname, "Arial");
    user.Fill(window->explfont.txtFsize, "9");
    user.Close();
  });
  platform.QueueModal("frmExplrec", [this](ui::User& user) {
    // Unticking takes effect only with OK.
    user.Click(window->explrec.chkExron);
    user.Click(window->explrec.cmdCancel);
  });
  platform.QueueModal("frmExplLoc", [this](ui::User& user) {
    user.Choose(window->PositionDialog().cmbExloc, "⑯");
    user.Fill(window->PositionDialog().txtDelX, "-5");
    user.Click(window->PositionDialog().cmdCancel);
  });
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_FALSE(Run([this](ui::User& user) {
    user.Click(window->mnuAdd);
    user.Click(window->mnuChange);
    user.Click(window->mnuLength);
    user.Click(window->mnuFont);
    user.Click(window->mnuGuide);
    user.Click(window->mnuLocate);
    user.Click(window->mnuDel);
  }));
  EXPECT_FALSE(flags.DataChanged);
  EXPECT_TRUE(SameLegend(legend, before));
  EXPECT_EQ(Cells(grid), cells);
  EXPECT_EQ(platform.PendingModalScripts(), 0);
}

TEST_F(LegendWindow, OutputOnAndOffMoveTheCheckMark) {
  Entries({{"A", true}});
  EXPECT_TRUE(Run([this](ui::User& user) {
    EXPECT_TRUE(window->mnuExpoff.Checked());
    user.Click(window->mnuExpon);
    EXPECT_TRUE(legend.outputOn);
    EXPECT_TRUE(window->mnuExpon.Checked());
    EXPECT_FALSE(window->mnuExpoff.Checked());
  }));
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window->mnuExpoff); }));
  EXPECT_FALSE(legend.outputOn);
  EXPECT_FALSE(window->mnuExpon.Checked());
  EXPECT_TRUE(window->mnuExpoff.Checked());
}

TEST_F(LegendWindow, LineLengthIsShownWithTwoDecimalsAndStored) {
  legend.sampleLength = 12.345f;
  platform.QueueModal("frmExplength", [this](ui::User& user) {
    frmExplength& d = window->explength;
    EXPECT_EQ(d.Caption(), "凡例ライン長設定");
    EXPECT_EQ(d.txtLength.Text(), "12.35");
    user.Fill(d.txtLength, "0.01");
    user.Enter();
    ExpectInputError(platform, kBadParameter);
    user.Fill(d.txtLength, "25.5");
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window->mnuLength); }));
  EXPECT_FLOAT_EQ(legend.sampleLength, 25.5f);
}

TEST_F(LegendWindow, FontOffersTheFontTableAndStoresNameSizeAndColour) {
  legend.font = {"ＭＳ 明朝", 3.333f, 0x0000FF};
  // The table is built after the window: the dialog offers what it holds when it opens.
  fonts.push_back({"Times New Roman", 0, 18});
  platform.QueueModal("frmExplfont", [this](ui::User& user) {
    frmExplfont& d = window->explfont;
    EXPECT_EQ(d.Caption(), "凡例ﾌｫﾝﾄ設定");
    EXPECT_EQ(d.cmbFname.Items(), (Rows{"ＭＳ 明朝", "ＭＳ ゴシック", "Arial", "Times New Roman"}));
    EXPECT_EQ(d.cmbFname.Text(), "ＭＳ 明朝");
    EXPECT_EQ(d.txtFsize.Text(), "3.33");
    EXPECT_EQ(d.cmbFcolor.Text(), "Red");
    user.Fill(d.cmbFname, "Times");
    user.Enter();
    ExpectInputError(platform, "フォント名が不正です。");
    user.Fill(d.cmbFname, "Times New Roman");
    user.Fill(d.txtFsize, "5");
    user.Fill(d.cmbFcolor, "green");
    user.Enter();
    ExpectInputError(platform, kBadParameter);
    user.Fill(d.cmbFcolor, "Green");
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window->mnuFont); }));
  EXPECT_EQ(legend.font.name, "Times New Roman");
  EXPECT_FLOAT_EQ(legend.font.size, 5);
  EXPECT_EQ(legend.font.color, 0x00FF00u);
}

TEST_F(LegendWindow, FrameFieldsFollowTheCheckBoxAndAreStoredOnOK) {
  legend.frameOn = 0;
  legend.frameColor = ui::kBlack;
  legend.frameWidth = 0.3f;
  platform.QueueModal("frmExplrec", [this](ui::User& user) {
    frmExplrec& d = window->explrec;
    EXPECT_EQ(d.Caption(), "凡例枠の設定");
    EXPECT_EQ(d.chkExron.Value(), ui::kUnchecked);
    EXPECT_EQ(d.cmbExrcol.Text(), "Black");
    EXPECT_EQ(d.txtExrwid.Text(), "0.30");
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&d.lblExrcol, &d.cmbExrcol, &d.lblExrwid, &d.txtExrwid}) {
      EXPECT_FALSE(c->Enabled()) << c->Name();
    }
    user.Click(d.chkExron);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&d.lblExrcol, &d.cmbExrcol, &d.lblExrwid, &d.txtExrwid}) {
      EXPECT_TRUE(c->Enabled()) << c->Name();
    }
    // The frame switch is stored with the rest, on OK.
    EXPECT_EQ(legend.frameOn, 0);
    user.Choose(d.cmbExrcol, "Cyan");
    user.Fill(d.txtExrwid, "abc");
    user.Escape();  // the stored width comes back
    EXPECT_EQ(d.txtExrwid.Text(), "0.30");
    EXPECT_EQ(Focused(d), &d.cmdCancel);
    user.Fill(d.txtExrwid, "0.5");
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window->mnuGuide); }));
  EXPECT_EQ(legend.frameOn, 1);
  EXPECT_EQ(legend.frameColor, 0xFFFF00u);
  EXPECT_FLOAT_EQ(legend.frameWidth, 0.5f);
  EXPECT_TRUE(platform.Messages().empty());

  // Unticking and OK switches the frame off and keeps colour and width.
  platform.QueueModal("frmExplrec", [this](ui::User& user) {
    user.Click(window->explrec.chkExron);
    EXPECT_FALSE(window->explrec.txtExrwid.Enabled());
    user.Click(window->explrec.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window->mnuGuide); }));
  EXPECT_EQ(legend.frameOn, 0);
  EXPECT_EQ(legend.frameColor, 0xFFFF00u);
  EXPECT_FLOAT_EQ(legend.frameWidth, 0.5f);
}

TEST_F(LegendWindow, PositionDialogShowsAndStoresPositionAndOffsets) {
  legend.LegendPosition = 3;
  legend.LegendOffsetX = -2.5f;
  legend.LegendOffsetY = 1234.567f;
  platform.QueueModal("frmExplLoc", [this](ui::User& user) {
    LegendPositionForm& d = window->PositionDialog();
    EXPECT_EQ(d.Caption(), "凡例出力位置設定");
    EXPECT_EQ(d.cmbExloc.Text(), "③");
    EXPECT_EQ(d.txtDelX.Text(), "-2.50");
    EXPECT_EQ(d.txtDely.Text(), "1234.57");
    user.Choose(d.cmbExloc, "⑫");
    user.Fill(d.txtDelX, "4");
    user.Fill(d.txtDely, "-0.25");
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window->mnuLocate); }));
  EXPECT_EQ(legend.LegendPosition, 12);
  EXPECT_FLOAT_EQ(legend.LegendOffsetX, 4);
  EXPECT_FLOAT_EQ(legend.LegendOffsetY, -0.25f);
}

TEST(LegendWindowKind, ThePositionDialogBelongsToTheChartKind) {
  struct Case {
    chart::ChartKind kind;
    const char* dialog;
    int positions;
    const char* prompt;
  };
  const Case cases[] = {{chart::ChartKind::kCartesian, "frmExplLoc", 16, "凡例出力位置の選択（①～⑯）"},
                        {chart::ChartKind::kHalfDisc, "frmHexpLoc", 6, "凡例出力位置の選択（①～⑥）"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    ui::HeadlessPlatform platform;
    chart::LegendSettings legend;
    chart::SharedFlags flags;
    const std::vector<core::FontEntry> fonts;
    frmExpl window(platform, legend, flags, fonts, c.kind);
    LegendPositionForm& d = window.PositionDialog();
    EXPECT_EQ(d.Name(), c.dialog);
    EXPECT_EQ(d.cmbExloc.ListCount(), c.positions);
    EXPECT_EQ(d.cmbExloc.List(c.positions - 1), core::CircledNumberText(c.positions));
    EXPECT_EQ(d.lblExloc.Caption(), c.prompt);

    platform.QueueModal("frmExpl", [&](ui::User& user) {
      user.Click(window.mnuLocate);
      user.Click(window.mnuExit);
    });
    // Both accept any of the sixteen, beyond those listed.
    platform.QueueModal(c.dialog, [&](ui::User& user) {
      user.Fill(d.cmbExloc, "⑩");
      user.Click(d.cmdOK);
    });
    EXPECT_TRUE(window.Open());
    EXPECT_EQ(legend.LegendPosition, 10);
    EXPECT_EQ(platform.ShownForms(), (std::vector<std::string>{"frmExpl", c.dialog}));
  }
}

}  // namespace
}  // namespace annotations

namespace annotations {
namespace {

TEST(LegendWindowKind, ThePositionDialogDrawsItsPictureWhenItOpens) {
  for (chart::ChartKind kind : {chart::ChartKind::kCartesian, chart::ChartKind::kHalfDisc}) {
    ui::HeadlessPlatform platform;
    bool accepted = false;
    std::unique_ptr<LegendPositionForm> d = MakeLegendPositionForm(platform, accepted, kind);
    SCOPED_TRACE(d->Name());
    d->cmbExloc.SetText("①");
    d->txtDelX.SetText("0.00");
    d->txtDely.SetText("0.00");
    platform.QueueModal(d->Name(), [&](ui::User& user) {
      auto* picture = dynamic_cast<ui::RecordingSurface*>(d->picExloc.ExistingSurface());
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->OpsOf(ui::RecordedOp::Kind::Text).size(),
                kind == chart::ChartKind::kCartesian ? 16u : 6u);
      user.Click(d->cmdCancel);
    });
    d->Show(ui::kModal);
  }
}

}  // namespace
}  // namespace annotations
