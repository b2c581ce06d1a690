#pragma once
// A fresh folder of the test's own under the system's temporary folder (mkdtemp: mode 0700, a name
// nobody could have planted), removed with everything in it when the test ends, even where the
// test took its permissions away.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/files.h"

namespace test_support {

class TempDir {
 public:
  // Throws std::runtime_error when no folder can be made, so that a test fails instead of
  // writing into a folder that is not its own.
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of a file in the folder (it need not exist).
  std::string File(std::string_view name) const;
  // Writes bytes exactly as given and returns the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  // Names of everything in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
