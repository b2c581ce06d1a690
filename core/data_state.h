#pragma once
// What one run of a plotter shares between its main window and the data windows: the traces, the
// scratch point buffer and the hand-shake flags. The main window owns one of these and hands it
// to every form by reference; a test builds a fresh one.
#include "chart/trace_store.h"

namespace core {

struct DataState {
  chart::TraceStore store;
  chart::PointBuffer buffer;
  chart::SharedFlags flags;
};

}  // namespace core
