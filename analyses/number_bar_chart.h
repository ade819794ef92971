#pragma once
// The 33-bar chart of number counts shared by the Frequency Analyzer, the Conjunction
// Analyzer, the 'OVERDUE' Chart and the Frequency Chart: a pipeline of small stages,
// counts -> value range and scale (ChartScale) -> tick and bar geometry -> primitives
// (NumberBarChart). Each screen fills in its own column of parameters.

#include <array>
#include <vector>

#include "history/draw_history.h"
#include "surface/drawing_surface.h"

namespace duzor {

// Counter n (1..33) is how often number n occurs; counter 0 takes an entry 0 harmlessly.
using NumberCounts = std::array<int, highestNumber + 1>;

/// Adds one to the counter of each of the draw's six numbers; a value outside 0..33
/// (which no valid draw holds) is ignored rather than counted out of bounds.
void countDraw(NumberCounts& counts, const Draw& draw);

// Which numbers the chart takes: all 33, or all but one.
struct NumbersTaken {
    int leftOut = 0;  // 0: none left out
    bool takes(int n) const { return n != leftOut; }
};

enum class ScaleKind { integer, real };

// How the scale is made from the spread of the counts: span / spread, truncated for an
// integer scale, and never below the floor.
struct ScaleRule {
    double span = 331;
    ScaleKind kind = ScaleKind::integer;
    double floor = 1;
};

struct ChartScale {
    int maxCount = 1;
    int minCount = 32000;
    double pixelsPerCount = 1;
    int labelEvery = 1;
};

/// The scale over the counts of the numbers taken. A spread of 0 (every count taken
/// equal and at least 1) is scaled as a spread of 1: every bar is the baseline stub and
/// the single tick one count above the minimum stands at the span, exactly as when all
/// counts are 0 or 1.
ChartScale chartScale(const NumberCounts& counts, NumbersTaken taken, ScaleRule rule);

// Geometry of number n's column (n = 1..33).
inline constexpr int barX(int n) {
    return 17 * n + 49;
}
inline constexpr int numberLabelX(int n) {
    return 17 * n + 45;
}
inline constexpr int baselineY = 355;
/// The top y of a bar of `height` pixels: a zero bar is a one-pixel stub at 356.
inline constexpr int barTop(int height) {
    return height == 0 ? baselineY + 1 : baselineY - height;
}

/// The bar height of `count` above the minimum: the product truncated toward zero.
int barHeight(int count, const ChartScale& scale);

struct ValueTick {
    int height = 0;  // pixels above the baseline
    int value = 0;
    bool labelled = false;
};

/// The ticks of the value axis below `drawLimit`: heights from the running sum of the
/// scale, values counting up from minCount, the loop ending before `tickLimit`.
std::vector<ValueTick> valueTicks(const ChartScale& scale, int tickLimit, int drawLimit);

enum class MinorTicks { off, on };

// The chart layout with its parameters; the defaults are the Frequency Analyzer's column.
struct NumberBarChart {
    NumbersTaken numbersTaken;
    Rgb labelColour = colour::yellow;
    int highlightedNumber = 0;  // 0: none; its label is drawn in highlightColour
    Rgb highlightColour = colour::yellow;
    ScaleRule scaleRule;
    int tickLimit = 350;
    int drawLimit = 335;
    MinorTicks minorTicks = MinorTicks::on;
    int longTickStartX = 35;
    int longTickEndX = 39;
    int labelWidth = 3;
    int labelX = 8;
    int minimumLabelY = 350;
    Rgb tickLabelColour = colour::navy;
    Rgb barColour = colour::purple;
    int guideStartX = 41;

    ChartScale scaleOf(const NumberCounts& counts) const {
        return chartScale(counts, numbersTaken, scaleRule);
    }

    // The drawing stages, in the order a screen calls them; a screen may put its own texts
    // between them.
    /// The red frame around the client area.
    void drawFrame(DrawingSurface& surface) const;
    /// The horizontal axis with the baseline.
    void drawHorizontalAxis(DrawingSurface& surface) const;
    /// The number labels 1..33, read downward, the highlighted one in its colour.
    void drawNumberLabels(DrawingSurface& surface) const;
    /// The vertical axis.
    void drawVerticalAxis(DrawingSurface& surface) const;
    /// The frame, both axes and the labels, for the screens that put nothing between them.
    void drawFrameAndAxes(DrawingSurface& surface) const;
    /// The value ticks with their labels, then the label of the minimum count.
    void drawValueAxis(DrawingSurface& surface, const ChartScale& scale) const;
    /// The bars of the numbers taken, 33 down to 1, each with its dotted guide.
    void drawBars(DrawingSurface& surface, const NumberCounts& counts,
                  const ChartScale& scale) const;
};

}  // namespace duzor
