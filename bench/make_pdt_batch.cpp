// Writes COUNT PDT files of POINTS records each into FOLDER (P0001.PDT, ...), for timing batches.
//   make_pdt_batch FOLDER COUNT POINTS
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, int v) {
  const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  b[at] = static_cast<uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<uint8_t>(u >> 8);
}

void PutText(std::vector<uint8_t>& b, size_t at, size_t size, const std::string& text) {
  for (size_t i = 0; i < size; ++i) b[at + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_pdt_batch FOLDER COUNT POINTS\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int count = std::atoi(argv[2]);
  const int points = std::atoi(argv[3]);
  if (count < 0 || points < 0 || points > 32767) return 2;
  for (int f = 1; f <= count; ++f) {
    std::vector<uint8_t> b(256 + 4 * static_cast<size_t>(points), 0);
    PutText(b, 0, 12, "BENCH");
    PutText(b, 12, 12, "2024/01/01");
    PutText(b, 24, 22, "DIPOLE " + std::to_string(f));
    PutText(b, 46, 22, "E-PLANE");
    PutText(b, 68, 22, "CH1");
    PutText(b, 90, 32, "BATCH TIMING");
    b[125] = 2;
    const double step = points > 1 ? 36000.0 / (points - 1) : 0;
    Put16(b, 126, -18000);
    Put16(b, 128, 18000);
    Put16(b, 130, static_cast<int>(std::lround(step)));
    Put16(b, 140, points);
    for (int k = 0; k < points; ++k) {
      const double deg = -180.0 + k * step / 100.0;
      const double c = std::cos(deg * M_PI / 180.0 * (1 + f % 3));
      const double db = std::max(-40.0, 20.0 * std::log10(std::abs(c) + 1e-6));
      Put16(b, 256 + 4 * static_cast<size_t>(k), static_cast<int>(std::lround(deg * 100)));
      Put16(b, 258 + 4 * static_cast<size_t>(k), static_cast<int>(std::lround(db * 100)));
    }
    char name[32];
    std::snprintf(name, sizeof name, "/P%04d.PDT", f);
    std::ofstream out(folder + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!out) return 1;
  }
  return 0;
}
