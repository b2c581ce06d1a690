#include "codecs/pdt_text.h"

#include <algorithm>
#include <cstring>

#include "base/format.h"

namespace codecs {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kStoredValues = 65536;

}  // namespace

HundredthsFormatter::HundredthsFormatter() : table_(kStoredValues) {}

const HundredthsFormatter::Entry& HundredthsFormatter::Lookup(int16_t stored) {
  Entry& e = table_[static_cast<uint16_t>(stored)];
  if (e.size == 0) {
    const std::string text = base::FormatNumber(HundredthsToValue(stored), "###0.00");
    e.size = static_cast<uint8_t>(std::min(text.size(), e.text.size()));
    std::copy_n(text.begin(), e.size, e.text.begin());
  }
  return e;
}

std::string_view HundredthsFormatter::Format(int16_t stored) {
  const Entry& e = Lookup(stored);
  return {e.text.data(), e.size};
}

char* HundredthsFormatter::Put(char* p, int16_t stored) {
  const Entry& e = Lookup(stored);
  std::memcpy(p, e.text.data(), kMaxWrite);
  return p + e.size;
}

size_t AppendTextLines(const PdtReadResult& read, HundredthsFormatter& format, std::string& out) {
  const PdtHeader& h = read.Header;
  size_t lines = 0;
  const auto line = [&](std::string_view a, std::string_view b = {}) {
    out += a;
    out += b;
    out += kLineEnd;
    ++lines;
  };
  const int texts = read.TextsComplete();
  for (int i = 0; i < texts; ++i) line(h.Texts[static_cast<size_t>(i)]);
  if (read.Has(PdtField::Start)) line("START: ", format.Format(h.Start));
  if (read.Has(PdtField::Stop)) line("STOP:  ", format.Format(h.Stop));
  if (read.Has(PdtField::Step)) line("STEP:  ", format.Format(h.Step));
  if (read.Has(PdtField::Direction)) line(h.Direction == 0 ? "FORWARD" : "REVERSE");
  if (read.Has(PdtField::Ndat)) line("Ndat= ", base::FormatNumber(h.Ndat, "####"));
  if (!read.Has(PdtField::Reserved)) return lines;
  line("Ang(deg),Amp(dB)");

  // A data line is two values, a comma and CR LF; the room is made once and cut back after.
  constexpr size_t kMaxLine = 2 * HundredthsFormatter::kMaxWrite + 3;
  const size_t start = out.size();
  out.resize(start + read.Points.size() * kMaxLine);
  char* end = out.data() + start;
  for (const PdtPoint& p : read.Points) {
    end = format.Put(end, p.StoredAngle);
    *end++ = ',';
    end = format.Put(end, p.StoredAmplitude);
    *end++ = '\r';
    *end++ = '\n';
  }
  out.resize(static_cast<size_t>(end - out.data()));
  return lines + read.Points.size();
}

}  // namespace codecs
