#pragma once
// The read position of a text data file (caption "データ読み込み位置指定"): the top of the file in
// a list, the first data row (or its automatic search) and the angle and amplitude columns. The
// column boxes keep their values from one import to the next; the start row is reset each time.
//
// For a NEC listing or delimited text the list shows the cuts found instead of the lines, each with
// a mark that a double click (or Space) turns on and off, and "全ての断面" marks them all; the column
// boxes name the angle and amplitude columns (of a listing only the gain column, 3 to 5), and OK
// reads the file again with them before it takes the marked cuts.
#include <optional>
#include <string>
#include <vector>

#include "chart/trace_store.h"
#include "codecs/pattern_cuts.h"
#include "codecs/text_data_reader.h"
#include "core/cut_import.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace core {

class frmDataLoc : public ui::Form {
 public:
  frmDataLoc(ui::Platform& platform, chart::SharedFlags& flags);

  // Shows the file's first lines and the dialog modally; the list is emptied again afterwards.
  // The read request on OK, nothing on Cancel.
  std::optional<codecs::TextReadRequest> ChoosePosition(const std::vector<std::string>& firstLines);

  ui::Label lblslnt{*this, "lblslnt"};
  ui::ListBox lstslnt{*this, "lstslnt"};
  ui::CheckBox chkasln{*this, "chkasln"};
  ui::Label lblslns{*this, "lblslns"};
  ui::TextBox txtslns{*this, "txtslns"};
  ui::Frame fraicn{*this, "fraicn"};
  ui::Label lblacn{fraicn, "lblacn"};
  ui::TextBox txtacn{fraicn, "txtacn"};
  ui::Label lblrcn{fraicn, "lblrcn"};
  ui::TextBox txtrcn{fraicn, "txtrcn"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  // Shown for a file of cuts only.
  ui::CheckBox chkallc{*this, "chkallc"};
  ui::CheckBox chknull{*this, "chknull"};  // a NEC listing: its nulls dropped
  ui::Label lblscale{*this, "lblscale"};
  ui::ComboBox cmbscale{*this, "cmbscale"};  // delimited text: the levels' conversion to dB

  // The read-position dialog for a file of cuts, read first with `options`: the marked cuts on
  // OK, nothing on Cancel.
  std::optional<std::vector<codecs::PatternCut>> ChooseCuts(const std::string& name,
                                                            const CutReadOptions& options,
                                                            const codecs::CutsRead& read);

 private:
  void SetCutMode(bool on);
  void FillCutList();
  void ToggleCut(int index);
  void chkallc_Click();
  // Reads the file again with the columns and choices of the dialog; false (the message shown,
  // the list as it was) when it cannot be read so.
  bool ReadCutsAgain();
  void cmdOK_CutClick();
  void Form_Activate();
  void chkasln_Click();
  void lstslnt_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  // The request the fields describe, or nothing when one of them does not pass its check.
  std::optional<codecs::TextReadRequest> Request() const;

  chart::SharedFlags& flags_;
  bool cutMode_ = false;
  std::string cutFile_;
  CutReadOptions cutOptions_;
  codecs::CutsRead cuts_;
  std::vector<bool> marked_;
  std::string cutAngleColumn_;  // the columns of the first read, for Escape
  std::string cutAmplitudeColumn_;
  // The column boxes of the text mode, put back when a file of cuts is done.
  std::string textAngleColumn_;
  std::string textAmplitudeColumn_;
  // The read-position checks beep once before their message.
  DialogFields fields_{*this, cmdOK, cmdCancel, 1};
};

// The checks of the read-position fields: a column is a whole number from 1 to 30; the start row
// any whole number.
std::optional<int> ParseColumnNumber(const std::string& text);
std::optional<int> ParseStartRow(const std::string& text);

}  // namespace core
