#pragma once
// Rondax's main window: the menu bar of every command, and the chart of the run drawn to fit the
// client area. The window draws into its persistent surface only after a change or a resize; the
// surface keeps the picture in between.
#include <string>

#include "annotations/frm_atitle.h"
#include "annotations/frm_expl.h"
#include "annotations/frm_rtitle.h"
#include "annotations/frm_spcl.h"
#include "annotations/frm_stitle.h"
#include "annotations/frm_title.h"
#include "core/frm_data.h"
#include "documents/export_output.h"
#include "documents/frm_fl_h31.h"
#include "documents/frm_fl_wmf.h"
#include "documents/frm_lod_chart.h"
#include "documents/frm_sav_chart.h"
#include "polar/frm_hprev.h"
#include "polar/frm_hxa.h"
#include "polar/frm_hxr.h"
#include "polar/frm_hxt.h"
#include "polar/frm_new_ah.h"
#include "polar/rondax_state.h"
#include "ui/controls.h"

namespace polar {

class frmRondax : public ui::Form {
 public:
  // commandLine: the program's arguments as one text (empty: start without a chart).
  frmRondax(ui::Platform& platform, RondaxState& state, std::string commandLine = {});

  RondaxState& State() const { return state_; }

  // --- The menu bar, left to right ---
  ui::MenuItem mnuFile{*this, "mnuFile", "ﾌｧｲﾙ(&F)"};
  ui::MenuItem mnuFileNew{mnuFile, "mnuFileNew", "新規作成(&N)"};
  ui::MenuItem mnuFileOpen{mnuFile, "mnuFileOpen", "開く(&O)"};
  ui::MenuItem mnuFileNsave{mnuFile, "mnuFileNsave", "名前を付けて保存(&S)"};
  ui::MenuItem mnuFileSave{mnuFile, "mnuFileSave", "上書き保存(&W)"};
  ui::MenuItem mnuFileBar{mnuFile, "mnuFileBar", "-"};
  ui::MenuItem mnuFilePrint{mnuFile, "mnuFilePrint", "印刷(&P)"};
  ui::MenuItem mnuFilePreview{mnuFile, "mnuFilePreview", "ﾌﾟﾚﾋﾞｩｰ(&V)"};
  ui::MenuItem mnuFileBar2{mnuFile, "mnuFileBar2", "-"};
  ui::MenuItem mnuFileEnd{mnuFile, "mnuFileEnd", "終了(&E)"};
  ui::MenuItem mnuData{*this, "mnuData", "ﾃﾞｰﾀ(&D)"};
  ui::MenuItem mnuAxis{*this, "mnuAxis", "座標軸(&A)"};
  ui::MenuItem mnuAxt{mnuAxis, "mnuAxt", "全体(&T)"};
  ui::MenuItem mnuAxa{mnuAxis, "mnuAxa", "角度軸(&A)"};
  ui::MenuItem mnuAxr{mnuAxis, "mnuAxr", "振幅軸(&R)"};
  ui::MenuItem mnuLabel{*this, "mnuLabel", "ﾗﾍﾞﾙ(&L)"};
  ui::MenuItem mnutitle{mnuLabel, "mnutitle", "ﾀｲﾄﾙ(&M)"};
  ui::MenuItem mnuStitle{mnuLabel, "mnuStitle", "ｻﾌﾞﾀｲﾄﾙ(&S)"};
  ui::MenuItem mnuAtitle{mnuLabel, "mnuAtitle", "角度軸ﾀｲﾄﾙ(&A)"};
  ui::MenuItem mnuRtitle{mnuLabel, "mnuRtitle", "振幅軸ﾀｲﾄﾙ(&R)"};
  ui::MenuItem mnuExpl{*this, "mnuExpl", "凡例(&H)"};
  ui::MenuItem mnuSpcl{*this, "mnuSpcl", "規格線(&S)"};
  ui::MenuItem mnuExport{*this, "mnuExport", "ｴｸｽﾎﾟｰﾄ(&E)"};
  ui::MenuItem mnuClip{mnuExport, "mnuClip", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力(&C)"};
  ui::MenuItem mnuWMF{mnuExport, "mnuWMF", "ﾒﾀﾌｧｲﾙ出力(&M)"};
  ui::MenuItem mnuH31{mnuExport, "mnuH31", "花子Ver.3.1ﾍﾞｸﾄﾙﾌｧｲﾙ出力(&H)"};

  // --- The dialogs, made once and kept for the whole run ---
  frmNewAH newAH;
  frmHxt hxt;
  frmHxa hxa;
  frmHxr hxr;
  annotations::frmTitle title;
  annotations::frmStitle stitle;
  annotations::frmAtitle atitle;
  annotations::frmRtitle rtitle;
  core::frmData data;
  annotations::frmExpl expl;
  annotations::frmSpcl spcl;
  frmHprev hprev;
  documents::frmflWMF flWMF;
  documents::frmflH31 flH31;
  documents::frmlodah lodah;
  documents::frmSavah savah;

  // The ordinary redraw: the chart fitted to the client area (nothing while there is no chart).
  void FitViewToWindow();

 private:
  void Form_Load();
  void Form_QueryUnload(bool& cancel);
  void Form_Resize();
  void FillChoiceLists();
  void OpenFromCommandLine();
  // The redraw after a new or a loaded chart; a new chart is laid out on the page first.
  void Rebuild(bool newChart);
  // Fill, show, and on OK mark the chart changed, copy back and redraw.
  template <typename Dialog>
  void EditSettings(Dialog& dialog);

  // What the print, preview and export commands draw with.
  documents::ChartOutput Output();

  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileNsave_Click();
  void mnuFileSave_Click();
  void mnuFilePrint_Click();
  void mnuFilePreview_Click();
  void mnuFileEnd_Click();
  void mnuData_Click();
  // The legend and standard-line windows: redraw only when they changed something.
  void EditInWindow(bool changed);
  void mnuClip_Click();

  RondaxState& state_;
  std::string commandLine_;
};

}  // namespace polar
