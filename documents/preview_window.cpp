#include "documents/preview_window.h"

#include <algorithm>
#include <cmath>

#include "core/output_scope.h"
#include "ui/key_codes.h"
#include "ui/message_box.h"

namespace documents {

PreviewWindow::PreviewWindow(ui::Platform& platform, std::string formName, core::Device& device)
    : Form(platform, std::move(formName)), device_(device) {
  SetCaption("印刷ﾌﾟﾚﾋﾞｩｰ");
  SetBackColor(kPreviewBackColor);
  OnLoad = [this] { Form_Load(); };
  OnMouseWheel = [this](int steps, int shift) { Form_MouseWheel(steps, shift); };
  mnuEnd.OnClick = [this] { Unload(); };
  // Ctrl+= too: on many keyboards + is Shift with =.
  mnuZoomIn.SetShortcuts({"Ctrl++", "Ctrl+="});
  mnuZoomOut.SetShortcuts({"Ctrl+-"});
  mnuZoomFit.SetShortcuts({"Ctrl+0"});
  mnuZoomActual.SetShortcuts({"Ctrl+1"});
  mnuZoomIn.OnClick = [this] { ZoomTo(view_.zoom * kPreviewZoomStep); };
  mnuZoomOut.OnClick = [this] { ZoomTo(view_.zoom / kPreviewZoomStep); };
  mnuZoomFit.OnClick = [this] {
    view_ = {};
    DrawPage();
  };
  mnuZoomActual.OnClick = [this] {
    if (ui::Surface* surface = GetSurface()) ZoomTo(device_.TrueSizeZoom(*surface));
  };
}

void PreviewWindow::ShowPreview(const ui::Form& mainWindow, ChartDrawer draw) {
  mainWindow_ = &mainWindow;
  draw_ = std::move(draw);
  // Each preview is a new window: the page is drawn afresh, fitted, when it loads.
  Unload();
  Show(ui::kModal);
}

void PreviewWindow::Form_Load() {
  SetMousePointer(ui::kPointerHourglass);
  if (mainWindow_ != nullptr) {
    Move(mainWindow_->Left(), mainWindow_->Top(), mainWindow_->Width(), mainWindow_->Height());
  }
  view_ = {};
  DrawPage();
  SetMousePointer(ui::kPointerDefault);
}

void PreviewWindow::DrawPage() {
  ui::Surface* surface = GetSurface();
  if (surface == nullptr || !draw_) return;
  // The surface outlives an unload; a new preview starts from the bare background.
  surface->SetBackColor(kPreviewBackColor);
  surface->Cls();
  core::OutputScope scope(device_, core::OutputMode::kSurface);
  device_.BeginPageOutput(surface, view_);
  // The scope gives the main window its mapping back at its end: where the page went is kept here.
  page_ = device_.Frame();
  pageZoom_ = view_.zoom;
  draw_(surface);
}

void PreviewWindow::Form_MouseWheel(int steps, int shift) {
  if (shift & ui::kCtrlMask) {
    ZoomTo(view_.zoom * std::pow(kPreviewZoomStep, steps));
  } else if (shift & ui::kShiftMask) {
    Scroll(-0.1 * steps, 0);
  } else {
    Scroll(0, -0.1 * steps);
  }
}

void PreviewWindow::ZoomTo(double zoom) {
  zoom = std::clamp(zoom, kPreviewZoomMin, kPreviewZoomMax);
  // Steps out and in again come back to the fitted page exactly, as the preview first showed it.
  if (std::fabs(zoom - 1) < 1e-6) zoom = 1;
  if (zoom == view_.zoom) return;
  view_.zoom = zoom;
  KeepCentreOnPage();
  DrawPage();
}

void PreviewWindow::Scroll(double across, double down) {
  const ui::Surface* surface = GetSurface();
  const double width = PageWidthAt(view_.zoom);
  const double height = PageHeightAt(view_.zoom);
  if (surface == nullptr || width <= 0 || height <= 0) return;
  const core::PageView before = view_;
  view_.centreX += across * surface->ScaleWidth() / width;
  view_.centreY += down * surface->ScaleHeight() / height;
  KeepCentreOnPage();
  if (view_.centreX != before.centreX || view_.centreY != before.centreY) DrawPage();
}

double PreviewWindow::PageWidthAt(double zoom) const {
  return pageZoom_ > 0 ? std::fabs(page_.width) / pageZoom_ * zoom : 0;
}

double PreviewWindow::PageHeightAt(double zoom) const {
  return pageZoom_ > 0 ? std::fabs(page_.height) / pageZoom_ * zoom : 0;
}

void PreviewWindow::KeepCentreOnPage() {
  const ui::Surface* surface = GetSurface();
  if (surface == nullptr) return;
  const auto keep = [](double& centre, double window, double page) {
    if (page <= window) {
      centre = 0.5;
      return;
    }
    const double half = window / 2 / page;
    centre = std::clamp(centre, half, 1 - half);
  };
  keep(view_.centreX, surface->ScaleWidth(), PageWidthAt(view_.zoom));
  keep(view_.centreY, surface->ScaleHeight(), PageHeightAt(view_.zoom));
}

}  // namespace documents
