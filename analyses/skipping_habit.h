#pragma once
// The Skipping Habit Table screen: how many draws a number skips between appearances,
// counted by skip length (0..98, and 99 or more together) over a chosen period.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "analyses/chance_overlay.h"
#include "shell/window_types.h"

namespace duzor {

// Counter g (0..98) counts the skips of exactly g draws, counter 99 those of 99 or more.
inline constexpr int skipCells = 100;
using SkipCounts = std::array<int, skipCells>;

// selectedPeriod 6 on this screen: every draw since the first.
inline constexpr TimePeriod sinceFirstDrawPeriod = 6;

/// The period length N of `period` (1..6) for a history whose last draw is `lastDraw`:
/// the period's length for 1..5, `lastDraw` for 6.
int skipPeriodLength(TimePeriod period, int lastDraw);

/// The skips of `number` over `drawArchive` for a period of `length` draws N: every
/// occurrence after draw L - N (L the last draw) counts the skip back to the previous
/// occurrence (or to draw 0), and the open skip after the last occurrence is counted
/// whatever the period.
SkipCounts countSkips(std::span<const Draw> drawArchive, int number, int length);

/// The caption of `period` (1..6) written at (240, 7).
std::string_view skipPeriodCaption(TimePeriod period);

/// The figures of the opening view for every number (--export-stats), over the past 2
/// years: number, then skip_0 .. skip_98 and skip_99_or_more, the count of skips of each
/// length.
std::string skippingHabitCsv(const DrawHistory& history);

class SkippingHabitWindow final : public ScreenWindow {
  public:
    SkippingHabitWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    void privateCommand(int command, DrawingSurface& surface) const override;
    /// E shows or hides what chance alone gives: the expected count of each skip length.
    void keyTyped(char key) override;

  private:
    ChanceOverlay overlay_;

    /// The tested number, every cell and the period caption; the frame stays.
    void drawSkippingTable(DrawingSurface& surface) const;
};

}  // namespace duzor
