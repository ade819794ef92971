// The File menu of the main window.
#include "qt/startup/file_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <optional>
#include <string>

#include "app/analyzer_app.h"
#include "history/history_file.h"
#include "qt/files/program_settings.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/saving_wait.h"
#include "qt/files/stats_export_files.h"
#include "qt/startup/dropped_import.h"
#include "qt/window/file_choice.h"
#include "qt/window/modal_loops.h"
#include "qt/window/printing.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/window_actions.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Both spellings are listed because a file dialog may match patterns with regard to case.
const QString csvFiles = QStringLiteral("CSV files (*.csv *.CSV)");

void exportDraws(QtWindowHost& host, const AnalyzerApp& app) {
    const QString path =
        chooseFile(&host, FileChoice::saveFile, QStringLiteral("Export Draws"),
                   QDir(lastUsedFolder()).filePath(QStringLiteral("draws.csv")), csvFiles);
    if (path.isEmpty()) {
        return;
    }
    rememberFolder(path);
    // Written and synced off the GUI thread: a slow disk leaves the windows painting.
    const std::string csv = historyToCsv(app.history());
    Expected<void, QString> written;
    runWithEventsRunning([&] { written = replaceFileAtomically(path, csv); });
    if (!written) {
        showMessageBox(&host, QMessageBox::Warning, QStringLiteral("Export Draws"),
                       QStringLiteral("The draws could not be written to %1: %2.")
                           .arg(QDir::toNativeSeparators(path), written.error()));
    }
}

void exportFigures(QtWindowHost& host, const AnalyzerApp& app) {
    const QString folder =
        chooseFile(&host, FileChoice::folder, QStringLiteral("Export Figures"), lastUsedFolder());
    if (folder.isEmpty()) {
        return;
    }
    rememberFolder(folder, true);
    Expected<void, QString> written;
    runWithEventsRunning(
        [&, history = app.history()] { written = writeStatsExport(folder, history); });
    if (!written) {
        showMessageBox(
            &host, QMessageBox::Warning, QStringLiteral("Export Figures"),
            QStringLiteral("The figures could not be written: %1.").arg(written.error()));
    }
}

// An item; its key, when it has one, is the item's own shortcut. `shownKey` only shows
// a key that the window already has for every window (Ctrl+S, Ctrl+P).
QAction* addItem(QMenu& menu, const QString& text, const QKeySequence& key,
                 const QString& shownKey = {}) {
    // A menu shows what follows a tab in its shortcut column without registering a key. Setting
    // Ctrl+S as a real shortcut here too would make the key ambiguous in Qt, and neither action
    // would be triggered.
    QAction* action = menu.addAction(shownKey.isEmpty() ? text : text + u'\t' + shownKey);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

}  // namespace

void importDrawsWithDialog(QtWindowHost& mainHost, AnalyzerApp& app) {
    const QString path =
        chooseFile(&mainHost, FileChoice::openFile, QStringLiteral("Import Draws from CSV"),
                   lastUsedFolder(), csvFiles);
    if (path.isEmpty()) {
        return;
    }
    rememberFolder(path);
    // From here a chosen file takes the same way as a dropped one, with the same checks, messages
    // and question before anything is added.
    importDroppedFile(app, &mainHost, path);
}

// The connections use the main window as their context and end with it, but they hold `app` by
// reference, so the application object has to outlive the window or at least its menu.
void addFileMenu(QtWindowHost& mainHost, AnalyzerApp& app) {
    QMenuBar* bar = mainHost.menuBar();
    // The menu bar is the parent and deletes the menu.
    auto* menu = new QMenu(QStringLiteral("&File"), bar);
    // Given without the ampersand that marks the mnemonic in the title.
    menu->setAccessibleName(QStringLiteral("File"));
    QtWindowHost* host = &mainHost;
    QObject::connect(addItem(*menu, QStringLiteral("Import Draws…"), QKeySequence::Open),
                     &QAction::triggered, host,
                     [host, &app] { importDrawsWithDialog(*host, app); });
    QObject::connect(addItem(*menu, QStringLiteral("Export Draws…"), {}), &QAction::triggered, host,
                     [host, &app] { exportDraws(*host, app); });
    QObject::connect(addItem(*menu, QStringLiteral("Export Figures…"), {}), &QAction::triggered,
                     host, [host, &app] { exportFigures(*host, app); });
    menu->addSeparator();
    QObject::connect(addItem(*menu, QStringLiteral("Save Picture…"), {}, QStringLiteral("Ctrl+S")),
                     &QAction::triggered, host, [host] { savePictureAs(*host); });
    // The picture is made when the item is chosen, so it shows the window as it is then and not as
    // it was when the menu was built.
    QObject::connect(addItem(*menu, QStringLiteral("Print Preview…"), {}), &QAction::triggered,
                     host, [host] { previewWithDialog(host, windowPicture(*host)); });
    QObject::connect(addItem(*menu, QStringLiteral("Print…"), {}, QStringLiteral("Ctrl+P")),
                     &QAction::triggered, host,
                     [host] { printWithDialog(host, windowPicture(*host)); });
    menu->addSeparator();
    QObject::connect(addItem(*menu, QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
                     &QAction::triggered, host, [&app] {
                         // Quitting goes through the application's own exit command instead of
                         // closing the window directly, and is dropped once the application has
                         // ended.
                         if (!app.hasEnded()) {
                             app.command(app.mainWindow(), cmdExitProgram);
                         }
                     });
    // Puts the File menu before the menus already there. On an empty bar the null position makes
    // insertMenu() append it.
    const QList<QAction*> items = bar->actions();
    bar->insertMenu(items.isEmpty() ? nullptr : items.front(), menu);
}

}  // namespace duzor
