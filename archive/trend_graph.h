#pragma once
// The Trend Graph screen: the frequency walk of one number from a chosen draw. The walk
// steps up 4.5 pixels for every draw holding the number and down 1 for every other, so it
// stays level while the number comes up at its expected share of 2 draws in 11.

#include <span>
#include <string>
#include <vector>

#include "shell/window_types.h"

namespace duzor {

inline constexpr int trendMaxDraws = 600;

/// The points of the walk of `testedNumber` over draws first .. end - 1 of `archive`, at
/// most trendMaxDraws of them: the start point (7, 220), then one point per draw, x one
/// further and the height (+1.0, or -4.5 on a hit) truncated toward zero.
std::vector<Point> trendWalk(std::span<const Draw> archive, int testedNumber, int first, int end);

/// The span of draws first .. end - 1 as the graph names it: "1 Draw", "231  Draws", and
/// "600  Draws" for anything longer than 600.
std::string trendSpanText(int first, int end);

/// The last draw the walk plots.
int trendLastDraw(int first, int end);

/// The first draw that trendGraphCsv walks from: the graph holds at most trendMaxDraws,
/// ending with the last draw.
int trendExportFirstDraw(const DrawHistory& history);

/// The figures of the graph up to the last draw (--export-stats): the walks of every
/// number over the draws from trendExportFirstDraw, one row per draw: draw_index, date,
/// then number_1 .. number_33, the height of each walk after that draw in units of the
/// graph's axis (+1 is one grid step), 2 decimals.
std::string trendGraphCsv(const DrawHistory& history);

class TrendGraphWindow final : public ScreenWindow {
  public:
    TrendGraphWindow(ScreenServices& services, const ScreenIdentity& identity);

    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
