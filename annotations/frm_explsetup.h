#pragma once
// The dialogs of the legend window's settings menu: the length of the line samples, the font and
// the frame of the legend block. The legend window fills them, shows them and reads them back when
// DialogAccepted is set.
#include <vector>

#include "core/device.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace annotations {

class frmExplength : public ui::Form {
 public:
  frmExplength(ui::Platform& platform, bool& dialogAccepted);

  ui::Label lblLength{*this, "lblLength"};
  ui::TextBox txtLength{*this, "txtLength"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  core::DialogFields fields_;
};

class frmExplfont : public ui::Form {
 public:
  // The font names offered and accepted are those of the table when the dialog is filled.
  frmExplfont(ui::Platform& platform, bool& dialogAccepted, const std::vector<core::FontEntry>& fontTable);

  // Lists the font table's names in cmbFname.
  void ListFonts();

  ui::Label lblFname{*this, "lblFname"};
  ui::ComboBox cmbFname{*this, "cmbFname"};
  ui::Label lblFsize{*this, "lblFsize"};
  ui::TextBox txtFsize{*this, "txtFsize"};
  ui::Label lblFcolor{*this, "lblFcolor"};
  ui::ComboBox cmbFcolor{*this, "cmbFcolor"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  const std::vector<core::FontEntry>& fontTable_;
  core::DialogFields fields_;
};

class frmExplrec : public ui::Form {
 public:
  frmExplrec(ui::Platform& platform, bool& dialogAccepted);

  ui::CheckBox chkExron{*this, "chkExron"};
  ui::Label lblExrcol{*this, "lblExrcol"};
  ui::ComboBox cmbExrcol{*this, "cmbExrcol"};
  ui::Label lblExrwid{*this, "lblExrwid"};
  ui::TextBox txtExrwid{*this, "txtExrwid"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  // Colour and width (with their labels) are usable only while the frame is ticked.
  void EnableFrameFields();
  core::DialogFields fields_;
};

}  // namespace annotations
