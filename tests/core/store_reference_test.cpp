// The delete and move of the data list window are written against the slot arithmetic the
// window's commands describe step by step. These tests run that arithmetic literally beside the
// store operations, for every pair of traces of a store with uneven blocks, empty traces and old
// slots in front, and compare slot by slot.
#include <gtest/gtest.h>

#include "core/store_ops.h"
#include "store_fixture.h"

namespace core {
namespace {

using testing::Import;
using testing::MakeStore;

chart::TraceStore UnevenStore() {
  chart::TraceStore store = MakeStore({7});
  ClearTraces(store);  // seven old slots stay in front
  int tag = 2;
  for (const int n : {3, 5, 1, 4}) Import(store, n, tag++);
  testing::InsertEmptyTrace(store, 2);
  for (int k = 1; k <= store.TraceCount; ++k) store.Trace(k).DeltaR = static_cast<float>(k) / 4;
  EXPECT_TRUE(StoreIsConsistent(store));
  return store;
}

void ReferenceDelete(chart::TraceStore& s, int n) {
  const int m = s.Trace(n).Ndat;
  s.TotalPoints = static_cast<int16_t>(s.TotalPoints - m);
  s.TraceCount = static_cast<int16_t>(s.TraceCount - 1);
  for (int i = n; i <= s.TraceCount; ++i) {
    s.Trace(i) = s.Trace(i + 1);
    s.Trace(i).FirstPoint = static_cast<int16_t>(s.Trace(i + 1).FirstPoint - m);
    for (int j = 1; j <= s.Trace(i).Ndat; ++j) {
      const auto to = static_cast<size_t>(s.Trace(i).FirstPoint - 1 + j);
      s.PointAngle[to] = s.PointAngle[to + static_cast<size_t>(m)];
      s.PointAmplitude[to] = s.PointAmplitude[to + static_cast<size_t>(m)];
    }
  }
}

void CopyNine(const chart::TraceRecord& from, chart::TraceRecord& to) {
  const int16_t first = to.FirstPoint;
  to = from;
  to.FirstPoint = first;
}

void ReferenceMove(chart::TraceStore& s, chart::PointBuffer& b, int n, int t) {
  const auto slot = [](int i) { return static_cast<size_t>(i); };
  const chart::TraceRecord saved = s.Trace(n);
  for (int j = 1; j <= saved.Ndat; ++j) {
    b.BufferAngle[slot(j)] = s.PointAngle[slot(saved.FirstPoint + j - 1)];
    b.BufferAmplitude[slot(j)] = s.PointAmplitude[slot(saved.FirstPoint + j - 1)];
  }
  if (t > n) {
    for (int i = n + 1; i <= t; ++i) {
      for (int j = 1; j <= s.Trace(i).Ndat; ++j) {
        s.PointAngle[slot(s.Trace(i - 1).FirstPoint + j - 1)] =
            s.PointAngle[slot(s.Trace(i).FirstPoint + j - 1)];
        s.PointAmplitude[slot(s.Trace(i - 1).FirstPoint + j - 1)] =
            s.PointAmplitude[slot(s.Trace(i).FirstPoint + j - 1)];
      }
      s.Trace(i).FirstPoint = static_cast<int16_t>(s.Trace(i - 1).FirstPoint + s.Trace(i).Ndat);
      CopyNine(s.Trace(i), s.Trace(i - 1));
    }
  } else {
    for (int i = n - 1; i >= t; --i) {
      s.Trace(i + 1).FirstPoint =
          static_cast<int16_t>(s.Trace(i + 1).FirstPoint + s.Trace(i + 1).Ndat - s.Trace(i).Ndat);
      for (int j = s.Trace(i).Ndat; j >= 1; --j) {
        s.PointAngle[slot(s.Trace(i + 1).FirstPoint + j - 1)] =
            s.PointAngle[slot(s.Trace(i).FirstPoint + j - 1)];
        s.PointAmplitude[slot(s.Trace(i + 1).FirstPoint + j - 1)] =
            s.PointAmplitude[slot(s.Trace(i).FirstPoint + j - 1)];
      }
      s.Trace(i).FirstPoint = static_cast<int16_t>(s.Trace(i + 1).FirstPoint - s.Trace(i).Ndat);
      CopyNine(s.Trace(i), s.Trace(i + 1));
    }
    s.Trace(t).FirstPoint = static_cast<int16_t>(s.Trace(t + 1).FirstPoint - saved.Ndat);
  }
  CopyNine(saved, s.Trace(t));
  for (int j = 1; j <= saved.Ndat; ++j) {
    s.PointAngle[slot(s.Trace(t).FirstPoint + j - 1)] = b.BufferAngle[slot(j)];
    s.PointAmplitude[slot(s.Trace(t).FirstPoint + j - 1)] = b.BufferAmplitude[slot(j)];
  }
}

void ExpectSame(const chart::TraceStore& ours, const chart::TraceStore& reference, const std::string& what) {
  ASSERT_EQ(ours.TraceCount, reference.TraceCount) << what;
  ASSERT_EQ(ours.TotalPoints, reference.TotalPoints) << what;
  for (int k = 1; k <= ours.TraceCount; ++k) {
    EXPECT_EQ(ours.Trace(k).FirstPoint, reference.Trace(k).FirstPoint) << what << " trace " << k;
    EXPECT_EQ(ours.Trace(k).Ndat, reference.Trace(k).Ndat) << what << " trace " << k;
    EXPECT_EQ(ours.Trace(k).FileName, reference.Trace(k).FileName) << what << " trace " << k;
    EXPECT_EQ(ours.Trace(k).DeltaR, reference.Trace(k).DeltaR) << what << " trace " << k;
  }
  for (int i = 0; i < ours.TotalPoints; ++i) {
    const auto slot = static_cast<size_t>(i);
    EXPECT_EQ(ours.PointAngle[slot], reference.PointAngle[slot]) << what << " slot " << i;
    EXPECT_EQ(ours.PointAmplitude[slot], reference.PointAmplitude[slot]) << what << " slot " << i;
  }
}

TEST(StoreReference, DeleteMatchesTheSlotArithmetic) {
  const chart::TraceStore start = UnevenStore();
  for (int n = 1; n <= start.TraceCount; ++n) {
    chart::TraceStore ours = start;
    chart::TraceStore reference = start;
    ASSERT_TRUE(DeleteTrace(ours, n));
    ReferenceDelete(reference, n);
    ExpectSame(ours, reference, "delete " + std::to_string(n));
    EXPECT_TRUE(StoreIsConsistent(ours));
  }
}

TEST(StoreReference, MoveMatchesTheSlotArithmetic) {
  const chart::TraceStore start = UnevenStore();
  for (int n = 1; n <= start.TraceCount; ++n) {
    for (int t = 1; t <= start.TraceCount; ++t) {
      if (t == n) continue;
      chart::TraceStore ours = start;
      chart::TraceStore reference = start;
      chart::PointBuffer buffer;
      ASSERT_EQ(MoveTrace(ours, n, t), MoveResult::kMoved);
      ReferenceMove(reference, buffer, n, t);
      ExpectSame(ours, reference, "move " + std::to_string(n) + "->" + std::to_string(t));
      EXPECT_TRUE(StoreIsConsistent(ours));
    }
  }
}

}  // namespace
}  // namespace core
