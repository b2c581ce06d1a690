#include "core/point_editor.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace core {
namespace {

using testing::Amplitudes;
using testing::Angles;
using testing::MakeStore;

TEST(PointEditor, RowsShownPerTraceLength) {
  EXPECT_EQ(EditorRowCount(2000), 2001);  // 2000 points, no question
  EXPECT_FALSE(EditorNeedsLimitQuestion(2000));
  EXPECT_EQ(EditorRowCount(2001), 2000);  // asks, shows 1999
  EXPECT_TRUE(EditorNeedsLimitQuestion(2001));
  EXPECT_EQ(EditorRowCount(0), 1);
  EXPECT_EQ(EditorLimitQuestion(), (Notice{"2000行以後のﾃﾞｰﾀは表示できませんが\r\n　　よろしいでしょうか？",
                                           49, "ﾃﾞｰﾀﾎﾟｲﾝﾄ数制限"}));
  EXPECT_EQ(EditorCaption(4), "ﾃﾞｰﾀNO.4 のｴﾃﾞｨｯﾄ");

  chart::TraceStore store = MakeStore({5, 2001});
  chart::PointBuffer buffer;
  const auto rows = LoadEditorRows(store, 2, buffer);
  ASSERT_EQ(rows.size(), 1999u);
  EXPECT_EQ(rows[0], (EditorRow{"2001", "-1"}));
  EXPECT_EQ(rows[1998], (EditorRow{"3999", "-1999"}));
  EXPECT_EQ(buffer.BufferAngle[1], 2001);
  EXPECT_TRUE(LoadEditorRows(store, 3, buffer).empty());
}

TEST(PointEditor, CellTextsHaveFourDecimalsAtMost) {
  EXPECT_EQ(EditorCellText(-179.5f), "-179.5");
  EXPECT_EQ(EditorCellText(12), "12");
  EXPECT_EQ(EditorCellText(0.123456f), "0.1235");
  EXPECT_EQ(EditorCellText(-0.00001f), "0");
}

TEST(PointEditor, PeakSearchFirstOfEqualMaxima) {
  chart::PointBuffer buffer;
  const float amplitudes[] = {-3, 0, 0, -1};
  for (int i = 0; i < 4; ++i) buffer.BufferAmplitude[static_cast<size_t>(i + 1)] = amplitudes[i];
  EXPECT_EQ(EditorPeakRow(buffer, 5), 2);
  EXPECT_EQ(EditorPeakFirstVisibleRow(2), 1);
  EXPECT_EQ(EditorPeakFirstVisibleRow(3), 1);
  EXPECT_EQ(EditorPeakFirstVisibleRow(20), 15);
  buffer.BufferAmplitude[1] = -2e8f;
  EXPECT_EQ(EditorPeakRow(buffer, 2), 0);  // nothing above -1.0E8
}

TEST(PointEditor, WritesBackTheEditedCellsOnly) {
  chart::TraceStore store = MakeStore({2, 3, 2});
  store.PointAmplitude[3] = -0.123456f;  // trace 2, point 2: shown as -0.1235
  chart::PointBuffer buffer;
  const auto shown = LoadEditorRows(store, 2, buffer);
  auto edited = shown;
  edited[0].angle = "12.5";
  edited[2].amplitude = "-1.5D+01";
  const chart::TraceStore before = store;
  EXPECT_EQ(WriteEditedPoints(store, 2, shown, edited), 2);
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{12.5f, 2002, 2003}));
  EXPECT_EQ(Amplitudes(store, 2), (std::vector<float>{-1, -0.123456f, -15}));
  EXPECT_EQ(Angles(store, 1), Angles(before, 1));
  EXPECT_EQ(Angles(store, 3), Angles(before, 3));

  // Rows that do not belong to the trace write nothing.
  auto tooMany = shown;
  tooMany.push_back({"1", "1"});
  EXPECT_EQ(WriteEditedPoints(store, 2, tooMany, tooMany), 0);
  EXPECT_EQ(WriteEditedPoints(store, 9, shown, edited), 0);

  EXPECT_TRUE(IsEditorValue("12.5"));
  EXPECT_FALSE(IsEditorValue("12,5"));
  EXPECT_EQ(EditorValueErrorNotice(), (Notice{"入力値が不正です。", 48, "入力エラー"}));
  EXPECT_EQ(EditorApplyQuestion(), (Notice{"ﾃﾞｰﾀの変更を反映しますか", 35, "ﾃﾞｰﾀ変更の確認"}));
}

}  // namespace
}  // namespace core
