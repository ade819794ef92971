#pragma once
// The Conjunction Analyzer screen: how often each number came up with a chosen number.

#include "analyses/number_bar_chart.h"

#include <string>
#include "shell/typed_number.h"
#include "shell/window_types.h"

namespace duzor {

struct ConjunctionCounts {
    NumberCounts counts{};  // draws holding both n and the chosen number; 0 for the chosen
    int drawnTimes = 0;     // draws holding the chosen number
};

/// The counts over the two-year-table rows of `period` (1..5) for the chosen number.
ConjunctionCounts conjunctionCounts(const DrawHistory& history, TimePeriod period, int chosen);

/// True for a click inside the area that chooses a number: 55..615 by 31..392.
bool clickAccepted(Point at);

/// The number whose column holds x (number n owns 17n + 38 .. 17n + 54); 0 for an x
/// outside the columns of 1..33 (55..615).
int numberAtClickX(int x);

/// This screen's chart parameters for the chosen number.
NumberBarChart conjunctionChartLayout(int testedNumber);

/// The figures of the opening view for every chosen number (--export-stats), over the
/// past 2 years: number (the chosen one), drawn (its own count), then with_1 .. with_33,
/// the draws holding both; the chosen number's own column is empty.
std::string conjunctionAnalyzerCsv(const DrawHistory& history);

class ConjunctionAnalyzerWindow final : public ScreenWindow {
  public:
    ConjunctionAnalyzerWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
    /// Records the click; an accepted one repaints, any other sets clickX back to 1000.
    void leftButtonDown(Point at) override;
    /// A typed number is chosen as a click on its column would choose it.
    void keyTyped(char key) override;

  private:
    TypedNumber typed_;
};

}  // namespace duzor
