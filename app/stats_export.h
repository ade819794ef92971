#pragma once
// The figures of the statistics screens as CSV, for a spreadsheet (--export-stats): the
// files that the screens' rows in the screen table list, each written by the function
// beside its screen, with a header row that names each column.

#include <string>
#include <vector>

#include "history/draw_history.h"

namespace duzor {

struct StatsFile {
    std::string name;  // "frequency-analyzer.csv" ..
    std::string csv;
};

/// The files of figures of every row, the rows in the order of the main window's buttons
/// (what chance alone gives, opened from the menu "Tools", last), each row's files in its
/// own order.
std::vector<StatsFile> statsExport(const DrawHistory& history);

}  // namespace duzor
