#pragma once
// The legend window: the legend's entries in a grid, with the commands that add, change and delete
// entries, place the legend block, set its line length, font and frame, and switch it on and off.
// Both plotters show it the same way; the chart kind picks the position dialog:
//
//   annotations::frmExpl expl(platform, chart.legend, chart.flags, device.FontTable(),
//                             chart::ChartKind::kHalfDisc);  // once, at start-up
//   ...
//   if (expl.Open()) { chartDirty = true; FitViewToWindow(); }
//
// Every command that changes the legend sets DataChanged; Open clears it first and returns it.
#include <memory>
#include <vector>

#include "annotations/frm_explinp.h"
#include "annotations/frm_exploc.h"
#include "annotations/frm_explsetup.h"
#include "chart/chart_kind.h"
#include "chart/legend_settings.h"
#include "chart/trace_store.h"
#include "core/device.h"
#include "ui/controls.h"

namespace annotations {

class frmExpl : public ui::Form {
 public:
  // The font table is read whenever the font dialog opens, so it may be built after the window.
  frmExpl(ui::Platform& platform, chart::LegendSettings& legend, chart::SharedFlags& flags,
          const std::vector<core::FontEntry>& fontTable, chart::ChartKind kind);

  // Lays out and fills the grid from the legend, clears DataChanged and shows the window modally.
  // Returns DataChanged: whether anything was changed while it was shown.
  bool Open();

  ui::Grid grdExplist{*this, "grdExplist"};

  ui::MenuItem mnuAdd{*this, "mnuAdd", "追加(&A)"};
  ui::MenuItem mnuChange{*this, "mnuChange", "変更(&C)"};
  ui::MenuItem mnuDel{*this, "mnuDel", "削除(&D)"};
  ui::MenuItem mnuLocate{*this, "mnuLocate", "出力位置(&L)"};
  ui::MenuItem mnuSetup{*this, "mnuSetup", "設定(&S)"};
  ui::MenuItem mnuLength{mnuSetup, "mnuLength", "ﾗｲﾝ長(&L)"};
  ui::MenuItem mnuFont{mnuSetup, "mnuFont", "ﾌｫﾝﾄ(&F)"};
  ui::MenuItem mnuGuide{mnuSetup, "mnuGuide", "枠(&G)"};
  ui::MenuItem mnuOnOff{*this, "mnuOnOff", "出力ON/OFF(&O)"};
  ui::MenuItem mnuExpon{mnuOnOff, "mnuExpon", "出力ON(&N)"};
  ui::MenuItem mnuExpoff{mnuOnOff, "mnuExpoff", "出力OFF(&F)"};
  ui::MenuItem mnuExit{*this, "mnuExit", "ﾒｲﾝｳｨﾝﾄﾞｳへ(&E)"};

  // The dialogs, created once with the window.
  frmExplInp explinp;
  frmExplch explch;
  frmExplength explength;
  frmExplfont explfont;
  frmExplrec explrec;
  // frmExplLoc or frmHexpLoc, by the chart kind.
  LegendPositionForm& PositionDialog() { return *exploc_; }

 private:
  void Layout();
  void ConnectEvents();
  void FillGrid();
  void ShowEntry(int k);
  void UpdateCommands();
  void ShowOutputCheck();
  int SelectedEntry() const;
  int Count() const;
  void Changed() { flags_.DataChanged = true; }

  void mnuAdd_Click();
  void mnuChange_Click();
  void mnuDel_Click();
  void mnuLocate_Click();
  void mnuLength_Click();
  void mnuFont_Click();
  void mnuGuide_Click();
  void SetOutput(bool on);

  chart::LegendSettings& legend_;
  chart::SharedFlags& flags_;
  std::unique_ptr<LegendPositionForm> exploc_;
};

}  // namespace annotations
