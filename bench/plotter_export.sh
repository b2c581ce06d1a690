#!/usr/bin/env bash
# Times the plotters' command-line exports as whole processes: a chart of 100 traces x 327 points
# (32,700 points, 100 legend rows) and one of 4 traces x 3,601 points, each exported to PNG (at the
# resolution that makes the picture about 1920 pixels wide), SVG and PDF, against the same program
# exporting an empty chart with the same options. Goal: every heavy export within 2x of the empty
# one, and its peak memory close to the empty one's. First, the fixed cost: the empty chart's SVG
# export against --version (the program's start alone); goal within 1.5x. Uses hyperfine (best of
# several runs timed with date without it) and GNU time for the peak resident set.
#   bench/plotter_export.sh [rondax|quadrx|both]      (ZX_BENCH_TIMER=date: time with date even so)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZX_BUILD_DIR:-$root/build}"
which_programs="${1:-both}"
"$root/scripts/build" --target rondax quadrx make_pdt_batch >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/wide" "$work/long" "$work/out"
"$build/bin/make_pdt_batch" "$work/wide" 100 327
"$build/bin/make_pdt_batch" "$work/long" 4 3601

# The charts, made by the program itself: empty, 100 traces with a legend row each, 4 long traces.
make_charts() {
  local program=$1 ext=$2 args=() k=0
  "$program" --new --save "$work/empty.$ext"
  for f in "$work"/wide/*.PDT; do
    k=$((k + 1))
    args+=(--data "$f" --legend "Trace $k")
  done
  "$program" --new "${args[@]}" --save "$work/wide.$ext"
  args=()
  k=0
  for f in "$work"/long/*.PDT; do
    k=$((k + 1))
    args+=(--data "$f" --legend "Cut $k")
  done
  "$program" --new "${args[@]}" --save "$work/long.$ext"
}

# The resolution at which the chart's picture is about 1920 pixels wide: its SVG's width in mm.
dpi_for() {
  local program=$1 chart=$2 width
  "$program" --force --export "$work/out/size.svg" "$chart"
  width=$(grep -o 'width="[0-9.]*mm"' "$work/out/size.svg" | head -1 | tr -dc '0-9.')
  awk -v w="$width" 'BEGIN { printf "%.0f", 1920 * 25.4 / w }'
}

# Mean wall time in ms of one command.
time_ms() {
  if [ "${ZX_BENCH_TIMER:-}" != date ] && command -v hyperfine >/dev/null; then
    hyperfine --warmup 2 --runs 10 --style none --export-csv "$work/t.csv" "$1" >/dev/null 2>&1
    awk -F, 'NR == 2 { printf "%.1f", $2 * 1000 }' "$work/t.csv"
  else
    local best_ns="" start end
    for _ in 1 2 3 4 5 6 7; do
      start=$(date +%s%N)
      bash -c "$1" >/dev/null
      end=$(date +%s%N)
      if [ -z "$best_ns" ] || [ $((end - start)) -lt "$best_ns" ]; then best_ns=$((end - start)); fi
    done
    awk -v n="$best_ns" 'BEGIN { printf "%.1f", n / 1e6 }'
  fi
}

# Peak resident set in MB of one command.
peak_mb() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "%M" -o "$work/m.txt" bash -c "exec $1" >/dev/null
    awk '{ printf "%.1f", $1 / 1024 }' "$work/m.txt"
  else
    echo "n/a"
  fi
}

bench_program() {
  local name=$1 ext=$2 program="$build/bin/$1"
  make_charts "$program" "$ext"
  echo "$name: charts empty $(du -h "$work/empty.$ext" | cut -f1), wide $(du -h "$work/wide.$ext" | cut -f1)," \
    "long $(du -h "$work/long.$ext" | cut -f1)"
  local version_ms empty_svg_ms
  version_ms=$(time_ms "'$program' --version")
  empty_svg_ms=$(time_ms "'$program' --force --export '$work/out/fixed.svg' '$work/empty.$ext'")
  printf "%-8s %10s %10s %7s\n" "$name" "--version" "empty svg" ratio
  printf "%-8s %10s %10s %7s  (goal 1.5)\n" fixed "$version_ms" "$empty_svg_ms" \
    "$(awk -v a="$version_ms" -v b="$empty_svg_ms" 'BEGIN { printf "%.2f", b / a }')"
  printf "%-8s %-6s %6s %10s %10s %7s %10s %10s\n" "$name" format dpi "empty ms" "chart ms" ratio "empty MB" "chart MB"
  for chart in wide long; do
    local dpi
    dpi=$(dpi_for "$program" "$work/$chart.$ext")
    for format in png svg pdf; do
      local options="--force --export '$work/out/x.$format'"
      [ "$format" = png ] && options="$options --dpi $dpi"
      local empty_cmd="'$program' $options '$work/empty.$ext'"
      local chart_cmd="'$program' $options '$work/$chart.$ext'"
      local e c em cm
      e=$(time_ms "$empty_cmd")
      c=$(time_ms "$chart_cmd")
      em=$(peak_mb "$empty_cmd")
      cm=$(peak_mb "$chart_cmd")
      printf "%-8s %-6s %6s %10s %10s %7s %10s %10s %s\n" "$chart" "$format" "$([ "$format" = png ] && echo "$dpi" || echo -)" \
        "$e" "$c" "$(awk -v a="$e" -v b="$c" 'BEGIN { printf "%.2f", b / a }')" "$em" "$cm" "$(pixels "$format" "$empty_cmd" "$chart_cmd")"
    done
  done
  echo
}

# The PNG pictures' sizes, empty and chart, when ImageMagick is there to tell.
pixels() {
  [ "$1" = png ] && command -v identify >/dev/null || return 0
  local e c
  bash -c "$2" && e=$(identify -format "%wx%h" "$work/out/x.png")
  bash -c "$3" && c=$(identify -format "%wx%h" "$work/out/x.png")
  echo "($e / $c px)"
}

case "$which_programs" in
  rondax) bench_program rondax awh ;;
  quadrx) bench_program quadrx awr ;;
  both)
    bench_program rondax awh
    bench_program quadrx awr
    ;;
  *)
    echo "usage: bench/plotter_export.sh [rondax|quadrx|both]" >&2
    exit 2
    ;;
esac
