#pragma once
// Output compared byte for byte with a file stored in the source tree (a golden file), so that any
// change of it shows in review. After a deliberate change, run the tests with ZX_UPDATE_GOLDEN=1:
// every golden test then rewrites its file instead of comparing, and reports itself skipped with
// the file's name, so that a run that rewrote files is never taken for a passing one. Read the
// diff of the rewritten files before committing them.
#include <string>
#include <string_view>

namespace test_support {

// relativePath is taken from the root of the source tree, e.g. "tests/polar/golden/chart.h31".
void ExpectMatchesGolden(std::string_view actual, const std::string& relativePath);

// Where two texts first differ, by line, for the failure message.
std::string FirstDifference(std::string_view actual, std::string_view expected);

}  // namespace test_support
