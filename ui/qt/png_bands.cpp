#include "ui/qt/png_bands.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>

#include "ui/output_devices.h"

namespace ui::qt {
namespace {

// A chart is mostly runs of white with thin lines across: the fastest level with runs only
// compresses it nearly as well as the slow levels, at a small part of their time.
constexpr int kLevel = 1;
constexpr int kStrategy = Z_RLE;
constexpr int kMaxThreads = 12;
// A thread makes the chart's fonts for itself before it paints its first band, which costs as much
// as painting a few bands: a picture gets a thread for every four bands, so that a small one is not
// spread over threads that spend their time on fonts (and memory on their copies of them).
constexpr int kBandsPerThread = 4;
constexpr size_t kOutStep = 1 << 16;

struct Band {
  std::vector<uint8_t> deflated;  // raw deflate, ending on a byte boundary (or the stream's end)
  uLong adler = 1;
  size_t rawBytes = 0;
  bool ok = false;
};

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

// A chunk: length, type, data, CRC of type and data. Data may come in two parts.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size,
              const uint8_t* more = nullptr, size_t moreSize = 0) {
  Put32(out, static_cast<uint32_t>(size + moreSize));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size > 0) out.insert(out.end(), data, data + size);
  if (moreSize > 0) out.insert(out.end(), more, more + moreSize);
  const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  Put32(out, static_cast<uint32_t>(crc));
}

// Deflates the band's rows (each with filter byte 0, none: runs of white stay runs), ending with a
// sync flush so that the next band's data follows on, or with the end of the stream.
bool Compress(const QImage& image, bool last, Band& band) {
  z_stream z{};
  if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, kStrategy) != Z_OK) return false;
  const int width = image.width();
  std::vector<uint8_t> row(1 + 3 * static_cast<size_t>(width));
  band.deflated.clear();
  band.adler = adler32(0, nullptr, 0);
  band.rawBytes = 0;
  bool ok = true;
  // The output grows by at least kOutStep whenever less room than that is left, and is cut to what
  // was written at the end: the rows are handed in one by one, and making room afresh for each
  // (zeroed) cost more than compressing them.
  size_t filled = 0;
  const auto pump = [&](int flush) {
    for (;;) {
      if (band.deflated.size() - filled < kOutStep) band.deflated.resize(filled + kOutStep);
      const size_t room = band.deflated.size() - filled;
      z.next_out = band.deflated.data() + filled;
      z.avail_out = static_cast<uInt>(room);
      const int rc = deflate(&z, flush);
      filled += room - z.avail_out;
      if (rc == Z_STREAM_ERROR) return false;
      if (flush == Z_FINISH && rc == Z_STREAM_END) return true;
      if (z.avail_out != 0 && flush != Z_FINISH) return true;
    }
  };
  for (int y = 0; y < image.height() && ok; ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uint8_t* out = row.data();
    *out++ = 0;
    for (int x = 0; x < width; ++x) {
      const QRgb p = pixels[x];
      out[0] = static_cast<uint8_t>(qRed(p));
      out[1] = static_cast<uint8_t>(qGreen(p));
      out[2] = static_cast<uint8_t>(qBlue(p));
      out += 3;
    }
    band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
    band.rawBytes += row.size();
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(row.size());
    ok = pump(Z_NO_FLUSH);
  }
  if (ok) ok = pump(last ? Z_FINISH : Z_SYNC_FLUSH);
  band.deflated.resize(filled);
  deflateEnd(&z);
  band.ok = ok;
  return ok;
}

int DotsPerMetre(double dpi) {
  return static_cast<int>(std::lround(dpi / 0.0254));
}

}  // namespace

QImage PictureImage(int width, int height, double dpi) {
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.setDotsPerMeterX(DotsPerMetre(dpi));
  image.setDotsPerMeterY(DotsPerMetre(dpi));
  image.fill(Qt::white);
  return image;
}

bool EncodePngInBands(const PngPicture& picture, const std::function<void(int top, QImage& band)>& paint,
                      std::vector<uint8_t>& png, std::string& error) {
  png.clear();
  error.clear();
  const int width = picture.width;
  const int height = picture.height;
  if (width < 1 || height < 1 || !(picture.dpi > 0)) {
    error = ui::kPictureSizeMessage;
    return false;
  }
  const int bandRows = std::clamp(picture.bandPixels / width, 1, height);
  const int bandCount = (height + bandRows - 1) / bandRows;
  const int dotsPerMetre = DotsPerMetre(picture.dpi);
  std::vector<Band> bands(static_cast<size_t>(bandCount));

  std::atomic<int> next{0};
  const auto work = [&] {
    QImage image;
    for (int k = next++; k < bandCount; k = next++) {
      const int top = k * bandRows;
      const int rows = std::min(bandRows, height - top);
      if (image.isNull() || image.height() != rows) {
        image = PictureImage(width, rows, picture.dpi);
      } else {
        image.fill(Qt::white);
      }
      if (image.isNull()) return;  // out of memory: the band stays failed
      paint(top, image);
      Compress(image, k == bandCount - 1, bands[static_cast<size_t>(k)]);
    }
  };
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const int threads = picture.parallel ? std::min({(bandCount + kBandsPerThread - 1) / kBandsPerThread,
                                                   static_cast<int>(hardware), kMaxThreads})
                                       : 1;
  // Every band is painted on a thread of its own making, never on the calling one: texts painted
  // on the thread where the chart's fonts were first made come out a shade differently from those
  // painted on fresh threads, and the picture must not depend on which thread took which band.
  std::vector<std::thread> helpers;
  for (int t = 0; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones there do the rest
    }
  }
  if (helpers.empty()) work();
  for (std::thread& helper : helpers) helper.join();

  uLong adler = adler32(0, nullptr, 0);
  size_t deflatedBytes = 0;
  for (const Band& band : bands) {
    if (!band.ok) {
      error = ui::kPictureEncodingMessage;
      return false;
    }
    adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
    deflatedBytes += band.deflated.size();
  }

  png.reserve(deflatedBytes + 128 + 12 * bands.size());
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.insert(png.end(), std::begin(kSignature), std::end(kSignature));
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filters per row, no interlace
  PutChunk(png, "IHDR", header.data(), header.size());
  std::vector<uint8_t> density;
  Put32(density, static_cast<uint32_t>(dotsPerMetre));
  Put32(density, static_cast<uint32_t>(dotsPerMetre));
  density.push_back(1);  // the unit is the metre
  PutChunk(png, "pHYs", density.data(), density.size());
  // The zlib stream is the bands' data one after another, after its header (fastest level) and
  // before the checksum of everything; each band is one IDAT chunk.
  static constexpr uint8_t kZlibHeader[] = {0x78, 0x01};
  for (size_t k = 0; k < bands.size(); ++k) {
    const std::vector<uint8_t>& data = bands[k].deflated;
    if (k == 0) {
      PutChunk(png, "IDAT", kZlibHeader, sizeof kZlibHeader, data.data(), data.size());
    } else {
      PutChunk(png, "IDAT", data.data(), data.size());
    }
  }
  std::vector<uint8_t> checksum;
  Put32(checksum, static_cast<uint32_t>(adler));
  PutChunk(png, "IDAT", checksum.data(), checksum.size());
  PutChunk(png, "IEND", nullptr, 0);
  return true;
}

}  // namespace ui::qt
