// The data file of the draw history: start-up read, setting a bad file aside, its lock,
// the checked atomic save, Save As and the recovery files.
#include "qt/files/qt_history_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "history/history_file.h"
#include "qt/files/own_files.h"
#include "qt/files/state_folder.h"

namespace duzor {
namespace {

// Far above any draw history (10948 draws of some 40 bytes); a larger file, or a device
// that never ends, is not read on.
constexpr qint64 maxHistoryFileBytes = 16 * 1024 * 1024;

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

qint64 modifiedNs(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// The file at `path` now, its content read up to one byte past the limit.
FileState currentState(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    FileState state;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        state.exists = true;  // something that is no readable file: no match for any read
        state.size = -1;
        return state;
    }
    state = contentState(file.read(maxHistoryFileBytes + 1));
    state.modifiedNs = modifiedNs(path);
    return state;
}

// A file that was there and is gone loses no draw when written anew; any other difference
// in being there, in size or in content does.
bool changedSince(const FileState& now, const FileState& read) {
    if (!now.exists) {
        return false;
    }
    return !read.exists || now.size != read.size || now.hash != read.hash;
}

QString stamp(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

}  // namespace

QString defaultHistoryPath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("duzor-analyzer/draws.csv"));
}

StartupHistory readStartupHistory(const QString& path) {
    StartupHistory found{loadInitialDrawHistory(), false, {}, {}};
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return found;  // no file yet: the built-in history
    }
    if (!info.exists()) {
        // A link to nothing (a missing target, a loop) is an error, not a file to make.
        found.problem = QStringLiteral(
                            "%1 is not a regular file: it is a symbolic link whose target is "
                            "missing or that leads round in a loop")
                            .arg(shownPath(path));
        found.read.exists = true;
        found.read.size = -1;
        return found;
    }
    // A folder, a pipe or a device is no data file: opening a pipe would wait for a
    // writer, and a device has no end.
    if (!info.isFile()) {
        found.problem = QStringLiteral("%1 is not a regular file").arg(shownPath(path));
        found.read.exists = true;
        found.read.size = -1;
        return found;
    }
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(maxHistoryFileBytes + 1);
    }
    found.read = contentState(data);
    found.read.modifiedNs = modifiedNs(path);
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
    return writeFileAtomically(path, bytes, WriteMode::replaceFollowingLink).error;
}

QtHistoryStore::QtHistoryStore(QString path, SaveDisk& disk)
    : path_(std::move(path)), disk_(disk), lock_(path_) {}

DataFileLock::State QtHistoryStore::lock() {
    return lock_.acquire();
}

namespace {

StoreSave saveFailure(const QString& path, const QString& why, bool retryable = true) {
    StoreSave result;
    result.error = QStringLiteral("The draw history could not be saved to %1: %2.")
                       .arg(shownPath(path), why)
                       .toStdString();
    result.retryable = retryable;
    return result;
}

}  // namespace

bool QtHistoryStore::moveKeptFileAside(StoreSave& result) {
    const QFileInfo info(path_);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) {
        result = saveFailure(
            path_, QStringLiteral("it is not a regular file, so nothing is saved there"), false);
        return false;
    }
    QString aside;
    if (info.exists()) {
        aside = moveAside(path_, QDateTime::currentDateTime(), disk_);
        if (aside.isEmpty()) {
            result = saveFailure(path_, QStringLiteral("the file there holds a history that "
                                                       "could not be read and still cannot be "
                                                       "moved aside"));
            return false;
        }
        result.notice = QStringLiteral(
                            "The unreadable file %1 has now been moved unchanged to "
                            "%2, and the draw history is saved to a new %3.")
                            .arg(shownPath(path_), shownPath(aside), info.fileName())
                            .toStdString();
    }
    fileKept_ = false;
    expected_ = FileState{};
    return true;
}

StoreSave QtHistoryStore::save(const DrawHistory& history) {
    StoreSave result;
    if (fileKept_ && !moveKeptFileAside(result)) {
        return result;
    }
    const QString folder = QFileInfo(followedPath(path_)).absolutePath();
    if (!QDir().mkpath(folder)) {
        return saveFailure(path_, QStringLiteral("the folder %1 cannot be created")
                                      .arg(QDir::toNativeSeparators(folder)));
    }
    if (lock_.acquire() != DataFileLock::State::held) {
        return saveFailure(path_, lock_.problem());
    }
    if (expected_ && changedSince(currentState(followedPath(path_)), *expected_)) {
        StoreSave changed =
            saveFailure(path_, QStringLiteral("another program changed the file since this "
                                              "program read it, so it is not written over"));
        changed.changedByOther = true;
        return changed;
    }
    const WriteOutcome written =
        writeFileAtomically(path_, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (written.written.exists) {
        expected_ = written.written;  // in place, even when its folder could not be synced
    }
    removeLeftoverTemporaries(path_);
    if (written.error) {
        StoreSave failed = saveFailure(path_, *written.error);
        failed.notice = result.notice;
        return failed;
    }
    return result;
}

std::optional<QString> QtHistoryStore::saveCopy(const QString& path, const DrawHistory& history) {
    const WriteOutcome written =
        writeFileAtomically(path, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (QFileInfo(followedPath(path)).absoluteFilePath() ==
            QFileInfo(followedPath(path_)).absoluteFilePath() &&
        written.written.exists) {
        expected_ = written.written;
    }
    if (written.error) {
        return QStringLiteral("The draw history could not be saved to %1: %2.")
            .arg(shownPath(path), *written.error);
    }
    return std::nullopt;
}

namespace {

// A new recovery file STEM (or STEM-2 ... STEM-100 when taken), never over a name in use.
QtHistoryStore::Recovery writeRecoveryFile(const QString& stem, const std::string& csv,
                                           SaveDisk& disk) {
    if (const QString shared = sharedFolderProblem(QFileInfo(stem).absolutePath());
        !shared.isEmpty()) {
        return {QString(), QStringLiteral("no recovery file is written there: %1").arg(shared)};
    }
    WriteOutcome written;
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        written = writeFileAtomically(candidate, csv, WriteMode::newNameOnly, disk);
        if (!written.error) {
            return {candidate, std::nullopt};
        }
        if (written.errorCode != EEXIST) {
            break;
        }
    }
    return {QString(), written.error.value_or(QString())};
}

}  // namespace

QtHistoryStore::Recovery QtHistoryStore::writeRecovery(const DrawHistory& history,
                                                       const QDateTime& now) {
    const QString stem = followedPath(path_) + QStringLiteral(".recovered-") + stamp(now);
    const std::string csv = historyToCsv(history);
    const Recovery beside = writeRecoveryFile(stem, csv, disk_);
    if (!beside.error) {
        return beside;
    }
    // The data folder is read-only or full: the program's own state folder keeps them.
    QString why;
    const QString folder = recoveryStateFolder(path_, true, why);
    const Recovery kept =
        folder.isEmpty()
            ? Recovery{QString(), why}
            : writeRecoveryFile(QDir(folder).filePath(QFileInfo(stem).fileName()), csv, disk_);
    if (!kept.error) {
        return kept;
    }
    return {QString(), QStringLiteral("no recovery file can be written beside it (%1) nor in "
                                      "the program's state folder (%2)")
                           .arg(*beside.error, *kept.error)};
}

StartupHistory QtHistoryStore::reload() {
    StartupHistory found = readStartupHistory(path_);
    if (found.problem.isEmpty()) {
        expected_ = found.read;
    }
    return found;
}

QStringList recoveryFiles(const QString& dataPath) {
    const QFileInfo data(followedPath(dataPath));
    const QRegularExpression name(QStringLiteral("^%1\\.recovered-[0-9]{8}-[0-9]{6}(-[0-9]+)?$")
                                      .arg(QRegularExpression::escape(data.fileName())));
    QStringList found;
    QString unused;
    // Beside the data file, and in the state folder where those that could not go there are.
    for (const QDir& folder :
         {data.absoluteDir(), QDir(recoveryStateFolder(dataPath, false, unused))}) {
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            struct stat info {};
            const QString path = folder.filePath(entry);
            if (name.match(entry).hasMatch() &&
                ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
                info.st_uid == ::geteuid()) {
                found << path;
            }
        }
    }
    // The newest first, by the time in the name, wherever it lies.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName() > QFileInfo(b).fileName();
    });
    return found;
}

QString moveAside(const QString& path, const QDateTime& now, SaveDisk& disk) {
    const QString stem = path + QStringLiteral(".unreadable-") + stamp(now);
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        if (disk.beforeStep(SaveStep::rename) != 0) {
            break;
        }
        // Never over an existing file, never through a symlink planted at the name, never
        // by copying (QFile::rename would copy through a dangling symlink).
        const MoveOutcome moved = moveToOwnName(path, candidate);
        if (moved == MoveOutcome::moved) {
            return candidate;
        }
        if (moved == MoveOutcome::failed) {
            break;  // not for want of a free name
        }
    }
    return {};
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
                          "now is saved there; when the program ends, it offers to save them "
                          "to another file. The program starts on its built-in history.");
    }
    const QString aside = moveAside(path, now, store.disk());
    if (aside.isEmpty()) {
        store.keepFileUntouched();
        return head + QStringLiteral(
                          "The file could not be moved aside, so it is left as it is. The "
                          "program starts on its built-in history; at each draw saved it tries "
                          "again to move the file aside, and saves nothing over it while it "
                          "stays.");
    }
    store.expectFile(FileState{});
    return head + QStringLiteral(
                      "The file has been moved unchanged to %1. The program starts on "
                      "its built-in history; the draws entered are saved to a new %2.")
                      .arg(shownPath(aside), QFileInfo(path).fileName());
}

}  // namespace duzor
