#include "documents/preview_window.h"

#include "core/output_scope.h"
#include "ui/message_box.h"

namespace documents {

PreviewWindow::PreviewWindow(ui::Platform& platform, std::string formName, core::Device& device)
    : Form(platform, std::move(formName)), device_(device) {
  SetCaption("印刷ﾌﾟﾚﾋﾞｩｰ");
  SetBackColor(kPreviewBackColor);
  OnLoad = [this] { Form_Load(); };
  mnuEnd.OnClick = [this] { Unload(); };
}

void PreviewWindow::ShowPreview(const ui::Form& mainWindow, ChartDrawer draw) {
  mainWindow_ = &mainWindow;
  draw_ = std::move(draw);
  // Each preview is a new window: the page is drawn afresh when it loads.
  Unload();
  Show(ui::kModal);
}

void PreviewWindow::Form_Load() {
  SetMousePointer(ui::kPointerHourglass);
  if (mainWindow_ != nullptr) {
    Move(mainWindow_->Left(), mainWindow_->Top(), mainWindow_->Width(), mainWindow_->Height());
  }
  if (ui::Surface* surface = GetSurface(); surface != nullptr && draw_) {
    // The surface outlives an unload; a new preview starts from the bare background.
    surface->SetBackColor(kPreviewBackColor);
    surface->Cls();
    core::OutputScope scope(device_, core::OutputMode::kSurface);
    device_.BeginPageOutput(surface);
    draw_(surface);
  }
  SetMousePointer(ui::kPointerDefault);
}

}  // namespace documents
