#pragma once
// The screen "What Chance Alone Gives": for a chosen period, the 33 counts against the
// expected count and its band of two standard deviations, the test of the counts together,
// the largest deviation corrected for having looked at 33 numbers, and the longest current
// gap with the chance of one that long; beside them the one sentence that holds for every
// draw.

#include "analyses/chance.h"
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

class ChanceWindow final : public ScreenWindow {
  public:
    ChanceWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
