#pragma once
// One dump function per kind of file; DumpFile chooses.
#include <string>

#include "tools/dump_file.h"

namespace zxdump {

Dump DumpRondaxDocument(const std::string& path);
Dump DumpQuadrxDocument(const std::string& path);
Dump DumpPdt(const std::string& path);
Dump DumpDefaults(const std::string& path, DumpKind kind);

}  // namespace zxdump
