// The Trend Graph screen: the frequency walk of one number from a chosen draw.
#include "archive/trend_graph.h"

#include <algorithm>
#include <array>

#include "history/draw_dates.h"
#include "history/history_file.h"
#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

// Follows one number through the draws from a chosen start and shows the result as a line graph or
// as text. The selected draw, the selection end and the tested number come from the shared state,
// and both outputs build the walk from them anew. Span text, last plotted draw and walk each apply
// the same limit of trendMaxDraws, so a change to the limit's handling in one must be made in all
// three.
constexpr Point walkStart{7, 220};
constexpr int baseLineY = 220;
constexpr int gridStep = 18;

}  // namespace

std::vector<Point> trendWalk(std::span<const Draw> archive, int testedNumber, int first, int end) {
    // Never past the draws the archive holds, whatever the bound says.
    const int last = std::min({first + trendMaxDraws, end, static_cast<int>(archive.size())});
    std::vector<Point> points{walkStart};
    // One place more than the draws, for the start point. The maximum with 0 matters because a
    // negative difference cast to size_t would ask for a huge reservation.
    points.reserve(static_cast<std::size_t>(std::max(last - first, 0)) + 1);
    int x = walkStart.x;
    // Kept as a double so that half pixels carry over; only the stored point is cut to an integer.
    // Two hits give 215.5 and then 211, stored as 215 and 211, while cutting the running height
    // itself would end at 210.
    double height = walkStart.y;
    // When the start is not below the limit the loop does not run and the result is the start
    // point alone, so callers can rely on at least one point.
    for (int i = std::max(first, 0); i < last; ++i) {
        ++x;
        height += archive[static_cast<std::size_t>(i)].contains(testedNumber) ? -4.5 : 1.0;
        points.push_back({x, static_cast<int>(height)});
    }
    return points;
}

std::string trendSpanText(int first, int end) {
    const int span = end - first;
    if (span > trendMaxDraws) {
        return integerText(trendMaxDraws) + "  Draws";
    }
    if (span == 1) {
        return "1 Draw";
    }
    return integerText(span) + "  Draws";
}

// With first 10 and end 700 the span of 690 is cut to draws 10 to 609, which are 600 draws; with
// end 100 it is draw 99. At a span of exactly 600 both branches give the same draw.
int trendLastDraw(int first, int end) {
    return end - first > trendMaxDraws ? first + trendMaxDraws - 1 : end - 1;
}

TrendGraphWindow::TrendGraphWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, numberButtonRow("Number DN", cmdExitSecondLevel)) {}

void TrendGraphWindow::paint(DrawingSurface& surface) const {
    const SharedState& s = shared();
    const int first = s.selectedDraw;
    const int end = s.selectionEnd;

    surface.fillBox({1, 1}, {637, 439}, 3, colour::red);
    surface.putText({500, 5}, "Tested Number:", colour::navy);
    surface.putText({94, 5}, "From:", colour::navy);
    surface.putText({111, 20}, "To:", colour::navy);

    surface.putText({10, 5}, trendSpanText(first, end), colour::purple);
    surface.putText({140, 5}, s.drawDateText, colour::purple);
    surface.putText({140, 20},
                    longDateText(dateOfDraw(trendLastDraw(first, end)), WeekdayGap::twoBlanks),
                    colour::purple);
    surface.putText({610, 5}, integerText(s.testedNumber, 2), colour::blue);

    surface.drawLine({10, baseLineY}, {610, baseLineY}, solidPen(1, colour::blue));
    surface.putText({624, 212}, "0", colour::blue);
    // Nine grid lines on each side of the base line, 18 pixels apart, so the outermost lie at y 58
    // and 382. One grid step equals four hits up or eighteen misses down.
    for (int m = 1; m <= 9; ++m) {
        const int offset = gridStep * m;
        surface.drawLine({8, baseLineY + offset}, {610, baseLineY + offset},
                         dottedPen(colour::yellow));
        surface.drawLine({8, baseLineY - offset}, {610, baseLineY - offset},
                         dottedPen(colour::yellow));
        // Appended: a literal + a temporary makes GCC 12 at -O3 warn of an overlapping
        // copy (-Wrestrict, a known false alarm).
        surface.putText({613, 212 - offset}, std::string("+").append(integerText(m, 2)),
                        colour::blue);
        surface.putText({616, 212 + offset}, std::string("-").append(integerText(m, 2)),
                        colour::blue);
    }

    const std::vector<Point> walk = trendWalk(history().drawArchive(), s.testedNumber, first, end);
    const Pen walkPen = solidPen(4, colour::red);
    // The pen position must be set before the first lineTo. The walk is never empty, so front() is
    // valid, and a walk of one point draws no line. At 600 draws the last x is 607, still short of
    // the grid's right end at 610.
    surface.moveTo(walk.front());
    for (std::size_t i = 1; i < walk.size(); ++i) {
        surface.lineTo(walk[i], walkPen);
    }
}

std::string TrendGraphWindow::description() const {
    const SharedState& s = shared();
    const int first = s.selectedDraw;
    const int end = s.selectionEnd;
    const std::vector<Point> walk = trendWalk(history().drawArchive(), s.testedNumber, first, end);
    // Heights read on the axis in grid steps; point k >= 1 is the walk after draw first + k - 1.
    const auto value = [&](std::size_t k) {
        // Subtracting from the base line makes heights above it positive although y grows
        // downward. The cast prevents integer division: one hit stores y 216, and 4 / 18 reads as
        // about 0.22 instead of 0.
        return fixedText((baseLineY - walk[k].y) / static_cast<double>(gridStep), 2);
    };
    const auto after = [&](std::size_t k) {
        // Point 0 comes before any draw has been counted, so it has no date of its own; the
        // formula would name the draw before the selection.
        return k == 0 ? std::string("at the start")
                      : "after " + dateInWords(first + static_cast<int>(k) - 1);
    };
    // Up the screen is a smaller y: the highest value has the smallest y, the first one found.
    std::size_t highest = 0;
    // Both extremes begin at point 0, so a walk without draws reports its start as highest and
    // lowest. The strict comparisons below keep the earliest point when heights are equal.
    std::size_t lowest = 0;
    for (std::size_t k = 1; k < walk.size(); ++k) {
        highest = walk[k].y < walk[highest].y ? k : highest;
        lowest = walk[k].y > walk[lowest].y ? k : lowest;
    }
    const std::size_t last = walk.size() - 1;
    return std::string(title()) + ": the trend of " + numberInWords(s.testedNumber) + " over " +
           trimmed(trendSpanText(first, end)) + " from " + dateInWords(first) + " to " +
           dateInWords(trendLastDraw(first, end)) + ". In grid steps, the walk starts at " +
           value(0) + " and ends at " + value(last) + "; highest " + value(highest) + " " +
           after(highest) + ", lowest " + value(lowest) + " " + after(lowest) + ".";
}

int trendExportFirstDraw(const DrawHistory& history) {
    return std::max(0, history.drawCount() - trendMaxDraws);
}

std::string trendGraphCsv(const DrawHistory& history) {
    auto at = [](int i) { return static_cast<std::size_t>(i); };
    const int first = trendExportFirstDraw(history);
    const int end = history.drawCount();
    std::array<std::vector<Point>, highestNumber + 1> walks;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        walks[at(n)] = trendWalk(history.drawArchive(), n, first, end);
    }
    CsvText csv;
    csv.field("draw_index").field("date").numberColumns("number_").endRow();
    // Point k of a walk (k >= 1) is its height after draw first + k - 1; the axis reads
    // (220 - y) / 18.
    for (int k = 1; k < static_cast<int>(walks[lowestNumber].size()); ++k) {
        const int index = first + k - 1;
        csv.field(index).field(isoDateOfDraw(index));
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            csv.field(fixedText((baseLineY - walks[at(n)][at(k)].y) / double{gridStep}, 2));
        }
        csv.endRow();
    }
    return csv.take();
}

}  // namespace duzor
