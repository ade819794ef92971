#pragma once
// The Regression Analyzer screen: the trend of one number's drawing frequency in every period.
// For each of the five periods a least-squares line is fitted to the 0/1 series "this draw
// holds the tested number" over the period's rows of the two-year table.

#include <array>
#include <optional>
#include <string>

#include "shell/window_types.h"

namespace duzor {

// Flag k (rows 1..208) is true when two-year-table row k holds the tested number; [0] unused.
using HitFlags = std::array<bool, tableRows + 1>;

/// The hit flags of `testedNumber` over rows 1..208 of `table`.
HitFlags hitFlags(const TwoYearTable& table, int testedNumber);

// The least-squares fit of one period: x is the row's position in the period (1..n),
// y its hit flag.
struct PeriodRegression {
    int n = 0;
    double meanX = 0;
    double meanY = 0;
    double sxy = 0;
    double sxx = 0;
    double syy = 0;
    double slope = 0;
    double intercept = 0;
    double covariance = 0;
    double sdX = 0;
    double sdY = 0;
    std::optional<double> correlation;  // absent when sdX or sdY is 0
    double fittedStart = 0;             // the line at x = 0
    double fittedEnd = 0;               // the line at x = n
    double regressionFactor = 0;        // (fittedEnd - fittedStart) / n
};

/// The fit of `testedNumber` (1..33) over period `period` (1..5) of `table`.
PeriodRegression regressPeriod(const TwoYearTable& table, int testedNumber, TimePeriod period);

// The four figures of a period row, each drawn whole.
/// 1000 x the factor with 2 decimals padded to 7, or " ---.--" when |factor| >= 10.
std::string regressionFactorText(const PeriodRegression& r);
/// The correlation with 4 decimals, or "--.---", padded to 8.
std::string correlationText(const PeriodRegression& r);
/// 100 x correlation squared with 3 decimals, or "--.---", padded to 6 inside "{" "%}".
std::string correlationPercentText(const PeriodRegression& r);
/// 100 x meanY with 2 decimals, padded to 5, then "%".
std::string frequencyText(const PeriodRegression& r);

struct LineSegment {
    Point from;
    Point to;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

/// The regression line of `period`: its right end sits at the period's fixed height at
/// x 629, its left end at the period's first row, raised or lowered by the fitted rise.
LineSegment regressionLine(const PeriodRegression& r, TimePeriod period);

/// The figures of every number and period (--export-stats): number, period ("Past 2
/// Years" ..), then the four figures of a period row as the screen writes them, without
/// padding: regression_factor_x1000 (2 decimals), correlation (4),
/// correlation_squared_percent (3), frequency_percent (2); a figure the screen shows as
/// dashes is empty.
std::string regressionAnalyzerCsv(const DrawHistory& history);

class RegressionAnalyzerWindow final : public ScreenWindow {
  public:
    RegressionAnalyzerWindow(ScreenServices& services, const ScreenIdentity& identity);
    void paint(DrawingSurface& surface) const override;
    std::string description() const override;
};

}  // namespace duzor
