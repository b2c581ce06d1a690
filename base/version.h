#pragma once
// The tool set's release, as every program's --version names it. The build's project version
// (CMakeLists.txt) must say the same: the package is named after that one, and the install test
// compares the two.

namespace base {

inline constexpr const char* kZorvexVersion = "0.1.0";

}  // namespace base
