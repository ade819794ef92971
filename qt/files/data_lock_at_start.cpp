// The data file's lock at start-up: taken over, in use, or another user's.
#include "qt/files/data_lock_at_start.h"

#include "app/analyzer_app.h"
#include "qt/files/qt_history_store.h"

namespace duzor {
namespace {

constexpr std::string_view title = "Duzor 6/33 Analyzer";

// Another user owns the lock: the history goes to a file of the user's choice from now
// on, or nothing is saved this run. The question comes back while a chosen file cannot
// take it.
void settleForeignLock(AnalyzerApp& app, QtHistoryStore& store) {
    WindowSystem& windows = app.windowSystem();
    const QString problem = store.dataLock().problem();
    const QString head = QStringLiteral("The draw history file %1 cannot be saved: %2.")
                             .arg(shownPath(store.path()), problem);
    windows.tellWithoutWindow(head.toStdString());
    QString failed;
    for (;;) {
        const QString text =
            failed + head +
            QStringLiteral(
                "\n\nKeep the draw history in another file from now on (it is saved there at "
                "once), or go on read-only: the draws entered are then kept in memory, and "
                "when the program ends it offers to save them to another file.");
        const int choice = windows.askChoice(app.mainWindow(), title, text.toStdString(),
                                             {"Save Elsewhere\u2026", "Read Only"}, 0);
        if (choice == 0) {
            const std::string path = windows.chooseSaveFile(
                app.mainWindow(), "Keep the Draw History In", store.path().toStdString());
            if (path.empty()) {
                failed.clear();
                continue;  // no file chosen: asked again
            }
            const auto moved = store.moveTo(QString::fromStdString(path), app.history());
            if (moved) {
                return;
            }
            failed = moved.error() + QStringLiteral("\n\n");
            continue;
        }
        // Read Only, or the question closed: nothing is written next to another's lock.
        store.keepReadOnly(QStringLiteral("the program runs read-only, since %1").arg(problem));
        return;
    }
}

}  // namespace

bool settleDataFileLock(AnalyzerApp& app, QtHistoryStore& store) {
    const UserFileLock& dataFileLock = store.dataLock();
    switch (dataFileLock.state()) {
        case UserFileLock::State::held:
            if (!dataFileLock.note().isEmpty()) {
                app.windowSystem().tellWithoutWindow(dataFileLock.note().toStdString());
            }
            return true;
        case UserFileLock::State::heldByAnotherRun: {
            // A run that this one cannot reach (another runtime folder, another name for
            // the file) writes the data file.
            const QString text =
                QStringLiteral(
                    "The draw history file %1 cannot be used: %2. Only one run at a "
                    "time may write it, so this one ends now.")
                    .arg(shownPath(store.path()), dataFileLock.problem());
            app.windowSystem().tellWithoutWindow(text.toStdString());
            app.windowSystem().showMessage(app.mainWindow(), title, text.toStdString());
            return false;
        }
        case UserFileLock::State::heldByAnotherUser:
            settleForeignLock(app, store);
            return true;
        case UserFileLock::State::notTried:
        case UserFileLock::State::unavailable:
            return true;  // no folder yet, say: the first save tries again and tells
    }
    return true;
}

}  // namespace duzor
