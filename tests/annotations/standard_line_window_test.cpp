// The standard-line window driven by a scripted user: every command's effect on the table, the grid,
// the menus and DataChanged.
#include <gtest/gtest.h>

#include <functional>

#include "annotations/frm_spcl.h"
#include "tests/annotations/window_fixture.h"

namespace annotations {
namespace {

using annotations_test::Cells;
using annotations_test::ExpectLastMessage;
using annotations_test::Focused;
using annotations_test::RowTexts;
using Rows = std::vector<std::string>;

chart::StandardLine Line(int16_t function, float start, float end, float a, float b, int16_t continuous = 0,
                         int16_t shown = 1) {
  chart::StandardLine line;
  line.function = function;
  line.start = start;
  line.end = end;
  line.a = a;
  line.b = b;
  line.continuous = continuous;
  line.shown = shown;
  return line;
}

bool SameLine(const chart::StandardLine& x, const chart::StandardLine& y) {
  return x.function == y.function && x.start == y.start && x.end == y.end && x.a == y.a && x.b == y.b &&
         x.continuous == y.continuous && x.shown == y.shown;
}

bool SameTable(const chart::StandardLineTable& x, const chart::StandardLineTable& y) {
  for (int k = 1; k <= chart::kMaxStandardLines; ++k) {
    if (!SameLine(x.lines[static_cast<size_t>(k)], y.lines[static_cast<size_t>(k)])) return false;
  }
  return x.count == y.count && x.lineColor == y.lineColor && x.lineType == y.lineType &&
         x.lineWidth == y.lineWidth && x.outputOn == y.outputOn;
}

class StandardLineWindow : public ::testing::Test {
 protected:
  // Lines told apart by their constant a = 1..count.
  void Numbered(int count) {
    for (int k = 1; k <= count; ++k) {
      table.lines[static_cast<size_t>(k)] = Line(1, -90, 90, static_cast<float>(k), -10);
    }
    table.count = static_cast<int16_t>(count);
  }

  // Opens the window, runs the script in it, leaves it by its menu; returns what Open returns.
  bool Run(const std::function<void(ui::User&)>& script) {
    platform.QueueModal("frmSpcl", [this, script](ui::User& user) {
      script(user);
      user.Click(window.mnuExit);
    });
    return window.Open();
  }

  std::vector<float> Order() const {
    std::vector<float> a;
    for (int k = 1; k <= table.count; ++k) a.push_back(table.lines[static_cast<size_t>(k)].a);
    return a;
  }

  ui::HeadlessPlatform platform;
  chart::StandardLineTable table;
  chart::SharedFlags flags;
  frmSpcl window{platform, table, flags};
  ui::Grid& grid = window.grdSpcl;
};

TEST_F(StandardLineWindow, OpeningLaysOutAndFillsTheGridAndChangesNothing) {
  table.lines[1] = Line(3, -180, 180.004f, 20, 0, 1, 0);
  table.lines[2] = Line(2, 0, 45, 0.01f, -30);
  table.count = 2;
  table.outputOn = false;
  const chart::StandardLineTable before = table;
  flags.DataChanged = true;

  EXPECT_FALSE(Run([](ui::User&) {}));
  EXPECT_FALSE(flags.DataChanged);
  EXPECT_TRUE(SameTable(table, before));
  EXPECT_EQ(platform.ShownForms(), (std::vector<std::string>{"frmSpcl"}));

  EXPECT_EQ(window.Caption(), "規格線設定ウィンドウ");
  ASSERT_EQ(grid.Rows(), 31);
  ASSERT_EQ(grid.Cols(), 8);
  EXPECT_EQ(RowTexts(grid, 0), (Rows{"関数", "開始角度", "終了角度", "定数ａ", "定数ｂ", "連続", "表示"}));
  EXPECT_EQ(grid.TextMatrix(0, 0), "NO");
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(30, 0), "30");
  EXPECT_EQ(RowTexts(grid, 1), (Rows{"対数", "-180.00", "180.00", "20.00", "0.00", "ON", "OFF"}));
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"２次", "0.00", "45.00", "0.01", "-30.00", "OFF", "ON"}));
  EXPECT_EQ(RowTexts(grid, 3), Rows(7));

  // Function and flags centred, the numbers right-aligned.
  const int align[8] = {-1,
                        ui::kAlignCenter,
                        ui::kAlignRight,
                        ui::kAlignRight,
                        ui::kAlignRight,
                        ui::kAlignRight,
                        ui::kAlignCenter,
                        ui::kAlignCenter};
  for (int col = 1; col < 8; ++col) EXPECT_EQ(grid.ColAlignment(col), align[col]) << col;
  // Columns 3:6:8:8:10:10:4:4 of 96 % of the width, rows a twelfth of the height.
  const double parts[8] = {3, 6, 8, 8, 10, 10, 4, 4};
  for (int col = 0; col < 8; ++col) {
    EXPECT_NEAR(grid.ColWidth(col), grid.Width() * 0.96 * parts[col] / 53, 1e-6) << col;
  }
  EXPECT_NEAR(grid.RowHeight(0), grid.Height() / 12, 1e-6);
  EXPECT_NEAR(grid.RowHeight(30), grid.Height() / 12, 1e-6);

  // The check mark follows the output flag; row 1 is selected.
  EXPECT_FALSE(window.mnuOn.Checked());
  EXPECT_TRUE(window.mnuOFF.Checked());
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StandardLineWindow, ReopeningBlanksRowsOfAShorterTable) {
  Numbered(3);
  Run([](ui::User&) {});
  // A chart loaded meanwhile brings one line.
  table = chart::StandardLineTable{};
  table.lines[1] = Line(1, 0, 10, 5, 5);
  table.count = 1;
  Run([](ui::User&) {});
  EXPECT_EQ(RowTexts(grid, 1)[3], "5.00");
  EXPECT_EQ(RowTexts(grid, 2), Rows(7));
  EXPECT_EQ(RowTexts(grid, 3), Rows(7));
}

TEST_F(StandardLineWindow, AddFillsTheDialogAndAppendsTheLine) {
  Numbered(1);
  grid.SetRow(1);
  platform.QueueModal("frmSpcin", [this](ui::User& user) {
    frmSpcin& d = window.spcin;
    EXPECT_EQ(d.Caption(), "規格線新規入力");
    EXPECT_TRUE(d.optLin.Value());
    for (ui::TextBox* box : {&d.txtStra, &d.txtStoa, &d.txtCona, &d.txtConb}) EXPECT_EQ(box->Text(), "0.000");
    EXPECT_EQ(d.chkCont.Value(), ui::kUnchecked);
    EXPECT_EQ(d.chkDisp.Value(), ui::kChecked);
    EXPECT_EQ(Focused(d), &d.txtStra);

    user.Click(d.optLog);
    user.Fill(d.txtStra, "-45.5");
    user.Fill(d.txtStoa, "1E2");
    user.Fill(d.txtCona, "20");
    user.Fill(d.txtConb, "-3.125");
    user.Click(d.chkCont);
    user.Click(d.chkDisp);
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) {
    user.ClickCell(grid, 5, 2);
    user.Click(window.mnuInput);
  }));

  ASSERT_EQ(table.count, 2);
  EXPECT_TRUE(SameLine(table.lines[2], Line(3, -45.5f, 100, 20, -3.125f, 1, 0)));
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"対数", "-45.50", "100.00", "20.00", "-3.13", "ON", "OFF"}));
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_TRUE(window.mnuChange.Enabled());
  EXPECT_TRUE(window.mnuDelete.Enabled());
  EXPECT_TRUE(window.mnuMove.Enabled());
  EXPECT_TRUE(window.mnuLine.Enabled());
  EXPECT_TRUE(window.mnuOnoff.Enabled());
}

TEST_F(StandardLineWindow, TheThirtyFirstLineIsRefused) {
  Numbered(30);
  const chart::StandardLineTable before = table;
  // No script for frmSpcin: showing it would fail the test.
  EXPECT_FALSE(Run([this](ui::User& user) { user.Click(window.mnuInput); }));
  ExpectLastMessage(platform, "規格線は、30本までしか入力できません", 48, "規格線入力ｴﾗｰ");
  EXPECT_TRUE(SameTable(table, before));
}

TEST_F(StandardLineWindow, ChangeShowsTheLineAndRewritesItsRowWithThreeDecimals) {
  Numbered(3);
  table.lines[2] = Line(2, 10.5f, -20, 0.0125f, 7, 1, 0);
  platform.QueueModal("frmSpcin", [this](ui::User& user) {
    frmSpcin& d = window.spcin;
    EXPECT_EQ(d.Caption(), "規格線NO.2 の変更");
    EXPECT_TRUE(d.optQuad.Value());
    EXPECT_EQ(d.txtStra.Text(), "10.500");
    EXPECT_EQ(d.txtStoa.Text(), "-20.000");
    EXPECT_EQ(d.txtCona.Text(), "0.013");
    EXPECT_EQ(d.txtConb.Text(), "7.000");
    EXPECT_EQ(d.chkCont.Value(), ui::kChecked);
    EXPECT_EQ(d.chkDisp.Value(), ui::kUnchecked);
    user.Click(d.optLin);
    user.Fill(d.txtCona, "0.25");
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) {
    user.ClickCell(grid, 2, 3);
    user.Click(window.mnuChange);
  }));
  EXPECT_TRUE(SameLine(table.lines[2], Line(1, 10.5f, -20, 0.25f, 7, 1, 0)));
  EXPECT_EQ(RowTexts(grid, 2), (Rows{"１次", "10.500", "-20.000", "0.250", "7.000", "ON", "OFF"}));
  EXPECT_EQ(RowTexts(grid, 1)[3], "1.00");
}

TEST_F(StandardLineWindow, CancelInEveryDialogLeavesTableGridAndFlagAlone) {
  Numbered(3);
  Run([](ui::User&) {});
  const chart::StandardLineTable before = table;
  const auto cells = Cells(grid);

  platform.QueueModal("frmSpcin", [this](ui::User& user) {
    user.Fill(window.spcin.txtStra, "5");
    user.Click(window.spcin.cmdCancel);
  });
  platform.QueueModal("frmSpcin", [this](ui::User& user) {
    user.Fill(window.spcin.txtConb, "5");
    user.Close();  // the close box is Cancel
  });
  platform.QueueModal("frmSpmove", [this](ui::User& user) {
    user.Fill(window.spmove.cmbSpmovem, "3");
    user.Click(window.spmove.cmdCancel);
  });
  platform.QueueModal("frmSplin", [this](ui::User& user) {
    user.Fill(window.splin.cmbLcolor, "Red");
    user.Fill(window.splin.txtLwidth, "2");
    user.Click(window.splin.cmdCancel);
  });
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_FALSE(Run([this](ui::User& user) {
    user.Click(window.mnuInput);
    user.Click(window.mnuChange);
    user.Click(window.mnuMove);
    user.Click(window.mnuLine);
    user.Click(window.mnuDelete);
  }));
  EXPECT_FALSE(flags.DataChanged);
  EXPECT_TRUE(SameTable(table, before));
  EXPECT_EQ(Cells(grid), cells);
  EXPECT_EQ(platform.Messages().size(), 1u);  // the delete question
  EXPECT_EQ(platform.PendingModalScripts(), 0);
}

TEST_F(StandardLineWindow, DeleteAsksThenMovesTheLaterLinesUp) {
  Numbered(4);
  platform.QueueAnswer(ui::kIdOk);
  EXPECT_TRUE(Run([this](ui::User& user) {
    user.ClickCell(grid, 2, 1);
    user.Click(window.mnuDelete);
  }));
  ExpectLastMessage(platform, "規格線 No.2 を、削除してよろしいですか。", 33, "規格線削除", 0);
  EXPECT_EQ(Order(), (std::vector<float>{1, 3, 4}));
  EXPECT_EQ(RowTexts(grid, 2)[3], "3.00");
  EXPECT_EQ(RowTexts(grid, 3)[3], "4.00");
  EXPECT_EQ(RowTexts(grid, 4), Rows(7));
  EXPECT_EQ(grid.Row(), 1);
}

TEST_F(StandardLineWindow, DeletingTheLastLineDisablesTheLineCommands) {
  Numbered(1);
  platform.QueueAnswer(ui::kIdOk);
  Run([this](ui::User& user) {
    EXPECT_TRUE(window.mnuOnoff.Enabled());
    user.Click(window.mnuDelete);
  });
  EXPECT_EQ(table.count, 0);
  EXPECT_FALSE(window.mnuChange.Enabled());
  EXPECT_FALSE(window.mnuDelete.Enabled());
  EXPECT_FALSE(window.mnuMove.Enabled());
  EXPECT_FALSE(window.mnuOnoff.Enabled());
  EXPECT_TRUE(window.mnuLine.Enabled());
  EXPECT_TRUE(window.mnuInput.Enabled());
}

TEST_F(StandardLineWindow, SelectingARowBeyondTheLinesDisablesChangeDeleteAndMove) {
  Numbered(2);
  Run([this](ui::User& user) {
    user.ClickCell(grid, 3, 1);
    EXPECT_FALSE(window.mnuChange.Enabled());
    EXPECT_FALSE(window.mnuDelete.Enabled());
    EXPECT_FALSE(window.mnuMove.Enabled());
    EXPECT_TRUE(window.mnuOnoff.Enabled());
    // Clicks on disabled entries do nothing.
    user.Click(window.mnuChange);
    user.Click(window.mnuDelete);
    user.PressKeyDown(ui::kVkUp);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_TRUE(window.mnuChange.Enabled());
    EXPECT_TRUE(window.mnuDelete.Enabled());
    EXPECT_TRUE(window.mnuMove.Enabled());
  });
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(StandardLineWindow, MoveOffersThePositionsAndMovesLinesAndRows) {
  struct Case {
    int k, t;
    std::vector<float> order;
  };
  const Case cases[] = {{1, 3, {2, 3, 1, 4}}, {4, 2, {1, 4, 2, 3}}};
  for (const Case& c : cases) {
    table = chart::StandardLineTable{};
    Numbered(4);
    platform.QueueModal("frmSpmove", [this, c](ui::User& user) {
      frmSpmove& d = window.spmove;
      EXPECT_EQ(d.Caption(), "規格線移動");
      EXPECT_EQ(d.lblSpmove.Caption(), "規格線 No." + std::to_string(c.k) + " の移動先を指定して下さい。");
      EXPECT_EQ(d.cmbSpmovem.Items(), (Rows{"1", "2", "3", "4"}));
      EXPECT_EQ(d.cmbSpmovem.Text(), std::to_string(c.k));
      user.Choose(d.cmbSpmovem, std::to_string(c.t));
      user.Click(d.cmdOK);
    });
    EXPECT_TRUE(Run([this, c](ui::User& user) {
      user.ClickCell(grid, c.k, 1);
      user.Click(window.mnuMove);
    }));
    EXPECT_EQ(Order(), c.order);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(RowTexts(grid, k)[3],
                std::to_string(static_cast<int>(c.order[static_cast<size_t>(k - 1)])) + ".00");
    }
    EXPECT_EQ(grid.Row(), c.t);
  }
}

TEST_F(StandardLineWindow, MovingToItsOwnPlaceIsNoChange) {
  Numbered(3);
  platform.QueueModal("frmSpmove", [this](ui::User& user) { user.Click(window.spmove.cmdOK); });
  EXPECT_FALSE(Run([this](ui::User& user) {
    user.ClickCell(grid, 2, 1);
    user.Click(window.mnuMove);
  }));
  EXPECT_EQ(Order(), (std::vector<float>{1, 2, 3}));
}

TEST_F(StandardLineWindow, ASingleLineCannotBeMoved) {
  Numbered(1);
  EXPECT_FALSE(Run([this](ui::User& user) { user.Click(window.mnuMove); }));
  ExpectLastMessage(platform, "規格線が1個なので移動できません", 48, "ｺﾏﾝﾄﾞ選択ｴﾗｰ");
}

TEST_F(StandardLineWindow, LineSettingsShowAndStoreTheSharedStyle) {
  Numbered(1);
  table.lineColor = 0xFF0000;
  table.lineType = 4;
  table.lineWidth = 0.2f;
  platform.QueueModal("frmSplin", [this](ui::User& user) {
    frmSplin& d = window.splin;
    EXPECT_EQ(d.Caption(), "規格線ライン設定");
    EXPECT_EQ(d.cmbLcolor.Text(), "Blue");
    EXPECT_EQ(d.cmbLtype.Text(), "短破線");
    EXPECT_EQ(d.txtLwidth.Text(), "0.20");
    EXPECT_EQ(d.cmbLcolor.ListCount(), 8);
    EXPECT_EQ(d.cmbLtype.Items(), (Rows{"実線", "点線", "長破線", "短破線", "１点鎖線", "２点鎖線"}));
    user.Choose(d.cmbLcolor, "Magenta");
    user.Fill(d.cmbLtype, "２点鎖線");
    user.Fill(d.txtLwidth, "0.75");
    user.Click(d.cmdOK);
  });
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window.mnuLine); }));
  EXPECT_EQ(table.lineColor, 0xFF00FFu);
  EXPECT_EQ(table.lineType, 6);
  EXPECT_FLOAT_EQ(table.lineWidth, 0.75f);
}

TEST_F(StandardLineWindow, OutputOnAndOffMoveTheCheckMark) {
  Numbered(1);
  EXPECT_TRUE(Run([this](ui::User& user) {
    EXPECT_TRUE(window.mnuOn.Checked());
    user.Click(window.mnuOFF);
    EXPECT_FALSE(table.outputOn);
    EXPECT_FALSE(window.mnuOn.Checked());
    EXPECT_TRUE(window.mnuOFF.Checked());
  }));
  EXPECT_TRUE(Run([this](ui::User& user) { user.Click(window.mnuOn); }));
  EXPECT_TRUE(table.outputOn);
  EXPECT_TRUE(window.mnuOn.Checked());
  EXPECT_FALSE(window.mnuOFF.Checked());
}

TEST_F(StandardLineWindow, TheCloseBoxLeavesTheWindowLikeItsMenu) {
  platform.QueueModal("frmSpcl", [](ui::User& user) { EXPECT_FALSE(user.Close()); });
  EXPECT_FALSE(window.Open());
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(window.Loaded());
}

}  // namespace
}  // namespace annotations
