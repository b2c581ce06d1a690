#include "core/trace_offset.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/store_ops.h"
#include "store_fixture.h"

namespace core {
namespace {

using testing::Amplitudes;
using testing::Angles;
using testing::MakeStore;

// One trace (behind a neighbour of 2 points, so slot arithmetic shows) with the given points.
chart::TraceStore StoreWith(const std::vector<std::pair<float, float>>& points) {
  chart::TraceStore store = MakeStore({2, static_cast<int>(points.size()), 2});
  const int first = store.Trace(2).FirstPoint;
  for (size_t j = 0; j < points.size(); ++j) {
    store.PointAngle[static_cast<size_t>(first) + j] = points[j].first;
    store.PointAmplitude[static_cast<size_t>(first) + j] = points[j].second;
  }
  return store;
}

TEST(Normalise, AmplitudePeakToZeroDecibels) {
  chart::TraceStore store = StoreWith({{0, -12}, {1, -3}, {2, -7}});
  const chart::TraceStore before = store;
  ASSERT_EQ(NormaliseAmplitude(store, 2), NormaliseResult::kNormalised);
  EXPECT_EQ(Amplitudes(store, 2), (std::vector<float>{-9, 0, -4}));
  EXPECT_EQ(store.Trace(2).DeltaR, 3);
  EXPECT_EQ(OffsetText(store.Trace(2).DeltaR), "3.00");
  EXPECT_EQ(Angles(store, 2), Angles(before, 2));
  // The neighbours are untouched.
  EXPECT_EQ(Amplitudes(store, 1), Amplitudes(before, 1));
  EXPECT_EQ(Amplitudes(store, 3), Amplitudes(before, 3));

  // A second normalisation subtracts 0.
  const chart::TraceStore once = store;
  ASSERT_EQ(NormaliseAmplitude(store, 2), NormaliseResult::kNormalised);
  EXPECT_EQ(Amplitudes(store, 2), Amplitudes(once, 2));
  EXPECT_EQ(store.Trace(2).DeltaR, 3);
}

TEST(Normalise, AnglePeakDirectionFirstOfEqualMaxima) {
  chart::TraceStore store = StoreWith({{0, -5}, {30, -1}, {60, -1}});
  ASSERT_EQ(NormaliseAngle(store, 2), NormaliseResult::kNormalised);
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{-30, 0, 30}));
  EXPECT_EQ(store.Trace(2).DeltaA, -30);
  EXPECT_EQ(OffsetText(store.Trace(2).DeltaA), "-30.00");
  ASSERT_EQ(NormaliseAngle(store, 2), NormaliseResult::kNormalised);  // twice: nothing moves
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{-30, 0, 30}));
  EXPECT_EQ(store.Trace(2).DeltaA, -30);

  // No wrapping: 10 degrees with the peak at 90 becomes -80.
  chart::TraceStore wide = StoreWith({{10, -20}, {90, 0}, {200, -6}});
  NormaliseAngle(wide, 2);
  EXPECT_EQ(Angles(wide, 2), (std::vector<float>{-80, 0, 110}));
}

TEST(Normalise, AfterATypedOffsetTheTotalsCombine) {
  chart::TraceStore store = StoreWith({{0, -5}, {30, -1}});
  ASSERT_EQ(ApplyTypedOffset(store, 2, OffsetAxis::kAngle, "10"), OffsetResult::kApplied);
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{10, 40}));
  NormaliseAngle(store, 2);
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{-30, 0}));
  EXPECT_EQ(store.Trace(2).DeltaA, -30);  // 10 typed, then -40
}

TEST(Normalise, TracesWithoutAPeakStayAsTheyAre) {
  chart::TraceStore store = MakeStore({3, 2});
  testing::InsertEmptyTrace(store, 2);
  ASSERT_TRUE(StoreIsConsistent(store));
  const chart::TraceStore before = store;
  EXPECT_EQ(NormaliseAmplitude(store, 2), NormaliseResult::kNoPeak);
  EXPECT_EQ(NormaliseAngle(store, 2), NormaliseResult::kNoPeak);
  EXPECT_EQ(NormaliseAngle(store, 4), NormaliseResult::kNoTrace);
  EXPECT_EQ(store.PointAngle, before.PointAngle);
  EXPECT_EQ(store.PointAmplitude, before.PointAmplitude);
  EXPECT_EQ(store.Trace(2).DeltaA, 0);
  EXPECT_EQ(store.Trace(2).DeltaR, 0);

  // Amplitudes far below any starting guess still have a peak of their own.
  chart::TraceStore low = StoreWith({{5, -3e10f}, {7, -2e10f}});
  ASSERT_EQ(NormaliseAngle(low, 2), NormaliseResult::kNormalised);
  EXPECT_EQ(Angles(low, 2), (std::vector<float>{-2, 0}));
}

TEST(TypedOffset, MovesByTheDifferenceToTheOldTotal) {
  chart::TraceStore store = StoreWith({{0, -1}, {90, -2}});
  ApplyTotalOffset(store, 2, OffsetAxis::kAngle, 2);
  ASSERT_EQ(ApplyTypedOffset(store, 2, OffsetAxis::kAngle, "5"), OffsetResult::kApplied);
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{5, 95}));
  EXPECT_EQ(store.Trace(2).DeltaA, 5);
  ASSERT_EQ(ApplyTypedOffset(store, 2, OffsetAxis::kAmplitude, "-1.5"), OffsetResult::kApplied);
  EXPECT_EQ(Amplitudes(store, 2), (std::vector<float>{-2.5f, -3.5f}));
  EXPECT_EQ(store.Trace(2).DeltaR, -1.5f);
  ASSERT_EQ(ApplyTypedOffset(store, 2, OffsetAxis::kAmplitude, "0"), OffsetResult::kApplied);
  EXPECT_EQ(Amplitudes(store, 2), (std::vector<float>{-1, -2}));
}

TEST(TypedOffset, LimitsAreCheckedBeforeAnythingChanges) {
  const struct {
    const char* text;
    OffsetResult result;
  } cases[] = {
      {"1000", OffsetResult::kApplied},        {"-1000", OffsetResult::kApplied},
      {"-1000.5", OffsetResult::kBeyondLimit}, {"1000.01", OffsetResult::kBeyondLimit},
      {"1E4", OffsetResult::kBeyondLimit},     {"abc", OffsetResult::kNotANumber},
      {"", OffsetResult::kNotANumber},         {"1e39", OffsetResult::kNotANumber},
  };
  for (const auto& c : cases) {
    chart::TraceStore store = StoreWith({{0, -1}, {90, -2}});
    const chart::TraceStore before = store;
    EXPECT_EQ(ApplyTypedOffset(store, 2, OffsetAxis::kAngle, c.text), c.result) << c.text;
    if (c.result != OffsetResult::kApplied) {
      EXPECT_EQ(store.PointAngle, before.PointAngle) << c.text;
      EXPECT_EQ(store.Trace(2).DeltaA, 0) << c.text;
    }
  }
  EXPECT_EQ(OffsetNotice(OffsetResult::kBeyondLimit),
            (Notice{"ｵﾌｾｯﾄ量の絶対値は、1000以下でなくてはなりません。", 48, "入力エラー"}));
  EXPECT_EQ(OffsetNotice(OffsetResult::kNotANumber),
            (Notice{"入力パラメータが不正です。", 48, "入力エラー"}));
  EXPECT_FALSE(OffsetNotice(OffsetResult::kApplied));
}

TEST(OffsetDialog, TextsAndWhatOkKeeps) {
  EXPECT_EQ(OffsetDialogLabel(3), "ﾃﾞｰﾀNO.3 のｵﾌｾｯﾄ設定");
  EXPECT_EQ(NormaliseQuestion(3, OffsetAxis::kAmplitude),
            (Notice{"ﾃﾞｰﾀNO.3の振幅軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？", 4, "ﾋﾟｰｸﾚﾍﾞﾙを0dBにｵﾌｾｯﾄ"}));
  EXPECT_EQ(NormaliseQuestion(12, OffsetAxis::kAngle),
            (Notice{"ﾃﾞｰﾀNO.12の角度軸ﾃﾞｰﾀをﾉｰﾏﾗｲｽﾞしてよろしいですか？", 4, "ﾋﾟｰｸ方向を0ﾟにｵﾌｾｯﾄ"}));

  // A peak of -3.456 gives DeltaR 3.456, shown "3.46": OK keeps the exact total, which is what
  // the points were moved by.
  chart::TraceStore store = StoreWith({{0, -3.456f}, {1, -10}});
  NormaliseAmplitude(store, 2);
  const float exact = store.Trace(2).DeltaR;
  AcceptOffsetBoxes(store, 2, "0.00", OffsetText(exact));
  EXPECT_EQ(store.Trace(2).DeltaR, exact);
  EXPECT_EQ(Amplitudes(store, 2).at(0), 0);
  // A box holding another number is applied, so the points follow the total.
  AcceptOffsetBoxes(store, 2, "4", OffsetText(exact));
  EXPECT_EQ(store.Trace(2).DeltaA, 4);
  EXPECT_EQ(Angles(store, 2), (std::vector<float>{4, 5}));
  AcceptOffsetBoxes(store, 2, "4", "junk");
  EXPECT_EQ(store.Trace(2).DeltaR, exact);
}

}  // namespace
}  // namespace core
