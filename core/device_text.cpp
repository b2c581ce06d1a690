// Single-line texts and text blocks on every output target.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/device.h"
#include "core/device_support.h"
#include "ui/metafile_dc.h"
#include "base/text_codec.h"

namespace core {

using device_support::Num;
using device_support::Ratio;
using device_support::ToInt16;

namespace {

constexpr size_t kMaxBlockLines = 20;

// The text of a record in CP932. A character that CP932 cannot hold becomes "?" and is reported
// through `lost`, so the file never silently differs from the chart.
std::string RecordText(const std::string& text, bool& lost) {
  if (std::optional<std::string> bytes = base::Utf8ToCp932(text)) return *bytes;
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, text.size() - i);
    std::optional<std::string> bytes = base::Utf8ToCp932(std::string_view(text).substr(i, length));
    if (bytes) {
      out += *bytes;
    } else {
      out += '?';
      lost = true;
    }
    i += length;
  }
  return out;
}

// At most 20 lines; text after the 20th CR LF is ignored, and a final CR LF adds no empty line.
std::vector<std::string> BlockLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (lines.size() < kMaxBlockLines) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
    if (start >= text.size()) break;
  }
  return lines;
}

double AlignOffset(int16_t align, double size) {
  if (align == 1) return size / 2;
  if (align == 2) return size;
  return 0;
}

}  // namespace

void Device::DrawText(ui::Surface* target, float x, float y, const std::string& text) {
  if (text.empty()) return;
  const double dx = MapX(x);
  const double dy = MapY(y);
  ui::Surface* out = Out(target);
  double tw = 0;
  double th = 0;
  if (OutputMode == 0 || OutputMode == 1) {
    if (out != nullptr) {
      tw = out->TextWidth(text);
      th = out->TextHeight(text);
    }
  } else {
    th = FontHeight * Scale();
  }
  double px = dx;
  double py = dy;
  if (OutputMode == 0 || OutputMode == 1) {
    px = dx - AlignOffset(AlignH, tw);
    py = dy - AlignOffset(AlignV, th);
  } else if (OutputMode == 2) {
    py = AlignV == 1 ? dy - th / 2 : dy;
  } else {
    py = dy + th - AlignOffset(AlignV, th);
  }
  if (Measuring) {
    ExtendByDeviceBox(px, py, px + tw, py + th);
    return;
  }
  switch (OutputMode) {
    case 0:
    case 1:
      if (out == nullptr) return;
      out->SetCurrentX(px);
      out->SetCurrentY(py);
      out->Print(text);
      return;
    case 2:
      if (Metafile != nullptr) Metafile->TextOut(ToInt16(px), ToInt16(py), text);
      return;
    case 3:
      Record("T" + Num(px) + "," + Num(py) + ",\"" + RecordText(text, RecordTextUnencodable) + "\"");
      return;
    default:
      return;
  }
}

void Device::DrawTextBlock(ui::Surface* target, float x, float y, const std::string& text) {
  if (text.empty()) return;
  const std::vector<std::string> lines = BlockLines(text);
  const auto m = static_cast<double>(lines.size());
  ui::Surface* out = Out(target);
  double tw = 0;
  double th = 0;
  if (OutputMode == 0 || OutputMode == 1) {
    if (out != nullptr) {
      std::string joined;
      for (size_t k = 0; k < lines.size(); ++k) joined += (k > 0 ? "\r\n" : "") + lines[k];
      tw = out->TextWidth(joined);
      th = out->TextHeight(joined);
    }
  } else {
    th = FontHeight * Scale() * m;
    if (OutputMode == 2) {
      float widest = 0;
      for (const std::string& line : lines) widest = std::max(widest, TextWidthMm(target, line));
      tw = 1.03 * widest * Scale();
    }
  }
  const double dx = MapX(x);
  const double dy = MapY(y);
  const double px = OutputMode == 3 ? dx : dx - AlignOffset(AlignH, tw);
  const double py = dy - AlignOffset(AlignV, th);
  if (Measuring) {
    ExtendByDeviceBox(px, py, px + tw, py + th);
    return;
  }
  if (OutputMode == 2 && Metafile != nullptr)
    Metafile->SetTextAlign(ui::kTaLeft | ui::kTaTop | ui::kTaNoUpdateCp);
  for (size_t k = 0; k < lines.size(); ++k) {
    const double lineTop = py + static_cast<double>(k) * th / m;
    switch (OutputMode) {
      case 0:
      case 1:
        if (out == nullptr) break;
        out->SetCurrentX(px);
        out->SetCurrentY(lineTop);
        out->Print(lines[k]);
        break;
      case 2:
        if (Metafile != nullptr) Metafile->TextOut(ToInt16(px), ToInt16(lineTop), lines[k]);
        break;
      case 3:
        Record("T" + Num(px) + "," + Num(py + static_cast<double>(k + 1) * th / m) + ",\"" +
               RecordText(lines[k], RecordTextUnencodable) + "\"");
        break;
      default:
        break;
    }
  }
  if (OutputMode == 2) ApplyMetafileAlign();
}

}  // namespace core
