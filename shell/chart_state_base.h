#pragma once
// The part of a plotter's chart state that is the same in Rondax and Quadrx: the chart itself, the
// scratch point buffer and the hand-shake flags beside it, the drawing device, the document state,
// the printers and the clipboard, the chart kind and where the start-up defaults are.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "chart/chart_kind.h"
#include "chart/trace_store.h"
#include "codecs/chart_document.h"
#include "core/data_state.h"
#include "core/device.h"
#include "shell/chart_session.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace shell {

// Chart is the plotter's chart model (chart::PolarChart, chart::RectChart).
template <class Chart>
struct ChartStateBase {
  // The printer gives the page size and measures texts for the record file; it may be null where
  // there is none (nothing is then laid out on a page). caption is the window's caption without a
  // chart, extension the document extension without the dot; defaults is the defaults file of a new
  // chart.
  ChartStateBase(ui::Printer* printerSurface, std::string caption, std::string extension,
                 chart::ChartKind kind, std::string defaults)
      : device(buffer), printer(printerSurface), chartKind(kind), defaultsPath(std::move(defaults)) {
    session.programCaption = std::move(caption);
    session.extension = std::move(extension);
    device.BindPrinter(printer);
  }
  ChartStateBase(const ChartStateBase&) = delete;
  ChartStateBase& operator=(const ChartStateBase&) = delete;

  Chart chart;
  chart::PointBuffer buffer;
  chart::SharedFlags flags;
  core::Device device;  // draws through buffer
  ChartSession session;
  ui::Printer* printer;
  // The printer of a print job, opened for each job with the job's title (null when the system
  // has none), and the clipboard of the clipboard export (null: none). The program sets both.
  std::function<std::unique_ptr<ui::Printer>(const std::string& jobTitle)> openPrinter;
  ui::Clipboard* clipboard = nullptr;
  chart::ChartKind chartKind;
  // The analysis window's markers of the peaks and the -3 dB points, drawn on the chart and in
  // every output while set: a view of the run, off at start and never part of a document.
  bool patternMarkers = false;
  // The start-up defaults of a new chart, in the current folder unless a test says otherwise.
  std::string defaultsPath;

  // What the data windows work on: the chart's traces, the buffer and the flags.
  core::DataState Data() { return {chart.store, buffer, flags}; }
  // Whether a face is in the font table of the device.
  codecs::FontListed FontCheck() const {
    return [this](const std::string& name) { return device.IsFontListed(name) == 0; };
  }

 protected:
  ~ChartStateBase() = default;
};

}  // namespace shell
