// Single-line texts and text blocks on every output target.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/text_codec.h"
#include "core/device.h"
#include "core/device_support.h"
#include "ui/metafile_dc.h"

namespace core {

using device_support::Ratio;

namespace {

constexpr size_t kMaxBlockLines = 20;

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
  if (mode_ == OutputMode::kSurface || mode_ == OutputMode::kPrinter) {
    if (out != nullptr) {
      tw = out->TextWidth(text);
      th = out->TextHeight(text);
    }
  } else {
    th = fontHeight_ * Scale();
  }
  double px = dx;
  double py = dy;
  if (mode_ == OutputMode::kSurface || mode_ == OutputMode::kPrinter) {
    px = dx - AlignOffset(alignH_, tw);
    py = dy - AlignOffset(alignV_, th);
  } else if (mode_ == OutputMode::kMetafile) {
    py = alignV_ == 1 ? dy - th / 2 : dy;
  } else {
    py = dy + th - AlignOffset(alignV_, th);
  }
  if (measuring_) {
    ExtendByDeviceBox(px, py, px + tw, py + th);
    return;
  }
  switch (mode_) {
    case OutputMode::kSurface:
    case OutputMode::kPrinter:
      if (out == nullptr) return;
      out->SetCurrentX(px);
      out->SetCurrentY(py);
      out->Print(text);
      return;
    case OutputMode::kMetafile:
      MetafileText(px, py, text);
      return;
    case OutputMode::kRecordFile:
      records_.Text(px, py, text, recordTextUnencodable_);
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
  if (mode_ == OutputMode::kSurface || mode_ == OutputMode::kPrinter) {
    if (out != nullptr) {
      std::string joined;
      for (size_t k = 0; k < lines.size(); ++k) joined += (k > 0 ? "\r\n" : "") + lines[k];
      tw = out->TextWidth(joined);
      th = out->TextHeight(joined);
    }
  } else {
    th = fontHeight_ * Scale() * m;
    if (mode_ == OutputMode::kMetafile) {
      float widest = 0;
      for (const std::string& line : lines) widest = std::max(widest, TextWidthMm(target, line));
      tw = 1.03 * widest * Scale();
    }
  }
  const double dx = MapX(x);
  const double dy = MapY(y);
  const double px = mode_ == OutputMode::kRecordFile ? dx : dx - AlignOffset(alignH_, tw);
  const double py = dy - AlignOffset(alignV_, th);
  if (measuring_) {
    ExtendByDeviceBox(px, py, px + tw, py + th);
    return;
  }
  if (mode_ == OutputMode::kMetafile && metafile_ != nullptr)
    metafile_->SetTextAlign(ui::kTaLeft | ui::kTaTop | ui::kTaNoUpdateCp);
  for (size_t k = 0; k < lines.size(); ++k) {
    const double lineTop = py + static_cast<double>(k) * th / m;
    switch (mode_) {
      case OutputMode::kSurface:
      case OutputMode::kPrinter:
        if (out == nullptr) break;
        out->SetCurrentX(px);
        out->SetCurrentY(lineTop);
        out->Print(lines[k]);
        break;
      case OutputMode::kMetafile:
        MetafileText(px, lineTop, lines[k]);
        break;
      case OutputMode::kRecordFile:
        records_.Text(px, py + static_cast<double>(k + 1) * th / m, lines[k], recordTextUnencodable_);
        break;
    }
  }
  if (mode_ == OutputMode::kMetafile) ApplyMetafileAlign();
}

}  // namespace core
