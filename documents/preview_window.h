#pragma once
// The print preview shared by both plotters (frmHprev in Rondax, frmRprev in Quadrx): a window
// that covers the main window and shows the printer page as a white area of 90 % of its client
// area, with the page's proportions, and the chart drawn on it at its true position in page
// millimetres. It draws when it is created and does not follow resizing.
//
// The page can be looked at closer: the view menu and its keys zoom in and out (Ctrl++, Ctrl+-,
// also Ctrl with the mouse wheel), show the page at its size on paper (Ctrl+1) or fitted again
// (Ctrl+0); the wheel alone moves a zoomed page up and down, with Shift across. Each preview
// starts fitted, as it always has.
#include <string>

#include "core/device.h"
#include "documents/export_output.h"
#include "ui/form.h"
#include "ui/menu_item.h"

namespace documents {

inline constexpr ui::Color kPreviewBackColor = 0xC0C0C0;

// The zoom steps of the preview: each step in or out by this factor, within these bounds of the
// fitted page.
inline constexpr double kPreviewZoomStep = 1.25;
inline constexpr double kPreviewZoomMin = 0.5;
inline constexpr double kPreviewZoomMax = 16;

class PreviewWindow : public ui::Form {
 public:
  PreviewWindow(ui::Platform& platform, std::string formName, core::Device& device);

  // Shows the preview of the chart modally over the main window; returns when it has been closed.
  void ShowPreview(const ui::Form& mainWindow, ChartDrawer draw);

  // How the page is shown now (zoom 1 and centred: fitted).
  const core::PageView& View() const { return view_; }

  ui::MenuItem mnuEnd{*this, "mnuEnd", "終了(&E)"};
  ui::MenuItem mnuView{*this, "mnuView", "表示(&V)"};
  ui::MenuItem mnuZoomIn{mnuView, "mnuZoomIn", "拡大(&I)"};
  ui::MenuItem mnuZoomOut{mnuView, "mnuZoomOut", "縮小(&O)"};
  ui::MenuItem mnuViewBar{mnuView, "mnuViewBar", "-"};
  ui::MenuItem mnuZoomFit{mnuView, "mnuZoomFit", "ﾍﾟｰｼﾞ全体(&P)"};
  ui::MenuItem mnuZoomActual{mnuView, "mnuZoomActual", "実寸(&A)"};

 private:
  void Form_Load();
  void Form_MouseWheel(int steps, int shift);
  // Shows the page at this zoom, the same page point at the middle.
  void ZoomTo(double zoom);
  // Moves the page point at the middle by this much of the visible width and height.
  void Scroll(double across, double down);
  // Draws the page as the view says, on the cleared surface.
  void DrawPage();
  // Keeps the middle of the view on the page: a page smaller than the window stays centred, a
  // larger one is never moved off its edges.
  void KeepCentreOnPage();
  // The page's size on the surface at a zoom, in twips, from where it was last drawn.
  double PageWidthAt(double zoom) const;
  double PageHeightAt(double zoom) const;

  core::Device& device_;
  const ui::Form* mainWindow_ = nullptr;
  ChartDrawer draw_;
  core::PageView view_;
  core::Area page_;      // the page's frame on the surface as last drawn
  double pageZoom_ = 0;  // at this zoom
};

}  // namespace documents
