#pragma once
// The standard-line window: the table of standard lines in a grid, with the commands that add,
// change, delete and move lines, set the style all lines share, and switch their output on and
// off. Both plotters show it the same way:
//
//   annotations::frmSpcl spcl(platform, chart.standardLines, chart.flags);  // once, at start-up
//   ...
//   if (spcl.Open()) { chartDirty = true; FitViewToWindow(); }
//
// Every command that changes the table sets DataChanged; Open clears it first and returns it.
#include "annotations/frm_spcin.h"
#include "annotations/frm_splin.h"
#include "annotations/frm_spmove.h"
#include "chart/standard_lines.h"
#include "chart/trace_store.h"
#include "ui/controls.h"

namespace annotations {

class frmSpcl : public ui::Form {
 public:
  frmSpcl(ui::Platform& platform, chart::StandardLineTable& table, chart::SharedFlags& flags);

  // Lays out and fills the grid from the table, clears DataChanged and shows the window modally.
  // Returns DataChanged: whether anything was changed while it was shown.
  bool Open();

  ui::Label lblHeading{*this, "lblHeading"};
  ui::Label lblLin{*this, "lblLin"};
  ui::Label lblQuad{*this, "lblQuad"};
  ui::Label lblQuadExp{*this, "lblQuadExp"};  // the raised "2"
  ui::Label lblLog{*this, "lblLog"};
  ui::Label lblLogBase{*this, "lblLogBase"};  // the lowered "10"
  ui::Grid grdSpcl{*this, "grdSpcl"};

  ui::MenuItem mnuInput{*this, "mnuInput", "入力(&I)"};
  ui::MenuItem mnuChange{*this, "mnuChange", "変更(&C)"};
  ui::MenuItem mnuDelete{*this, "mnuDelete", "削除(&D)"};
  ui::MenuItem mnuMove{*this, "mnuMove", "移動(&M)"};
  ui::MenuItem mnuLine{*this, "mnuLine", "ﾗｲﾝ設定(&L)"};
  ui::MenuItem mnuOnoff{*this, "mnuOnoff", "出力ON/OFF(&O)"};
  ui::MenuItem mnuOn{mnuOnoff, "mnuOn", "出力ON(&N)"};
  ui::MenuItem mnuOFF{mnuOnoff, "mnuOFF", "出力OFF(&F)"};
  ui::MenuItem mnuExit{*this, "mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)"};

  // The dialogs, created once with the window.
  frmSpcin spcin;
  frmSplin splin;
  frmSpmove spmove;

 private:
  void Layout();
  void ConnectEvents();
  void FillGrid();
  void UpdateCommands();
  void ShowOutputCheck();
  int SelectedLine() const;
  int Count() const;
  void Changed() { flags_.DataChanged = true; }

  void mnuInput_Click();
  void mnuChange_Click();
  void mnuDelete_Click();
  void mnuMove_Click();
  void mnuLine_Click();
  void SetOutput(bool on);

  chart::StandardLineTable& table_;
  chart::SharedFlags& flags_;
};

}  // namespace annotations
