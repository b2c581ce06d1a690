#pragma once
// The print preview shared by both plotters (frmHprev in Rondax, frmRprev in Quadrx): a window
// that covers the main window and shows the printer page as a white area of 90 % of its client
// area, with the page's proportions, and the chart drawn on it at its true position in page
// millimetres. It draws once when it is created and does not follow resizing.
#include <string>

#include "documents/export_output.h"
#include "ui/form.h"
#include "ui/menu_item.h"

namespace documents {

inline constexpr ui::Color kPreviewBackColor = 0xC0C0C0;

class PreviewWindow : public ui::Form {
 public:
  PreviewWindow(ui::Platform& platform, std::string formName, core::Device& device);

  // Shows the preview of the chart modally over the main window; returns when it has been closed.
  void ShowPreview(const ui::Form& mainWindow, ChartDrawer draw);

  ui::MenuItem mnuEnd{*this, "mnuEnd", "終了(&E)"};

 private:
  void Form_Load();

  core::Device& device_;
  const ui::Form* mainWindow_ = nullptr;
  ChartDrawer draw_;
};

}  // namespace documents
