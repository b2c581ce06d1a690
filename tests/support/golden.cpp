#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/files.h"

namespace test_support {

namespace {

bool Updating() {
  const char* update = std::getenv("ZX_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

}  // namespace

std::string FirstDifference(std::string_view actual, std::string_view expected) {
  std::istringstream a{std::string(actual)}, e{std::string(expected)};
  std::string la, le;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreE = static_cast<bool>(std::getline(e, le));
    if (!moreA && !moreE) return "no line differs, only the line ends";
    if (la != le || moreA != moreE) {
      return "line " + std::to_string(line) + ": expected \"" + (moreE ? le : "<end>") + "\", got \"" +
             (moreA ? la : "<end>") + "\"";
    }
  }
}

void ExpectMatchesGolden(std::string_view actual, const std::string& relativePath) {
  const std::string path = std::string(ZX_SOURCE_DIR) + "/" + relativePath;
  if (Updating()) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(std::ifstream(path, std::ios::binary).good())
      << path << " is missing; run with ZX_UPDATE_GOLDEN=1 to write it";
  const std::string expected = ReadAll(path);
  EXPECT_TRUE(actual == expected) << relativePath << ": " << FirstDifference(actual, expected);
}

}  // namespace test_support
