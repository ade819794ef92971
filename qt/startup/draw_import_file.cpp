// A file of draws to import: read against the history, and what it adds in words.
#include "qt/startup/draw_import_file.h"

#include <string_view>

#include "history/draw_dates.h"
#include "history/history_file.h"
#include "qt/files/regular_file.h"

namespace duzor {
namespace {

// Far above a file of every draw the calendar holds (some 10948 lines of 40 bytes).
constexpr qint64 maxImportFileBytes = 16 * 1024 * 1024;

}  // namespace

Expected<DrawImport, QString> readImportFile(const QString& path, const QString& shownName,
                                             const DrawHistory& history) {
    const Expected<QByteArray, QString> read = readRegularFile(path, shownName, maxImportFileBytes);
    if (!read) {
        return Unexpected(read.error());
    }
    const QByteArray& data = *read;
    if (data.size() > maxImportFileBytes) {
        return Unexpected(QStringLiteral("%1 is larger than %2 MB, too large for a file of draws")
                              .arg(shownName)
                              .arg(maxImportFileBytes / (1024 * 1024)));
    }
    Read<DrawImport> import = readDrawImport(
        std::string_view(data.constData(), static_cast<std::size_t>(data.size())), history);
    if (!import) {
        return Unexpected(
            QString::fromStdString(faultMessage(inFile(import.error(), shownName.toStdString()))));
    }
    return *std::move(import);
}

QString newDrawsText(const DrawImport& import, int firstNewDraw) {
    const int count = static_cast<int>(import.newDraws.size());
    if (count == 0) {
        return QStringLiteral("no new draws");
    }
    if (count == 1) {
        return QStringLiteral("1 new draw, %1").arg(drawDayText(firstNewDraw));
    }
    return QStringLiteral("%1 new draws, %2 to %3")
        .arg(count)
        .arg(drawDayText(firstNewDraw), drawDayText(firstNewDraw + count - 1));
}

QString drawDayText(int index) {
    const std::string_view weekday = dateOfDraw(index).weekdayName;
    return QString::fromLatin1(weekday.data(), static_cast<qsizetype>(weekday.size())) +
           QLatin1Char(' ') + QString::fromStdString(isoDateOfDraw(index));
}

QString drawCountText(int count) {
    return count == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(count);
}

}  // namespace duzor
