// Defaults files: the lines as the new-chart dialog takes them, named after its fields.
#include <array>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "codecs/defaults_file.h"
#include "codecs/document_messages.h"
#include "codecs/file_bytes.h"
#include "tools/dump_parts.h"
#include "tools/json_writer.h"

namespace zxdump {
namespace {

constexpr std::array<const char*, codecs::kRondaxDefaultsLines> kRondaxFields = {
    "title", "subtitle", "angle_title", "amplitude_title", "Rout", "Rcen", "Rsstep", "Wrlen"};
constexpr std::array<const char*, codecs::kQuadrxDefaultsLines> kQuadrxFields = {
    "title", "subtitle", "angle_title", "amplitude_title", "Xleft", "Xright", "Xsstep",
    "Wxlen", "Ytop",     "Ybot",        "Ysstep",          "Wylen"};

}  // namespace

Dump DumpDefaults(const std::string& path, DumpKind kind) {
  const bool rondax = kind == DumpKind::kRondaxDefaults;
  const size_t fieldCount = rondax ? codecs::kRondaxDefaultsLines : codecs::kQuadrxDefaultsLines;
  Dump dump;
  // The programs read a missing or unreadable defaults file as no lines and say nothing; a dump
  // of one says why there is nothing to see.
  std::vector<uint8_t> probe;
  if (const base::FileError error = codecs::ReadFilePrefix(path, 1, probe)) {
    const bool missing = error.number == base::kErrFileNotFound || error.number == base::kErrPathNotFound;
    // Told as a document's load tells the same failure.
    const char* prompt = base::DiskErrorText(error.number);
    dump.message = missing  ? codecs::FileNotFoundNotice().text
                   : prompt ? std::string(prompt)
                            : base::UnexpectedErrorText(error.number);
    dump.detail = error.detail;
    return dump;
  }
  const std::vector<std::string> lines = codecs::LoadDefaults(path, fieldCount);
  JsonWriter j;
  j.BeginObject().Member("file", path).Member("kind", KindName(kind));
  j.Key("layout").BeginObject().Member("lines_expected", fieldCount).Member("lines_found", lines.size());
  j.EndObject();
  j.Key("fields").BeginObject();
  for (size_t k = 0; k < lines.size(); ++k) j.Member(rondax ? kRondaxFields[k] : kQuadrxFields[k], lines[k]);
  j.EndObject();
  j.EndObject();
  dump.ok = true;
  dump.json = j.Text();
  return dump;
}

}  // namespace zxdump
