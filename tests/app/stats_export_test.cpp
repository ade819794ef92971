// The figures export (--export-stats): the files that the rows of the screen table list,
// each once, each a CSV text with a header naming each column once and rows of its width;
// the built-in screens' files in the order of the main window's buttons. What each file
// holds is tested beside its screen.
#include "app/stats_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "app/screen_table.h"

namespace duzor {
namespace {

std::vector<std::string> namesOf(const std::vector<StatsFile>& files) {
    std::vector<std::string> names;
    for (const StatsFile& file : files) {
        names.push_back(file.name);
    }
    return names;
}

TEST(StatsExport, WritesTheFilesOfEveryRowEachOnceAndOfItsShape) {
    const std::vector<StatsFile> files = statsExport(loadInitialDrawHistory());
    std::multiset<std::string> listed;
    for (const ScreenDefinition& row : screenTable()) {
        for (const FigureFile& figure : row.figures) {
            listed.insert(std::string(figure.name));
        }
    }
    const std::vector<std::string> names = namesOf(files);
    EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()), listed);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "two files of one name";
    for (const StatsFile& file : files) {
        SCOPED_TRACE(file.name);
        EXPECT_TRUE(file.name.ends_with(".csv"));
        EXPECT_EQ(file.name.find('/'), std::string::npos);
        csvOfItsShape(file.csv);
    }
}

TEST(StatsExport, TheBuiltInScreensComeInTheOrderOfTheirButtonsChanceLast) {
    const std::vector<std::string> builtIn{
        "frequency-analyzer.csv",   "regression-analyzer.csv", "conjunction-analyzer.csv",
        "overdue-chart.csv",        "frequency-chart.csv",     "patterns.csv",
        "skipping-habit-table.csv", "trend-graph.csv",         "chance.csv",
        "chance-summary.csv",       "chance-gaps.csv"};
    const std::vector<std::string> names = namesOf(statsExport(loadInitialDrawHistory()));
    std::vector<std::string> shown;
    std::copy_if(names.begin(), names.end(), std::back_inserter(shown), [&](const auto& name) {
        return std::find(builtIn.begin(), builtIn.end(), name) != builtIn.end();
    });
    EXPECT_EQ(shown, builtIn);
}

// The export reads the history it is given: the Trend Graph's file has a row per draw, 300
// for a history of 300 draws, 231 for the built-in one.
TEST(StatsExport, WritesTheFiguresOfTheHistoryItIsGiven) {
    const auto rowsOfTrend = [](const DrawHistory& history) {
        for (const StatsFile& file : statsExport(history)) {
            if (file.name == "trend-graph.csv") {
                return csvRows(file.csv).size() - 1;
            }
        }
        return std::size_t{0};
    };
    EXPECT_EQ(rowsOfTrend(plainHistory(300)), 300U);
    EXPECT_EQ(rowsOfTrend(loadInitialDrawHistory()), 231U);
}

}  // namespace
}  // namespace duzor
