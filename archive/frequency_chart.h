#pragma once
// The Frequency Chart screen: the number counts of the whole history up to a chosen draw.

#include "analyses/chance_overlay.h"

#include <string>
#include "analyses/number_bar_chart.h"
#include "shell/window_types.h"

namespace duzor {

/// The counts of the numbers in draws 0..lastDraw of the archive; nothing for a negative
/// lastDraw, and never past the last draw of the archive.
NumberCounts archiveCounts(const DrawHistory& history, int lastDraw);

/// This screen's chart parameters: a real scale of at least 0.1, labels 4 wide.
NumberBarChart frequencyChartLayout();

/// The figures of the chart up to the last draw (--export-stats): number, count.
std::string frequencyChartCsv(const DrawHistory& history);

class FrequencyChartWindow final : public ScreenWindow {
  public:
    FrequencyChartWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    /// E shows or hides what chance alone gives: the expected count and its band.
    void keyTyped(char key) override;

  private:
    ChanceOverlay overlay_;
};

}  // namespace duzor
