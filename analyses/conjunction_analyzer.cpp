// The Conjunction Analyzer screen: how often each number came up with a chosen number.
#include "analyses/conjunction_analyzer.h"

#include <algorithm>

#include "analyses/frequency_analyzer.h"
#include "history/number_text.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

// clickX holds this when there is no click to apply.
constexpr int noClick = 1000;

}  // namespace

// Counts the numbers of those draws in the period that contain `chosen`. `period` and `chosen`
// index arrays unchecked here, so callers must pass them in range, as paint and description do by
// clamping.
ConjunctionCounts conjunctionCounts(const DrawHistory& history, TimePeriod period, int chosen) {
    ConjunctionCounts result;
    const auto& table = history.twoYearTable();
    for (int row = periodFirstRow[static_cast<std::size_t>(period)]; row <= tableRows; ++row) {
        const Draw& draw = table[static_cast<std::size_t>(row)];
        if (draw.contains(chosen)) {
            countDraw(result.counts, draw);
        }
    }
    // Each counted draw contains the chosen number, so its own counter is the number of such
    // draws. It must be read before it is cleared, and clearing it keeps it from towering over the
    // others in the chart: 3 draws with number 7 give drawnTimes 3 and a counter of 0 for 7.
    auto& own = result.counts[static_cast<std::size_t>(chosen)];
    result.drawnTimes = own;
    own = 0;
    return result;
}

// The x limits are those of numberAtClickX, so an accepted click always yields a number from 1 to
// 33, never 0.
bool clickAccepted(Point at) {
    return at.x >= 55 && at.x <= 615 && at.y >= 31 && at.y <= 392;
}

int numberAtClickX(int x) {
    if (x < 55 || x > 615) {
        return 0;
    }
    // Each number owns a column 17 pixels wide: x from 55 to 71 gives 1, 72 gives 2, and the last,
    // 615, gives 560 / 17 + 1 = 33 by whole division.
    return (x - 55) / 17 + 1;
}

NumberBarChart conjunctionChartLayout(int testedNumber) {
    NumberBarChart chart;
    chart.numbersTaken = {testedNumber};
    chart.labelColour = colour::maroon;
    chart.highlightedNumber = testedNumber;
    chart.highlightColour = colour::yellow;
    chart.scaleRule = {317, ScaleKind::integer, 1};
    chart.tickLimit = 360;
    chart.drawLimit = 340;
    chart.minorTicks = MinorTicks::off;
    chart.longTickStartX = 36;
    chart.longTickEndX = 40;
    chart.labelWidth = 3;
    chart.labelX = 8;
    chart.minimumLabelY = 348;
    chart.tickLabelColour = colour::purple;
    chart.barColour = colour::navy;
    chart.guideStartX = 44;
    return chart;
}

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(ScreenServices& services,
                                                     const ScreenIdentity& identity)
    : ScreenWindow(services, identity, periodButtonRow()) {
    shared().selectedPeriod = 1;
    // noClick lies to the right of the last column, so it can never pass for a click on a number.
    shared().clickX = noClick;
}

void ConjunctionAnalyzerWindow::leftButtonDown(Point at) {
    shared().clickX = at.x;
    shared().clickY = at.y;
    if (clickAccepted(at)) {
        // The click chooses the number; clickX keeps it, as later repaints would choose it
        // again.
        shared().testedNumber = numberAtClickX(at.x);
        services().requestRepaint(*this);
    } else {
        // A click outside the columns leaves testedNumber as it was and asks for no repaint, so
        // the chart on the screen stays valid.
        shared().clickX = noClick;
    }
}

void ConjunctionAnalyzerWindow::keyTyped(char key) {
    // A result of 0 means that the keys so far give no number to apply.
    if (const int number = typed_.type(key); number != 0) {
        // A typed number takes the path of a mouse click, so both set the same state and repaint
        // alike. This relies on barX(number) lying in that number's column of numberAtClickX; the
        // height 200 only has to lie between 31 and 392.
        leftButtonDown({barX(number), 200});  // on the number's bar
    }
}

void ConjunctionAnalyzerWindow::paint(DrawingSurface& surface) const {
    const SharedState& state = shared();
    // The handlers keep both in range; the clamps only guard the tables.
    const int tested = std::clamp(state.testedNumber, lowestNumber, highestNumber);
    const TimePeriod period = std::clamp(state.selectedPeriod, 1, periodCount);
    const NumberBarChart chart = conjunctionChartLayout(tested);

    chart.drawFrame(surface);
    chart.drawHorizontalAxis(surface);
    chart.drawNumberLabels(surface);
    chart.drawVerticalAxis(surface);
    surface.putText({230, 5}, periodCaption(period), colour::maroon);

    const ConjunctionCounts counted = conjunctionCounts(history(), period, tested);
    surface.putText({480, 5}, integerText(tested, 2), colour::yellow);
    surface.putText({558, 5}, integerText(counted.drawnTimes, 3), colour::yellow);
    surface.putText({420, 5}, "Number:", colour::purple);
    surface.putText({510, 5}, "Drawn:", colour::purple);
    surface.putText({590, 5}, counted.drawnTimes == 1 ? "Time" : "Times", colour::purple);

    // The scale is derived from the counts after the chosen number's own was cleared. The value
    // axis and the bars must share this one scale, or the bars would not match the tick labels.
    const ChartScale scale = chart.scaleOf(counted.counts);
    chart.drawValueAxis(surface, scale);
    chart.drawBars(surface, counted.counts, scale);
}

// The clamps and the counting are those of paint, so the spoken figures are the ones drawn.
std::string ConjunctionAnalyzerWindow::description() const {
    const SharedState& state = shared();
    const int tested = std::clamp(state.testedNumber, lowestNumber, highestNumber);
    const TimePeriod period = std::clamp(state.selectedPeriod, 1, periodCount);
    const ConjunctionCounts counted = conjunctionCounts(history(), period, tested);
    return std::string(title()) + ": how often each number came up together with " +
           numberInWords(tested) + ", " + periodInWords(period) + "; " + numberInWords(tested) +
           " drawn " + timesInWords(counted.drawnTimes) +
           ". Times together: " + numberCountsInWords(counted.counts, tested) + ".";
}

std::string conjunctionAnalyzerCsv(const DrawHistory& history) {
    constexpr TimePeriod openingPeriod = 1;
    CsvText csv;
    csv.field("number").field("drawn").numberColumns("with_").endRow();
    for (int chosen = lowestNumber; chosen <= highestNumber; ++chosen) {
        const ConjunctionCounts counted = conjunctionCounts(history, openingPeriod, chosen);
        csv.field(chosen).field(counted.drawnTimes);
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            csv.field(n == chosen ? std::string()
                                  : std::to_string(counted.counts[static_cast<std::size_t>(n)]));
        }
        csv.endRow();
    }
    return csv.take();
}

}  // namespace duzor
