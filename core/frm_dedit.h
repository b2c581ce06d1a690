#pragma once
// The point editor of one trace: its points in a grid of angle and amplitude cells, an edit box
// above it, a peak search and the closing question. What the editor changes reaches the store only
// when the user answered Yes on closing.
#include <vector>

#include "core/data_state.h"
#include "core/point_editor.h"
#include "ui/controls.h"

namespace core {

class frmDedit : public ui::Form {
 public:
  frmDedit(ui::Platform& platform, DataState state);

  // Opens the editor on trace n (after the question for a trace of more than 2000 points) and
  // writes the edited points back when the user confirms. True when the store was written.
  bool EditTrace(int n);

  ui::MenuItem mnuPeak{*this, "mnuPeak", "ﾋﾟｰｸｻｰﾁ(&P)"};
  ui::MenuItem mnuEnd{*this, "mnuEnd", "終了(&E)"};
  ui::TextBox txtDedit{*this, "txtDedit"};
  ui::Grid grdDedit{*this, "grdDedit"};

 private:
  void Form_Resize();
  void grdDedit_SelChange();
  void txtDedit_GotFocus();
  void txtDedit_KeyPress(int& keyAscii);
  void mnuPeak_Click();
  void mnuEnd_Click();
  // The point rows of the grid have a cell to edit (a trace of no points has none).
  bool HasPointRows() const { return grdDedit.Rows() > 1; }
  std::vector<EditorRow> CellRows() const;

  DataState state_;
};

}  // namespace core
