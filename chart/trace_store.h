#pragma once
// The traces of a chart and the scratch buffer that readers, editors and drawers share.
// Traces are numbered 1..TraceCount; the point arrays are indexed 0..TotalPoints-1 and trace k
// owns the slots FirstPoint(k) .. FirstPoint(k)+Ndat(k)-1, blocks following one another in trace
// order. A new chart only sets TraceCount to 0: the old slots stay, unused, and still count.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace chart {

inline constexpr int kMaxTraces = 100;
inline constexpr int kMaxTextPoints = 3601;
inline constexpr int kMaxTotalPoints = 32767;
inline constexpr int kPointBufferCapacity = 3602;

// Field order matters: it is the order of the fields wherever a trace is written to a file.
struct TraceRecord {
  uint32_t Lcolor = 0;  // 0x00BBGGRR, one of the colour table's eight values
  int16_t Ltype = 1;    // 1..6
  float Lwidth = 0;     // mm
  int16_t FirstPoint = 0;
  int16_t Ndat = 0;
  std::string FileName;  // UTF-8
  float DeltaA = 0;
  float DeltaR = 0;
  int16_t Ica = 1;
  int16_t Icr = 2;
};

struct TraceStore {
  int16_t TraceCount = 0;
  int16_t TotalPoints = 0;
  std::vector<TraceRecord> Traces;    // Traces[k-1] is trace k; at least TraceCount entries
  std::vector<float> PointAngle;      // TotalPoints entries
  std::vector<float> PointAmplitude;  // TotalPoints entries

  TraceRecord& Trace(int k) { return Traces.at(static_cast<size_t>(k - 1)); }
  const TraceRecord& Trace(int k) const { return Traces.at(static_cast<size_t>(k - 1)); }
};

// Slots 1..kPointBufferCapacity are used; slot 0 exists only so indices read as written.
struct PointBuffer {
  std::array<float, kPointBufferCapacity + 1> BufferAngle{};
  std::array<float, kPointBufferCapacity + 1> BufferAmplitude{};
  int16_t BufferCount = 0;
};

// How the data windows and their dialogs talk to the main window.
struct SharedFlags {
  bool DialogAccepted = false;
  bool DataChanged = false;
  int16_t SelectedTrace = 0;
  bool EditEntered = false;
};

}  // namespace chart
