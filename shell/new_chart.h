#pragma once
// What a new chart starts from in both plotters.
#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "core/store_ops.h"

namespace shell {

// What a new chart's annotations start as: the titles in the default font, the legend's defaults
// without entries, and no traces (their point slots stay).
template <class Chart>
void ResetNewChartAnnotations(Chart& fresh) {
  fresh.titles.titleFont = {};
  fresh.titles.subtitleFont = {};
  fresh.titles.angleTitleFont = {};
  fresh.titles.amplitudeTitleFont = {};
  fresh.legend = {};
  core::ClearTraces(fresh.store);
}

}  // namespace shell
