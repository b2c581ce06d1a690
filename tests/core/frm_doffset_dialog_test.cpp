// Offsets and normalisation through the data list window: applied as they are made, refused beyond
// 1000 before anything changes, twice in a row, and after Cancel.
#include <gtest/gtest.h>

#include "frm_data_fixture.h"

namespace core {
namespace {

using testing::DataWindowTest;
using Texts = std::vector<std::string>;

class OffsetTest : public DataWindowTest {
 protected:
  // Trace 2 has these points; trace 1 and 3 are there to show that they stay as they are.
  void MakeStoreWith(const std::vector<std::pair<float, float>>& points) {
    testing::Import(state.store, 2, 1);
    chart::PointBuffer buffer;
    for (size_t j = 0; j < points.size(); ++j) {
      buffer.BufferAngle[j + 1] = points[j].first;
      buffer.BufferAmplitude[j + 1] = points[j].second;
    }
    buffer.BufferCount = static_cast<int16_t>(points.size());
    AddTraceFromBuffer(state.store, buffer, {"t.txt", 1, 2}, {});
    testing::Import(state.store, 2, 3);
  }
  DataCommandResult RunOffset(const Script& script) {
    platform.QueueModal("frmDoffset", script);
    return RunOnRow(2, window.mnuDoffset);
  }
  frmDoffset& dialog() { return window.doffset; }
  std::vector<float> Angles() const { return testing::Angles(state.store, 2); }
  std::vector<float> Amplitudes() const { return testing::Amplitudes(state.store, 2); }
  void ExpectOthersUntouched() const {
    EXPECT_EQ(testing::Angles(state.store, 1), testing::TaggedAngles(1, 2));
    EXPECT_EQ(testing::Angles(state.store, 3), testing::TaggedAngles(3, 2));
    EXPECT_EQ(testing::Amplitudes(state.store, 3), (std::vector<float>{-1, -2}));
  }
};

TEST_F(OffsetTest, TypedTotalsMoveThePointsByTheDifference) {
  MakeStoreWith({{0, -5}, {30, -1}});
  state.store.Trace(2).DeltaA = 2;
  const DataCommandResult result = RunOffset([&](ui::User& user) {
    EXPECT_EQ(dialog().Caption(), "データオフセット設定");
    EXPECT_EQ(dialog().lblDnumber.Caption(), "ﾃﾞｰﾀNO.2 のｵﾌｾｯﾄ設定");
    EXPECT_EQ(dialog().txtDoffa.Text(), "2.00");
    EXPECT_EQ(dialog().txtDoffr.Text(), "0.00");
    user.Fill(dialog().txtDoffa, "5");
    user.Enter();
    // Applied as soon as the box is left.
    EXPECT_EQ(Angles(), (std::vector<float>{3, 33}));
    EXPECT_TRUE(dialog().cmdOK.HasFocus());
    user.Fill(dialog().txtDoffr, "-1000");
    user.Tab();
    EXPECT_EQ(Amplitudes(), (std::vector<float>{-1005, -1001}));
    user.Click(dialog().cmdOK);
  });
  EXPECT_TRUE(result.changed);
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaA, 5);
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaR, -1000);
  EXPECT_EQ(RowTexts(2)[6], "5");
  EXPECT_EQ(RowTexts(2)[7], "-1000");
  ExpectOthersUntouched();
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(OffsetTest, RefusedTotalsChangeNothing) {
  MakeStoreWith({{10, -3}, {20, -4}});
  const chart::TraceStore before = state.store;
  const DataCommandResult result = RunOffset([&](ui::User& user) {
    for (const char* bad : {"-1000.5", "1001", "abc", ""}) {
      user.Fill(dialog().txtDoffa, bad);
      user.Enter();
      EXPECT_TRUE(dialog().txtDoffa.HasFocus()) << bad;
      EXPECT_EQ(state.store.PointAngle, before.PointAngle) << bad;
      EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaA, 0) << bad;
    }
    // Escape puts the total back and moves to Cancel.
    user.Escape();
    EXPECT_EQ(dialog().txtDoffa.Text(), "0.00");
    EXPECT_TRUE(dialog().cmdCancel.HasFocus());
    user.Fill(dialog().txtDoffr, "2000");
    user.Click(dialog().cmdOK);  // the check keeps the focus: OK is not pressed
    EXPECT_TRUE(dialog().Visible());
    user.Escape();
    user.Click(dialog().cmdCancel);
  });
  EXPECT_EQ(MessageTexts(),
            (Texts{"ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。",
                   "ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。", "入力パラメータが不正です。",
                   "入力パラメータが不正です。", "ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。"}));
  for (const ui::MessageRecord& m : platform.Messages()) {
    EXPECT_EQ(m.flags, 48);
    EXPECT_EQ(m.title, "入力エラー");
  }
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
  EXPECT_EQ(state.store.PointAmplitude, before.PointAmplitude);
}

TEST_F(OffsetTest, AmplitudeNormalisationTwice) {
  MakeStoreWith({{0, -12}, {1, -3}, {2, -7}});
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueAnswer(ui::kIdYes);
  const DataCommandResult result = RunOffset([&](ui::User& user) {
    user.Click(dialog().cmbNormr);
    EXPECT_EQ(Amplitudes(), (std::vector<float>{-9, 0, -4}));
    EXPECT_EQ(dialog().txtDoffr.Text(), "3.00");
    user.Click(dialog().cmbNormr);  // the peak is at 0 dB already
    EXPECT_EQ(Amplitudes(), (std::vector<float>{-9, 0, -4}));
    EXPECT_EQ(dialog().txtDoffr.Text(), "3.00");
    user.Click(dialog().cmdOK);
  });
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[0].text, "ﾃﾞｰﾀNO.2の振幅軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？");
  EXPECT_EQ(platform.Messages()[0].flags, 4);
  EXPECT_EQ(platform.Messages()[0].title, "ﾋﾟｰｸﾚﾍﾞﾙを0dBにｵﾌｾｯﾄ");
  EXPECT_TRUE(result.changed);
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaR, 3);
  EXPECT_EQ(RowTexts(2)[7], "3.00");
  ExpectOthersUntouched();
}

TEST_F(OffsetTest, AngleNormalisationAfterATypedOffset) {
  MakeStoreWith({{0, -5}, {30, -1}, {60, -1}});
  platform.QueueAnswer(ui::kIdNo);
  platform.QueueAnswer(ui::kIdYes);
  RunOffset([&](ui::User& user) {
    user.Fill(dialog().txtDoffa, "10");
    user.Click(dialog().cmdNorma);  // leaving the box applies it first; then No
    EXPECT_EQ(Angles(), (std::vector<float>{10, 40, 70}));
    user.Click(dialog().cmdNorma);
    // The first of the equal maxima, at 40 degrees now; the box shows the combined total.
    EXPECT_EQ(Angles(), (std::vector<float>{-30, 0, 30}));
    EXPECT_EQ(dialog().txtDoffa.Text(), "-30.00");
    user.Click(dialog().cmdOK);
  });
  EXPECT_EQ(platform.Messages()[1].text, "ﾃﾞｰﾀNO.2の角度軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？");
  EXPECT_EQ(platform.Messages()[1].title, "ﾋﾟｰｸ方向を0ﾟにｵﾌｾｯﾄ");
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaA, -30);
  EXPECT_EQ(RowTexts(2)[6], "-30.00");
  ExpectScriptUsed();
}

TEST_F(OffsetTest, CancelAfterANormalisationKeepsItAndShowsIt) {
  MakeStoreWith({{0, -12}, {1, -3}, {2, -7}});
  platform.QueueAnswer(ui::kIdYes);
  const DataCommandResult result = RunOffset([&](ui::User& user) {
    user.Click(dialog().cmbNormr);
    user.Click(dialog().cmdCancel);
  });
  EXPECT_EQ(Amplitudes(), (std::vector<float>{-9, 0, -4}));
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaR, 3);
  // The store changed, so the main window is told and the row shows the new total at once.
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(RowTexts(2)[7], "3.00");

  // A second normalisation after Cancel subtracts nothing more.
  platform.QueueAnswer(ui::kIdYes);
  RunOffset([&](ui::User& user) {
    EXPECT_EQ(dialog().txtDoffr.Text(), "3.00");
    user.Click(dialog().cmbNormr);
    user.Click(dialog().cmdOK);
  });
  EXPECT_EQ(Amplitudes(), (std::vector<float>{-9, 0, -4}));
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaR, 3);

  // Cancel with nothing applied: nothing to tell.
  EXPECT_FALSE(RunOffset([&](ui::User& user) { user.Click(dialog().cmdCancel); }).changed);
  ExpectScriptUsed();
}

TEST_F(OffsetTest, ShownTotalLeavesTheExactTotal) {
  MakeStoreWith({{0, -1}});
  state.store.Trace(2).DeltaR = 0.004f;  // shown as 0.00
  const std::vector<float> before = Amplitudes();
  RunOffset([&](ui::User& user) {
    user.Focus(dialog().txtDoffr);
    user.Tab();
    user.Click(dialog().cmdOK);
  });
  EXPECT_FLOAT_EQ(state.store.Trace(2).DeltaR, 0.004f);
  EXPECT_EQ(Amplitudes(), before);
}

TEST_F(OffsetTest, TraceWithoutPointsIsNotNormalised) {
  testing::Import(state.store, 2, 1);
  testing::InsertEmptyTrace(state.store, 2);
  const chart::TraceStore before = state.store;
  platform.QueueAnswer(ui::kIdYes);
  platform.QueueAnswer(ui::kIdYes);
  const DataCommandResult result = RunOffset([&](ui::User& user) {
    user.Click(dialog().cmbNormr);
    user.Click(dialog().cmdNorma);
    user.Click(dialog().cmdCancel);
  });
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(state.store.PointAmplitude, before.PointAmplitude);
  EXPECT_EQ(state.store.PointAngle, before.PointAngle);
}

}  // namespace
}  // namespace core
