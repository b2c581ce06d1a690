#pragma once
// The document side of a plotter's main window, the same in Rondax and Quadrx: the current chart
// document's name, whether the chart has changes, whether there is a chart at all, and the steps
// of the file commands that follow from them (the questions before New, Open, Save and Exit, the
// caption, and which commands are usable). The main window keeps one ChartSession in its chart
// state and calls these functions; only the drawing and the dialogs are its own.
#include <array>
#include <string>

#include "codecs/document_result.h"

namespace ui {
class Form;
class Platform;
}  // namespace ui

namespace shell {

struct ChartSession {
  // The window's caption while there is no chart, e.g. "Zorvex(Rondax)".
  std::string programCaption;
  // The document extension without the dot, lower case: "awh" or "awr".
  std::string extension;
  std::string ChartFileName;
  bool ChartDirty = false;
  bool NoChartYet = true;
  // Save (to the current name) is usable: after Open and after the first Save as.
  bool SaveUsable = false;
};

// The commands of the main window's menu that need a chart, by menu name (the same names in both
// plotters): disabled from start-up until a chart is created or opened.
inline constexpr std::array<const char*, 11> kChartCommandMenus = {
    "mnuFileNsave", "mnuFileSave", "mnuFilePrint", "mnuFilePreview", "mnuData",    "mnuAxis",
    "mnuLabel",     "mnuExpl",     "mnuSpcl",      "mnuExport",      "mnuAnalysis"};
inline constexpr const char* kSaveMenu = "mnuFileSave";

// "Zorvex(Rondax)" without a chart, "Zorvex(Rondax)-[noname.awh]" with one.
std::string ChartCaption(const ChartSession& session);

// The questions of the file commands.
codecs::Notice NewChartQuestion();       // before New, when the chart has changes
codecs::Notice OpenChartQuestion();      // before Open, when the chart has changes
codecs::Notice OverwriteQuestion();      // before Save
codecs::Notice ExitQuestion();           // before the program ends, when the chart has changes
codecs::Notice BadDocumentNameNotice();  // a command-line name of another kind

// Start-up: the caption without a chart and the chart commands disabled.
void ShowNoChart(ui::Form& window, const ChartSession& session);

// New: asks when the chart has changes; false when the user answered No.
bool ConfirmNewChart(ui::Platform& platform, const ChartSession& session);
// Open: the same with the open question.
bool ConfirmOpenChart(ui::Platform& platform, const ChartSession& session);
// Save: always asks; true on OK.
bool ConfirmOverwrite(ui::Platform& platform);
// Exit and closing the window: true when the program may end (no changes, or OK).
bool ConfirmExit(ui::Platform& platform, const ChartSession& session);

// A new chart exists: "noname.<extension>", changed, every chart command usable except Save.
void NewChartCreated(ui::Form& window, ChartSession& session);
// A chart was read from ChartFileName (Open, the command line): unchanged, every chart command usable.
void ChartOpened(ui::Form& window, ChartSession& session);
// Save as wrote the chart under ChartFileName: unchanged, Save usable from now on.
void ChartSavedAs(ui::Form& window, ChartSession& session);
// Save wrote the chart to ChartFileName.
void ChartSaved(ChartSession& session);
// An accepted change of the chart.
void ChartChanged(ChartSession& session);

// Whether a command-line document name is of this plotter's kind: its last three characters are
// the extension in lower or in upper case. Shows BadDocumentNameNotice when not.
bool AcceptDocumentName(ui::Platform& platform, const ChartSession& session, const std::string& name);

}  // namespace shell
