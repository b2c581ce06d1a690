#pragma once
// PNG files of pictures painted band by band: a tall picture (a chart with a hundred legend rows)
// never needs an image of its whole size, and its bands are painted and compressed side by side.
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui::qt {

struct PngPicture {
  int width = 0;
  int height = 0;
  double dpi = 300;
  // The most pixels of one band; more bands cost more painting, larger ones more memory.
  int bandPixels = 1 << 17;
  // Whether bands may be painted on several threads at once. Either way paint is called on threads
  // other than the caller's.
  bool parallel = true;
};

// An RGB32 image of the given size carrying the picture's resolution (fonts sized in points follow
// it), white.
QImage PictureImage(int width, int height, double dpi);

// Paints each band (paint receives the band's first row in the picture and an RGB32 image of the
// band, white, with the picture's resolution) and encodes the picture as an 8-bit RGB PNG that
// carries its resolution. Returns false with a reason when the size is unusable or zlib fails.
bool EncodePngInBands(const PngPicture& picture, const std::function<void(int top, QImage& band)>& paint,
                      std::vector<uint8_t>& png, std::string& error);

}  // namespace ui::qt
