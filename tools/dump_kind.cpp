#include "tools/dump_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace zxdump {
namespace {

constexpr std::array<std::pair<DumpKind, const char*>, 5> kNames = {{
    {DumpKind::kRondax, "rondax"},
    {DumpKind::kQuadrx, "quadrx"},
    {DumpKind::kPdt, "pdt"},
    {DumpKind::kRondaxDefaults, "rondax_defaults"},
    {DumpKind::kQuadrxDefaults, "quadrx_defaults"},
}};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return out;
}

}  // namespace

const char* KindName(DumpKind kind) {
  for (const auto& [k, name] : kNames) {
    if (k == kind) return name;
  }
  return "";
}

std::optional<DumpKind> KindFromName(std::string_view name) {
  for (const auto& [k, n] : kNames) {
    if (name == n) return k;
  }
  return std::nullopt;
}

std::optional<DumpKind> KindOfPath(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const std::string base = Lower(slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (base == "rondax.ini") return DumpKind::kRondaxDefaults;
  if (base == "quadrx.ini") return DumpKind::kQuadrxDefaults;
  const auto endsWith = [&](std::string_view tail) {
    return base.size() > tail.size() && base.ends_with(tail);
  };
  if (endsWith(".awh")) return DumpKind::kRondax;
  if (endsWith(".awr")) return DumpKind::kQuadrx;
  if (endsWith(".pdt")) return DumpKind::kPdt;
  return std::nullopt;
}

}  // namespace zxdump
