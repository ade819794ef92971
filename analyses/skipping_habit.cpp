// The Skipping Habit Table screen: how many draws a number skips between appearances.
#include "analyses/skipping_habit.h"

#include <algorithm>
#include <numeric>

#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

constexpr std::array<std::string_view, sinceFirstDrawPeriod + 1> captions{
    "",
    "  Past 2 Years - 208 Draws        ",
    "     Past Year - 104 Draws          ",
    "  Past 6 Months - 52 Draws        ",
    "  Past 3 Months - 26 Draws        ",
    "  Past 6 Weeks - 12 Draws        ",
    "  Draws since February 4, 1995"};

// The table's geometry: ten columns of 40 pixels (units), ten rows of 30 (tens).
constexpr int columnLineX(int i) {
    // Used for i = 1..9, giving x 179 to 499. Column i's text starts 8 pixels right of its line:
    // 179 and 187 for i = 1.
    return 40 * i + 139;
}
constexpr int rowLineY(int i) {
    return 30 * i + 63;
}
constexpr int cellLeft(int units) {
    return 40 * units + 147;
}
constexpr int cellTextTop(int tens) {
    return 30 * tens + 70;
}
// The clear of a cell: 25 x 10 pixels from 3 below the top of its count's text, where the
// glyphs of the count lie.
constexpr int cellClearTop(int tens) {
    return 30 * tens + 73;
}
constexpr int cellClearWidth = 25;
constexpr int cellClearHeight = 10;

void addSkip(SkipCounts& counts, int skip) {
    // The cap keeps the index inside the array: a skip of 120 lands in counter 99. A skip must not
    // be negative.
    ++counts[static_cast<std::size_t>(std::min(skip, skipCells - 1))];
}

}  // namespace

// Any period outside 1..5 yields lastDraw, which makes countSkips start at draw 1; draw 0 is then
// reached only by its walk back.
int skipPeriodLength(TimePeriod period, int lastDraw) {
    if (period < 1 || period > periodCount) {
        return lastDraw;
    }
    return periodLength[static_cast<std::size_t>(period)];
}

// Works in three steps: find where the skip running into the period began, count a skip at each
// hit, then count the one still open. With draws 0..9, length 4 and hits at 3, 7 and 8, the period
// starts at draw 6 and the walk back sets skipStart to 4. The hit at 7 counts a skip of 3, the hit
// at 8 a skip of 0, and the open skip is 1.
SkipCounts countSkips(std::span<const Draw> drawArchive, int number, int length) {
    SkipCounts counts{};
    const int last = static_cast<int>(drawArchive.size()) - 1;
    const auto holds = [&](int i) {
        return drawArchive[static_cast<std::size_t>(i)].contains(number);
    };
    // The period's first counted draw, and where the skip into it starts: after the
    // previous occurrence. Only the last skipCells draws before the period can matter,
    // since every skip from further back falls in the last counter; so the walk back stops
    // there, and a history of any length costs the period's draws only.
    const int first = std::max(last - length + 1, 0);
    const int backLimit = std::max(first - skipCells, 0);
    // Stays at backLimit when the walk back finds no hit. If that limit was not cut off at draw 0,
    // any skip measured from it is at least 100 and lands in the last counter.
    int skipStart = backLimit;  // the draw after the previous occurrence
    for (int i = first - 1; i >= backLimit; --i) {
        if (holds(i)) {
            skipStart = i + 1;
            break;
        }
    }
    for (int i = first; i <= last; ++i) {
        if (holds(i)) {
            addSkip(counts, i - skipStart);
            skipStart = i + 1;
        }
    }
    // A hit in the last draw leaves skipStart at last + 1, so no open skip is counted. An empty
    // archive has last = -1 and returns all zeros.
    if (skipStart <= last) {
        addSkip(counts, last + 1 - skipStart);  // the open skip
    }
    return counts;
}

std::string_view skipPeriodCaption(TimePeriod period) {
    // The clamp keeps the index in the array and off the empty entry 0.
    return captions[static_cast<std::size_t>(std::clamp(period, 1, sinceFirstDrawPeriod))];
}

SkippingHabitWindow::SkippingHabitWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, numberButtonRow("Number DN", cmdExit)) {
    // The period lives in shared state, so opening this screen replaces whatever choice was there
    // before.
    shared().selectedPeriod = 1;
}

void SkippingHabitWindow::paint(DrawingSurface& s) const {
    s.drawBox({1, 1}, {636, 438}, 3, colour::red);
    for (int i = 0; i <= 9; ++i) {
        s.putText({40 * i + 156, 40}, integerText(i), colour::black);
        if (i == 0) {
            continue;
        }
        s.putText({111, cellTextTop(i)}, integerText(10 * i), colour::black);
        s.drawLine({102, rowLineY(i)}, {536, rowLineY(i)}, solidPen(2, colour::blue));
        s.drawLine({columnLineX(i), 36}, {columnLineX(i), 360}, solidPen(2, colour::blue));
    }
    const Pen thick = solidPen(5, colour::red);
    s.drawLine({98, 32}, {539, 32}, thick);
    s.drawLine({98, 62}, {539, 62}, thick);
    s.drawLine({98, 363}, {539, 363}, thick);
    s.drawLine({98, 35}, {98, 363}, thick);
    s.drawLine({138, 35}, {138, 363}, thick);
    s.drawLine({539, 35}, {539, 363}, thick);
    s.putText({500, 7}, "Tested Number:", colour::navy);
    // Under the table: what the overlay's figures are, or the strip cleared of them.
    if (overlay_.shown()) {
        s.putText({100, 370}, "chance alone: the skips expected of each length (E hides)",
                  colour::darkGreen);
    } else {
        s.fillBox({98, 368}, {540, 388}, 1, colour::lightGrey);
    }
    drawSkippingTable(s);
}

void SkippingHabitWindow::keyTyped(char key) {
    overlay_.keyTyped(key, services(), *this);
}

void SkippingHabitWindow::privateCommand(int command, DrawingSurface& surface) const {
    // Redraws the figures and caption without the frame, so drawSkippingTable has to clear what it
    // overwrites.
    if (command == cmdDrawSkippingTable) {
        drawSkippingTable(surface);
    }
}

void SkippingHabitWindow::drawSkippingTable(DrawingSurface& s) const {
    const DrawHistory& h = history();
    const int tested = shared().testedNumber;
    const TimePeriod period = shared().selectedPeriod;
    const SkipCounts counts =
        countSkips(h.drawArchive(), tested, skipPeriodLength(period, h.drawCount() - 1));

    const int skips = std::accumulate(counts.begin(), counts.end(), 0);

    s.putText({610, 7}, integerText(tested, 2) + "  ", colour::yellow);
    for (int t = 0; t <= 9; ++t) {
        for (int u = 0; u <= 9; ++u) {
            const int x = cellLeft(u);
            const int clearTop = cellClearTop(t);
            s.fillBox({x, clearTop}, {x + cellClearWidth, clearTop + cellClearHeight}, 1,
                      colour::lightGrey);
            const int skip = 10 * t + u;
            if (overlay_.shown()) {
                const SkipShare kind =
                    skip == skipCells - 1 ? SkipShare::orMore : SkipShare::exactly;
                if (const std::string text = expectedSkipText(skip, kind, skips); !text.empty()) {
                    s.putText({x, cellTextTop(t)}, text, colour::darkGreen);
                }
                continue;
            }
            const int count = counts[static_cast<std::size_t>(skip)];
            if (count > 0) {
                s.putText({x, cellTextTop(t)}, integerText(count, 3), colour::purple);
            }
        }
    }
    s.putText({200, 7}, "          ", colour::blue);
    s.putText({240, 7}, skipPeriodCaption(period), colour::blue);
    if (period == sinceFirstDrawPeriod) {
        s.putText({200, 7}, integerText(h.drawCount()), colour::yellow);
    }
}

// Counts afresh from the same shared number and period as the table, and reports the real counts
// even while the overlay is shown.
std::string SkippingHabitWindow::description() const {
    const DrawHistory& h = history();
    const int tested = shared().testedNumber;
    const TimePeriod period = shared().selectedPeriod;
    const int length = skipPeriodLength(period, h.drawCount() - 1);
    const SkipCounts counts = countSkips(h.drawArchive(), tested, length);
    std::string skips;
    for (int g = 0; g < skipCells; ++g) {
        const int count = counts[static_cast<std::size_t>(g)];
        if (count > 0) {
            // Only lengths that occurred are listed, separated by commas; length 1 takes the
            // singular "draw", and the last counter reads "99 or more draws".
            skips += (skips.empty() ? "" : ", ") + std::to_string(g) +
                     (g == skipCells - 1 ? " or more" : "") + (g == 1 ? " draw: " : " draws: ") +
                     timesInWords(count);
        }
    }
    return std::string(title()) + ": how many draws " + numberInWords(tested) + " skips, " +
           periodInWords(period) +
           (period == sinceFirstDrawPeriod ? ", " + std::to_string(h.drawCount()) + " draws" : "") +
           ". Skips of " + (skips.empty() ? std::string("none") : skips) + ".";
}

std::string skippingHabitCsv(const DrawHistory& history) {
    constexpr TimePeriod openingPeriod = 1;
    CsvText csv;
    csv.field("number");
    for (int g = 0; g < skipCells - 1; ++g) {
        csv.field("skip_" + std::to_string(g));
    }
    csv.field("skip_" + std::to_string(skipCells - 1) + "_or_more").endRow();
    const int length = skipPeriodLength(openingPeriod, history.drawCount() - 1);
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const SkipCounts counts = countSkips(history.drawArchive(), n, length);
        csv.field(n);
        for (const int count : counts) {
            csv.field(count);
        }
        csv.endRow();
    }
    return csv.take();
}

}  // namespace duzor
