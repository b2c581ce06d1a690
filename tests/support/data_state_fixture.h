#pragma once
// The traces, point buffer and flags that a plotter's state owns, for a data window or a data
// command tested without a plotter; it passes as the data windows' view of itself.
#include "chart/trace_store.h"
#include "core/data_state.h"

namespace core::testing {

struct OwnedDataState {
  chart::TraceStore store;
  chart::PointBuffer buffer;
  chart::SharedFlags flags;

  operator DataState() { return {store, buffer, flags}; }  // NOLINT: stands in for the view
};

}  // namespace core::testing
