// The start-up offer to take a recovery file back.
#include "qt/files/recovery_offer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "qt/files/recovery_files.h"

namespace duzor {
namespace {

constexpr std::string_view title = "Duzor 6/33 Analyzer";

std::string drawsText(std::size_t count) {
    return count == 1 ? "1 draw" : std::to_string(count) + " draws";
}

}  // namespace

void offerRecovery(AnalyzerApp& app, HistoryKeeper& keeper, const QtHistoryStore& store) {
    const QStringList files = recoveryFiles(store.path());
    if (files.isEmpty()) {
        return;
    }
    const QString path = files.front();
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    const StartupHistory recovered = readStartupHistory(path);
    WindowSystem& windows = app.windowSystem();
    if (!recovered.fromFile) {
        windows.showMessage(app.mainWindow(), title,
                            "A recovery file of an earlier run cannot be read:\n\n" +
                                recovered.problem.toStdString() + ".\n\nIt is left as it is.");
        return;
    }
    const auto kept = app.history().drawArchive();
    const auto taken = recovered.history.drawArchive();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        differing += i >= kept.size() || kept[i] != taken[i] ? 1 : 0;
    }
    if (differing == 0) {
        QFile::remove(path);  // the data file holds all of it: saved after all
        return;
    }
    const std::string data =
        QDir::toNativeSeparators(QFileInfo(store.path()).absoluteFilePath()).toStdString();
    const std::string text =
        "When the program last ended, it could not save its draws to " + data +
        " and wrote them to " + shown + ".\n\nThat file holds " + drawsText(taken.size()) +
        ", the data file " + drawsText(kept.size()) + "; " + drawsText(differing) +
        " of it differ from the data file or are not in it. Take its history back (it is "
        "then saved to the data file), keep the file for later, or delete it?";
    const int choice = windows.askChoice(app.mainWindow(), title, text,
                                         {"Take Back", "Keep for Later", "Delete"}, 0);
    if (choice == 0) {
        app.session().adoptHistory(recovered.history);
        keeper.finishSaves();
        if (!app.session().hasUnsavedDraws()) {
            QFile::remove(path);
        }
    } else if (choice == 2) {
        QFile::remove(path);
    }
}

}  // namespace duzor
