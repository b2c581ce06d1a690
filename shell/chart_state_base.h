#pragma once
// The part of a plotter's chart state that is the same in Rondax and Quadrx: the chart itself, the
// scratch point buffer and the hand-shake flags beside it, the drawing device, the document state
// and the printer. The plotter's state adds its own settings.
#include <string>
#include <utility>

#include "chart/trace_store.h"
#include "codecs/chart_document.h"
#include "core/data_state.h"
#include "core/device.h"
#include "shell/chart_session.h"
#include "ui/printer.h"

namespace documents {

// Chart is the plotter's chart model (chart::PolarChart, chart::RectChart).
template <class Chart>
struct ChartStateBase {
  // The printer gives the page size and measures texts for the record file; it may be null where
  // there is none (nothing is then laid out on a page). caption is the window's caption without a
  // chart, extension the document extension without the dot.
  ChartStateBase(ui::Printer* printerSurface, std::string caption, std::string extension)
      : device(buffer), printer(printerSurface) {
    session.programCaption = std::move(caption);
    session.extension = std::move(extension);
    device.Printer = printer;
    device.OutputMode = 0;
  }
  ChartStateBase(const ChartStateBase&) = delete;
  ChartStateBase& operator=(const ChartStateBase&) = delete;

  Chart chart;
  chart::PointBuffer buffer;
  chart::SharedFlags flags;
  core::Device device;  // draws through buffer
  ChartSession session;
  ui::Printer* printer;

  // What the data windows work on: the chart's traces, the buffer and the flags.
  core::DataState Data() { return {chart.store, buffer, flags}; }
  // Whether a face is in the font table of the device.
  FontListed FontCheck() const {
    return [this](const std::string& name) { return device.IsFontListed(name) == 0; };
  }

 protected:
  ~ChartStateBase() = default;
};

}  // namespace documents
