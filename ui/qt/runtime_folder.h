#pragma once
// The toolkit wants a private runtime folder (XDG_RUNTIME_DIR). A session without one gets a fresh
// folder of its own for as long as this object lives: mkdtemp makes it 0700 under a name nobody
// can plant beforehand, and it is removed again at the end, so that scripts running the programs
// by the thousand leave nothing behind. A session that has one keeps it, untouched.
#include <string>

namespace ui::qt {

class RuntimeFolder {
 public:
  RuntimeFolder();
  ~RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  // The folder made, or empty when the session had one (or none could be made).
  const std::string& Made() const { return path_; }

 private:
  std::string path_;
};

}  // namespace ui::qt
