#include "ui/qt/print_system.h"

#include <cups/cups.h>
#include <dlfcn.h>

namespace ui::qt {
namespace {

// The few calls of libcups the programs make, found in the library when it is first needed.
struct Cups {
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsLastError) lastError = nullptr;
  decltype(&cupsLastErrorString) lastErrorString = nullptr;

  bool Loaded() const {
    return getNamedDest != nullptr && getOption != nullptr && freeDests != nullptr && lastError != nullptr &&
           lastErrorString != nullptr;
  }
};

template <typename F>
void Find(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(::dlsym(library, name));
}

const Cups& Library() {
  static const Cups cups = [] {
    Cups c;
    // Never closed: Qt's print support shares the same loaded library.
    void* library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return c;
    Find(library, "cupsGetNamedDest", c.getNamedDest);
    Find(library, "cupsGetOption", c.getOption);
    Find(library, "cupsFreeDests", c.freeDests);
    Find(library, "cupsLastError", c.lastError);
    Find(library, "cupsLastErrorString", c.lastErrorString);
    return c;
  }();
  return cups;
}

}  // namespace

bool PrinterDefaultsToLandscape(const std::string& printerName) {
  const Cups& cups = Library();
  if (!cups.Loaded()) return false;
  cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, printerName.c_str(), nullptr);
  if (dest == nullptr) return false;
  const char* orientation = cups.getOption("orientation-requested", dest->num_options, dest->options);
  const char* landscape = cups.getOption("landscape", dest->num_options, dest->options);
  const bool result =
      (orientation != nullptr && (std::string(orientation) == "4" || std::string(orientation) == "5")) ||
      (landscape != nullptr && std::string(landscape) != "false" && std::string(landscape) != "no");
  cups.freeDests(1, dest);
  return result;
}

std::string PrintSystemLastError() {
  const Cups& cups = Library();
  if (!cups.Loaded() || cups.lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return {};
  const char* text = cups.lastErrorString();
  return text != nullptr ? text : "";
}

}  // namespace ui::qt
