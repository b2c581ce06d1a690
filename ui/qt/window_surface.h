#pragma once
// A window's persistent drawing without the window, for code outside ui/qt (the command line runs
// the main windows without a screen): the same image surface the Qt platform gives a window, and
// one for a window nobody sees, which measures exactly as that image does but paints nothing.
#include <memory>

#include "ui/surface.h"

namespace ui::qt {

// An image of the given size in twips, at the given twips per pixel, made exactly as the Qt
// platform makes a window's surface of that size.
std::unique_ptr<ui::Surface> CreateWindowSurface(double widthTwips, double heightTwips, double twipsPerPixelX,
                                                 double twipsPerPixelY);

// The same surface for a window that is never shown: scale, fonts and text measures are the
// image's, but lines, shapes and texts are not painted (only the current position moves on), so
// a window redraw costs its measuring and nothing more.
std::unique_ptr<ui::Surface> CreateUnshownWindowSurface(double widthTwips, double heightTwips,
                                                        double twipsPerPixelX, double twipsPerPixelY);

}  // namespace ui::qt
