// The Regression Analyzer screen: the trend of one number's drawing frequency in every period.
#include "analyses/regression_analyzer.h"

#include <array>
#include <cmath>
#include <string_view>

#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell/figure_files.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

struct PeriodStyle {
    std::string_view label;
    Rgb colour;
};

// Periods 1..5 in the order they are computed and shown; [0] unused.
constexpr std::array<PeriodStyle, periodCount + 1> periodStyles{
    {{"", colour::black},
     {"Past 2 Years", colour::blue},
     {"Past Year", colour::darkGreen},
     {"Past 6 Months", colour::darkGrey},
     {"Past 3 Months", colour::red},
     {"Past 6 Weeks", colour::magenta}}};

// Pixels of height for a frequency difference of 1: the height of a hit line.
constexpr double pixelsPerFrequency = 270.0;
constexpr int lineRightX = 629;

// The x of two-year-table row k (1..208): ticks, hit lines and regression line starts.
constexpr int rowX(int row) {
    return 3 * row + 6;
}

// The fixed height of the right end of period p's regression line.
constexpr int rightEndHeight(TimePeriod period) {
    return 365 - 34 * (period + 1);
}

std::size_t index(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

HitFlags hitFlags(const TwoYearTable& table, int testedNumber) {
    HitFlags flags{};
    for (int row = 1; row <= tableRows; ++row) {
        flags[index(row)] = table[index(row)].contains(testedNumber);
    }
    return flags;
}

PeriodRegression regressPeriod(const TwoYearTable& table, int testedNumber, TimePeriod period) {
    const int n = periodLength[index(period)];
    const int first = periodFirstRow[index(period)];
    const HitFlags flags = hitFlags(table, testedNumber);

    // One pass of integer sums; every sum of products of deviations then has an exact
    // integer numerator and a single rounding, so a figure that is exactly zero (a hit
    // pattern symmetric within the period) comes out as zero, without a stray sign.
    long long sumX = 0;
    long long sumXX = 0;
    long long sumY = 0;
    long long sumXY = 0;
    for (int i = 1; i <= n; ++i) {
        const long long y = flags[index(first + i - 1)] ? 1 : 0;
        sumX += i;
        sumXX += static_cast<long long>(i) * i;
        sumY += y;
        sumXY += i * y;
    }
    const auto nn = static_cast<double>(n);

    PeriodRegression r;
    r.n = n;
    r.meanX = static_cast<double>(sumX) / nn;
    r.meanY = static_cast<double>(sumY) / nn;
    r.sxy = static_cast<double>(n * sumXY - sumX * sumY) / nn;
    r.sxx = static_cast<double>(n * sumXX - sumX * sumX) / nn;
    r.syy = static_cast<double>(n * sumY - sumY * sumY) / nn;  // y * y = y for a flag
    r.slope = r.sxy / r.sxx;
    r.intercept = r.meanY - r.slope * r.meanX;
    r.covariance = r.sxy / nn;
    r.sdX = std::sqrt(r.sxx / nn);
    r.sdY = std::sqrt(r.syy / nn);
    if (r.sdX != 0 && r.sdY != 0) {
        r.correlation = r.covariance / r.sdX / r.sdY;
    }
    r.fittedStart = r.intercept;
    r.fittedEnd = nn * r.slope + r.intercept;
    r.regressionFactor = (r.fittedEnd - r.fittedStart) / nn;
    return r;
}

std::string regressionFactorText(const PeriodRegression& r) {
    if (std::fabs(r.regressionFactor) >= 10) {
        return " ---.--";
    }
    return padded(fixedText(1000 * r.regressionFactor, 2), 7);
}

std::string correlationText(const PeriodRegression& r) {
    return padded(r.correlation ? fixedText(*r.correlation, 4) : "--.---", 8);
}

std::string correlationPercentText(const PeriodRegression& r) {
    const double c = r.correlation.value_or(0);
    // Appended rather than "{" + ...: GCC 12 at -O3 takes the insert at the front for an
    // overlapping copy (-Wrestrict, a known false alarm).
    std::string text = "{";
    text += padded(r.correlation ? fixedText(100 * c * c, 3) : "--.---", 6);
    text += "%}";
    return text;
}

std::string frequencyText(const PeriodRegression& r) {
    return padded(fixedText(100 * r.meanY, 2), 5) + "%";
}

LineSegment regressionLine(const PeriodRegression& r, TimePeriod period) {
    const int y0 = static_cast<int>(pixelsPerFrequency * r.fittedStart);
    const int y1 = static_cast<int>(pixelsPerFrequency * r.fittedEnd);
    const int rise = y1 - y0;
    const int h = rightEndHeight(period);
    return {{rowX(periodFirstRow[index(period)]), h + rise}, {lineRightX, h}};
}

RegressionAnalyzerWindow::RegressionAnalyzerWindow(ScreenServices& services,
                                                   const ScreenIdentity& identity)
    : ScreenWindow(services, identity, numberButtonRow("Number DOWN", cmdExit)) {
    shared().selectedPeriod = 1;
}

void RegressionAnalyzerWindow::paint(DrawingSurface& s) const {
    const TwoYearTable& table = history().twoYearTable();
    const int tested = shared().testedNumber;

    s.fillBox({1, 1}, {637, 439}, 3, colour::red);
    s.putText({230, 375}, "Frequency and Regression Chart", colour::maroon);
    s.putText({10, 3}, "Tested Time-Period", colour::navy);
    s.putText({7, 375}, "<-Two Years Back", colour::navy);
    s.putText({569, 375}, "Present->", colour::navy);
    s.putText({500, 3}, "Tested Number:", colour::navy);
    for (int row = 1; row <= tableRows; ++row) {
        s.drawLine({rowX(row), 368}, {rowX(row), 371}, solidPen(2, colour::navy));
    }
    s.putText({610, 3}, integerText(tested, 2), colour::yellow);

    const HitFlags flags = hitFlags(table, tested);
    for (int row = 1; row <= tableRows; ++row) {
        if (flags[index(row)]) {
            s.drawLine({rowX(row), 365}, {rowX(row), 95}, solidPen(2, colour::purple));
        }
    }

    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const PeriodStyle& style = periodStyles[index(p)];
        const PeriodRegression r = regressPeriod(table, tested, p);
        const int y = 15 * p + 3;
        s.putText({10, y}, style.label, style.colour);
        s.putText({130, y}, "Reg.Factor=", style.colour);
        s.putText({205, y}, regressionFactorText(r), style.colour);
        s.putText({280, y}, "Cor=", style.colour);
        s.putText({310, y}, correlationText(r), style.colour);
        s.putText({370, y}, correlationPercentText(r), style.colour);
        s.putText({470, y}, "Freq=", style.colour);
        s.putText({510, y}, frequencyText(r), style.colour);
        s.putText({570, y}, "{18.18%}", style.colour);
        const LineSegment line = regressionLine(r, p);
        s.drawLine(line.from, line.to, solidPen(3, style.colour));
    }
}

std::string RegressionAnalyzerWindow::description() const {
    const TwoYearTable& table = history().twoYearTable();
    const int tested = shared().testedNumber;
    // The figure texts of the period rows, read without their padding, braces and dashes.
    const auto figure = [](const std::string& text) {
        std::string read = trimmed(text);
        if (!read.empty() && read.front() == '{') {
            read = trimmed(read.substr(1, read.size() - 2));
        }
        return read.find("--") == std::string::npos ? read : std::string("none");
    };
    std::string text = std::string(title()) + ": the trend of " + numberInWords(tested) +
                       " over the five periods, with its regression lines.";
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const PeriodRegression r = regressPeriod(table, tested, p);
        text += ' ';
        text += periodStyles[index(p)].label;
        text += ": regression factor " + figure(regressionFactorText(r)) + ", correlation " +
                figure(correlationText(r)) + ", correlation squared " +
                figure(correlationPercentText(r)) + ", frequency " + figure(frequencyText(r)) +
                " against 18.18%.";
    }
    return text;
}

std::string regressionAnalyzerCsv(const DrawHistory& history) {
    static constexpr std::array<std::string_view, periodCount + 1> periodNames{
        "", "Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};
    CsvText csv;
    csv.field("number").field("period").field("regression_factor_x1000").field("correlation");
    csv.field("correlation_squared_percent").field("frequency_percent").endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        for (TimePeriod p = 1; p <= periodCount; ++p) {
            const PeriodRegression r = regressPeriod(history.twoYearTable(), n, p);
            const double c = r.correlation.value_or(0);
            // The texts the screen writes, without their padding and dashes.
            csv.field(n).field(periodNames[static_cast<std::size_t>(p)]);
            csv.field(
                std::fabs(r.regressionFactor) >= 10 ? "" : fixedText(1000 * r.regressionFactor, 2));
            csv.field(r.correlation ? fixedText(c, 4) : "");
            csv.field(r.correlation ? fixedText(100 * c * c, 3) : "");
            csv.field(fixedText(100 * r.meanY, 2)).endRow();
        }
    }
    return csv.take();
}

}  // namespace duzor
