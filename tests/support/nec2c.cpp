#include "tests/support/nec2c.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace test_support {

std::string RunNec2c(const std::string& deck) {
  const TempDir folder;
  const std::string in = folder.Write("deck.nec", deck);
  const std::string out = folder.File("deck.out");
  const std::string command = "nec2c -i '" + in + "' -o '" + out + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  const std::string text = status == 0 ? ReadAll(out) : std::string();
  if (text.empty()) {
    ADD_FAILURE() << "nec2c did not run (scripts/setup installs it): " << command;
  }
  return text;
}

}  // namespace test_support
