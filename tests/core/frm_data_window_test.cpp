// The data list window: its grid, the enabling of the trace commands, delete and move through the
// window, and what the main window learns when the window closes.
#include <gtest/gtest.h>

#include "frm_data_fixture.h"

namespace core {
namespace {

using testing::DataWindowTest;
using testing::MakeStore;
using testing::TaggedAngles;
using Texts = std::vector<std::string>;

TEST_F(DataWindowTest, GridHeadingsAlignmentsAndSizes) {
  RunMenu(window.mnuExit);
  const ui::Grid& grid = window.grdDflist;
  ASSERT_EQ(grid.Rows(), 101);
  ASSERT_EQ(grid.Cols(), 9);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  const Texts headings = {"No", "ﾌｧｲﾙ名", "Ica", "Icr", "Lcolor", "Ltype", "Lwidth", "Delta.a", "Delta.r"};
  const double shares[] = {3.5, 40, 3, 3, 8, 8, 6, 7, 7};
  const int alignments[] = {ui::kAlignRight, ui::kAlignLeft,   ui::kAlignRight,
                            ui::kAlignRight, ui::kAlignCenter, ui::kAlignCenter,
                            ui::kAlignRight, ui::kAlignRight,  ui::kAlignRight};
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(grid.TextMatrix(0, c), headings[static_cast<size_t>(c)]);
    EXPECT_DOUBLE_EQ(grid.ColWidth(c), grid.Width() * 0.961 * shares[c] / 85.5) << c;
    EXPECT_EQ(grid.FixedAlignment(c), c == 0 ? ui::kAlignRight : ui::kAlignCenter) << c;
    if (c > 0) {
      EXPECT_EQ(grid.ColAlignment(c), alignments[c]) << c;
    }
  }
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(100, 0), "100");
  EXPECT_DOUBLE_EQ(grid.RowHeight(0), grid.Height() / 15);
  EXPECT_DOUBLE_EQ(grid.RowHeight(100), grid.Height() / 15);
  // The grid fills the window below its menu bar.
  EXPECT_DOUBLE_EQ(grid.Width(), window.ScaleWidth());
  EXPECT_DOUBLE_EQ(grid.Height(), window.ScaleHeight());
  EXPECT_EQ(window.Caption(), "データ設定ウィンドウ");
  ASSERT_EQ(window.Menus().size(), 8u);
  const Texts captions = {"ﾃﾞｰﾀ入力(&N)", "ﾗｲﾝ設定(&L)", "ﾃﾞｰﾀ削除(&D)", "ﾃﾞｰﾀ移動(&M)",
                          "ｵﾌｾｯﾄ(&O)",    "ｴﾃﾞｨｯﾄ(&T)",  "ﾃｷｽﾄｾｰﾌﾞ(&S)", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)"};
  for (size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(window.Menus()[i]->Caption(), captions[i]);
}

TEST_F(DataWindowTest, OpeningWithoutTracesAndClosingWithoutChange) {
  state.flags.DataChanged = true;  // left over from elsewhere: the opening clears it
  bool enabledInside = true;
  const DataCommandResult result = Run([&](ui::User&) {
    enabledInside = TraceCommandsEnabled();
    EXPECT_TRUE(window.mnuDataInput.Enabled());
    EXPECT_TRUE(window.mnuExit.Enabled());
    EXPECT_EQ(window.grdDflist.Row(), 1);
    EXPECT_EQ(window.grdDflist.Col(), 0);
  });
  EXPECT_FALSE(enabledInside);
  EXPECT_FALSE(result.changed);
  EXPECT_FALSE(result.tracesExist);
  EXPECT_EQ(RowTexts(1), Texts(8));
  EXPECT_EQ(platform.ShownForms(), Texts{"frmData"});
}

TEST_F(DataWindowTest, OpeningRefillsTheGridFromTheStore) {
  state.store = MakeStore({10, 20, 30});
  state.store.Trace(2).Lcolor = 0xFF0000;
  state.store.Trace(2).Ltype = 3;
  state.store.Trace(2).Lwidth = 1.255f;
  state.store.Trace(2).DeltaA = -1.5f;
  state.store.Trace(2).DeltaR = 12;
  RunMenu(window.mnuExit);
  EXPECT_EQ(RowTexts(2), (Texts{"trace2.txt", "1", "2", "Blue", "長破線", "1.25", "-1.50", "12.00"}));
  // A new chart leaves one trace: the rows of the others are emptied at the next opening.
  ClearTraces(state.store);
  testing::Import(state.store, 5, 9);
  const DataCommandResult result = RunMenu(window.mnuExit);
  EXPECT_EQ(RowTexts(1)[0], "trace9.txt");
  EXPECT_EQ(RowTexts(2), Texts(8));
  EXPECT_EQ(RowTexts(3), Texts(8));
  EXPECT_TRUE(result.tracesExist);
  EXPECT_FALSE(result.changed);
}

TEST_F(DataWindowTest, CurrentRowSelectsItsColumnsAndSetsTheCommands) {
  state.store = MakeStore({1, 1, 1});
  Run([&](ui::User& user) {
    EXPECT_TRUE(TraceCommandsEnabled());
    user.ClickCell(window.grdDflist, 5, 3);
    EXPECT_FALSE(TraceCommandsEnabled());
    EXPECT_EQ(window.grdDflist.Row(), 5);
    EXPECT_EQ(window.grdDflist.Col(), 0);
    user.ClickCell(window.grdDflist, 2, 6);
    EXPECT_TRUE(TraceCommandsEnabled());
    EXPECT_EQ(window.grdDflist.Col(), 0);
    for (int c = 1; c <= 8; ++c) EXPECT_TRUE(window.grdDflist.IsSelected(2, c)) << c;
    EXPECT_FALSE(window.grdDflist.IsSelected(1, 1));
    // The keys move the row as well.
    user.PressKeyDown(ui::kVkDown);
    EXPECT_EQ(window.grdDflist.Row(), 3);
    EXPECT_TRUE(TraceCommandsEnabled());
    user.PressKeyDown(ui::kVkDown);
    EXPECT_FALSE(TraceCommandsEnabled());
    EXPECT_TRUE(window.grdDflist.IsSelected(4, 8));
  });
}

TEST_F(DataWindowTest, DeleteMovesTheTracesBehindUp) {
  state.store = MakeStore({10, 20, 30});
  const Texts row3 = RowTexts(3);
  platform.QueueAnswer(ui::kIdOk);
  const DataCommandResult result = RunOnRow(2, window.mnuDataDel);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾃﾞｰﾀ No.2 を、削除してよろしいですか。");
  EXPECT_EQ(platform.Messages()[0].flags, 33);
  EXPECT_EQ(platform.Messages()[0].title, "ﾃﾞｰﾀ削除");
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(state.flags.SelectedTrace, 2);
  const chart::TraceStore& store = state.store;
  ASSERT_EQ(store.TraceCount, 2);
  EXPECT_EQ(store.TotalPoints, 40);
  EXPECT_EQ(store.Trace(2).FirstPoint, 10);
  EXPECT_EQ(store.Trace(2).Ndat, 30);
  EXPECT_EQ(testing::Angles(store, 2), TaggedAngles(3, 30));
  EXPECT_EQ(RowTexts(2)[0], "trace3.txt");
  EXPECT_EQ(RowTexts(3), Texts(8));
  EXPECT_EQ(window.grdDflist.Row(), 1);
  ExpectScriptUsed();
}

TEST_F(DataWindowTest, DeleteCancelledAndDeleteOfTheLastTrace) {
  state.store = MakeStore({4});
  const chart::TraceStore before = state.store;
  platform.QueueAnswer(ui::kIdCancel);
  DataCommandResult result = RunOnRow(1, window.mnuDataDel);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(state.store.TraceCount, 1);
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
  EXPECT_EQ(RowTexts(1)[0], "trace1.txt");

  platform.QueueAnswer(ui::kIdOk);
  bool enabledAfter = true;
  result = Run([&](ui::User& user) {
    user.Click(window.mnuDataDel);
    enabledAfter = TraceCommandsEnabled();
  });
  EXPECT_FALSE(enabledAfter);
  EXPECT_TRUE(result.changed);
  EXPECT_FALSE(result.tracesExist);  // the main window disables its legend command
  EXPECT_EQ(state.store.TraceCount, 0);
  EXPECT_EQ(RowTexts(1), Texts(8));
  ExpectScriptUsed();
}

TEST_F(DataWindowTest, MoveThroughTheWindow) {
  struct Case {
    int from;
    std::string to;
    std::vector<int> order;  // tags of the traces afterwards
    std::vector<int> first;
  };
  const Case cases[] = {
      {1, "3", {2, 3, 1}, {0, 20, 50}},
      {3, "1", {3, 1, 2}, {0, 30, 40}},
      {2, "2", {1, 2, 3}, {0, 10, 30}},
  };
  for (const Case& c : cases) {
    state.store = MakeStore({10, 20, 30});
    platform.QueueModal("frmDmove", [&](ui::User& user) {
      EXPECT_EQ(window.dmove.cmbDmovem.Text(), std::to_string(c.from));
      EXPECT_EQ(window.dmove.cmbDmovem.Items(), (Texts{"1", "2", "3"}));
      EXPECT_EQ(window.dmove.lblDmove.Caption(),
                "ﾃﾞｰﾀ No." + std::to_string(c.from) + " の移動先を指定して下さい。");
      user.Fill(window.dmove.cmbDmovem, c.to);
      user.Enter();
      EXPECT_TRUE(window.dmove.cmdOK.HasFocus());
      user.Click(window.dmove.cmdOK);
    });
    const DataCommandResult result = RunOnRow(c.from, window.mnuDmove);
    EXPECT_EQ(result.changed, c.from != std::stoi(c.to)) << c.from;
    for (int k = 1; k <= 3; ++k) {
      const int tag = c.order[static_cast<size_t>(k - 1)];
      EXPECT_EQ(state.store.Trace(k).FirstPoint, c.first[static_cast<size_t>(k - 1)]) << c.from << " " << k;
      EXPECT_EQ(testing::Angles(state.store, k), TaggedAngles(tag, tag * 10)) << c.from << " " << k;
      EXPECT_EQ(RowTexts(k)[0], "trace" + std::to_string(tag) + ".txt") << c.from << " " << k;
    }
    if (c.from != std::stoi(c.to)) {
      EXPECT_EQ(window.grdDflist.Row(), std::stoi(c.to));
    }
  }
  ExpectScriptUsed();
}

TEST_F(DataWindowTest, MoveRefusedCancelledAndCheckedTarget) {
  state.store = MakeStore({3});
  RunOnRow(1, window.mnuDmove);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾃﾞｰﾀ数が1個なので移動できません");
  EXPECT_EQ(platform.Messages()[0].flags, 48);
  EXPECT_EQ(platform.Messages()[0].title, "ｺﾏﾝﾄﾞ選択ｴﾗｰ");
  EXPECT_EQ(platform.ShownForms(), Texts{"frmData"});

  platform.ClearRecords();
  state.store = MakeStore({10, 20, 30});
  const chart::TraceStore before = state.store;
  platform.QueueModal("frmDmove", [&](ui::User& user) {
    // Outside 1..3, or no whole number: refused when the combo is left.
    for (const char* bad : {"4", "0", "1.5", "x"}) {
      user.Fill(window.dmove.cmbDmovem, bad);
      user.Enter();
      EXPECT_TRUE(window.dmove.cmbDmovem.HasFocus()) << bad;
    }
    user.Fill(window.dmove.cmbDmovem, "3");
    user.Escape();
    EXPECT_TRUE(window.dmove.cmdCancel.HasFocus());
    user.Click(window.dmove.cmdCancel);
  });
  const DataCommandResult result = RunOnRow(1, window.mnuDmove);
  EXPECT_EQ(MessageTexts(), Texts(4, "入力パラメータが不正です。"));
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
  EXPECT_EQ(RowTexts(1)[0], "trace1.txt");
}

TEST_F(DataWindowTest, LineSettingsOfATrace) {
  state.store = MakeStore({5, 5});
  state.store.Trace(2).Lcolor = 0x00FF00;
  state.store.Trace(2).Ltype = 4;
  state.store.Trace(2).Lwidth = 0.25f;
  platform.QueueModal("frmDlines", [&](ui::User& user) {
    frmDlines& d = window.dlines;
    EXPECT_EQ(d.Caption(), "ライン設定");
    EXPECT_EQ(d.lblDnumber.Caption(), "ﾃﾞｰﾀNO.2 のﾗｲﾝ設定");
    EXPECT_EQ(d.cmbLcolor.Text(), "Green");
    EXPECT_EQ(d.cmbLtype.Text(), "短破線");
    EXPECT_EQ(d.txtLwidth.Text(), "0.25");
    EXPECT_EQ(d.cmbLcolor.ListCount(), 8);
    EXPECT_EQ(d.cmbLtype.ListCount(), 6);
    // Escape puts the trace's own values back.
    user.Fill(d.cmbLcolor, "Red");
    user.Escape();
    EXPECT_EQ(d.cmbLcolor.Text(), "Green");
    EXPECT_TRUE(d.cmdCancel.HasFocus());
    user.Fill(d.txtLwidth, "3");
    user.Escape();
    EXPECT_EQ(d.txtLwidth.Text(), "0.25");
    // Unknown names and thin widths are refused when the field is left.
    user.Fill(d.cmbLcolor, "red");
    user.Enter();
    EXPECT_TRUE(d.cmbLcolor.HasFocus());
    user.Fill(d.cmbLcolor, "Magenta");
    user.Fill(d.cmbLtype, "実線 ");
    user.Enter();
    EXPECT_TRUE(d.cmbLtype.HasFocus());
    user.Choose(d.cmbLtype, "２点鎖線");
    user.Fill(d.txtLwidth, "0.01");
    user.Tab();
    EXPECT_TRUE(d.txtLwidth.HasFocus());
    user.Fill(d.txtLwidth, "0.5");
    user.Enter();
    EXPECT_TRUE(d.cmdOK.HasFocus());
    user.Click(d.cmdOK);
  });
  const DataCommandResult result = RunOnRow(2, window.mnuDlines);
  EXPECT_EQ(MessageTexts(), Texts(3, "入力パラメータが不正です。"));
  EXPECT_TRUE(result.changed);
  const chart::TraceRecord& t = state.store.Trace(2);
  EXPECT_EQ(t.Lcolor, 0xFF00FFu);
  EXPECT_EQ(t.Ltype, 6);
  EXPECT_FLOAT_EQ(t.Lwidth, 0.5f);
  EXPECT_EQ(RowTexts(2), (Texts{"trace2.txt", "1", "2", "Magenta", "２点鎖線", "0.50", "0.00", "0.00"}));
  EXPECT_EQ(state.store.Trace(1).Lcolor, 0u);

  platform.ClearRecords();
  QueueCancel("frmDlines", window.dlines.cmdCancel);
  EXPECT_FALSE(RunOnRow(1, window.mnuDlines).changed);
  EXPECT_EQ(RowTexts(1)[3], "Black");
  ExpectScriptUsed();
}

TEST_F(DataWindowTest, ClosingTheWindowReturnsToTheMainWindow) {
  state.store = MakeStore({2});
  platform.QueueModal("frmData", [&](ui::User& user) { EXPECT_FALSE(user.Close()); });
  const DataCommandResult result = window.RunDataCommand();
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(window.Loaded());
  EXPECT_FALSE(result.changed);
  EXPECT_TRUE(result.tracesExist);
}

}  // namespace
}  // namespace core
