#pragma once
// The programs' icons, built into the library from the pictures a desktop installs (data/icons),
// so that every window carries its program's icon however the program was started: installed,
// from the build tree, or from a package.
#include <QIcon>

namespace ui::qt {

// The icon of the program with this application id ("io.zorvex.Rondax"), at every size drawn for
// it; a null icon for an id that has none.
QIcon ProgramIcon(const char* applicationId);

}  // namespace ui::qt
