// The program with its windows, from the first start's locks to the end of the event loop.
#include "qt/startup/windowed_run.h"

#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "app/analyzer_app.h"
#include "app/history_session.h"
#include "history/draw_history.h"
#include "qt/files/bad_file_aside.h"
#include "qt/files/data_lock_at_start.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/recovery_offer.h"
#include "qt/startup/dropped_import.h"
#include "qt/startup/file_menu.h"
#include "qt/startup/first_start.h"
#include "qt/startup/quit_signals.h"
#include "qt/startup/single_instance.h"
#include "qt/tickets/tickets_tool.h"
#include "qt/window/program_icon.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

// Undo and redo beep when there is nothing to undo or redo.
ProgramActions programActions(AnalyzerApp& app, QtWindowSystem& windows) {
    return {[&app] {
                if (!app.session().undoChange()) {
                    QApplication::beep();
                }
            },
            [&app] {
                if (!app.session().redoChange()) {
                    QApplication::beep();
                }
            },
            [&app, &windows](const QString& path) {
                importDroppedFile(app, windows.hostOf(app.mainWindow()), path);
            }};
}

// Under DUZOR_SAVE_REPORT, one line on standard error for each draw committed and for
// each draw whose save is confirmed (the soak test reads them).
void reportSaves(AnalyzerApp& app) {
    if (!qEnvironmentVariableIsEmpty("DUZOR_SAVE_REPORT")) {
        app.session().setSaveReport([](const std::string& line) {
            const std::string text = "duzor-analyzer: " + line + "\n";
            (void)!::write(STDERR_FILENO, text.data(), text.size());
        });
    }
}

}  // namespace

int runWithWindows(const QString& historyPath, const QString& openFile) {
    installProgramIcon();
    SingleInstance instance;
    if (instance.takeLock(true) != SingleInstance::Start::first) {
        return instance.answerSecondStart(openFile);
    }
    QtWindowSystem windowSystem(nullptr, HostVisibility::onScreen);
    QtHistoryStore store(historyPath);
    if (store.lock() == UserFileLock::State::held) {
        removeLeftoverTemporaries(historyPath);
    }
    // A bad file is set aside below, and the store expects no file there from then on.
    Expected<StartupHistory, QString> found = readStartupHistory(historyPath);
    if (found) {
        store.expectFile(found->read);
    }
    HistoryWriter writer(store);
    AnalyzerApp app(windowSystem, found ? std::move(found->history) : loadInitialDrawHistory());
    app.session().setHistoryKeeper(&writer);
    reportSaves(app);
    windowSystem.setEvents(&app);
    windowSystem.setProgramActions(programActions(app, windowSystem));
    app.start();
    instance.serve(windowSystem, [&app, &windowSystem](const QString& path) {
        importDroppedFile(app, windowSystem.hostOf(app.mainWindow()), path);
    });
    addFileMenu(*windowSystem.hostOf(app.mainWindow()), app);
    TicketsTool tickets(app, historyPath);
    const ProgramEnds ends(app, [&store, &instance, &tickets] {
        store.releaseLock();
        tickets.releaseLock();
        instance.releaseLock();
    });
    if (!settleDataFileLock(app, store)) {
        return 0;
    }
    tickets.install(windowSystem);
    if (!found) {
        windowSystem.showMessage(app.mainWindow(), "Duzor 6/33 Analyzer",
                                 setBadFileAside(store, found.error()).toStdString());
    }
    offerRecovery(app, writer, store);
    if (!app.hasEnded()) {
        tickets.offerRecovery();
    }
    if (!app.hasEnded() && !openFile.isEmpty()) {
        // A file to open is offered as a dropped one, once the main window is shown; the
        // user is bringing the history up to date, so the first start's word waits.
        QTimer::singleShot(
            0, windowSystem.hostOf(app.mainWindow()), [&app, &windowSystem, openFile] {
                importDroppedFile(app, windowSystem.hostOf(app.mainWindow()), openFile);
            });
    } else if (!app.hasEnded()) {
        showHistoryEndNoticeWhenDue(*windowSystem.hostOf(app.mainWindow()), app.history(),
                                    historyPath);
    }
    return app.hasEnded() ? 0 : QApplication::exec();
}

}  // namespace duzor
