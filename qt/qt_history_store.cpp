// The data file of the draw history: start-up read, setting a bad file aside, atomic save.
#include "qt/qt_history_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <string_view>

#include "history/history_file.h"
#include "qt/own_files.h"

namespace duzor {
namespace {

// Far above any draw history (10948 draws of some 40 bytes); a larger file, or a device
// that never ends, is not read on.
constexpr qint64 maxHistoryFileBytes = 16 * 1024 * 1024;

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

QString defaultHistoryPath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("duzor-analyzer/draws.csv"));
}

StartupHistory readStartupHistory(const QString& path) {
    StartupHistory found{loadInitialDrawHistory(), false, {}};
    const QFileInfo info(path);
    if (!info.exists()) {
        return found;
    }
    // A folder, a pipe or a device is no data file: opening a pipe would wait for a
    // writer, and a device has no end.
    if (!info.isFile()) {
        found.problem = QStringLiteral("%1 is not a regular file").arg(shownPath(path));
        return found;
    }
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(maxHistoryFileBytes + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        found.problem =
            QStringLiteral("%1 cannot be read: %2").arg(shownPath(path), file.errorString());
        return found;
    }
    if (data.size() > maxHistoryFileBytes) {
        found.problem = QStringLiteral("%1 is larger than %2 MB, too large for a draw history")
                            .arg(shownPath(path))
                            .arg(maxHistoryFileBytes / (1024 * 1024));
        return found;
    }
    try {
        found.history = historyFromCsv(
            std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
        found.fromFile = true;
    } catch (const HistoryFileError& e) {
        found.problem = QStringLiteral("%1, line %2: %3")
                            .arg(shownPath(path))
                            .arg(e.line())
                            .arg(QString::fromStdString(e.problem()));
    }
    return found;
}

std::optional<QString> replaceFileAtomically(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in the count
    // written: through the buffer QSaveFile would go on to commit the truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    const auto size = static_cast<qint64>(bytes.size());
    if (const qint64 written = file.write(bytes.data(), size); written != size) {
        const QString why =
            written < 0
                ? file.errorString()
                : QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(size);
        file.cancelWriting();
        return why;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

std::optional<std::string> QtHistoryStore::save(const DrawHistory& history) {
    auto failure = [this](const QString& why) {
        return QStringLiteral("The draw history could not be saved to %1: %2.")
            .arg(shownPath(path_), why)
            .toStdString();
    };
    if (fileKept_) {
        return failure(
            QStringLiteral("the file holds a history that could not be read and is kept as it is"));
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        return failure(QStringLiteral("the folder %1 cannot be created")
                           .arg(QDir::toNativeSeparators(folder)));
    }
    if (const auto why = replaceFileAtomically(path_, historyToCsv(history))) {
        return failure(*why);
    }
    return std::nullopt;
}

QString setBadFileAside(QtHistoryStore& store, const QString& problem, const QDateTime& now) {
    const QString path = store.path();
    const QString head =
        QStringLiteral("The draw history file cannot be used.\n\n%1.\n\n").arg(problem);
    // Only a regular file is moved: a folder, a pipe or a device named as the data file
    // stays where it is (moving /dev/null or a folder of the user's would be a disaster).
    if (!QFileInfo(path).isFile()) {
        store.keepFileUntouched();
        return head + QStringLiteral(
                          "It is not a regular file, so it is left as it is and no draw entered "
                          "now is saved. The program starts on its built-in history.");
    }
    const QString stem =
        path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    for (int n = 1; n <= 100 && aside.isEmpty(); ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        // Never over an existing file, never through a symlink planted at the name, never
        // by copying (QFile::rename would copy through a dangling symlink).
        const MoveOutcome moved = moveToOwnName(path, candidate);
        if (moved == MoveOutcome::moved) {
            aside = candidate;
        } else if (moved == MoveOutcome::failed) {
            break;  // not for want of a free name
        }
    }
    if (aside.isEmpty()) {
        store.keepFileUntouched();
        return head + QStringLiteral(
                          "The file could not be moved aside, so it is left as it is and no "
                          "draw entered now is saved over it. The program starts on its "
                          "built-in history.");
    }
    return head + QStringLiteral(
                      "The file has been moved unchanged to %1. The program starts on "
                      "its built-in history; the draws entered are saved to a new %2.")
                      .arg(shownPath(aside), QFileInfo(path).fileName());
}

}  // namespace duzor
