#pragma once
// The Windows faces that charts name, mapped onto the installed faces that stand in for them.
#include <string>
#include <vector>

namespace ui::qt {

// Registers the stand-ins (ＭＳ 明朝 → IPAMincho, Arial → Liberation Sans, ...) with Qt's font
// substitution, so a font asked for by its Windows name draws with its stand-in. Call once at
// program start, after the application object exists; calling it again does no harm.
void RegisterFontSubstitutions();

// The installed font families that are faces charts name or their stand-ins, in the order the
// system lists them: all the font table needs, found without opening every installed face. A
// stand-in is given by its own name ("IPAMincho"), whatever name the locale shows for it
// ("IPA明朝"), so the font table can be built from this list in any locale.
std::vector<std::string> InstalledFontNames();

}  // namespace ui::qt
