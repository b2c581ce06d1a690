#include "core/store_ops.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace core {
namespace {

using testing::Amplitudes;
using testing::Angles;
using testing::FillBuffer;
using testing::Import;
using testing::MakeStore;
using testing::TaggedAngles;

bool SameStore(const chart::TraceStore& a, const chart::TraceStore& b) {
  if (a.TraceCount != b.TraceCount || a.TotalPoints != b.TotalPoints) return false;
  if (a.PointAngle != b.PointAngle || a.PointAmplitude != b.PointAmplitude) return false;
  for (int k = 1; k <= a.TraceCount; ++k) {
    const chart::TraceRecord& x = a.Trace(k);
    const chart::TraceRecord& y = b.Trace(k);
    if (x.Lcolor != y.Lcolor || x.Ltype != y.Ltype || x.Lwidth != y.Lwidth || x.FirstPoint != y.FirstPoint ||
        x.Ndat != y.Ndat || x.FileName != y.FileName || x.DeltaA != y.DeltaA || x.DeltaR != y.DeltaR ||
        x.Ica != y.Ica || x.Icr != y.Icr) {
      return false;
    }
  }
  return true;
}

TEST(AddTrace, AppendsBehindTheLastSlot) {
  chart::TraceStore store = MakeStore({10, 20});
  ASSERT_EQ(store.TraceCount, 2);
  EXPECT_EQ(store.Trace(1).FirstPoint, 0);
  EXPECT_EQ(store.Trace(2).FirstPoint, 10);
  EXPECT_EQ(store.TotalPoints, 30);
  EXPECT_EQ(store.PointAngle.size(), 30u);
  EXPECT_EQ(Angles(store, 2), TaggedAngles(2, 20));
  EXPECT_TRUE(StoreIsConsistent(store));

  chart::PointBuffer buffer;
  FillBuffer(buffer, 3, 9);
  ASSERT_EQ(AddTraceFromBuffer(store, buffer, {"/data/x.txt", 3, 5}, {0x0000FF, 4, 0.5f}), ImportCheck::kOk);
  const chart::TraceRecord& t = store.Trace(3);
  EXPECT_EQ(t.Lcolor, 0x0000FFu);
  EXPECT_EQ(t.Ltype, 4);
  EXPECT_FLOAT_EQ(t.Lwidth, 0.5f);
  EXPECT_EQ(t.FirstPoint, 30);
  EXPECT_EQ(t.Ndat, 3);
  EXPECT_EQ(t.FileName, "/data/x.txt");
  EXPECT_EQ(t.DeltaA, 0);
  EXPECT_EQ(t.DeltaR, 0);
  EXPECT_EQ(t.Ica, 3);
  EXPECT_EQ(t.Icr, 5);
}

TEST(AddTrace, AfterANewChartTheOldSlotsStayInUse) {
  chart::TraceStore store = MakeStore({10, 20});
  ClearTraces(store);
  EXPECT_TRUE(StoreIsConsistent(store));
  ASSERT_EQ(Import(store, 5, 7), ImportCheck::kOk);
  EXPECT_EQ(store.TraceCount, 1);
  EXPECT_EQ(store.Trace(1).FirstPoint, 30);
  EXPECT_EQ(store.TotalPoints, 35);
  EXPECT_EQ(Angles(store, 1), TaggedAngles(7, 5));
  EXPECT_EQ(store.PointAngle[0], 1001);  // the old slots keep their contents
  EXPECT_TRUE(StoreIsConsistent(store));
}

TEST(AddTrace, TotalPointLimit) {
  // 32000 slots in use after a new chart: 767 more make 32767, 768 would make 32768.
  chart::TraceStore store;
  store.TotalPoints = 32000;
  store.PointAngle.assign(32000, 0);
  store.PointAmplitude.assign(32000, 0);
  EXPECT_EQ(CheckPointRoom(store, 768), ImportCheck::kTooManyPoints);
  EXPECT_EQ(CheckPointRoom(store, 767), ImportCheck::kOk);

  const chart::TraceStore before = store;
  EXPECT_EQ(Import(store, 768, 1), ImportCheck::kTooManyPoints);
  EXPECT_TRUE(SameStore(store, before));
  EXPECT_EQ(Import(store, 767, 1), ImportCheck::kOk);
  EXPECT_EQ(store.TotalPoints, 32767);
  EXPECT_EQ(store.Trace(1).FirstPoint, 32000);
  EXPECT_EQ(CheckPointRoom(store, 1), ImportCheck::kTooManyPoints);
  // A sum beyond 16 bits must not wrap round into a small one.
  EXPECT_EQ(CheckPointRoom(store, 3602), ImportCheck::kTooManyPoints);

  EXPECT_EQ(ImportCheckNotice(ImportCheck::kTooManyPoints),
            (Notice{"ﾃﾞｰﾀﾎﾟｲﾝﾄ総数が、32768を越えました。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", 0,
                    "ﾃﾞｰﾀ入力ｴﾗｰ"}));
}

TEST(AddTrace, TraceLimitAndEmptyFilesAreRefusedWithoutChange) {
  chart::TraceStore store;
  for (int i = 1; i <= 100; ++i) ASSERT_EQ(Import(store, 2, i), ImportCheck::kOk);
  EXPECT_EQ(CheckTraceRoom(store), ImportCheck::kTooManyTraces);
  const chart::TraceStore full = store;
  EXPECT_EQ(Import(store, 2, 101), ImportCheck::kTooManyTraces);
  EXPECT_TRUE(SameStore(store, full));
  EXPECT_EQ(ImportCheckNotice(ImportCheck::kTooManyTraces),
            (Notice{"ﾄﾚｰｽ数は、100本までです。\r\nこれ以上、ﾃﾞｰﾀは、入力できません。", 0, "ﾃﾞｰﾀ入力ｴﾗｰ"}));

  chart::TraceStore small = MakeStore({4});
  const chart::TraceStore before = small;
  EXPECT_EQ(CheckPointRoom(small, 0), ImportCheck::kNoPoints);
  EXPECT_EQ(Import(small, 0, 2), ImportCheck::kNoPoints);
  EXPECT_TRUE(SameStore(small, before));
  EXPECT_EQ(ImportCheckNotice(ImportCheck::kNoPoints), (Notice{"ﾃﾞｰﾀﾌｧｲﾙが不正です。", 0, "ﾃﾞｰﾀ入力ｴﾗｰ"}));
  EXPECT_FALSE(ImportCheckNotice(ImportCheck::kOk));

  chart::PointBuffer overfull;
  overfull.BufferCount = chart::kPointBufferCapacity + 1;
  EXPECT_NE(AddTraceFromBuffer(small, overfull, {}, {}), ImportCheck::kOk);
  EXPECT_TRUE(SameStore(small, before));
}

TEST(DeleteTrace, LaterBlocksMoveUp) {
  struct Case {
    int deleted;
    std::vector<int> tags;  // the traces left, by tag
    std::vector<int> first;
  };
  const Case cases[] = {
      {2, {1, 3}, {0, 10}},
      {1, {2, 3}, {0, 20}},
      {3, {1, 2}, {0, 10}},
  };
  const int counts[] = {10, 20, 30};
  for (const auto& c : cases) {
    chart::TraceStore store = MakeStore({10, 20, 30});
    ASSERT_TRUE(DeleteTrace(store, c.deleted));
    ASSERT_EQ(store.TraceCount, 2);
    EXPECT_EQ(store.TotalPoints, 60 - counts[c.deleted - 1]);
    EXPECT_TRUE(StoreIsConsistent(store));
    for (int k = 1; k <= 2; ++k) {
      const int tag = c.tags[static_cast<size_t>(k - 1)];
      EXPECT_EQ(store.Trace(k).FirstPoint, c.first[static_cast<size_t>(k - 1)]) << c.deleted;
      EXPECT_EQ(store.Trace(k).FileName, "trace" + std::to_string(tag) + ".txt");
      EXPECT_EQ(Angles(store, k), TaggedAngles(tag, counts[tag - 1])) << c.deleted << " " << k;
    }
  }
}

TEST(DeleteTrace, AfterANewChartAndDownToEmpty) {
  chart::TraceStore store = MakeStore({10, 20});
  ClearTraces(store);
  Import(store, 5, 3);
  Import(store, 6, 4);
  ASSERT_TRUE(DeleteTrace(store, 1));
  EXPECT_EQ(store.Trace(1).FirstPoint, 30);  // the unused old slots stay in front
  EXPECT_EQ(store.TotalPoints, 36);
  EXPECT_EQ(Angles(store, 1), TaggedAngles(4, 6));
  ASSERT_TRUE(DeleteTrace(store, 1));
  EXPECT_EQ(store.TraceCount, 0);
  EXPECT_EQ(store.TotalPoints, 30);
  EXPECT_TRUE(StoreIsConsistent(store));
  EXPECT_FALSE(DeleteTrace(store, 1));

  EXPECT_EQ(DeleteQuestion(12), (Notice{"ﾃﾞｰﾀ No.12 を、削除してよろしいですか。", 33, "ﾃﾞｰﾀ削除"}));
}

TEST(MoveTrace, TakesOutAndInserts) {
  struct Case {
    int from;
    int to;
    std::vector<int> tags;
    std::vector<int> first;
  };
  const Case cases[] = {
      {1, 3, {2, 3, 1}, {0, 20, 50}}, {3, 1, {3, 1, 2}, {0, 30, 40}}, {1, 2, {2, 1, 3}, {0, 20, 30}},
      {2, 3, {1, 3, 2}, {0, 10, 40}}, {3, 2, {1, 3, 2}, {0, 10, 40}}, {2, 1, {2, 1, 3}, {0, 20, 30}},
  };
  const int counts[] = {10, 20, 30};
  for (const auto& c : cases) {
    chart::TraceStore store = MakeStore({10, 20, 30});
    store.Trace(c.from).DeltaA = 5;
    ASSERT_EQ(MoveTrace(store, c.from, c.to), MoveResult::kMoved);
    EXPECT_TRUE(StoreIsConsistent(store));
    EXPECT_EQ(store.TotalPoints, 60);
    EXPECT_EQ(store.Trace(c.to).DeltaA, 5);
    for (int k = 1; k <= 3; ++k) {
      const int tag = c.tags[static_cast<size_t>(k - 1)];
      EXPECT_EQ(store.Trace(k).FirstPoint, c.first[static_cast<size_t>(k - 1)]) << c.from << "->" << c.to;
      EXPECT_EQ(store.Trace(k).Ndat, counts[tag - 1]);
      EXPECT_EQ(store.Trace(k).FileName, "trace" + std::to_string(tag) + ".txt");
      EXPECT_EQ(Angles(store, k), TaggedAngles(tag, counts[tag - 1])) << c.from << "->" << c.to << " " << k;
      EXPECT_EQ(Amplitudes(store, k).size(), static_cast<size_t>(counts[tag - 1]));
    }
  }
  // The old trace 1 of the first case lies in slots 50-59.
  chart::TraceStore store = MakeStore({10, 20, 30});
  MoveTrace(store, 1, 3);
  EXPECT_EQ(store.PointAngle[50], 1001);
  EXPECT_EQ(store.PointAngle[59], 1010);
}

TEST(MoveTrace, RefusalsAndTheSamePlaceChangeNothing) {
  chart::TraceStore store = MakeStore({3, 4});
  const chart::TraceStore before = store;
  EXPECT_EQ(MoveTrace(store, 2, 2), MoveResult::kSamePlace);
  EXPECT_EQ(MoveTrace(store, 1, 3), MoveResult::kRefused);
  EXPECT_EQ(MoveTrace(store, 0, 1), MoveResult::kRefused);
  EXPECT_TRUE(SameStore(store, before));

  EXPECT_FALSE(MoveRefusal(store));
  EXPECT_EQ(MoveRefusal(MakeStore({3})), (Notice{"ﾃﾞｰﾀ数が1個なので移動できません", 48, "ｺﾏﾝﾄﾞ選択ｴﾗｰ"}));
  EXPECT_EQ(MoveLabel(2), "ﾃﾞｰﾀ No.2 の移動先を指定して下さい。");
  EXPECT_EQ(ParseMoveTarget(" 2 ", 2), 2);
  EXPECT_FALSE(ParseMoveTarget("3", 2));
  EXPECT_FALSE(ParseMoveTarget("0", 2));
  EXPECT_FALSE(ParseMoveTarget("x", 2));
}

TEST(MoveTrace, AStoreWithGapsIsLeftAlone) {
  chart::TraceStore store = MakeStore({3, 4});
  store.Trace(2).FirstPoint = 4;  // a gap, as a damaged document might hold
  const chart::TraceStore before = store;
  EXPECT_FALSE(StoreIsConsistent(store));
  EXPECT_EQ(MoveTrace(store, 1, 2), MoveResult::kRefused);
  EXPECT_FALSE(DeleteTrace(store, 1));
  EXPECT_TRUE(SameStore(store, before));
}

TEST(LineAttributes, ParsedAsTheDialogsCheckThem) {
  const auto parsed = ParseLineAttributes("Cyan", "２点鎖線", "0.30");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Lcolor, 0xFFFF00u);
  EXPECT_EQ(parsed->Ltype, 6);
  EXPECT_FLOAT_EQ(parsed->Lwidth, 0.3f);
  EXPECT_FALSE(ParseLineAttributes("cyan", "実線", "0.3"));
  EXPECT_FALSE(ParseLineAttributes("Cyan", "実線 ", "0.3"));
  EXPECT_FALSE(ParseLineAttributes("Cyan", "実線", "0.01"));  // must be above 0.01
  EXPECT_TRUE(ParseLineWidth("0.011"));
  EXPECT_FALSE(ParseLineWidth("wide"));
  EXPECT_FALSE(ParseLineWidth("-1"));

  chart::TraceStore store = MakeStore({3, 4});
  ASSERT_TRUE(SetLineAttributes(store, 2, *parsed));
  EXPECT_EQ(store.Trace(2).Lcolor, 0xFFFF00u);
  EXPECT_EQ(store.Trace(2).Ltype, 6);
  EXPECT_EQ(store.Trace(1).Ltype, 1);
  EXPECT_FALSE(SetLineAttributes(store, 3, *parsed));
  EXPECT_EQ(LineDialogLabel(7), "ﾃﾞｰﾀNO.7 のﾗｲﾝ設定");
}

}  // namespace
}  // namespace core
