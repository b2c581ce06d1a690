#pragma once
// The steps between a plotter's chart state and its chart document that are the same in Rondax
// and Quadrx: the document holds the state's axes, titles, legend, standard lines and traces under
// the same names, and a new chart starts from the same plain annotations.
#include <string>
#include <utility>

#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "codecs/chart_document.h"
#include "core/store_ops.h"

namespace documents {

// The chart of state as a document.
template <class Document, class State>
Document DocumentOfChart(const State& state) {
  Document d;
  d.axes = state.axes;
  d.titles = state.titles;
  d.legend = state.legend;
  d.standardLines = state.standardLines;
  d.store = state.data.store;
  return d;
}

// A document taken in as the chart of state.
template <class State, class Document>
void TakeChartDocument(State& state, Document&& d) {
  state.axes = d.axes;
  state.titles = std::move(d.titles);
  state.legend = std::move(d.legend);
  state.standardLines = d.standardLines;
  state.data.store = std::move(d.store);
}

// Whether a face is in the font table of state's device.
template <class State>
FontListed FontCheckOfChart(const State& state) {
  return [&state](const std::string& name) { return state.device.IsFontListed(name) == 0; };
}

// What a new chart's annotations start as: the titles in the default font, the legend's defaults
// without entries, and no traces (their point slots stay).
inline void ResetNewChartAnnotations(chart::ChartTitles& titles, chart::LegendSettings& legend,
                                     chart::TraceStore& store) {
  titles.titleFont = {};
  titles.subtitleFont = {};
  titles.angleTitleFont = {};
  titles.amplitudeTitleFont = {};
  legend = chart::LegendSettings{};
  core::ClearTraces(store);
}

}  // namespace documents
