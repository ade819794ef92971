// Setting a bad data file aside.
#include "qt/files/bad_file_aside.h"

#include <QFileInfo>

#include "qt/files/own_files.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/startup_history.h"

namespace duzor {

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
