#pragma once
// Bincvt without its window, for batch use:
//   bincvt IN.PDT OUT.txt
//   bincvt -d DIR A.PDT B.PDT ...
// The same checks, the same bytes and the same message texts as the window; never overwrites an
// existing file unless --force is given, because a batch cannot be asked.
#include <iosfwd>
#include <string>
#include <vector>

namespace converter {

inline constexpr int kExitConverted = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

// args: the arguments after the program name. Reports go to err, --help to out.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace converter
