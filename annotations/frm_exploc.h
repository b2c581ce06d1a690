#pragma once
// The legend position dialogs: the position as a circled number and an offset in mm. The two
// plotters' dialogs share their behaviour and differ in the positions they list, their prompt and
// their picture: frmExplLoc (Quadrx, sixteen positions around a Cartesian frame) and frmHexpLoc
// (Rondax, six positions around a half-disc). Both accept any of "①".."⑯", as the chart
// documents may hold any of them.
#include <memory>

#include "chart/chart_kind.h"
#include "core/dialog_fields.h"
#include "ui/controls.h"

namespace annotations {

class LegendPositionForm : public ui::Form {
 public:
  ui::Label lblExloc{*this, "lblExloc"};
  ui::ComboBox cmbExloc{*this, "cmbExloc"};
  ui::PictureBox picExloc{*this, "picExloc"};
  ui::Label lblOffset{*this, "lblOffset"};
  ui::Label lblDelX{*this, "lblDelX"};
  ui::TextBox txtDelX{*this, "txtDelX"};
  ui::Label lblDely{*this, "lblDely"};
  ui::TextBox txtDely{*this, "txtDely"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

 protected:
  LegendPositionForm(ui::Platform& platform, bool& dialogAccepted, std::string name,
                     const std::string& prompt, int positions);
  virtual void DrawPicture(ui::Surface& surface) = 0;

 private:
  void RedrawPicture();
  core::DialogFields fields_;
};

class frmExplLoc final : public LegendPositionForm {
 public:
  frmExplLoc(ui::Platform& platform, bool& dialogAccepted);

 private:
  void DrawPicture(ui::Surface& surface) override;
};

class frmHexpLoc final : public LegendPositionForm {
 public:
  frmHexpLoc(ui::Platform& platform, bool& dialogAccepted);

 private:
  void DrawPicture(ui::Surface& surface) override;
};

// The position dialog that belongs to the chart kind.
std::unique_ptr<LegendPositionForm> MakeLegendPositionForm(ui::Platform& platform, bool& dialogAccepted,
                                                           chart::ChartKind kind);

}  // namespace annotations
