#!/usr/bin/env bash
# Times `bincvt -d` converting COUNT PDT files of POINTS records (default 1,000 of 3,601) against
# `cp` copying the same files into a fresh folder. Uses hyperfine when it is installed, otherwise
# the best of several runs timed with date. The goal is bincvt within 3x of cp.
#   bench/bincvt_batch.sh [COUNT] [POINTS]      (ZX_BENCH_TIMER=date: time with date even so)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ZX_BUILD_DIR:-$root/build}"
count="${1:-1000}"
points="${2:-3601}"
"$root/scripts/build" --target benchmarks >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in"
"$build/bin/make_pdt_batch" "$work/in" "$count" "$points"
bincvt="$build/bin/bincvt"
echo "input: $count files, $(du -sh "$work/in" | cut -f1)"

if [ "${ZX_BENCH_TIMER:-}" != date ] && command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs 15 --prepare "rm -rf '$work/out' && mkdir '$work/out'" \
    -n cp "cp '$work'/in/*.PDT '$work/out/'" \
    -n "bincvt -d" "'$bincvt' -d '$work/out' '$work'/in/*.PDT"
else
  # Best of 7: the run least disturbed by the rest of the machine.
  best() {
    local best_ns="" start end
    for _ in 1 2 3 4 5 6 7; do
      rm -rf "$work/out" && mkdir "$work/out"
      start=$(date +%s%N)
      "$@" >/dev/null
      end=$(date +%s%N)
      if [ -z "$best_ns" ] || [ $((end - start)) -lt "$best_ns" ]; then best_ns=$((end - start)); fi
    done
    echo "$best_ns"
  }
  cp_ns=$(best bash -c "cp '$work'/in/*.PDT '$work/out/'")
  cv_ns=$(best bash -c "'$bincvt' -d '$work/out' '$work'/in/*.PDT")
  awk -v c="$cp_ns" -v b="$cv_ns" 'BEGIN { printf "cp        %8.1f ms\nbincvt -d %8.1f ms\nratio     %8.2f\n", c / 1e6, b / 1e6, b / c }'
fi
echo "output: $(du -sh "$work/out" | cut -f1) in $(ls "$work/out" | wc -l) files"
