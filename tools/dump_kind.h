#pragma once
// The kinds of file zxdump reads, and how it tells them from a file's name.
#include <optional>
#include <string_view>

namespace zxdump {

enum class DumpKind { kRondax, kQuadrx, kPdt, kRondaxDefaults, kQuadrxDefaults };

// "rondax", "quadrx", "pdt", "rondax_defaults", "quadrx_defaults": the value of "kind".
const char* KindName(DumpKind kind);
std::optional<DumpKind> KindFromName(std::string_view name);

// By the file's name: .awh, .awr, .pdt (any case), RONDAX.INI and QUADRX.INI (any case).
std::optional<DumpKind> KindOfPath(std::string_view path);

}  // namespace zxdump
