#!/usr/bin/env bash
# Times many charts in one run against a run for each: N chart documents (default 1,000: copies of
# three charts the program makes from the samples, in a temporary folder) exported to PNG and SVG
# by one run with -d (on one thread, then on -j J threads), against N runs of the same program, one
# after another, each exporting one document with --export. Goal: the one run (-j 1) at least 5x
# faster than the N runs. Prints the wall times and the machine's load (uptime), which the times
# depend on; checks that both ways wrote the same SVG files.
#   bench/plotter_many.sh [rondax|quadrx] [N] [J]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZX_BUILD_DIR:-$root/build}"
name="${1:-rondax}"
count="${2:-1000}"
jobs="${3:-4}"
case "$name" in
  rondax) ext=awh ;;
  quadrx) ext=awr ;;
  *)
    echo "usage: bench/plotter_many.sh [rondax|quadrx] [N] [J]" >&2
    exit 2
    ;;
esac
program="$build/bin/$name"
[ -x "$program" ] || { echo "build $program first (cmake --build build)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/charts" "$work/one" "$work/many" "$work/threads" "$work/runs"
samples="$root/samples"
"$program" --new --data "$samples/HORN_H.PDT" --legend "H plane" --save "$work/h.$ext"
"$program" --new --data "$samples/DIPOLE_E.PDT" --legend "E plane" --save "$work/e.$ext"
"$program" --new --data "$samples/ARRAY2_E.PDT" --data "$samples/HORN_H.PDT" --save "$work/a.$ext"
sources=("$work/h.$ext" "$work/e.$ext" "$work/a.$ext")
for ((k = 0; k < count; k++)); do
  cp "${sources[$((k % 3))]}" "$(printf '%s/charts/c%04d.%s' "$work" "$k" "$ext")"
done

ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

echo "$name: $count documents, png (96 dpi) and svg each; load: $(uptime | sed 's/.*load average: //')"
start=$(date +%s%N)
"$program" -d "$work/many" --format png,svg --dpi 96 "$work"/charts/*."$ext"
one_ms=$(ms_since "$start")
start=$(date +%s%N)
"$program" -d "$work/threads" --format png,svg --dpi 96 -j "$jobs" "$work"/charts/*."$ext"
threads_ms=$(ms_since "$start")
start=$(date +%s%N)
for chart in "$work"/charts/*."$ext"; do
  base=$(basename "$chart" ."$ext")
  "$program" --export "$work/runs/$base.png" --export "$work/runs/$base.svg" --dpi 96 "$chart"
done
runs_ms=$(ms_since "$start")
for f in "$work"/runs/*.svg; do
  cmp -s "$f" "$work/many/$(basename "$f")" || { echo "differs: $(basename "$f")" >&2; exit 1; }
done
printf "%-28s %10s %8s\n" "" "wall ms" "speed-up"
printf "%-28s %10s %8s\n" "$count runs" "$runs_ms" "1.0"
printf "%-28s %10s %8s  (goal 5)\n" "one run, -j 1" "$one_ms" "$(awk -v a="$runs_ms" -v b="$one_ms" 'BEGIN { printf "%.1f", a / b }')"
printf "%-28s %10s %8s\n" "one run, -j $jobs" "$threads_ms" "$(awk -v a="$runs_ms" -v b="$threads_ms" 'BEGIN { printf "%.1f", a / b }')"
echo "load after: $(uptime | sed 's/.*load average: //')"
