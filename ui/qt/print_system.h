#pragma once
// What the print system (CUPS) tells that Qt does not: a printer's default orientation and the
// result of the last job handed over. Its library is loaded on the first question, as Qt's print
// support loads it when a printer is used, so that a run that never prints does not map it and
// the libraries it brings (TLS, Kerberos, Avahi).
#include <string>

namespace ui::qt {

// Whether the print system's default options for the printer (its own, and the user's lpoptions)
// ask for landscape. False without the print system.
bool PrinterDefaultsToLandscape(const std::string& printerName);

// The print system's own words for the failure of its last request in this thread; empty when it
// succeeded, or without the print system.
std::string PrintSystemLastError();

}  // namespace ui::qt
