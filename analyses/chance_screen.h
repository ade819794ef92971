#pragma once
// The screen "What Chance Alone Gives": for a chosen period, the 33 counts against the
// expected count and its band of two standard deviations, the test of the counts together,
// the largest deviation corrected for having looked at 33 numbers, and the longest current
// gap with the chance of one that long; beside them the one sentence that holds for every
// draw.

#include "analyses/chance.h"

#include <string>
#include "shell/window_types.h"

namespace duzor {

// The chart of this screen: counts from 0 at the baseline, real scale.
struct ChanceChartScale {
    double pixelsPerCount = 1;
    /// The y of `count` (or of an expectation) on the chart, truncated toward zero.
    int yOf(double count) const;
};

inline constexpr int chanceBaselineY = 228;
inline constexpr int chanceChartHeight = 190;

/// The scale that fits the largest count and the top of the band with room above.
ChanceChartScale chanceChartScale(const NumberCounts& counts, const CountBaseline& baseline);

/// The sentence every analysis stands beside.
inline constexpr std::string_view everyDrawSentence =
    "Every number has a 6 in 33 (18.2 %) chance in every draw, whatever it did before.";

/// What chance alone gives for each period and number (--export-stats): period (named as
/// periodColumnName names it), number, count, expected, sd, z, p_two_sided (exact
/// binomial); every real with nine significant digits.
std::string chanceCsv(const DrawHistory& history);

/// One row per period: period, draws, chi_square, df, p_value, max_abs_z, max_z_number,
/// p_max_z_corrected (33 times the two-sided p of that number, at most 1).
std::string chanceSummaryCsv(const DrawHistory& history);

/// Over the whole history: number, current_gap, p_this_number ((27/33)^gap),
/// p_any_number (the chance that some number is away that long).
std::string chanceGapsCsv(const DrawHistory& history);

class ChanceWindow final : public ScreenWindow {
  public:
    ChanceWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
