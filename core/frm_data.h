#pragma once
// The data list window (caption "データ設定ウィンドウ"), the same in both plotters: every trace of
// the store in a grid, one row per trace, and the commands that import, change, delete, move,
// offset, edit and export traces. The store is the only source of truth: each opening refills the
// grid from it.
//
// A main window owns one of these for the whole run and runs its data command with one call:
//
//   core::frmData dataWindow{platform, chart.data};    // built with the main window
//   ...
//   void mnuData_Click() {
//     const core::DataCommandResult result = dataWindow.RunDataCommand();
//     if (result.changed) { ChartChanged(session); FitViewToWindow(); }
//     mnuExpl.SetEnabled(result.tracesExist);
//   }
#include <array>
#include <functional>
#include <string>

#include "core/data_state.h"
#include "core/frm_data_input.h"
#include "core/frm_data_loc.h"
#include "core/frm_data_set.h"
#include "core/frm_dedit.h"
#include "core/frm_dlines.h"
#include "core/frm_dmove.h"
#include "core/frm_doffset.h"
#include "core/frm_text_save.h"
#include "core/trace_row_text.h"
#include "ui/controls.h"

namespace core {

struct DataCommandResult {
  bool changed = false;      // DataChanged came back set: mark the chart changed and redraw it
  bool tracesExist = false;  // at least one trace: the legend command is usable
};

inline constexpr int kDataGridRows = 101;  // the heading row and one row per possible trace
inline constexpr int kDataGridCols = 9;

class frmData : public ui::Form {
 public:
  frmData(ui::Platform& platform, DataState state);

  // The data command of a main window: clears DataChanged, refills the grid from the store, shows
  // the window modally and reports what came back.
  DataCommandResult RunDataCommand();

  // Told the legend text a file offers for each trace it gave (a cut of a NEC listing, say).
  std::function<void(int trace, const std::string& text)> OnLegendOffered;

  ui::MenuItem mnuDataInput{*this, "mnuDataInput", "ﾃﾞｰﾀ入力(&N)"};
  ui::MenuItem mnuDlines{*this, "mnuDlines", "ﾗｲﾝ設定(&L)"};
  ui::MenuItem mnuDataDel{*this, "mnuDataDel", "ﾃﾞｰﾀ削除(&D)"};
  ui::MenuItem mnuDmove{*this, "mnuDmove", "ﾃﾞｰﾀ移動(&M)"};
  ui::MenuItem mnuDoffset{*this, "mnuDoffset", "ｵﾌｾｯﾄ(&O)"};
  ui::MenuItem mnuDedit{*this, "mnuDedit", "ｴﾃﾞｨｯﾄ(&T)"};
  ui::MenuItem mnuTextSave{*this, "mnuTextSave", "ﾃｷｽﾄｾｰﾌﾞ(&S)"};
  ui::MenuItem mnuExit{*this, "mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)"};
  ui::Grid grdDflist{*this, "grdDflist"};

 private:
  DataState state_;

 public:
  // The dialogs of the commands, created with the window and only shown and hidden afterwards.
  frmDataInput dataInput;
  frmDataLoc dataLoc;
  frmDataSet dataSet;
  frmDlines dlines;
  frmDmove dmove;
  frmDoffset doffset;
  frmDedit dedit;
  frmTextSave textSave;

 private:
  void SetUpGrid();
  void LayOutGrid();
  void Refill();
  void grdDflist_RowColChange();
  void mnuDataInput_Click();
  void mnuDlines_Click();
  void mnuDataDel_Click();
  void mnuDmove_Click();
  void mnuDoffset_Click();
  void mnuDedit_Click();
  void mnuTextSave_Click();

  // The six commands that work on the current trace, enabled or disabled together.
  void EnableTraceCommands(bool on);
  // The current row as the trace a command works on (SelectedTrace); 0 when it holds no trace.
  int BeginTraceCommand();
  // Makes row r current (column 0) with its columns 1 to 8 selected.
  void MakeCurrent(int r);

  using RowTexts = std::array<std::string, kDataGridColumns>;
  RowTexts GetRowTexts(int r) const;
  void SetRowTexts(int r, const RowTexts& texts);
  void FillRow(int k);
  void ClearRow(int r);

  bool inRowColChange_ = false;
};

}  // namespace core
