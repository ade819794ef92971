#pragma once
// The Patterns screen: a map of the last 208 draws with one number highlighted. Each draw
// is a thin column, each number a row band; a click on a band indicates that number.

#include <optional>
#include <string>

#include "shell/typed_number.h"
#include "shell/window_types.h"

namespace duzor {

// The map's geometry, shared by the paint and the click rule.
/// The top of number v's row band (v 1..33); the band is ten pixels high.
constexpr int patternBandTop(int number) {
    return 10 * number + 24;
}
/// The number whose band holds y, or nothing outside the bands (34..363).
std::optional<int> patternNumberAt(int y);
/// The x of two-year-table row k's column (k 1..208): 8 for the oldest, 629 for the latest.
constexpr int patternColumnX(int row) {
    return 3 * row + 5;
}

/// The indicated number in three characters: " 7 ", "23 ".
std::string indicatedNumberText(int number);

/// The figures of the map (--export-stats), one row per draw of the two-year table,
/// oldest first: draw_index, date, then drawn_1 .. drawn_33, 1 where the draw holds the
/// number and 0 elsewhere.
std::string patternsCsv(const DrawHistory& history);

class PatternsWindow final : public ScreenWindow {
  public:
    PatternsWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    /// Records the click; a click on a number's band redraws the map at once.
    void leftButtonDown(Point at) override;
    /// A typed number is indicated as a click on its band would indicate it.
    void keyTyped(char key) override;
    void privateCommand(int command, DrawingSurface& surface) const override;

  private:
    TypedNumber typed_;

    /// Draws the indicated number and every mark of the map.
    void drawPatternMap(DrawingSurface& surface) const;
};

}  // namespace duzor
