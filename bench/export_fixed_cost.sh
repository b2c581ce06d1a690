#!/usr/bin/env bash
# The fixed cost of an export: an empty chart's SVG and PDF export of each plotter against the same
# program's --version (its start alone). Counted in instructions under valgrind's callgrind, which
# give the same figure run after run on a busy machine where times do not, and timed with
# hyperfine -N for reference. Goal: the empty chart's SVG export within 1.5x of --version.
#   bench/export_fixed_cost.sh [rondax|quadrx|both]      (ZX_BENCH_KEEP=DIR keeps the profiles)
# valgrind 3.19 cannot read clang's DWARF 5: the programs are measured as copies without their
# debugging information (the symbols stay, so callgrind_annotate still names our functions).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZX_BUILD_DIR:-$root/build}"
which_programs="${1:-both}"
"$root/scripts/build" --target rondax quadrx >/dev/null
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/setup installs it)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run" LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/bin"
keep=${ZX_BENCH_KEEP:-}
[ -n "$keep" ] && mkdir -p "$keep"

# Instructions of one run, from callgrind's summary.
instructions() {  # name, program, arguments
  local name=$1 out=/dev/null
  shift
  [ -n "$keep" ] && out="$keep/$name.callgrind"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p; s/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d , | tail -1
}

# Mean wall time in ms of one command, without a shell.
time_ms() {
  command -v hyperfine >/dev/null || { echo "-"; return; }
  hyperfine -N --warmup 3 --runs 20 --style none --export-csv "$work/t.csv" "$1" >/dev/null 2>&1
  awk -F, 'NR == 2 { printf "%.1f", $2 * 1000 }' "$work/t.csv"
}

printf '%-8s %-12s %14s %7s %10s %7s\n' program run instructions ratio "mean ms" ratio
for program in rondax quadrx; do
  [ "$which_programs" = both ] || [ "$which_programs" = "$program" ] || continue
  ext=awh
  [ $program = quadrx ] && ext=awr
  bin="$work/bin/$program"
  objcopy --strip-debug "$build/bin/$program" "$bin"
  "$bin" --new --save "$work/empty.$ext"
  base=$(instructions "$program-version" "$bin" --version)
  base_ms=$(time_ms "$bin --version")
  printf '%-8s %-12s %14s %7s %10s %7s\n' $program --version "$base" 1.00 "$base_ms" 1.00
  for format in svg pdf; do
    n=$(instructions "$program-empty-$format" "$bin" --force --export "$work/empty.$format" "$work/empty.$ext")
    ms=$(time_ms "$bin --force --export $work/empty.$format $work/empty.$ext")
    ratio_ms=-
    [ "$ms" != - ] && ratio_ms=$(awk -v a="$ms" -v b="$base_ms" 'BEGIN { printf "%.2f", a / b }')
    printf '%-8s %-12s %14s %7s %10s %7s\n' $program "empty $format" "$n" \
      "$(awk -v a="$n" -v b="$base" 'BEGIN { printf "%.2f", a / b }')" "$ms" "$ratio_ms"
  done
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores (the times move with it; the instructions do not)"
