#pragma once
// The operations of the data windows on the trace store, as plain functions. Each checks what it
// needs before it changes anything, so a refused call leaves the store exactly as it was, and
// every completed call leaves the point blocks contiguous in trace order. Setting DataChanged is
// the caller's part.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chart/trace_store.h"
#include "core/notice.h"

namespace core {

// The counts are in range, every trace record exists, and the blocks of traces 1..TraceCount
// follow one another without gaps and end at the last slot in use.
bool StoreIsConsistent(const chart::TraceStore& store);

// A new chart: the traces go, their slots stay in use (they still count and are still saved).
void ClearTraces(chart::TraceStore& store);

struct LineAttributes {
  uint32_t Lcolor = 0x000000;
  int16_t Ltype = 1;
  float Lwidth = 0.3f;
};

// The line of trace n (1-based) when nobody chose one (several cuts from one file, a --data
// without a line): the drawn colours in table order (White, which is not drawn, is left out), and
// after each round of colours the next line type; the line dialog's width of 0.30 mm.
LineAttributes NextTraceLine(int n);

// Where a new trace came from.
struct TraceSource {
  std::string fileName;  // as accepted by the file dialog
  int16_t angleColumn = 1;
  int16_t amplitudeColumn = 2;
};

enum class ImportCheck {
  kOk,
  kTooManyTraces,  // the store holds 100 traces
  kNoPoints,       // the file gave no point: an empty trace is not added
  kTooManyPoints,  // TotalPoints + n would reach 32768
};

// Before the file dialog: is there room for one more trace?
ImportCheck CheckTraceRoom(const chart::TraceStore& store);
// After the point count has been confirmed: may n points join the store?
ImportCheck CheckPointRoom(const chart::TraceStore& store, int pointCount);
// The message of a refusal (flags 0, title "ﾃﾞｰﾀ入力ｴﾗｰ"); nothing for kOk.
std::optional<Notice> ImportCheckNotice(ImportCheck check);

// Appends the buffer's points 1..BufferCount as trace TraceCount + 1 behind the last slot in use.
// Refuses (changing nothing) as CheckTraceRoom and CheckPointRoom do.
ImportCheck AddTraceFromBuffer(chart::TraceStore& store, const chart::PointBuffer& buffer,
                               const TraceSource& source, const LineAttributes& line);

// The question asked before trace n is deleted.
Notice DeleteQuestion(int n);
// Removes trace n; the traces behind it and their points move up by one place. False (nothing
// changed) when n is no trace.
bool DeleteTrace(chart::TraceStore& store, int n);

// Why a move cannot even be offered: only one trace.
std::optional<Notice> MoveRefusal(const chart::TraceStore& store);
// The move dialog's question about trace n.
std::string MoveLabel(int n);
// The target typed into the move dialog: a whole number 1..traceCount.
std::optional<int16_t> ParseMoveTarget(std::string_view text, int traceCount);

enum class MoveResult { kMoved, kSamePlace, kRefused };
// Takes trace n out and inserts it as trace t; the traces between move by one place, every point
// block stays contiguous and keeps its values and order. kSamePlace (t = n) changes nothing.
MoveResult MoveTrace(chart::TraceStore& store, int n, int t);

// The fields of the line dialogs read back: the width a number above 0.01 mm, and all three.
std::optional<float> ParseLineWidth(std::string_view text);
std::optional<LineAttributes> ParseLineAttributes(std::string_view colorText, std::string_view typeText,
                                                  std::string_view widthText);
// The line dialog's heading for trace n.
std::string LineDialogLabel(int n);
// Sets colour, type and width of trace n. False (nothing changed) when n is no trace.
bool SetLineAttributes(chart::TraceStore& store, int n, const LineAttributes& line);

}  // namespace core
