#pragma once
// Rondax's main window, headless (tests/support/plotter_window.h): a platform whose windows draw on
// recording surfaces, an A4 portrait printer page, a few installed fonts, and a private folder for
// RONDAX.INI and documents.
#include <gtest/gtest.h>

#include <string>

#include "tests/polar/rondax_traits.h"
#include "tests/support/temp_dir.h"

namespace polar::testing {

// The printable area of an A4 sheet on a printer with 10 pt margins, and twips per millimetre.
inline constexpr double kPageWidthMm = RondaxTraits::kPageWidthMm;
inline constexpr double kPageHeightMm = RondaxTraits::kPageHeightMm;
inline constexpr double kTwips = test_support::kTwipsPerMm;

using test_support::ReadAll;
using test_support::TempDir;
using test_support::WriteAll;

// The main-window run both plotters share, with Rondax's traits.
using RondaxFixture = test_support::PlotterWindow<RondaxTraits>;

}  // namespace polar::testing
