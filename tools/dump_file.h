#pragma once
// What a reader sees in one file, as one JSON object.
#include <string>

#include "tools/dump_kind.h"

namespace zxdump {

struct Dump {
  bool ok = false;
  std::string json;     // the object, on one line, when ok
  std::string message;  // otherwise: the message the programs show for the file
  std::string detail;   // and, where the reader says it, what failed and at which byte offset
};

Dump DumpFile(const std::string& path, DumpKind kind);

}  // namespace zxdump
