// zxdump FILE...: what the readers see in chart documents, defaults files and PDT files, as JSON.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_lines.h"
#include "tools/dump_file.h"
#include "tools/dump_kind.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: zxdump [--kind KIND] FILE...\n"
    "       zxdump --help | --version\n"
    "Prints what the Zorvex readers see in each FILE as JSON on standard output: one object per\n"
    "file, each on a line of its own (JSON Lines), in the order the files are given.\n"
    "\n"
    "The kind of a file comes from its name: .awh (rondax), .awr (quadrx), .PDT (pdt), RONDAX.INI\n"
    "(rondax_defaults) and QUADRX.INI (quadrx_defaults), in any case.\n"
    "\n"
    "  --kind KIND   read every FILE as KIND: rondax, quadrx, pdt, rondax_defaults or\n"
    "                quadrx_defaults\n"
    "  -h, --help    show this text\n"
    "  --version     show the version\n"
    "\n"
    "Every object has \"file\", \"kind\" and \"layout\" (what the reader found: for a chart document\n"
    "its layout name and version word). Chart documents add \"axes\", \"titles\", \"legend\",\n"
    "\"standard_lines\", \"total_points\" and \"traces\" (each with \"file\", \"points\", \"color\",\n"
    "\"type\", \"width\" and the offsets); PDT files \"header\" and \"points\"; defaults files \"fields\".\n"
    "Texts are UTF-8; numbers JSON cannot hold are the strings \"NaN\", \"Infinity\", \"-Infinity\".\n"
    "\n"
    "A file that cannot be read prints nothing on standard output; the programs' own message for it\n"
    "goes to standard error, with what failed and where when the reader says so.\n"
    "Exit status: 0 every file dumped, 1 a file could not be read, 2 usage error.\n";

int UsageError(const std::string& what) {
  std::cerr << "zxdump: " << what << "\nTry 'zxdump --help' for more.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<zxdump::DumpKind> forced;
  std::vector<std::string> files;
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (optionsEnd || a.empty() || a[0] != '-' || a == "-") {
      files.emplace_back(a);
    } else if (a == "--") {
      optionsEnd = true;
    } else if (a == "-h" || a == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << "zxdump (Zorvex) " << ZX_VERSION << "\n";
      return 0;
    } else if (a == "--kind" || a.starts_with("--kind=")) {
      std::string_view name;
      if (a == "--kind") {
        if (++i == argc) return UsageError("--kind needs a KIND");
        name = argv[i];
      } else {
        name = a.substr(7);
      }
      forced = zxdump::KindFromName(name);
      if (!forced) return UsageError("unknown kind '" + std::string(name) + "'");
    } else {
      return UsageError("unknown option '" + std::string(a) + "'");
    }
  }
  if (files.empty()) return UsageError("no FILE given");

  int status = 0;
  for (const std::string& file : files) {
    const std::optional<zxdump::DumpKind> kind = forced ? forced : zxdump::KindOfPath(file);
    if (!kind) {
      std::cerr << "zxdump: " << file << ": cannot tell the kind of file from its name (see --kind)\n";
      status = 1;
      continue;
    }
    const zxdump::Dump dump = zxdump::DumpFile(file, *kind);
    if (dump.ok) {
      std::cout << dump.json << '\n' << std::flush;
      continue;
    }
    std::cerr << "zxdump: " << file << ": " << base::OneLineMessage(dump.message) << '\n';
    if (!dump.detail.empty()) std::cerr << "zxdump: " << file << ": (" << dump.detail << ")\n";
    status = 1;
  }
  return status;
}
