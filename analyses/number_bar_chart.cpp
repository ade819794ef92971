// The shared 33-bar chart: its scale, its tick and bar geometry and its drawing stages.
#include "analyses/number_bar_chart.h"

#include <algorithm>
#include <cmath>

#include "history/number_text.h"

namespace duzor {

// Turns draws into counts, counts into a scale, and the scale into ticks and bars on a surface.
// The minimum count found by chartScale is the zero of the chart: barHeight subtracts it,
// valueTicks counts up from it, and drawValueAxis prints it at the foot. A screen therefore has to
// make the scale first and hand the same one to both the axis and the bar stage.
void countDraw(NumberCounts& counts, const Draw& draw) {
    for (const std::uint8_t k : draw.numbers) {
        if (k <= highestNumber) {
            ++counts[k];
        }
    }
}

ChartScale chartScale(const NumberCounts& counts, NumbersTaken taken, ScaleRule rule) {
    ChartScale scale;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        // A number left out must not touch the range: a count of 0 for it would pull the minimum
        // down and flatten all the other bars.
        if (!taken.takes(n)) {
            continue;
        }
        const int count = counts[static_cast<std::size_t>(n)];
        if (count > scale.maxCount) {
            scale.maxCount = count;
        }
        if (count < scale.minCount) {
            scale.minCount = count;
        }
    }
    // Equal counts would divide by zero; they are scaled as a spread of one count.
    const int spread = std::max(scale.maxCount - scale.minCount, 1);
    // With counts from 20 to 50 the default rule gives 331 / 30 = 11.03, truncated to 11 pixels a
    // count. A spread of 400 would truncate to 0, which the floor then raises to 1.
    double pixels = rule.span / spread;
    if (rule.kind == ScaleKind::integer) {
        pixels = std::trunc(pixels);
    }
    scale.pixelsPerCount = std::max(pixels, rule.floor);
    // Keeps labels more than 16 pixels apart: at 11 pixels a count every 2nd value is labelled, at
    // 1 pixel every 17th.
    scale.labelEvery = static_cast<int>(16.0 / scale.pixelsPerCount) + 1;
    return scale;
}

int barHeight(int count, const ChartScale& scale) {
    return static_cast<int>((count - scale.minCount) * scale.pixelsPerCount);
}

std::vector<ValueTick> valueTicks(const ChartScale& scale, int tickLimit, int drawLimit) {
    std::vector<ValueTick> ticks;
    double sum = 0;
    int height = 0;
    int value = scale.minCount;
    // The scale must be above zero or this loop would not end. At 11 pixels a count and the
    // default limits it yields heights 11 to 330; the next, 341, reaches the draw limit of 335.
    while (height + scale.pixelsPerCount < tickLimit) {
        sum += scale.pixelsPerCount;
        // Truncating the running sum, not each step, keeps the fractions of a real scale from
        // adding up to a drift.
        height = static_cast<int>(sum);
        ++value;
        if (height >= drawLimit) {
            break;  // heights only grow: no later tick is drawn either
        }
        // Labels fall on multiples of labelEvery, not on steps from the minimum: with a minimum of
        // 21 and every 2nd labelled, the first is 22.
        ticks.push_back({height, value, value % scale.labelEvery == 0});
    }
    return ticks;
}

void NumberBarChart::drawFrame(DrawingSurface& surface) const {
    surface.fillBox({1, 1}, {637, 439}, 3, colour::red);
}

void NumberBarChart::drawHorizontalAxis(DrawingSurface& surface) const {
    surface.drawLine({38, 357}, {630, 357}, solidPen(3, colour::darkGreen));
}

void NumberBarChart::drawNumberLabels(DrawingSurface& surface) const {
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const std::string text = integerText(n, 2);
        const Rgb labelIn = n == highlightedNumber ? highlightColour : labelColour;
        surface.putText({numberLabelX(n), 363}, text.substr(0, 1), labelIn);
        surface.putText({numberLabelX(n), 376}, text.substr(1, 1), labelIn);
    }
}

void NumberBarChart::drawVerticalAxis(DrawingSurface& surface) const {
    surface.drawLine({40, 5}, {40, 356}, solidPen(3, colour::darkGreen));
}

void NumberBarChart::drawFrameAndAxes(DrawingSurface& surface) const {
    drawFrame(surface);
    drawHorizontalAxis(surface);
    drawNumberLabels(surface);
    drawVerticalAxis(surface);
}

void NumberBarChart::drawValueAxis(DrawingSurface& surface, const ChartScale& scale) const {
    const Pen tickPen = solidPen(1, colour::purple);
    for (const ValueTick& tick : valueTicks(scale, tickLimit, drawLimit)) {
        const int y = baselineY - tick.height;
        if (tick.labelled) {
            surface.putText({labelX, 347 - tick.height}, integerText(tick.value, labelWidth),
                            tickLabelColour);
            surface.drawLine({longTickStartX, y}, {longTickEndX, y}, tickPen);
        } else if (minorTicks == MinorTicks::on) {
            surface.drawLine({37, y}, {39, y}, tickPen);
        }
    }
    // valueTicks starts one count above the minimum, so the minimum needs its own label here.
    surface.putText({labelX, minimumLabelY}, integerText(scale.minCount, labelWidth),
                    tickLabelColour);
}

void NumberBarChart::drawBars(DrawingSurface& surface, const NumberCounts& counts,
                              const ChartScale& scale) const {
    // Right to left, so a taller bar covers the guides of the bars to its right.
    for (int n = highestNumber; n >= lowestNumber; --n) {
        // The scale ignored this number, so its count may lie below the minimum and give a
        // negative height.
        if (!numbersTaken.takes(n)) {
            continue;
        }
        const int count = counts[static_cast<std::size_t>(n)];
        const int x = barX(n);
        // A count of 35 over a minimum of 20 at 11 pixels is 165 high, so the bar ends at y 190.
        const int top = barTop(barHeight(count, scale));
        surface.drawLine({x, baselineY}, {x, top}, solidPen(3, barColour));
        if (count != scale.minCount) {
            surface.drawLine({guideStartX, top}, {x, top}, dottedPen(colour::magenta));
        }
    }
}

}  // namespace duzor
