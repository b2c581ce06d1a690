#pragma once
// What the data windows work on: the chart's traces, the scratch point buffer and the hand-shake
// flags. The plotter's state owns all three (the traces as part of its chart) and hands the data
// windows this view of them; it is copied as the references it holds.
#include "chart/trace_store.h"

namespace core {

struct DataState {
  chart::TraceStore& store;
  chart::PointBuffer& buffer;
  chart::SharedFlags& flags;
};

}  // namespace core
