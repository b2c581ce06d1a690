#include "ui/platform.h"

#include <filesystem>
#include <system_error>

namespace ui {

std::vector<std::string> Platform::FileSystemRoots() const {
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  if (ec || current.root_path().empty()) return {"/"};
  return {current.root_path().string()};
}

std::string Platform::CurrentFolder() const {
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  return ec ? std::string("/") : current.string();
}

}  // namespace ui
