// The font table offered by the font boxes and used for metafile fonts.
#include <array>
#include <string_view>

#include "core/device.h"
#include "core/field_checks.h"
#include "ui/face_substitutes.h"

namespace core {
namespace {

struct KnownFont {
  std::string_view name;
  int charSet;
  int pitchAndFamily;
};

constexpr int kShiftJis = 128;

// The faces a chart may use beyond the two that are always there, with their GDI character set
// and pitch-and-family byte.
constexpr std::array<KnownFont, 8> kKnownFonts{{
    {"Arial", 0, 34},
    {"CenturyOldst", 0, 18},
    {"Courier New", 0, 1},
    {"Embassy JS", 0, 2},
    {"Fraktur JS", 0, 2},
    {"ＭＳ Ｐゴシック", kShiftJis, 1},
    {"ＭＳ Ｐ明朝", kShiftJis, 18},
    {"Times New Roman", 0, 18},
}};

// The installed font stands for the known face: it is the face itself or its stand-in here.
bool Provides(std::string_view installed, std::string_view face) {
  if (installed == face) return true;
  const std::string_view substitute = ui::SubstituteFace(face);
  return !substitute.empty() && installed == substitute;
}

}  // namespace

void Device::BuildFontList(const std::vector<std::string>& installedFonts) {
  fontTable_ = {{"ＭＳ 明朝", kShiftJis, 17}, {"ＭＳ ゴシック", kShiftJis, 49}};
  for (const std::string& installed : installedFonts) {
    for (const KnownFont& known : kKnownFonts) {
      if (!Provides(installed, known.name)) continue;
      if (!IsFontName(known.name, fontTable_))
        fontTable_.push_back({std::string(known.name), known.charSet, known.pitchAndFamily});
    }
  }
}

int Device::IsFontListed(const std::string& name) const {
  return IsFontName(name, fontTable_) ? 0 : 1;
}

}  // namespace core
