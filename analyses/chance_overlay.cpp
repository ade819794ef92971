// What chance alone gives, drawn over the screens that invite a guess.
#include "analyses/chance_overlay.h"

#include <cmath>

#include "history/number_text.h"

namespace duzor {

void ChanceOverlay::keyTyped(char key, ScreenServices& services, AnalyzerWindow& screen) {
    if (key == chanceOverlayKey) {
        shown_ = !shown_;
        services.requestRepaint(screen);
    }
}

void drawCountBaseline(DrawingSurface& surface, const ChartScale& scale, int draws, Point textAt) {
    const CountBaseline b = countBaseline(draws);
    const double low = b.expected - 2 * b.sd;
    const double high = b.expected + 2 * b.sd;
    auto across = [&](double value, Pen pen) {
        // The height is measured from scale.minCount, so a value below the start of the axis comes
        // out negative. Such a line, or one more than 335 pixels up, is left out rather than moved
        // to the edge.
        const double height = (value - scale.minCount) * scale.pixelsPerCount;
        if (height >= 0 && height <= 335) {
            const int y = baselineY - static_cast<int>(height);
            surface.drawLine({41, y}, {630, y}, pen);
        }
    };
    across(low, dottedPen(colour::blue));
    across(high, dottedPen(colour::blue));
    across(b.expected, solidPen(1, colour::darkGreen));
    // The text gives the figures even where a line was left out. Its lower edge is held at 0
    // because no count is negative: 10 draws give 1.8, 2 sd 0.0 to 4.3.
    surface.putText(textAt,
                    joinedText({"chance alone: ", fixedText(b.expected, 1), ", 2 sd ",
                                fixedText(std::max(low, 0.0), 1), " to ", fixedText(high, 1)}),
                    colour::darkGreen);
}

std::string nextDrawChanceText() {
    return "chance alone: 6 in 33 (18.2 %) for every number in the next draw";
}

std::string expectedSkipText(int skip, SkipShare kind, int skips) {
    const double expected = skips * expectedSkipShare(skip, kind);
    if (expected < 0.05) {
        return "";
    }
    // From 9.95 on the decimal is dropped, since 9.96 would round to "10.0", four characters in a
    // cell of three. 100 skips at exactly 0 draws give 18.18, shown as 18.
    return padded(expected < 9.95 ? fixedText(expected, 1) : fixedText(expected, 0), 3);
}

}  // namespace duzor
