// The main window's File menu: first on the bar, its items with their keys, and the
// client area under the bar, where the snapshot comes from, as it was before; Export
// Draws and Export Figures write their files (off the GUI thread) or say why not.
#include "qt/startup/file_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "app/stats_export.h"
#include "history/history_file.h"
#include "qt/files/program_settings.h"

#include "app/analyzer_app.h"
#include "history/draw_history.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "qt/window/window_actions.h"

namespace duzor {
namespace {

// The menu is judged by comparison: the picture, the geometry and the first menu's name are taken
// before addFileMenu and again after it, so no sizes or reference images are fixed here.
TEST(FileMenuTest, StandsFirstWithItsKeysAndLeavesTheClientAreaAsItWas) {
    QtWindowSystem windowSystem(nullptr, HostVisibility::offScreen);
    AnalyzerApp app(windowSystem, loadInitialDrawHistory());
    // The app needs the window system in its constructor, so the link back to the app can only be
    // set afterwards, before start.
    windowSystem.setEvents(&app);
    app.start();
    QtWindowHost& host = *windowSystem.hostOf(app.mainWindow());
    const QImage before = clientPicture(host);
    const QRect clientBefore = host.clientArea()->geometry();
    const QString firstBefore = host.menuBar()->actions().front()->text();

    addFileMenu(host, app);
    const QList<QAction*> bar = host.menuBar()->actions();
    // The two lookups below index the list, so a shorter bar has to end the test here.
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1]->text(), firstBefore);
    QStringList items;
    for (QAction* item : bar[0]->menu()->actions()) {
        if (!item->isSeparator()) {
            // Each item becomes "text|shortcut", as in "Quit|Ctrl+Q". Save Picture and Print carry
            // their key in the text, after a tab, and their action has no shortcut of its own, so
            // nothing follows the bar.
            items << item->text() + u'|' + item->shortcut().toString();
        }
    }
    EXPECT_EQ(items, QStringList({"Import Draws…|Ctrl+O", "Export Draws…|", "Export Figures…|",
                                  "Save Picture…\tCtrl+S|", "Print Preview…|", "Print…\tCtrl+P|",
                                  "Quit|Ctrl+Q"}));
    // Qt puts layout work off to posted events. Without this step the geometry could still be the
    // old one and the comparison would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(host.clientArea()->geometry(), clientBefore);
    EXPECT_EQ(clientPicture(host), before);

    app.endProgram();
    // Objects given to deleteLater are deleted now, while the app and the window system still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each export into a folder of the user's own and into a folder any user can write
// (not sticky), which no export writes into: the files hold the history's draws and
// figures, or a warning names the reason and nothing is written.
TEST(FileMenuTest, TheExportsWriteTheirFilesOrSayWhyNot) {
    // Declared first, so the folder is removed last, after the app and the window system are gone.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Set before the app is built, so that settings found through this variable come from the
    // temporary folder and not from the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    QtWindowSystem windowSystem(nullptr, HostVisibility::offScreen);
    AnalyzerApp app(windowSystem, loadInitialDrawHistory());
    windowSystem.setEvents(&app);
    app.start();
    QtWindowHost& host = *windowSystem.hostOf(app.mainWindow());
    addFileMenu(host, app);
    QAction* exportDraws = nullptr;
    QAction* exportFigures = nullptr;
    for (QAction* item : host.menuBar()->actions()[0]->menu()->actions()) {
        if (item->text() == QStringLiteral("Export Draws…")) {
            exportDraws = item;
        } else if (item->text() == QStringLiteral("Export Figures…")) {
            exportFigures = item;
        }
    }
    ASSERT_NE(exportDraws, nullptr);
    ASSERT_NE(exportFigures, nullptr);

    // The file dialog takes what it offers (the folder remembered); a warning is noted.
    QStringList warnings;
    // A triggered export returns only after its dialogs are answered, so the answers must come
    // from inside their loops. The timer repeats, which lets it accept the file dialog and then a
    // warning; a tick that finds neither does nothing.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&warnings] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // QFileDialog makes accept protected; it is public in QDialog.
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            warnings << box->text();
            box->accept();
        }
    });
    answer.start();

    // The expected bytes come from the app's own history, so the test checks what reaches the
    // files, not whether the figures are right.
    const std::vector<StatsFile> figures = statsExport(app.history());
    const QByteArray csv = QByteArray::fromStdString(historyToCsv(app.history()));
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared folder" : "own folder");
        const QString folder =
            root.filePath(shared ? QStringLiteral("shared") : QStringLiteral("own"));
        ASSERT_TRUE(QDir().mkpath(folder));
        // The mode is set explicitly because the umask limits what mkpath gives.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), shared ? 0777 : 0700), 0);
        rememberFolder(folder, true);
        // Each pass counts its own warnings only.
        warnings.clear();
        exportDraws->trigger();
        exportFigures->trigger();
        const QDir written(folder);
        if (shared) {
            // The order follows the two triggers: draws first, then figures.
            ASSERT_EQ(warnings.size(), 2);
            EXPECT_TRUE(
                warnings[0].startsWith(QStringLiteral("The draws could not be written to ") +
                                       written.filePath(QStringLiteral("draws.csv"))))
                << warnings[0].toStdString();
            EXPECT_TRUE(
                warnings[1].startsWith(QStringLiteral("The figures could not be written: ")))
                << warnings[1].toStdString();
            EXPECT_TRUE(written.isEmpty());
            continue;
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        QFile draws(written.filePath(QStringLiteral("draws.csv")));
        ASSERT_TRUE(draws.open(QIODevice::ReadOnly));
        EXPECT_EQ(draws.readAll(), csv);
        for (const StatsFile& file : figures) {
            QFile read(written.filePath(QString::fromStdString(file.name)));
            ASSERT_TRUE(read.open(QIODevice::ReadOnly)) << file.name;
            EXPECT_EQ(read.readAll(), QByteArray::fromStdString(file.csv)) << file.name;
        }
    }
    // Stopped first, so that it answers nothing while the program ends.
    answer.stop();
    app.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Later tests in this process must not be pointed at a folder that is about to be removed.
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace duzor
