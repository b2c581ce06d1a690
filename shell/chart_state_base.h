#pragma once
// The part of a plotter's chart state that is the same in Rondax and Quadrx: the chart's titles,
// legend, standard lines and traces, the scratch point buffer and the hand-shake flags, the drawing
// device, the document state and the printer. The plotter's state adds its axes and its own
// settings.
#include <string>

#include "chart/chart_titles.h"
#include "chart/legend_settings.h"
#include "chart/standard_lines.h"
#include "core/data_state.h"
#include "core/device.h"
#include "shell/chart_session.h"
#include "ui/printer.h"

namespace documents {

struct ChartStateBase {
  // The printer gives the page size and measures texts for the record file; it may be null where
  // there is none (nothing is then laid out on a page). caption is the window's caption without a
  // chart, extension the document extension without the dot.
  ChartStateBase(ui::Printer* printerSurface, std::string caption, std::string extension)
      : device(data.buffer), printer(printerSurface) {
    session.programCaption = std::move(caption);
    session.extension = std::move(extension);
    device.Printer = printer;
    device.OutputMode = 0;
  }
  ChartStateBase(const ChartStateBase&) = delete;
  ChartStateBase& operator=(const ChartStateBase&) = delete;

  chart::ChartTitles titles;
  chart::LegendSettings legend;
  chart::StandardLineTable standardLines;
  core::DataState data;
  core::Device device;  // draws through data.buffer
  ChartSession session;
  ui::Printer* printer;

 protected:
  ~ChartStateBase() = default;
};

}  // namespace documents
