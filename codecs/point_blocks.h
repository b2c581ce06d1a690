#pragma once
// The rule that makes a trace store safe to draw and edit: every trace owns a block of point slots
// inside 0 .. TotalPoints-1, and each block starts where the one before it ends (the first may
// start later, behind slots a new chart left unused). Delete and move shift blocks on that
// assumption, so a store that breaks it must never be written or loaded.
#include <span>

#include "chart/trace_store.h"

namespace codecs {

// 0 when traces 1..traces.size() keep the rule for totalPoints slots, else the number of the
// first trace that breaks it.
int FirstBadPointBlock(std::span<const chart::TraceRecord> traces, int totalPoints);

}  // namespace codecs
