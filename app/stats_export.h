#pragma once
// The figures of the statistics screens as CSV, one text per screen, for a spreadsheet:
// what each screen shows on its opening view, taken from the same statistics functions
// its paint routine calls, with a header row that names each column. The Frequency and
// Regression Analyzers give every period, the screens of one tested number give every
// number, and the Frequency Chart and Trend Graph run up to the last draw.

#include <string>
#include <vector>

#include "history/draw_history.h"

namespace duzor {

/// number, then the count of each of the five periods (past_2_years .. past_6_weeks).
std::string frequencyAnalyzerCsv(const DrawHistory& history);

/// number, period ("Past 2 Years" ..), then the four figures of a period row as the
/// screen writes them, without padding: regression_factor_x1000 (2 decimals),
/// correlation (4), correlation_squared_percent (3), frequency_percent (2); a figure the
/// screen shows as dashes is empty.
std::string regressionAnalyzerCsv(const DrawHistory& history);

/// Over the past 2 years: number (the chosen one), drawn (its own count), then with_1 ..
/// with_33, the draws holding both; the chosen number's own column is empty.
std::string conjunctionAnalyzerCsv(const DrawHistory& history);

/// number, score (the shifted weighted score, 4 decimals), rating (the bar's height on
/// the 0-to-10 axis, 2 decimals).
std::string overdueChartCsv(const DrawHistory& history);

/// One row per draw of the map, oldest first: draw_index, date, then drawn_1 ..
/// drawn_33, 1 where the draw holds the number and 0 elsewhere.
std::string patternsCsv(const DrawHistory& history);

/// Over the past 2 years: number, then skip_0 .. skip_98 and skip_99_or_more, the count
/// of skips of each length.
std::string skippingHabitCsv(const DrawHistory& history);

/// Every draw up to the last: number, count.
std::string frequencyChartCsv(const DrawHistory& history);

/// The walks of every number over the last draws the graph holds (at most 600, ending
/// with the last draw): draw_index, date, then number_1 .. number_33, the height of each
/// walk after that draw in units of the graph's axis (+1 is one grid step), 2 decimals.
std::string trendGraphCsv(const DrawHistory& history);

/// The first draw that trendGraphCsv walks from.
int trendExportFirstDraw(const DrawHistory& history);

/// What chance alone gives for each period and number: period (as the columns of
/// frequencyAnalyzerCsv), number, count, expected, sd, z, p_two_sided (exact binomial).
std::string chanceCsv(const DrawHistory& history);

/// One row per period: period, draws, chi_square, df, p_value, max_abs_z, max_z_number,
/// p_max_z_corrected (33 times the two-sided p of that number, at most 1).
std::string chanceSummaryCsv(const DrawHistory& history);

/// Over the whole history: number, current_gap, p_this_number ((27/33)^gap),
/// p_any_number (the chance that some number is away that long).
std::string chanceGapsCsv(const DrawHistory& history);

struct StatsFile {
    std::string name;  // "frequency-analyzer.csv" ..
    std::string csv;
};

/// Every text above with its file name, in the order of the main window's buttons, then
/// the three of what chance alone gives.
std::vector<StatsFile> statsExport(const DrawHistory& history);

}  // namespace duzor
