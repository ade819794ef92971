#pragma once
// The 'OVERDUE' Chart screen: a 0-to-10 overdue rating of every number from a weighted
// score over five slices of the two-year table, the recent slices weighing more.

#include <array>
#include <string>

#include "analyses/chance_overlay.h"
#include "analyses/number_bar_chart.h"
#include "shell/window_types.h"

namespace duzor {

inline constexpr int overdueSliceCount = 5;
// The constant of every number's score (1/506); the shift cancels it.
inline constexpr double overdueK = 0.001976284585;

// Slice p (1..5) runs over rows periodFirstRow[p] .. periodFirstRow[p + 1] - 1.
using OverdueSliceCounts = std::array<NumberCounts, overdueSliceCount + 1>;  // [0] unused

struct OverdueScores {
    std::array<double, highestNumber + 1> score{};  // 1..33, shifted: the smallest is 0
    double span = 0;                                // high - low after the shift
};

/// The counts of the numbers in each slice of the two-year table.
OverdueSliceCounts overdueSliceCounts(const DrawHistory& history);

/// The scores from given slice counts: score(n) = sum over p of p * (K - count_p(n) / d(p)),
/// d(p) = periodHalfLength[p], then shifted so that the smallest is 0 when it was negative.
OverdueScores overdueScoresOf(const OverdueSliceCounts& slices);

/// The shifted scores of the two-year table and their span.
OverdueScores overdueScores(const DrawHistory& history);

/// 331 / span truncated, at least 1. A span of 0 (every score equal, so every bar 0) is
/// scaled as a span of 1.
int pixelsPerScore(double span);

/// The bar height of a shifted score: the scaled score truncated to a multiple of 4.
int overdueBarHeight(double score, int pixelsPerScore);

/// The pixels of the 0-to-10 rating axis for one step of the rating.
inline constexpr double overduePixelsPerRating = 33.0;

/// The figures of the chart (--export-stats): number, score (the shifted weighted score,
/// 4 decimals), rating (the bar's height on the 0-to-10 axis, 2 decimals).
std::string overdueChartCsv(const DrawHistory& history);

class OverdueChartWindow final : public ScreenWindow {
  public:
    OverdueChartWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    /// E shows or hides what chance alone gives: the same chance for every number.
    void keyTyped(char key) override;

  private:
    ChanceOverlay overlay_;
};

}  // namespace duzor
