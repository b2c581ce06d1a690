#include "cartesian/frm_rxr.h"

namespace cartesian {

frmRxr::frmRxr(ui::Platform& platform, QuadrxState& state)
    : AxisRangeDialog(platform, "frmRxr", state, kAmplitudeAxis) {
  Arrange("直角座標軸設定(振幅軸)",
          {{
              {lblAylen, "振幅軸長さ(mm)(&W):", txtAylen},
              {lblAybot, "下端値(&B):", txtAybot},
              {lblAytop, "上端値(&T):", txtAytop},
              {lblYsstep, "目盛間隔(&S):", txtYsstep},
              {lblNdpr, "小数点以下桁数(&D):", txtNdpr},
              {lblYcsstep, "補助目盛間隔(&C):", txtYcsstep},
          }},
          cmdOK, cmdCancel);
}

}  // namespace cartesian
