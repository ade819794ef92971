// The command-line pictures of every screen.
#include "qt/command_line/snapshot_option.h"

#include <QByteArray>

#include "qt/command_line/command_steps.h"
#include "qt/startup/snapshot.h"

namespace duzor {

void drawSnapshotsAtScale(double scale) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
}

Expected<void, QString> runSnapshotOption(const QString& directory, PictureFormat format,
                                          const QString& historyPath) {
    const auto found = historyForCommand(historyPath);
    if (!found) {
        return Unexpected(found.error());
    }
    return writeSnapshots(directory, found->history, format);
}

}  // namespace duzor
