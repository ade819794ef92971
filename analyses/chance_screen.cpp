// The screen "What Chance Alone Gives".
#include "analyses/chance_screen.h"

#include <algorithm>
#include <cmath>

#include "analyses/frequency_analyzer.h"
#include "history/number_text.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

constexpr int chartLeft = 41;
constexpr int chartRight = 630;
constexpr int textLeft = 12;
constexpr int firstTextY = 268;
constexpr int lineStep = 18;

std::string signedText(double value, int decimals) {
    return joinedText({value >= 0 ? "+" : "", fixedText(value, decimals)});
}

// A probability for the screen: three significant digits, a tiny one in scientific form
// with its exponent.
std::string pText(Probability p) {
    return probabilityText(p, 3);
}

// The selected period lives in the shared state and indexes the period tables, hence the clamp.
// Both paint and description read it through here, so picture and text speak of the same period.
TimePeriod shownPeriod(const SharedState& state) {
    return std::clamp(state.selectedPeriod, 1, periodCount);
}

// The numbers outside the band, "7, 19", or "none".
std::string numbersOutside(const NumberCounts& counts, const CountBaseline& baseline) {
    std::string text;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        if (outsideTwoSd(counts[static_cast<std::size_t>(n)], baseline)) {
            // The separator goes in front of every number but the first, so the list needs no
            // trimming at its end.
            text += text.empty() ? "" : ", ";
            text += std::to_string(n);
        }
    }
    return text.empty() ? "none" : text;
}

}  // namespace

int ChanceChartScale::yOf(double count) const {
    // y grows downward, so the height is subtracted from the baseline. Truncation leaves a bar or
    // line less than one pixel lower than its exact place.
    return chanceBaselineY - static_cast<int>(count * pixelsPerCount);
}

ChanceChartScale chanceChartScale(const NumberCounts& counts, const CountBaseline& baseline) {
    // Starting from the upper edge of the band keeps the upper dotted line on the chart even when
    // no count reaches it.
    double top = baseline.expected + 2 * baseline.sd;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        top = std::max(top, static_cast<double>(counts[static_cast<std::size_t>(n)]));
    }
    // A tenth is added as room above. The floor of 1 keeps the division below from dividing by
    // zero when there are no draws and every count is 0. With 100 draws and no count above the
    // band, top is 25.9 * 1.1 = 28.5, which gives 6.67 pixels per count and puts the expected
    // line, 18.18, at y = 228 - 121 = 107.
    top = std::max(top * 1.1, 1.0);
    return {chanceChartHeight / top};
}

ChanceWindow::ChanceWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, periodButtonRow()) {
    // The period is shared state, so a value left there earlier is replaced: this screen opens on
    // period 1.
    shared().selectedPeriod = 1;
}

void ChanceWindow::paint(DrawingSurface& s) const {
    const TimePeriod period = shownPeriod(shared());
    // The history may be shorter than the period. The expectation has to rest on the draws that
    // exist, or every count would seem too low.
    const int draws = periodDraws(period, history().drawCount());
    const NumberCounts counts = periodCounts(history(), period);
    const CountsAgainstChance c = countsAgainstChance(counts, draws);
    const CountBaseline& b = c.baseline;
    const ChanceChartScale scale = chanceChartScale(counts, b);

    // Only the frame is taken from the common bar chart. Axes, lines and bars are drawn below with
    // this screen's own scale, which starts at 0.
    const NumberBarChart frame;
    frame.drawFrame(s);
    s.putText({50, 5}, "Counts against chance alone", colour::navy);
    s.putText({450, 5}, periodCaption(period), colour::maroon);

    // Axes, the number labels read downward, and the value labels of the three lines.
    s.drawLine({38, chanceBaselineY + 1}, {chartRight, chanceBaselineY + 1},
               solidPen(3, colour::darkGreen));
    s.drawLine({40, 26}, {40, chanceBaselineY}, solidPen(3, colour::darkGreen));
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const bool outside = outsideTwoSd(counts[static_cast<std::size_t>(n)], b);
        const std::string label = integerText(n, 2);
        const Rgb colour = outside ? colour::red : colour::yellow;
        // The label is two characters wide, and its first character is set above its second to fit
        // the narrow column of one bar.
        s.putText({numberLabelX(n), chanceBaselineY + 6}, label.substr(0, 1), colour);
        s.putText({numberLabelX(n), chanceBaselineY + 19}, label.substr(1, 1), colour);
    }
    s.putText({3, chanceBaselineY - 8}, "   0", colour::navy);

    const double low = b.expected - 2 * b.sd;
    const double high = b.expected + 2 * b.sd;
    // With few draws the lower edge falls below zero and would be drawn under the axis, so it is
    // skipped: 10 draws give 1.8 - 2.4 = -0.6, while 100 draws give 10.5.
    if (low > 0) {
        s.drawLine({chartLeft, scale.yOf(low)}, {chartRight, scale.yOf(low)},
                   dottedPen(colour::blue));
        s.putText({3, scale.yOf(low) - 8}, padded(fixedText(low, 1), 4), colour::blue);
    }
    s.drawLine({chartLeft, scale.yOf(high)}, {chartRight, scale.yOf(high)},
               dottedPen(colour::blue));
    s.putText({3, scale.yOf(high) - 8}, padded(fixedText(high, 1), 4), colour::blue);
    s.drawLine({chartLeft, scale.yOf(b.expected)}, {chartRight, scale.yOf(b.expected)},
               solidPen(1, colour::darkGreen));
    s.putText({3, scale.yOf(b.expected) - 8}, padded(fixedText(b.expected, 1), 4),
              colour::darkGreen);

    // The bars come after the three lines and so lie over them. Their red uses the same test as
    // the red labels and the list of numbers outside the band, which keeps the three in agreement.
    for (int n = highestNumber; n >= lowestNumber; --n) {
        const int count = counts[static_cast<std::size_t>(n)];
        const Rgb colour = outsideTwoSd(count, b) ? colour::red : colour::purple;
        const int top = count == 0 ? chanceBaselineY : scale.yOf(count);
        s.drawLine({barX(n), chanceBaselineY}, {barX(n), top}, solidPen(5, colour));
    }

    // The figures, one line each.
    const LongestGap gap = longestGap(currentGaps(history().drawArchive()));
    int y = firstTextY;
    // Each call writes one row and moves y down by lineStep, so the order of the calls is the
    // order on the screen; the six rows start at y = 268 to 358.
    auto line = [&](const std::string& text, Rgb colour) {
        s.putText({textLeft, y}, text, colour);
        y += lineStep;
    };
    line(joinedText({"Expected ", fixedText(b.expected, 1), " per number (", std::to_string(draws),
                     " draws x 6/33), sd ", fixedText(b.sd, 1), "; band of 2 sd: ",
                     fixedText(std::max(low, 0.0), 1), " to ", fixedText(high, 1)}),
         colour::navy);
    line(joinedText({"Outside the band (red): ", numbersOutside(counts, b), "; fair draws put ",
                     fixedText(expectedOutsideTwoSd(draws), 1), " of 33 there on average"}),
         colour::navy);
    line(joinedText({"All 33 counts together: chi-square ", fixedText(c.chiSquare, 2),
                     ", 32 degrees of freedom, p = ", pText(c.chiSquareP)}),
         colour::purple);
    // maxAbsZ has lost its sign, so z is computed again from the count to show whether the number
    // came too often (+) or too seldom.
    line(joinedText({"Largest |z|: number ", std::to_string(c.maxZNumber), ", z = ",
                     signedText(zScore(counts[static_cast<std::size_t>(c.maxZNumber)], draws), 2),
                     ", p for the furthest of 33 = ", pText(c.maxZP)}),
         colour::purple);
    // The gap is taken over the whole archive, not the chosen period, so this line stays the same
    // when the period changes.
    line(joinedText({"Longest current gap: ", std::to_string(gap.gap), " draws (number ",
                     std::to_string(gap.number), "); chance some number is away that long: ",
                     pText(gapChanceOfAnyNumber(gap.gap))}),
         colour::purple);
    line(std::string(everyDrawSentence), colour::maroon);
}

// The figures are computed anew through the same calls as in paint, so the words match the picture
// without paint having to run first.
std::string ChanceWindow::description() const {
    const TimePeriod period = shownPeriod(shared());
    const int draws = periodDraws(period, history().drawCount());
    const CountsAgainstChance c = countsAgainstChance(periodCounts(history(), period), draws);
    return joinedText({title(), ": the counts of ", periodInWords(period),
                       " against chance alone; the 33 counts together give p = ",
                       probabilityText(c.chiSquareP, 3), ", the largest deviation, number ",
                       std::to_string(c.maxZNumber), ", p = ", probabilityText(c.maxZP, 3), ". ",
                       everyDrawSentence});
}

// Reals and probabilities of the exported figures carry nine significant digits.
constexpr int chanceFigureDigits = 9;

std::string chanceCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("period").field("number").field("count").field("expected").field("sd");
    csv.field("z").field("p_two_sided").endRow();
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const NumberCounts counts = periodCounts(history, p);
        const int draws = periodDraws(p, history.drawCount());
        const CountBaseline baseline = countBaseline(draws);
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            const int count = counts[static_cast<std::size_t>(n)];
            csv.field(periodColumnName(p)).field(n).field(count);
            csv.field(significantText(baseline.expected, chanceFigureDigits))
                .field(significantText(baseline.sd, chanceFigureDigits));
            csv.field(significantText(zScore(count, draws), chanceFigureDigits))
                .field(probabilityText(binomialTwoSided(count, draws), chanceFigureDigits));
            csv.endRow();
        }
    }
    return csv.take();
}

std::string chanceSummaryCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("period").field("draws").field("chi_square").field("df").field("p_value");
    csv.field("max_abs_z").field("max_z_number").field("p_max_z_corrected").endRow();
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const int draws = periodDraws(p, history.drawCount());
        const CountsAgainstChance c = countsAgainstChance(periodCounts(history, p), draws);
        csv.field(periodColumnName(p)).field(draws);
        csv.field(significantText(c.chiSquare, chanceFigureDigits));
        csv.field(chanceDegreesOfFreedom).field(probabilityText(c.chiSquareP, chanceFigureDigits));
        csv.field(significantText(c.maxAbsZ, chanceFigureDigits)).field(c.maxZNumber);
        csv.field(probabilityText(c.maxZP, chanceFigureDigits)).endRow();
    }
    return csv.take();
}

std::string chanceGapsCsv(const DrawHistory& history) {
    const NumberGaps gaps = currentGaps(history.drawArchive());
    CsvText csv;
    csv.field("number").field("current_gap").field("p_this_number").field("p_any_number");
    csv.endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const int gap = gaps[static_cast<std::size_t>(n)];
        csv.field(n).field(gap).field(
            probabilityText(gapChanceOfOneNumber(gap), chanceFigureDigits));
        csv.field(probabilityText(gapChanceOfAnyNumber(gap), chanceFigureDigits)).endRow();
    }
    return csv.take();
}

}  // namespace duzor
