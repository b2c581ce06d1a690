#pragma once
// Stores built the way the import builds them, with points that tell whose they are: point j of
// the trace tagged t has the angle t * 1000 + j and the amplitude -j.
#include <initializer_list>
#include <string>
#include <vector>

#include "chart/trace_store.h"
#include "core/store_ops.h"

namespace core::testing {

inline void FillBuffer(chart::PointBuffer& buffer, int count, int tag) {
  for (int j = 1; j <= count; ++j) {
    buffer.BufferAngle[static_cast<size_t>(j)] = static_cast<float>(tag * 1000 + j);
    buffer.BufferAmplitude[static_cast<size_t>(j)] = static_cast<float>(-j);
  }
  buffer.BufferCount = static_cast<int16_t>(count);
}

inline ImportCheck Import(chart::TraceStore& store, int count, int tag) {
  chart::PointBuffer buffer;
  FillBuffer(buffer, count, tag);
  return AddTraceFromBuffer(store, buffer, {"trace" + std::to_string(tag) + ".txt", 1, 2}, {});
}

// Traces tagged 1, 2, 3, ... with the given point counts.
inline chart::TraceStore MakeStore(std::initializer_list<int> counts) {
  chart::TraceStore store;
  int tag = 1;
  for (const int n : counts) Import(store, n, tag++);
  return store;
}

// A trace of no points at position k, as a chart document may hold one (the import adds none).
inline void InsertEmptyTrace(chart::TraceStore& store, int k) {
  chart::TraceRecord empty;
  empty.FileName = "empty.txt";
  empty.FirstPoint = k <= store.TraceCount ? store.Trace(k).FirstPoint : store.TotalPoints;
  store.Traces.insert(store.Traces.begin() + (k - 1), empty);
  ++store.TraceCount;
}

inline std::vector<float> Angles(const chart::TraceStore& store, int k) {
  const chart::TraceRecord& t = store.Trace(k);
  return {store.PointAngle.begin() + t.FirstPoint, store.PointAngle.begin() + t.FirstPoint + t.Ndat};
}

inline std::vector<float> Amplitudes(const chart::TraceStore& store, int k) {
  const chart::TraceRecord& t = store.Trace(k);
  return {store.PointAmplitude.begin() + t.FirstPoint, store.PointAmplitude.begin() + t.FirstPoint + t.Ndat};
}

// The angles a trace tagged `tag` with `count` points was imported with.
inline std::vector<float> TaggedAngles(int tag, int count) {
  std::vector<float> angles;
  for (int j = 1; j <= count; ++j) angles.push_back(static_cast<float>(tag * 1000 + j));
  return angles;
}

}  // namespace core::testing
