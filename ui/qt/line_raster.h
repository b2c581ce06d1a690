#pragma once
// Antialiased round-capped line segments drawn straight into 32-bit images. Qt strokes a
// round-capped pen by building an outline with curved caps and filling it, which costs several
// times more than the few pixels a short wide segment covers; charts draw tens of thousands of
// such segments. Each pixel here takes its coverage from the distance of its centre to the
// segment, which gives the same picture as Qt's within a few levels of grey.
#include <QImage>
#include <QLineF>
#include <QRgb>

namespace ui::qt {

// Whether DrawRoundLine draws on images of this format: 32-bit pixels whose alpha is opaque or
// premultiplied, on which an opaque colour blends the same way on every byte.
bool DrawsRoundLines(QImage::Format format);

// Draws the segment as an antialiased pen of the given width (pixels, at least 1) with round caps
// and an opaque colour (its alpha is ignored). Coordinates are those of a picture whose row `top`
// is the image's first row, pixel centres at +0.5 as in Qt; what falls outside the image is
// clipped. Segments with both ends equal are round dots; non-finite coordinates or widths, and
// images of other formats, draw nothing.
//
// The image's pixels are taken with bits(), which copies them only when the image is shared:
// callers that also paint on the image with a QPainter must pass an image that is not shared
// (QImage::isDetached), so that both write into the one buffer the painter writes into.
void DrawRoundLine(QImage& image, int top, const QLineF& line, double width, QRgb color);

}  // namespace ui::qt
