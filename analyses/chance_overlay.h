#pragma once
// What chance alone gives, drawn over the screens that invite a guess when the user asks
// for it with the key E: the expected count and its band of two standard deviations on
// the bar charts, the same chance for every number on the 'OVERDUE' Chart, the expected
// count of each skip length on the Skipping Habit Table. Hidden when a screen opens.

#include <string>
#include <string_view>

#include "analyses/chance.h"
#include "analyses/number_bar_chart.h"
#include "shell/window_types.h"

namespace duzor {

/// The key that shows or hides the overlay ('e' for E with or without Shift).
inline constexpr char chanceOverlayKey = 'e';

/// The line of the bar charts' help dialogs on the key E.
inline constexpr std::string_view chanceOverlayBarChartHelp =
    "Key E shows or hides what chance alone gives: the expected count and the band of two "
    "standard deviations around it. It starts hidden.";

// Whether a screen shows what chance alone gives beside its own figures: a screen holds
// one, hidden when the screen opens, and hands it the keys typed in the screen.
class ChanceOverlay {
  public:
    bool shown() const { return shown_; }
    /// E shows or hides the overlay and asks for the repaint of `screen`; other keys do
    /// nothing.
    void keyTyped(char key, ScreenServices& services, AnalyzerWindow& screen);

  private:
    bool shown_ = false;
};

/// On a NumberBarChart with `scale`: a solid dark green line at the expected count of
/// `draws` draws and dotted blue lines two sd above and below it, each where it falls on
/// the value axis, and their figures as text at `textAt`.
void drawCountBaseline(DrawingSurface& surface, const ChartScale& scale, int draws, Point textAt);

/// The text of the 'OVERDUE' Chart's overlay: the same chance for every number.
std::string nextDrawChanceText();

/// What a cell of the Skipping Habit Table shows under the overlay: the count of skips of
/// length `skip` (the last cell: `skip` or more) that fair draws give among `skips` skips,
/// in at most three characters; empty below 0.05.
std::string expectedSkipText(int skip, SkipShare kind, int skips);

}  // namespace duzor
