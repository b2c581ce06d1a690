#pragma once
// The system clipboard through Qt. Needs a running QGuiApplication (or QApplication).
#include <memory>

#include "ui/clipboard.h"

namespace ui::qt {

std::unique_ptr<Clipboard> CreateClipboard();

}  // namespace ui::qt
