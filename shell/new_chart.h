#pragma once
// What a new chart starts from in both plotters.
#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "core/store_ops.h"

namespace shell {

// What a new chart's annotations start as: the titles in the default font, the legend's defaults
// without entries, and no traces (their point slots stay).
template <class Chart>
void ResetNewChartAnnotations(Chart& chart) {
  chart.titles.titleFont = {};
  chart.titles.subtitleFont = {};
  chart.titles.angleTitleFont = {};
  chart.titles.amplitudeTitleFont = {};
  chart.legend = chart::LegendSettings{};
  core::ClearTraces(chart.store);
}

}  // namespace shell
