#pragma once
// The Frequency Analyzer screen: how often each number was drawn in a recent period.

#include <string>
#include <string_view>

#include "analyses/chance_overlay.h"
#include "analyses/number_bar_chart.h"
#include "shell/window_types.h"

namespace duzor {

/// The counts of the numbers in the two-year-table rows of `period` (1..5), that is rows
/// periodFirstRow[period]..208.
NumberCounts periodCounts(const DrawHistory& history, TimePeriod period);

/// The caption of `period` (1..5), "Past 2 Years - 208 Draws" .. "Past 6 Weeks - 12 Draws".
std::string_view periodCaption(TimePeriod period);

/// The name of `period` (1..5) as a column or a field of the exported figures:
/// "past_2_years" .. "past_6_weeks".
std::string_view periodColumnName(TimePeriod period);

/// The figures of every period (--export-stats): number, then the count of each of the
/// five periods (past_2_years .. past_6_weeks).
std::string frequencyAnalyzerCsv(const DrawHistory& history);

class FrequencyAnalyzerWindow final : public ScreenWindow {
  public:
    FrequencyAnalyzerWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    /// E shows or hides what chance alone gives: the expected count and its band.
    void keyTyped(char key) override;

  private:
    ChanceOverlay overlay_;
};

}  // namespace duzor
