// Program entry: the command line and the platform are settled first, then the Qt
// application runs a command or the main window.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "app/analyzer_app.h"
#include "history/history_file.h"
#include "qt/files/bad_file_aside.h"
#include "qt/files/data_lock_at_start.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/recovery_offer.h"
#include "qt/files/stats_export_files.h"
#include "qt/instance/runtime_directory.h"
#include "qt/startup/command_line.h"
#include "qt/startup/draw_import_file.h"
#include "qt/startup/file_menu.h"
#include "qt/startup/first_start.h"
#include "qt/startup/given_arguments.h"
#include "qt/startup/platform_choice.h"
#include "qt/startup/quit_signals.h"
#include "qt/startup/single_instance.h"
#include "qt/startup/snapshot.h"
#include "qt/tickets/check_tickets_option.h"
#include "qt/tickets/desktop_style.h"
#include "qt/tickets/tickets_tool.h"
#include "qt/window/program_icon.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

void printError(const QString& message) {
    std::fprintf(stderr, "duzor-analyzer: %s\n", message.toLocal8Bit().constData());
}

int exportHistory(const QString& target, const duzor::DrawHistory& history) {
    const std::string csv = duzor::historyToCsv(history);
    if (target == QStringLiteral("-")) {
        const bool ok = std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size() &&
                        std::fflush(stdout) == 0;
        if (!ok) {
            printError(QStringLiteral("cannot write the history to standard output"));
        }
        return ok ? 0 : exitFailure;
    }
    // A pipe or a device (/dev/stdout, a FIFO) is written to as it is: the atomic
    // replace would put a regular file in its place.
    if (const QFileInfo info(target); info.exists() && !info.isFile() && !info.isDir()) {
        QFile device(target);
        const auto size = static_cast<qint64>(csv.size());
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            device.write(csv.data(), size) != size) {
            printError(QStringLiteral("cannot write %1: %2").arg(target, device.errorString()));
            return exitFailure;
        }
        return 0;
    }
    if (const auto why = duzor::replaceFileAtomically(target, csv)) {
        printError(QStringLiteral("cannot write %1: %2").arg(target, *why));
        return exitFailure;
    }
    return 0;
}

// Undo and redo beep when there is nothing to undo or redo.
duzor::ProgramActions programActions(duzor::AnalyzerApp& app, duzor::QtWindowSystem& windows) {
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
                duzor::importDroppedFile(app, windows.hostOf(app.mainWindow()), path);
            }};
}

// Under DUZOR_SAVE_REPORT, one line on standard error for each draw committed and for
// each draw whose save is confirmed (the soak test reads them).
void reportSaves(duzor::AnalyzerApp& app) {
    if (!qEnvironmentVariableIsEmpty("DUZOR_SAVE_REPORT")) {
        app.session().setSaveReport([](const std::string& line) {
            const std::string text = "duzor-analyzer: " + line + "\n";
            (void)!::write(STDERR_FILENO, text.data(), text.size());
        });
    }
}

// The program with its windows on the data file `historyPath`. The locks in one order for
// every start: the instance lock first (a start that finds the program running touches no
// file and asks it to come to the front), then the data file's. Then the leftovers of
// killed saves removed and the file read, the bad file set aside, a recovery file offered
// back; saves run on a thread of their own, and every way the run can end goes through
// the app's end.
int runInteractive(const QString& historyPath, const QString& openFile) {
    duzor::installProgramIcon();
    duzor::SingleInstance instance;
    if (instance.takeLock(true) != duzor::SingleInstance::Start::first) {
        return instance.answerSecondStart(openFile);
    }
    duzor::QtWindowSystem windowSystem(nullptr, duzor::HostVisibility::onScreen);
    duzor::QtHistoryStore store(historyPath);
    if (store.lock() == duzor::UserFileLock::State::held) {
        duzor::removeLeftoverTemporaries(historyPath);
    }
    duzor::StartupHistory found = duzor::readStartupHistory(historyPath);
    store.expectFile(found.read);
    duzor::HistoryWriter writer(store);
    duzor::AnalyzerApp app(windowSystem, std::move(found.history));
    app.session().setHistoryKeeper(&writer);
    reportSaves(app);
    windowSystem.setEvents(&app);
    windowSystem.setProgramActions(programActions(app, windowSystem));
    app.start();
    instance.serve(windowSystem, [&app, &windowSystem](const QString& path) {
        duzor::importDroppedFile(app, windowSystem.hostOf(app.mainWindow()), path);
    });
    duzor::addFileMenu(*windowSystem.hostOf(app.mainWindow()), app);
    duzor::TicketsTool tickets(app, historyPath);
    const duzor::ProgramEnds ends(app, [&store, &instance, &tickets] {
        store.releaseLock();
        tickets.releaseLock();
        instance.releaseLock();
    });
    if (!duzor::settleDataFileLock(app, store)) {
        return 0;
    }
    tickets.install(*windowSystem.hostOf(app.mainWindow()));
    if (!found.problem.isEmpty()) {
        windowSystem.showMessage(app.mainWindow(), "Duzor 6/33 Analyzer",
                                 duzor::setBadFileAside(store, found.problem).toStdString());
    }
    duzor::offerRecovery(app, writer, store);
    if (!app.hasEnded() && !openFile.isEmpty()) {
        // A file to open is offered as a dropped one, once the main window is shown; the
        // user is bringing the history up to date, so the first start's word waits.
        QTimer::singleShot(
            0, windowSystem.hostOf(app.mainWindow()), [&app, &windowSystem, openFile] {
                duzor::importDroppedFile(app, windowSystem.hostOf(app.mainWindow()), openFile);
            });
    } else if (!app.hasEnded()) {
        duzor::showHistoryEndNoticeWhenDue(*windowSystem.hostOf(app.mainWindow()), app.history(),
                                           historyPath);
    }
    return app.hasEnded() ? 0 : QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments from their bytes: a file name is used as typed or refused, never
    // replaced. Everything that needs no display is settled before anything needs one.
    QString argumentError;
    const auto arguments = duzor::argumentsAsGiven(argc, argv, argumentError);
    if (!arguments) {
        printError(argumentError);
        return exitUsage;
    }
    const duzor::CommandLine commandLine(*arguments, QStringLiteral(DUZOR_VERSION));
    if (commandLine.outcome() == duzor::CommandLine::Outcome::print) {
        std::fputs(commandLine.text().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (commandLine.outcome() == duzor::CommandLine::Outcome::refused) {
        std::fprintf(stderr, "%s\n", commandLine.text().toLocal8Bit().constData());
        return exitUsage;
    }
    if (commandLine.choosesPlatform()) {
        const QString unknown = duzor::unknownPlatformRefusal(
            commandLine.value(QStringLiteral("platform")),
            duzor::installedPlatforms(commandLine.value(QStringLiteral("platformpluginpath"))));
        if (!unknown.isEmpty()) {
            std::fprintf(stderr, "%s\n", unknown.toLocal8Bit().constData());
            return exitUsage;
        }
    }
    const duzor::PlatformChoice platform =
        duzor::choosePlatform(duzor::currentDisplayEnvironment(), commandLine.runsWithoutWindow(),
                              commandLine.choosesPlatform());
    if (!platform.refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", platform.refusal.toLocal8Bit().constData());
        return exitFailure;
    }
    if (!platform.platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform.platform);
    }
    const bool snapshot = commandLine.isSet(QStringLiteral("snapshot"));
    if (snapshot) {
        // The pictures are drawn at the scale asked for, whatever the user's own setting.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(commandLine.scale()));
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    }

    duzor::quietenMissingRuntimeDirectory();
    duzor::keepRuntimeDirectoryPrivate();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(duzor::programName));
    QApplication::setApplicationVersion(QStringLiteral(DUZOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.zentrova.DuzorAnalyzer"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Plain bevelled grey buttons and menus, the same on every desktop; the windows of
    // ordinary widgets ("My Tickets") keep the desktop's own style.
    duzor::noteDesktopStyle();
    QApplication::setStyle(QStringLiteral("Windows"));

    const QString historyOption = QStringLiteral("history");
    const QString historyPath = commandLine.isSet(historyOption) ? commandLine.value(historyOption)
                                                                 : duzor::defaultHistoryPath();
    if (commandLine.isSet(QStringLiteral("check-tickets"))) {
        return duzor::runCheckTicketsOption(commandLine.value(QStringLiteral("check-tickets")),
                                            commandLine.value(QStringLiteral("prizes")),
                                            historyPath);
    }
    if (commandLine.isSet(QStringLiteral("import"))) {
        return duzor::runImportOption(commandLine.value(QStringLiteral("import")),
                                      commandLine.isSet(QStringLiteral("dry-run")), historyPath);
    }
    const QString exportOption = QStringLiteral("export-history");
    const QString exportStatsOption = QStringLiteral("export-stats");
    if (!commandLine.isSet(exportOption) && !commandLine.isSet(exportStatsOption) && !snapshot) {
        return runInteractive(historyPath, commandLine.openFile());
    }
    const duzor::StartupHistory found = duzor::readStartupHistory(historyPath);
    // A bad data file stops the commands at once and stays where it is.
    if (!found.problem.isEmpty()) {
        printError(found.problem);
        return exitFailure;
    }
    if (commandLine.isSet(exportOption)) {
        return exportHistory(commandLine.value(exportOption), found.history);
    }
    QString error;
    const bool written =
        snapshot
            ? duzor::writeSnapshots(commandLine.value(QStringLiteral("snapshot")), found.history,
                                    error, commandLine.format())
            : duzor::writeStatsExport(commandLine.value(exportStatsOption), found.history, error);
    if (!written) {
        printError(error);
        return exitFailure;
    }
    return 0;
}
