#pragma once
// Outside tools for the surface tests.
#include <unistd.h>

namespace qttest {

inline bool HasProgram(const char* path) {
  return access(path, X_OK) == 0;
}

}  // namespace qttest
