#pragma once
// The Windows faces that charts name, mapped onto the installed faces that stand in for them.
#include <string>
#include <vector>

namespace ui::qt {

// Loads the system's font configuration, its rules and its fonts, as the font library would on first
// use, but without also reading every rule file the system merely offers (which the library reads
// only to describe them): that reading alone costs a third of loading the configuration. Call before
// the application object is made; later calls do nothing. When the configuration cannot be loaded
// this way, the font library loads it itself on first use, as before.
void LoadFontConfiguration();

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
