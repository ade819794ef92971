// The start-up offer to take a recovery file back.
#include "qt/files/recovery_offer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "history/draw_dates.h"
#include "qt/files/recovery_files.h"

namespace duzor {
namespace {

// Offers the draws of an earlier run's recovery file to the user at start-up and merges them into
// the history if accepted. offerRecovery reads the newest recovery file, takeBackRecovered works
// out the merged history and the list of changes, and the question is built from that list.
// Nothing is adopted before the answer. When the merge yields no change, the file is removed
// without a question.
constexpr std::string_view title = "Duzor 6/33 Analyzer";

// The draws whose two versions the question lists at most.
constexpr std::size_t maxListedClashes = 12;

std::string drawsText(std::size_t count) {
    return count == 1 ? "1 draw" : std::to_string(count) + " draws";
}

std::string numbersText(const Draw& draw) {
    std::string text;
    // std::to_string turns the 8-bit value into digits; appended directly it would become a single
    // character. The numbers 3 and 14 give "3 14".
    for (const std::uint8_t n : draw.numbers) {
        text.append(text.empty() ? "" : " ").append(std::to_string(n));
    }
    return text;
}

}  // namespace

// Compares the two archives by position, and the recovered draw wins where they differ. With A B C
// now and A X C D recovered, index 1 is a change from B to X, index 3 one with no earlier draw,
// and the result is A X C D. If only A X were recovered, C would stay.
TakenBack takeBackRecovered(const DrawHistory& now, const DrawHistory& recovered) {
    std::vector<Draw> archive(now.drawArchive().begin(), now.drawArchive().end());
    const auto taken = recovered.drawArchive();
    TakenBack result;
    for (std::size_t i = 0; i < taken.size() && archive.size() < maxDrawCount; ++i) {
        // The size is tested first because the recovered archive may be longer, and archive[i]
        // then does not exist yet.
        if (i < archive.size() && archive[i] == taken[i]) {
            continue;
        }
        result.changes.push_back(
            {static_cast<int>(i),
             i < archive.size() ? std::optional<Draw>(archive[i]) : std::nullopt, taken[i]});
        if (i < archive.size()) {
            archive[i] = taken[i];
        } else {
            archive.push_back(taken[i]);
        }
    }
    result.history = loadDrawHistory(recordsOfArchive(archive));
    result.history.clearSpareRow();
    return result;
}

void offerRecovery(AnalyzerApp& app, HistoryKeeper& keeper, const QtHistoryStore& store) {
    const QStringList files = recoveryFiles(store.path());
    if (files.isEmpty()) {
        return;
    }
    const QString path = files.front();
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    const Expected<StartupHistory, QString> read = readStartupHistory(path);
    WindowSystem& windows = app.windowSystem();
    // A file gone since it was listed is told as one that cannot be read.
    if (!read || !read->fromFile) {
        windows.showMessage(app.mainWindow(), title,
                            "A recovery file of an earlier run cannot be read:\n\n" +
                                (read ? std::string() : read.error().toStdString()) +
                                ".\n\nIt is left as it is.");
        return;
    }
    const StartupHistory& recovered = *read;
    const TakenBack takenBack = takeBackRecovered(app.history(), recovered.history);
    if (takenBack.changes.empty()) {
        QFile::remove(path);  // the data file holds all of it: saved after all
        return;
    }
    const std::size_t kept = static_cast<std::size_t>(app.history().drawCount());
    const std::size_t taken = static_cast<std::size_t>(recovered.history.drawCount());
    const std::string data =
        QDir::toNativeSeparators(QFileInfo(store.path()).absoluteFilePath()).toStdString();
    std::string text =
        "When the program last ended, it could not save its draws to " + data +
        " and wrote them to " + shown + ".\n\nThat file holds " + drawsText(taken) +
        ", the data file " + drawsText(kept) + "; " + drawsText(takenBack.changes.size()) +
        " of it differ from the data file or are not in it. Take them back (they are put "
        "into the data file as it is now and saved; every other draw of the data file "
        "stays), keep the file for later, or delete it?";
    // The draws that the data file holds otherwise, as the reload lists them.
    std::size_t listed = 0;
    for (const UnsavedDraws::Change& change : takenBack.changes) {
        if (!change.before) {
            continue;
        }
        if (listed == 0) {
            text.append("\n\nThe data file has these draws otherwise:");
        }
        if (++listed > maxListedClashes) {
            continue;
        }
        text.append("\n")
            .append(drawDateText(change.drawIndex))
            .append(": the data file ")
            .append(numbersText(*change.before))
            .append(", the recovery file ")
            .append(numbersText(*change.after));
    }
    if (listed > maxListedClashes) {
        text.append("\n\u2026 and ").append(drawsText(listed - maxListedClashes)).append(" more");
    }
    const int choice = windows.askChoice(app.mainWindow(), title, text,
                                         {"Take Back", "Keep for Later", "Delete"}, 0);
    if (choice == 0) {
        app.session().adoptHistory(takenBack.history);
        keeper.finishSaves();
        if (!app.session().hasUnsavedDraws()) {
            QFile::remove(path);
        }
    } else if (choice == 2) {
        QFile::remove(path);
    }
}

}  // namespace duzor
