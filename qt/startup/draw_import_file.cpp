// Importing draws from a CSV file: from the command line or dropped on the main window.
#include "qt/startup/draw_import_file.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <cstdio>
#include <string_view>

#include "app/analyzer_app.h"
#include "app/history_session.h"
#include "history/draw_dates.h"
#include "history/history_file.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/regular_file.h"
#include "qt/locks/instance_lock.h"
#include "qt/startup/single_instance.h"
#include "qt/window/modal_loops.h"

namespace duzor {
namespace {

// Far above a file of every draw the calendar holds (some 10948 lines of 40 bytes).
constexpr qint64 maxImportFileBytes = 16 * 1024 * 1024;

const QString dialogTitle = QStringLiteral("Import Draws");

// "Wednesday 1997-04-23"
QString dayText(int index) {
    const std::string_view weekday = dateOfDraw(index).weekdayName;
    return QString::fromLatin1(weekday.data(), static_cast<qsizetype>(weekday.size())) +
           QLatin1Char(' ') + QString::fromStdString(isoDateOfDraw(index));
}

QString drawsText(int count) {
    return count == 1 ? QStringLiteral("1 draw") : QStringLiteral("%1 draws").arg(count);
}

QString numbersText(const Draw& draw) {
    QStringList numbers;
    for (const std::uint8_t n : draw.numbers) {
        numbers << QString::number(n);
    }
    return numbers.join(QStringLiteral(", "));
}

void printLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

void printError(const QString& message) {
    printLine(stderr, QStringLiteral("duzor-analyzer: ") + message);
}

// The command line as the history session's user: nobody to ask, no window to follow the
// history; what the import came to is printed once the save is done.
class CommandLineUser final : public SessionUser {
  public:
    void showMessage(std::string_view) override {}
    int askChoice(std::string_view, const std::vector<std::string>&, int) override { return -1; }
    std::string chooseSaveFile(std::string_view, std::string_view) override { return {}; }
    void tellWithoutWindow(std::string_view text) override {
        printError(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    void historyChanged() override {}
};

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
        return QStringLiteral("1 new draw, %1").arg(dayText(firstNewDraw));
    }
    return QStringLiteral("%1 new draws, %2 to %3")
        .arg(count)
        .arg(dayText(firstNewDraw), dayText(firstNewDraw + count - 1));
}

int runImportOption(const QString& file, bool dryRun, const QString& historyPath) {
    constexpr int exitFailure = 1;
    // The lock of the interactive program, held until the import is saved: while the
    // program runs, its next save would put its own history over the import.
    SingleInstance instance;
    if (!dryRun && instance.takeLock(false, LockHolder::import) != SingleInstance::Start::first) {
        const InstanceLock* held = instance.lock();
        const bool running = held != nullptr && held->state() == InstanceLock::State::running;
        printError(!running ? QStringLiteral("%1 is not imported: the instance lock of the "
                                             "program cannot be taken")
                                  .arg(file)
                   : held->ownerKind() == LockHolder::import
                       ? QStringLiteral("duzor-analyzer --import (process %1) is importing "
                                        "draws; import %2 again when it has finished")
                             .arg(held->ownerPid())
                             .arg(file)
                       : QStringLiteral("the program is running: drop %1 on its main window, "
                                        "or end it and import again")
                             .arg(file));
        return exitFailure;
    }
    Expected<StartupHistory, QString> read = readStartupHistory(historyPath);
    if (!read) {
        printError(read.error());
        return exitFailure;
    }
    StartupHistory& found = *read;
    const Expected<DrawImport, QString> imported = readImportFile(file, file, found.history);
    if (!imported) {
        printError(imported.error());
        return exitFailure;
    }
    const DrawImport& import = *imported;
    const QString added = newDrawsText(import, found.history.drawCount());
    const QString present =
        QStringLiteral("%1 already in the history").arg(drawsText(import.alreadyPresent));
    if (dryRun) {
        printLine(stdout, QStringLiteral("%1: would add %2; %3. Nothing is changed (--dry-run).")
                              .arg(file, added, present));
        return 0;
    }
    if (import.newDraws.empty()) {
        printLine(stdout,
                  QStringLiteral("%1: %2; %3. Nothing is changed.").arg(file, added, present));
        return 0;
    }
    // Applied and saved as a dropped file is: one change of the history session, saved
    // by the program's writer, here with nobody to ask and nothing to undo.
    QtHistoryStore store(historyPath);
    store.expectFile(found.read);  // nothing written over a file changed meanwhile
    HistoryWriter writer(store);
    CommandLineUser user;
    HistorySession session(std::move(found.history), user);
    session.setHistoryKeeper(&writer);
    if (!session.importDraws(import)) {
        printError(QStringLiteral("%1: %2 would pass the last draw the calendar can date (%3). "
                                  "Nothing is imported.")
                       .arg(file, added, dayText(maxDrawCount - 1)));
        return exitFailure;
    }
    if (const auto error = session.finishSaves()) {
        printError(QString::fromStdString(*error) + QStringLiteral(" Nothing is imported."));
        return exitFailure;
    }
    printLine(stdout, QStringLiteral("%1: added %2; %3. Saved to %4.")
                          .arg(file, added, present, QFileInfo(historyPath).absoluteFilePath()));
    return 0;
}

void importDroppedFile(AnalyzerApp& app, QWidget* parent, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const DrawHistory& history = app.history();
    const Expected<DrawImport, QString> read = readImportFile(path, name, history);
    if (!read) {
        showMessageBox(parent, QMessageBox::Warning, dialogTitle,
                       QStringLiteral("The draws of %1 cannot be imported.\n\n%2.\n\n"
                                      "Nothing has been changed.")
                           .arg(name, read.error()));
        return;
    }
    const DrawImport& import = *read;
    if (import.newDraws.empty()) {
        showMessageBox(
            parent, QMessageBox::Information, dialogTitle,
            QStringLiteral("Every draw of %1 is in the history already (%2): there is nothing "
                           "to add.")
                .arg(name, drawsText(import.alreadyPresent)));
        return;
    }
    const int first = history.drawCount();
    QString text = QStringLiteral("Add %1 from %2 after the last draw of the history, %3?")
                       .arg(newDrawsText(import, first), name, dayText(first - 1));
    if (import.alreadyPresent > 0) {
        text +=
            QStringLiteral("\n\n%1 of the file %2 in the history already and %3 as %4.")
                .arg(drawsText(import.alreadyPresent),
                     import.alreadyPresent == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                     import.alreadyPresent == 1 ? QStringLiteral("stays") : QStringLiteral("stay"),
                     import.alreadyPresent == 1 ? QStringLiteral("it is")
                                                : QStringLiteral("they are"));
    }
    text += QStringLiteral("\n\nCtrl+Z undoes the import.");
    ModalDialog<QMessageBox> box(QMessageBox::Question, dialogTitle, text,
                                 QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    // A line per draw is built only when the user asks for the details: the question of a
    // drop of every draw the calendar holds shows at once.
    const QString notYetBuilt = QStringLiteral("\u2026");
    box->setDetailedText(notYetBuilt);
    QMessageBox* question = box.get();
    for (QAbstractButton* button : question->buttons()) {
        if (question->buttonRole(button) == QMessageBox::ActionRole) {  // "Show Details..."
            QObject::connect(button, &QAbstractButton::clicked, question, [&, question] {
                if (question->detailedText() != notYetBuilt) {
                    return;
                }
                QStringList details;
                for (std::size_t k = 0; k < import.newDraws.size(); ++k) {
                    details << dayText(first + static_cast<int>(k)) + QStringLiteral(": ") +
                                   numbersText(import.newDraws[k]);
                }
                question->setDetailedText(details.join(QLatin1Char('\n')));
            });
        }
    }
    if (box.exec() == QMessageBox::Yes) {
        app.session().importDraws(import);
    }
}

}  // namespace duzor
