// The Frequency Analyzer screen: how often each number was drawn in a recent period.
#include "analyses/frequency_analyzer.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

#include <algorithm>
#include <array>

namespace duzor {

// Counts how often each number occurs from a period's first table row to the last row, then shows
// the result as a bar chart or puts it into words. paint and description both start from
// periodCounts and the shared selected period, so picture and text agree. The key handler only
// flips the overlay flag and asks for a repaint; paint is where the flag takes effect.
NumberCounts periodCounts(const DrawHistory& history, TimePeriod period) {
    NumberCounts counts{};
    const auto& table = history.twoYearTable();
    for (int row = periodFirstRow[static_cast<std::size_t>(period)]; row <= tableRows; ++row) {
        countDraw(counts, table[static_cast<std::size_t>(row)]);
    }
    return counts;
}

std::string_view periodCaption(TimePeriod period) {
    static constexpr std::array<std::string_view, periodCount + 1> captions{
        "",
        "Past 2 Years - 208 Draws",
        "Past Year - 104 Draws",
        "Past 6 Months - 52 Draws",
        "Past 3 Months - 26 Draws",
        "Past 6 Weeks - 12 Draws"};
    // The index is used as given, so callers must pass 1..5; the empty entry 0 lets a period serve
    // directly as its own index.
    return captions[static_cast<std::size_t>(period)];
}

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(ScreenServices& services,
                                                 const ScreenIdentity& identity)
    : ScreenWindow(services, identity, periodButtonRow()) {
    // This writes to state held outside the window, so a period left there before is replaced and
    // the screen starts on all 208 draws.
    shared().selectedPeriod = 1;
}

void FrequencyAnalyzerWindow::paint(DrawingSurface& surface) const {
    const NumberBarChart chart;  // the defaults are this screen's parameters
    // The period buttons keep the period in 1..5; the clamp only guards the tables.
    const TimePeriod period = std::clamp(shared().selectedPeriod, 1, periodCount);
    chart.drawFrameAndAxes(surface);
    surface.putText({450, 5}, periodCaption(period), colour::maroon);
    const NumberCounts counts = periodCounts(history(), period);
    const ChartScale scale = chart.scaleOf(counts);
    chart.drawValueAxis(surface, scale);
    chart.drawBars(surface, counts, scale);
    if (overlay_.shown()) {
        drawCountBaseline(surface, scale, periodDraws(period, history().drawCount()), {50, 5});
    }
}

void FrequencyAnalyzerWindow::keyTyped(char key) {
    overlay_.keyTyped(key, services(), *this);
}

std::string FrequencyAnalyzerWindow::description() const {
    const TimePeriod period = std::clamp(shared().selectedPeriod, 1, periodCount);
    return std::string(title()) + ": how often each number was drawn, " + periodInWords(period) +
           ", " + std::to_string(periodLength[static_cast<std::size_t>(period)]) +
           " draws. Times drawn: " + numberCountsInWords(periodCounts(history(), period)) + ".";
}

std::string_view periodColumnName(TimePeriod period) {
    static constexpr std::array<std::string_view, periodCount + 1> names{
        "", "past_2_years", "past_year", "past_6_months", "past_3_months", "past_6_weeks"};
    return names[static_cast<std::size_t>(period)];
}

std::string frequencyAnalyzerCsv(const DrawHistory& history) {
    auto at = [](int i) { return static_cast<std::size_t>(i); };
    CsvText csv;
    csv.field("number");
    std::array<NumberCounts, periodCount + 1> counts{};
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        csv.field(periodColumnName(p));
        counts[at(p)] = periodCounts(history, p);
    }
    csv.endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        csv.field(n);
        for (TimePeriod p = 1; p <= periodCount; ++p) {
            csv.field(counts[at(p)][at(n)]);
        }
        csv.endRow();
    }
    return csv.take();
}

}  // namespace duzor
