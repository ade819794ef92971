// The figures of the statistics screens as CSV texts: a walk over the rows of the screen
// table.
#include "app/stats_export.h"

#include "app/screen_table.h"

namespace duzor {

std::vector<StatsFile> statsExport(const DrawHistory& history) {
    std::vector<StatsFile> files;
    for (const ScreenDefinition* row : rowsInButtonOrder()) {
        for (const FigureFile& file : row->figures) {
            files.push_back({std::string(file.name), file.csv(history)});
        }
    }
    return files;
}

}  // namespace duzor
