#pragma once
// The offsets of one trace (caption "データオフセット設定"): the total angle and amplitude offsets,
// and the normalisations that put the peak level at 0 dB or the peak direction at 0 degrees. Every
// change is applied to the store as it is made; OK only settles what the boxes show.
#include <optional>
#include <string>

#include "chart/trace_store.h"
#include "core/dialog_fields.h"
#include "core/trace_offset.h"
#include "ui/controls.h"

namespace core {

class frmDoffset : public ui::Form {
 public:
  frmDoffset(ui::Platform& platform, chart::TraceStore& store, chart::SharedFlags& flags);

  // Fills the dialog for trace n and shows it modally. DialogAccepted tells OK from Cancel.
  void AdjustTrace(int n);
  // Whether the store was changed while the dialog was open (also when it was cancelled).
  bool StoreChanged() const { return changed_; }

  ui::Label lblDnumber{*this, "lblDnumber"};
  ui::Label lblDoffa{*this, "lblDoffa"};
  ui::TextBox txtDoffa{*this, "txtDoffa"};
  ui::Label lblDoffr{*this, "lblDoffr"};
  ui::TextBox txtDoffr{*this, "txtDoffr"};
  ui::CommandButton cmdNorma{*this, "cmdNorma"};
  ui::CommandButton cmbNormr{*this, "cmbNormr"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 private:
  // A box left with a new total: applied at once, or refused with its message.
  std::optional<Notice> ApplyBox(const std::string& text, OffsetAxis axis);
  void Normalise(OffsetAxis axis);
  ui::TextBox& BoxOf(OffsetAxis axis) { return axis == OffsetAxis::kAngle ? txtDoffa : txtDoffr; }
  void cmdOK_Click();
  void cmdCancel_Click();

  chart::TraceStore& store_;
  chart::SharedFlags& flags_;
  int n_ = 0;
  bool changed_ = false;
  DialogFields fields_{*this, cmdOK, cmdCancel};
};

}  // namespace core
