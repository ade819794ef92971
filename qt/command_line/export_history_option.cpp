// The command-line export of the draw history.
#include "qt/command_line/export_history_option.h"

#include <QFile>
#include <QFileInfo>

#include "history/history_file.h"
#include "qt/command_line/command_steps.h"
#include "qt/files/qt_history_store.h"

namespace duzor {

Expected<void, QString> runExportHistoryOption(const QString& target, const QString& historyPath) {
    const auto found = historyForCommand(historyPath);
    if (!found) {
        return Unexpected(found.error());
    }
    const std::string csv = historyToCsv(found->history);
    if (target == QStringLiteral("-")) {
        return writeStandardOutput(csv, QStringLiteral("the history"));
    }
    // A pipe or a device (/dev/stdout, a FIFO) is written to as it is: the atomic
    // replace would put a regular file in its place.
    if (const QFileInfo info(target); info.exists() && !info.isFile() && !info.isDir()) {
        QFile device(target);
        const auto size = static_cast<qint64>(csv.size());
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            device.write(csv.data(), size) != size) {
            return Unexpected(
                QStringLiteral("cannot write %1: %2").arg(target, device.errorString()));
        }
        return {};
    }
    if (const auto written = replaceFileAtomically(target, csv); !written) {
        return Unexpected(QStringLiteral("cannot write %1: %2").arg(target, written.error()));
    }
    return {};
}

}  // namespace duzor
