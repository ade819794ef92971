// The Frequency Chart screen: the number counts of the whole history up to a chosen draw.
#include "archive/frequency_chart.h"

#include <algorithm>

#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {

// Counts how often each number was drawn from draw 0 up to the selected draw, and gives the result
// as a bar chart or as text. Painting and description both pass the shared selected draw to the
// same counting function, so picture and words agree. A key press only flips a flag and asks for a
// repaint; the next paint reads the flag.
NumberCounts archiveCounts(const DrawHistory& history, int lastDraw) {
    return history.countsUpTo(lastDraw);
}

NumberBarChart frequencyChartLayout() {
    NumberBarChart chart;
    chart.scaleRule = {331, ScaleKind::real, 0.1};
    chart.tickLimit = 350;
    chart.drawLimit = 335;
    chart.minorTicks = MinorTicks::on;
    chart.longTickStartX = 35;
    chart.longTickEndX = 39;
    chart.labelWidth = 4;
    chart.labelX = 3;
    chart.minimumLabelY = 355;
    chart.tickLabelColour = colour::purple;
    chart.barColour = colour::purple;
    chart.guideStartX = 41;
    return chart;
}

FrequencyChartWindow::FrequencyChartWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, {{cmdExitSecondLevel, "Exit", 433, 396, 200, 40}}) {}

void FrequencyChartWindow::paint(DrawingSurface& surface) const {
    const NumberBarChart chart = frequencyChartLayout();
    chart.drawFrame(surface);
    chart.drawHorizontalAxis(surface);
    chart.drawNumberLabels(surface);

    surface.putText({50, 5}, "Number of Times Numbers Drawn", colour::navy);
    surface.putText({5, 395}, "From:", colour::navy);
    surface.putText({22, 415}, "To:", colour::navy);
    surface.putText({51, 395}, "Saturday February 4, 1995", colour::blue);
    surface.putText({51, 415}, shared().drawDateCaption, colour::blue);

    chart.drawVerticalAxis(surface);
    const NumberCounts counts = archiveCounts(history(), shared().selectedDraw);
    const ChartScale scale = chart.scaleOf(counts);
    chart.drawValueAxis(surface, scale);
    chart.drawBars(surface, counts, scale);
    if (overlay_.shown()) {
        const int draws = std::clamp(shared().selectedDraw + 1, 0, history().drawCount());
        drawCountBaseline(surface, scale, draws, {300, 5});
    }
}

void FrequencyChartWindow::keyTyped(char key) {
    overlay_.keyTyped(key, services(), *this);
}

std::string FrequencyChartWindow::description() const {
    return std::string(title()) + ": how often each number was drawn from " + dateInWords(0) +
           " to " + dateInWords(shared().selectedDraw) + ". Times drawn: " +
           numberCountsInWords(archiveCounts(history(), shared().selectedDraw)) + ".";
}

std::string frequencyChartCsv(const DrawHistory& history) {
    const NumberCounts counts = archiveCounts(history, history.drawCount() - 1);
    CsvText csv;
    csv.field("number").field("count").endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        csv.field(n).field(counts[static_cast<std::size_t>(n)]).endRow();
    }
    return csv.take();
}

}  // namespace duzor
