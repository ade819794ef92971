// The 'OVERDUE' Chart screen: a 0-to-10 overdue rating of every number.
#include "analyses/overdue_chart.h"

#include <vector>

#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {

// Rates each number by how rarely it was drawn, with later slices of the two-year table weighing
// more, and shows the rating as bars or words. Data runs from slice counts to weighted scores, to
// a shift that makes the lowest score zero, and then to pixels through the span. paint and
// description repeat the same steps from the history and keep no scores between calls, so bars and
// spoken ratings agree.
OverdueSliceCounts overdueSliceCounts(const DrawHistory& history) {
    OverdueSliceCounts slices{};
    const auto& table = history.twoYearTable();
    for (std::size_t p = 1; p <= overdueSliceCount; ++p) {
        // The end row is excluded because it opens the next slice, so no draw is counted twice.
        // For the last slice this reads entry 6 of periodFirstRow.
        for (int row = periodFirstRow[p]; row < periodFirstRow[p + 1]; ++row) {
            countDraw(slices[p], table[static_cast<std::size_t>(row)]);
        }
    }
    return slices;
}

OverdueScores overdueScoresOf(const OverdueSliceCounts& slices) {
    OverdueScores result;
    auto& score = result.score;
    for (std::size_t p = 1; p <= overdueSliceCount; ++p) {
        const double divisor = periodHalfLength[p];
        for (std::size_t n = lowestNumber; n <= highestNumber; ++n) {
            // Being drawn lowers the score, so a higher score means more overdue. A number absent
            // from slice p gains p * K from it.
            score[n] -= static_cast<double>(p) * (slices[p][n] / divisor - overdueK);
        }
    }
    // Starting at 0 means low can only end at 0 or below, so the shift runs just for a negative
    // minimum.
    double low = 0.0;
    double high = -200.0;
    for (std::size_t n = lowestNumber; n <= highestNumber; ++n) {
        if (score[n] < low) {
            low = score[n];
        }
        if (score[n] > high) {
            high = score[n];
        }
    }
    if (low < 0) {
        // high moves along with the scores, which leaves the span unchanged: a low of -2 and a
        // high of 1 become 0 and 3, span 3 either way.
        high -= low;
        for (std::size_t n = lowestNumber; n <= highestNumber; ++n) {
            score[n] -= low;
        }
        low = 0;
    }
    result.span = high - low;
    return result;
}

OverdueScores overdueScores(const DrawHistory& history) {
    return overdueScoresOf(overdueSliceCounts(history));
}

int pixelsPerScore(double span) {
    // Distinct weighted frequencies differ by at least 1/312; a smaller span is the
    // rounding left of equal scores, and its quotient could overflow an int.
    constexpr double equalScores = 1e-6;
    if (span < equalScores) {
        span = 1;
    }
    // A span of 3 gives 110 pixels; a span above 331 would give 0 and erase the bars, hence the
    // minimum of 1.
    const int pixels = static_cast<int>(331 / span);
    return pixels == 0 ? 1 : pixels;
}

int overdueBarHeight(double score, int pixelsPerScore) {
    // A score of 3 at 110 pixels is 82.5 quarter steps, cut to 82, so the bar is 328 pixels high.
    return 4 * static_cast<int>(score * (pixelsPerScore * 0.25));
}

OverdueChartWindow::OverdueChartWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, {{cmdExit, "Exit", 7, 395, 625, 40}}) {
    shared().selectedPeriod = 1;
}

void OverdueChartWindow::paint(DrawingSurface& surface) const {
    const NumberBarChart chart;  // frame, axes and yellow labels only
    chart.drawFrameAndAxes(surface);
    const OverdueScores scores = overdueScores(history());

    // The rating axis: k = 0..10 at 33 pixels a step, no tick at 0.
    for (int k = 0; k <= 10; ++k) {
        if (k >= 1) {
            surface.drawLine({36, baselineY - 33 * k}, {39, baselineY - 33 * k},
                             solidPen(1, colour::blue));
        }
        surface.putText({18, 347 - 33 * k}, integerText(k, 2), colour::navy);
    }

    const int pixels = pixelsPerScore(scores.span);
    for (int n = highestNumber; n >= lowestNumber; --n) {
        const int height = overdueBarHeight(scores.score[static_cast<std::size_t>(n)], pixels);
        const int x = barX(n);
        const int top = barTop(height);
        surface.drawLine({x, baselineY}, {x, top}, solidPen(3, colour::maroon));
        if (height != 0) {
            surface.drawLine({45, top - 1}, {x, top - 1}, dottedPen(colour::magenta));
        }
    }
    if (overlay_.shown()) {
        surface.putText({60, 5}, nextDrawChanceText(), colour::darkGreen);
    }
}

void OverdueChartWindow::keyTyped(char key) {
    overlay_.keyTyped(key, services(), *this);
}

std::string OverdueChartWindow::description() const {
    const OverdueScores scores = overdueScores(history());
    const int pixels = pixelsPerScore(scores.span);
    // A bar's height read on the rating axis of 33 pixels a step.
    std::vector<std::string> ratings(highestNumber + 1);
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        ratings[i] =
            fixedText(overdueBarHeight(scores.score[i], pixels) / overduePixelsPerRating, 2);
    }
    return std::string(title()) +
           ": the overdue rating, 0 to 10, of every number over the last two years. Ratings: " +
           numberFiguresInWords(ratings) + ".";
}

std::string overdueChartCsv(const DrawHistory& history) {
    const OverdueScores scores = overdueScores(history);
    const int pixels = pixelsPerScore(scores.span);
    CsvText csv;
    csv.field("number").field("score").field("rating").endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const double score = scores.score[static_cast<std::size_t>(n)];
        csv.field(n).field(fixedText(score, 4));
        csv.field(fixedText(overdueBarHeight(score, pixels) / overduePixelsPerRating, 2));
        csv.endRow();
    }
    return csv.take();
}

}  // namespace duzor
