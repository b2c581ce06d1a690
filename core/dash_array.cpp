#include "core/dash_array.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace core {
namespace {

// How far beyond a short run's end its dash array reaches (world millimetres): no more is drawn.
constexpr double kBeyondRun = 1;

}  // namespace

DashArray DashArrayForRun(std::span<const PatternElement> pattern, double phase, double length) {
  DashArray out;
  const size_t count = pattern.size();
  if (count < 2 || count % 2 != 0 || !(length >= 0)) return out;
  double period = 0;
  for (const PatternElement& e : pattern) period += e.length;
  if (!(period > 0) || !std::isfinite(period)) return out;
  if (!(phase >= 0 && phase < period)) phase = 0;

  // The element the run starts in, and how far into it.
  size_t first = 0;
  double into = phase;
  while (first + 1 < count && into >= pattern[first].length) {
    into -= pattern[first].length;
    ++first;
  }
  const double left = std::max(0.0, pattern[first].length - into);

  if (left + period <= length) {
    // A whole cycle lies within the run, so every length is at most the run's.
    const size_t dash = first - first % 2;
    for (size_t k = 0; k < count; ++k) out.lengths.push_back(pattern[(dash + k) % count].length);
    out.offset = first == dash ? into : pattern[dash].length + into;
    return out;
  }

  // The run ends before the pattern comes round again: the array is the stretch it passes, from
  // the first dash that the run reaches. A gap the run starts in goes to the array's end, with the
  // run starting that far before the end, so that the array can begin with a dash.
  const bool startsInGap = !pattern[first].penDown;
  const double startGap = startsInGap ? left : 0;
  if (startGap >= length) return out;
  const double end = length - startGap;  // the run's end, from the array's start
  double covered = 0;
  const auto add = [&](double l) {
    // The last length may be vast; it needs to reach only a little past the run's end.
    out.lengths.push_back(covered + l - end > kBeyondRun ? end - covered + kBeyondRun : l);
    covered += l;
  };
  if (!startsInGap) add(left);
  for (size_t k = first + 1; covered < end && k <= first + count; ++k) add(pattern[k % count].length);
  if (out.lengths.size() % 2 != 0) out.lengths.push_back(kBeyondRun);
  out.lengths.back() += startGap;
  if (startsInGap) {
    double total = 0;
    for (const double l : out.lengths) total += l;
    out.offset = total - startGap;
  }
  return out;
}

}  // namespace core
