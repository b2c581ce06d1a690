#include "cartesian/frm_rxt.h"

#include "cartesian/rect_axes.h"
#include "cartesian/rect_dialog_layout.h"
#include "core/field_checks.h"
#include "core/field_lists.h"
#include "core/line_style.h"
#include "ui/dialog_frame.h"

namespace cartesian {

namespace {

constexpr double kClientWidth = 6360;

}  // namespace

frmRxt::frmRxt(ui::Platform& platform, QuadrxState& state) : Form(platform, "frmRxt"), state_(state) {
  SetCaption("直角座標軸設定(全体)");
  Layout();
  ConnectFields();
}

void frmRxt::Layout() {
  constexpr annotations::DialogGrid grid = RectDialogGrid();
  const double wide = kClientWidth - grid.fieldLeft - 240;
  lblAlbx.SetCaption("座標軸左下座標：X(mm)(&X):");
  lblAlby.SetCaption("Y(mm)(&Y):");
  lblAlby.SetAlignment(ui::kAlignRight);
  lblFsnumber.SetCaption("目盛文字ｻｲｽﾞ(mm)(&S):");
  lblFnNumber.SetCaption("目盛文字ﾌｫﾝﾄ名(N):");
  lblIalcol.SetCaption("座標軸線色(&C):");
  lblAlwid.SetCaption("座標軸線幅(mm)(&W):");
  lblFcNumber.SetCaption("目盛文字色(&F):");
  lblIgrid.SetCaption("軸ｸﾞﾘｯﾄﾞﾀｲﾌﾟ(&G):");
  grid.Place(lblAlbx, txtAlbx, 0);
  grid.Place(lblAlby, txtAlby, 1);
  grid.Place(lblFsnumber, txtFsnumber, 2);
  grid.Place(lblFnNumber, cmbFnNumber, 3, wide);
  grid.Place(lblIalcol, cmbIalcol, 4);
  grid.Place(lblAlwid, txtAlwid, 5);
  grid.Place(lblFcNumber, cmbFcNumber, 6);
  grid.Place(lblIgrid, cmbIgrid, 7, wide);
  cmdOK.SetCaption("ＯＫ");
  cmdCancel.SetCaption("ｷｬﾝｾﾙ");
  const double buttonsTop = grid.ButtonsTop(8);
  grid.PlaceButtons({&cmdOK, &cmdCancel}, buttonsTop, kClientWidth);
  ui::MakeDialogFrame(*this);
  ui::SetClientArea(*this, 1500, 1500, kClientWidth, grid.ClientHeight(buttonsTop));
}

void frmRxt::ConnectFields() {
  const chart::RectAxisSettings& a = state_.chart.axes;
  const chart::RectAxisSettings* axes = &a;
  const core::FieldCheck gridType = core::MakeCheck(
      [](const std::string& text) { return GridTypeValue(text) >= 0; }, core::InputErrorNotice());
  fields_.Add(txtAlbx,
              {.check = core::NumberCheck(), .storedText = [axes] { return core::MmText(axes->Albx); }});
  fields_.Add(txtAlby,
              {.check = core::NumberCheck(), .storedText = [axes] { return core::MmText(axes->Alby); }});
  fields_.Add(txtFsnumber, {.check = core::SizeCheck(),
                            .storedText = [axes] { return core::SizeText(axes->ScaleFont.size); }});
  fields_.Add(cmbFnNumber, {.check = core::FontNameCheck(state_.device.FontTable()),
                            .storedText = [axes] { return axes->ScaleFont.name; }});
  fields_.Add(cmbIalcol, {.check = core::ColorNameCheck(),
                          .storedText = [axes] { return core::ColorName(axes->Ialcol); }});
  fields_.Add(txtAlwid,
              {.check = core::SizeCheck(), .storedText = [axes] { return core::SizeText(axes->Alwid); }});
  fields_.Add(cmbFcNumber, {.check = core::ColorNameCheck(),
                            .storedText = [axes] { return core::ColorName(axes->ScaleFont.color); }});
  fields_.Add(cmbIgrid, {.check = gridType, .storedText = [axes] { return GridTypeName(axes->Igrid); }});
  fields_.RunOkCancel(state_.flags.DialogAccepted, txtAlbx);
  fields_.CancelOnEscape();
}

void frmRxt::FillLists(const std::vector<core::FontEntry>& fonts) {
  core::ListFonts(cmbFnNumber, fonts);
  core::ListColors(cmbIalcol);
  core::ListColors(cmbFcNumber);
  cmbIgrid.Clear();
  for (int16_t g = 0; g <= 5; ++g) cmbIgrid.AddItem(GridTypeName(g));
}

void frmRxt::Fill() {
  const chart::RectAxisSettings& a = state_.chart.axes;
  txtAlbx.SetText(core::MmText(a.Albx));
  txtAlby.SetText(core::MmText(a.Alby));
  txtFsnumber.SetText(core::SizeText(a.ScaleFont.size));
  cmbFnNumber.SetText(a.ScaleFont.name);
  cmbIalcol.SetText(core::ColorName(a.Ialcol));
  txtAlwid.SetText(core::SizeText(a.Alwid));
  cmbFcNumber.SetText(core::ColorName(a.ScaleFont.color));
  cmbIgrid.SetText(GridTypeName(a.Igrid));
}

bool frmRxt::Edit() {
  Fill();
  return fields_.ShowModal();
}

void frmRxt::Store() {
  chart::RectAxisSettings& a = state_.chart.axes;
  a.Albx = core::FieldNumber(txtAlbx.Text());
  a.Alby = core::FieldNumber(txtAlby.Text());
  a.ScaleFont.size = core::FieldNumber(txtFsnumber.Text());
  a.ScaleFont.name = cmbFnNumber.Text();
  a.Ialcol = static_cast<ui::Color>(core::ColorValue(cmbIalcol.Text()));
  a.Alwid = core::FieldNumber(txtAlwid.Text());
  a.ScaleFont.color = static_cast<ui::Color>(core::ColorValue(cmbFcNumber.Text()));
  a.Igrid = GridTypeValue(cmbIgrid.Text());
}

}  // namespace cartesian
