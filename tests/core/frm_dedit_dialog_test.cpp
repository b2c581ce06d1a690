// The point editor through the data list window: the 2000-row limit, editing a cell, the closing
// question, Escape, and the peak search with its first visible row.
#include <gtest/gtest.h>

#include "frm_data_fixture.h"

namespace core {
namespace {

using testing::DataWindowTest;
using Texts = std::vector<std::string>;

class EditorTest : public DataWindowTest {
 protected:
  // One trace with these amplitudes; the angles are 0, 1, 2, ...
  void MakeTrace(const std::vector<float>& amplitudes) {
    chart::PointBuffer buffer;
    for (size_t j = 0; j < amplitudes.size(); ++j) {
      buffer.BufferAngle[j + 1] = static_cast<float>(j);
      buffer.BufferAmplitude[j + 1] = amplitudes[j];
    }
    buffer.BufferCount = static_cast<int16_t>(amplitudes.size());
    AddTraceFromBuffer(state.store, buffer, {"t.txt", 1, 2}, {});
  }
  DataCommandResult RunEditor(const Script& script) {
    platform.QueueModal("frmDedit", script);
    return RunOnRow(state.store.TraceCount, window.mnuDedit);
  }
  frmDedit& editor() { return window.dedit; }
};

TEST_F(EditorTest, TwoThousandPointsOpenWithoutTheQuestion) {
  testing::Import(state.store, 2000, 1);
  int rows = 0;
  const DataCommandResult result = RunEditor([&](ui::User& user) {
    rows = editor().grdDedit.Rows();
    EXPECT_EQ(editor().Caption(), "ﾃﾞｰﾀNO.1 のｴﾃﾞｨｯﾄ");
    EXPECT_EQ(editor().grdDedit.TextMatrix(0, 0), "角度");
    EXPECT_EQ(editor().grdDedit.TextMatrix(0, 1), "振幅");
    EXPECT_EQ(editor().grdDedit.TextMatrix(2000, 0), "3000");
    EXPECT_EQ(editor().grdDedit.TextMatrix(2000, 1), "-2000");
    EXPECT_EQ(editor().grdDedit.Row(), 1);
    EXPECT_EQ(editor().grdDedit.Col(), 1);
    EXPECT_EQ(editor().grdDedit.TopRow(), 1);
    EXPECT_EQ(editor().txtDedit.Text(), "-1");
    EXPECT_TRUE(editor().grdDedit.HasFocus());
    user.Click(editor().mnuEnd);
  });
  EXPECT_EQ(rows, 2001);
  EXPECT_TRUE(platform.Messages().empty());  // nothing entered: closing asks nothing
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault);
}

TEST_F(EditorTest, TwoThousandAndOnePointsAsk) {
  testing::Import(state.store, 2001, 1);
  platform.QueueAnswer(ui::kIdCancel);
  EXPECT_FALSE(RunOnRow(1, window.mnuDedit).changed);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "2000行以後のﾃﾞｰﾀは表示できませんが\r\n　　よろしいでしょうか？");
  EXPECT_EQ(platform.Messages()[0].flags, 49);
  EXPECT_EQ(platform.Messages()[0].title, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数制限");
  EXPECT_EQ(platform.ShownForms(), Texts{"frmData"});  // the editor did not open
  EXPECT_EQ(platform.MousePointer(), ui::kPointerDefault);

  // OK shows 1999 points; editing the last one shown leaves the points beyond it alone.
  const std::vector<float> before = state.store.PointAngle;
  platform.QueueAnswer(ui::kIdOk);
  platform.QueueAnswer(ui::kIdYes);
  int rows = 0;
  RunEditor([&](ui::User& user) {
    rows = editor().grdDedit.Rows();
    user.ClickCell(editor().grdDedit, 1999, 0);
    user.Fill(editor().txtDedit, "7");
    user.Enter();
    user.Click(editor().mnuEnd);
  });
  EXPECT_EQ(rows, 2000);
  std::vector<float> expected = before;
  expected[1998] = 7;
  EXPECT_EQ(state.store.PointAngle, expected);
  ExpectScriptUsed();
}

TEST_F(EditorTest, EnteredValueReachesThePointOnYes) {
  testing::Import(state.store, 3, 1);
  testing::Import(state.store, 4, 2);
  state.store.PointAmplitude[3] = -1.23456f;  // more decimals than a cell shows
  const chart::TraceStore before = state.store;
  platform.QueueAnswer(ui::kIdYes);
  const DataCommandResult result = RunEditor([&](ui::User& user) {
    EXPECT_EQ(editor().grdDedit.TextMatrix(1, 1), "-1.2346");
    user.ClickCell(editor().grdDedit, 2, 1);
    EXPECT_EQ(editor().txtDedit.Text(), "-2");
    user.DoubleClickCell(editor().grdDedit, 2, 1);
    EXPECT_TRUE(editor().txtDedit.HasFocus());
    EXPECT_EQ(editor().txtDedit.SelLength(), 2);  // the whole text
    user.Type("12.5");
    user.Enter();
    EXPECT_EQ(editor().grdDedit.TextMatrix(2, 1), "12.5");
    EXPECT_TRUE(editor().grdDedit.HasFocus());
    user.Click(editor().mnuEnd);
  });
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾃﾞｰﾀの変更を反映しますか");
  EXPECT_EQ(platform.Messages()[0].flags, 35);
  EXPECT_EQ(platform.Messages()[0].title, "ﾃﾞｰﾀ変更の確認");
  EXPECT_TRUE(result.changed);
  std::vector<float> expected = before.PointAmplitude;
  expected[4] = 12.5f;
  EXPECT_EQ(state.store.PointAmplitude, expected);  // the untouched -1.23456 kept exactly
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
}

TEST_F(EditorTest, ClosingQuestionNoCancelAndTheCloseBox) {
  testing::Import(state.store, 3, 1);
  const chart::TraceStore before = state.store;
  // No: nothing is written, though the box was entered.
  platform.QueueAnswer(ui::kIdNo);
  DataCommandResult result = RunEditor([&](ui::User& user) {
    user.Fill(editor().txtDedit, "99");
    user.Enter();
    user.Click(editor().mnuEnd);
  });
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(state.store.PointAmplitude, before.PointAmplitude);

  // Cancel keeps the editor open; the close box asks the same question.
  platform.QueueAnswer(ui::kIdCancel);
  platform.QueueAnswer(ui::kIdCancel);
  platform.QueueAnswer(ui::kIdYes);
  result = RunEditor([&](ui::User& user) {
    // The grid is built anew: the earlier edit is gone.
    EXPECT_EQ(editor().grdDedit.TextMatrix(1, 1), "-1");
    user.Fill(editor().txtDedit, "5");
    user.Enter();
    user.Click(editor().mnuEnd);
    EXPECT_TRUE(editor().Visible());
    EXPECT_FALSE(user.Close());
    EXPECT_TRUE(editor().Visible());
    EXPECT_FALSE(user.Close());
  });
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(state.store.PointAmplitude[0], 5);
  EXPECT_EQ(platform.Messages().size(), 4u);
  ExpectScriptUsed();
}

TEST_F(EditorTest, BadValueAndEscapeKeepTheCell) {
  testing::Import(state.store, 2, 1);
  const chart::TraceStore before = state.store;
  const DataCommandResult result = RunEditor([&](ui::User& user) {
    user.Fill(editor().txtDedit, "1,5");
    user.Enter();
    EXPECT_TRUE(editor().txtDedit.HasFocus());
    EXPECT_EQ(editor().grdDedit.TextMatrix(1, 1), "-1");
    user.Fill(editor().txtDedit, "4");
    user.Escape();
    EXPECT_TRUE(editor().grdDedit.HasFocus());
    EXPECT_EQ(editor().txtDedit.Text(), "-1");
    EXPECT_EQ(editor().grdDedit.TextMatrix(1, 1), "-1");
    platform.QueueAnswer(ui::kIdYes);
    user.Click(editor().mnuEnd);
  });
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].text, "入力値が不正です。");
  EXPECT_EQ(platform.Messages()[0].flags, 48);
  EXPECT_EQ(platform.Messages()[0].title, "入力エラー");
  // Yes with nothing changed still counts as a change of the data, but every value stays.
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(state.store.PointAmplitude, before.PointAmplitude);
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
}

TEST_F(EditorTest, PeakSearchAndItsFirstVisibleRow) {
  struct Case {
    std::vector<float> amplitudes;
    int peakRow;
    int topRow;
  };
  std::vector<float> late(30, -20);
  late[19] = -2;  // row 20
  const Case cases[] = {
      {{-3, 0, 0, -1}, 2, 1},
      {{-3, -1, 0, -1}, 3, 1},
      {late, 20, 15},
  };
  for (const Case& c : cases) {
    state = testing::OwnedDataState{};
    MakeTrace(c.amplitudes);
    RunEditor([&](ui::User& user) {
      user.Click(editor().mnuPeak);
      const ui::Grid& grid = editor().grdDedit;
      EXPECT_EQ(grid.Row(), c.peakRow);
      EXPECT_EQ(grid.Col(), 0);
      EXPECT_EQ(grid.TopRow(), c.topRow);
      EXPECT_TRUE(grid.IsSelected(c.peakRow, 0));
      EXPECT_TRUE(grid.IsSelected(c.peakRow, 1));
      EXPECT_EQ(editor().txtDedit.Text(), grid.TextMatrix(c.peakRow, 0));
      user.Click(editor().mnuEnd);
    });
  }
  // The search looks at the amplitudes as the editor opened, not at the cells typed since.
  state = testing::OwnedDataState{};
  MakeTrace({-3, 0, -1});
  RunEditor([&](ui::User& user) {
    user.ClickCell(editor().grdDedit, 3, 1);
    user.Fill(editor().txtDedit, "40");
    user.Enter();
    user.Click(editor().mnuPeak);
    EXPECT_EQ(editor().grdDedit.Row(), 2);
    platform.QueueAnswer(ui::kIdNo);
    user.Click(editor().mnuEnd);
  });
  ExpectScriptUsed();
}

TEST_F(EditorTest, TraceWithoutPoints) {
  // A chart document may hold a trace of no points; the editor shows the headings only.
  testing::Import(state.store, 2, 1);
  testing::InsertEmptyTrace(state.store, 2);
  const chart::TraceStore before = state.store;
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueModal("frmDedit", [&](ui::User& user) {
    EXPECT_EQ(editor().grdDedit.Rows(), 1);
    user.Click(editor().mnuPeak);
    user.Fill(editor().txtDedit, "3");
    user.Enter();
    EXPECT_EQ(editor().grdDedit.TextMatrix(0, 0), "角度");
    user.Click(editor().mnuEnd);
  });
  RunOnRow(2, window.mnuDedit);
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
  EXPECT_EQ(state.store.PointAmplitude, before.PointAmplitude);
}

}  // namespace
}  // namespace core
