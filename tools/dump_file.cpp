#include "tools/dump_file.h"

#include "tools/dump_parts.h"

namespace zxdump {

Dump DumpFile(const std::string& path, DumpKind kind) {
  switch (kind) {
    case DumpKind::kRondax:
      return DumpRondaxDocument(path);
    case DumpKind::kQuadrx:
      return DumpQuadrxDocument(path);
    case DumpKind::kPdt:
      return DumpPdt(path);
    case DumpKind::kRondaxDefaults:
    case DumpKind::kQuadrxDefaults:
      return DumpDefaults(path, kind);
  }
  return {};
}

}  // namespace zxdump
