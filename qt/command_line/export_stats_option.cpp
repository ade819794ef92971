// The command-line export of every statistics screen's figures.
#include "qt/command_line/export_stats_option.h"

#include "qt/command_line/command_steps.h"
#include "qt/files/stats_export_files.h"

namespace duzor {

Expected<void, QString> runExportStatsOption(const QString& directory, const QString& historyPath) {
    const auto found = historyForCommand(historyPath);
    if (!found) {
        return Unexpected(found.error());
    }
    return writeStatsExport(directory, found->history);
}

}  // namespace duzor
