// The command-line import of a file of draws.
#include "qt/command_line/import_option.h"

#include <QFileInfo>
#include <string_view>

#include "app/history_session.h"
#include "history/draw_history.h"
#include "qt/command_line/command_steps.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/locks/instance_lock.h"
#include "qt/startup/draw_import_file.h"
#include "qt/startup/single_instance.h"

namespace duzor {
namespace {

// The command line as the history session's user: nobody to ask, no window to follow the
// history; what the import came to is said once the save is done.
class CommandLineUser final : public SessionUser {
  public:
    void showMessage(std::string_view) override {}
    int askChoice(std::string_view, const std::vector<std::string>&, int) override { return -1; }
    std::string chooseSaveFile(std::string_view, std::string_view) override { return {}; }
    void tellWithoutWindow(std::string_view text) override {
        tellOnStandardError(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    void historyChanged() override {}
};

// Why the instance lock, held by `held` (or by nobody that can be named), keeps `file`
// from being imported.
QString lockRefusal(const InstanceLock* held, const QString& file) {
    const bool running = held != nullptr && held->state() == InstanceLock::State::running;
    if (!running) {
        return QStringLiteral(
                   "%1 is not imported: the instance lock of the program cannot be "
                   "taken")
            .arg(file);
    }
    if (held->ownerKind() == LockHolder::import) {
        return QStringLiteral(
                   "duzor-analyzer --import (process %1) is importing draws; import "
                   "%2 again when it has finished")
            .arg(held->ownerPid())
            .arg(file);
    }
    return QStringLiteral(
               "the program is running: drop %1 on its main window, or end it and "
               "import again")
        .arg(file);
}

}  // namespace

Expected<QString, QString> runImportOption(const QString& file, bool dryRun,
                                           const QString& historyPath) {
    // The lock of the interactive program, held until the import is saved: while the
    // program runs, its next save would put its own history over the import.
    SingleInstance instance;
    if (!dryRun && instance.takeLock(false, LockHolder::import) != SingleInstance::Start::first) {
        return Unexpected(lockRefusal(instance.lock(), file));
    }
    auto found = historyForCommand(historyPath);
    if (!found) {
        return Unexpected(found.error());
    }
    const auto read = readImportFile(file, file, found->history);
    if (!read) {
        return Unexpected(read.error());
    }
    const DrawImport& import = *read;
    const QString added = newDrawsText(import, found->history.drawCount());
    const QString present =
        QStringLiteral("%1 already in the history").arg(drawCountText(import.alreadyPresent));
    if (dryRun) {
        return QStringLiteral("%1: would add %2; %3. Nothing is changed (--dry-run).")
            .arg(file, added, present);
    }
    if (import.newDraws.empty()) {
        return QStringLiteral("%1: %2; %3. Nothing is changed.").arg(file, added, present);
    }
    // Applied and saved as a dropped file is: one change of the history session, saved
    // by the program's writer, here with nobody to ask and nothing to undo.
    QtHistoryStore store(historyPath);
    store.expectFile(found->read);  // nothing written over a file changed meanwhile
    HistoryWriter writer(store);
    CommandLineUser user;
    HistorySession session(std::move(found->history), user);
    session.setHistoryKeeper(&writer);
    if (!session.importDraws(import)) {
        return Unexpected(
            QStringLiteral("%1: %2 would pass the last draw the calendar can date (%3). "
                           "Nothing is imported.")
                .arg(file, added, drawDayText(maxDrawCount - 1)));
    }
    if (const Expected<void, std::string> saved = session.finishSaves(); !saved) {
        return Unexpected(QString::fromStdString(saved.error()) +
                          QStringLiteral(" Nothing is imported."));
    }
    return QStringLiteral("%1: added %2; %3. Saved to %4.")
        .arg(file, added, present, QFileInfo(historyPath).absoluteFilePath());
}

}  // namespace duzor
