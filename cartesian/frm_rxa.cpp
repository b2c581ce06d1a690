#include "cartesian/frm_rxa.h"

namespace cartesian {

frmRxa::frmRxa(ui::Platform& platform, QuadrxState& state)
    : AxisRangeDialog(platform, "frmRxa", state, kAngleAxis) {
  Arrange("直角座標軸設定(角度軸)",
          {{
              {lblAxlen, "角度軸長さ(mm)(&W):", txtAxlen},
              {lblAxleft, "左端値(&L):", txtAxleft},
              {lblAxright, "右端値(&R):", txtAxright},
              {lblXsstep, "目盛間隔(&S):", txtXsstep},
              {lblNdpa, "小数点以下桁数(&D):", txtNdpa},
              {lblXcsstep, "補助目盛間隔(&C):", txtXcsstep},
          }},
          cmdOK, cmdCancel);
}

}  // namespace cartesian
