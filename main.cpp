// Program entry: the command line and the platform are settled first, then the Qt
// application runs a command or the main window.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "app/analyzer_app.h"
#include "history/history_file.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/recovery_offer.h"
#include "qt/files/stats_export_files.h"
#include "qt/instance/runtime_directory.h"
#include "qt/startup/command_line.h"
#include "qt/startup/draw_import_file.h"
#include "qt/startup/given_arguments.h"
#include "qt/startup/platform_choice.h"
#include "qt/startup/quit_signals.h"
#include "qt/startup/single_instance.h"
#include "qt/startup/snapshot.h"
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
                if (!app.undoChange()) {
                    QApplication::beep();
                }
            },
            [&app] {
                if (!app.redoChange()) {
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
        app.setSaveReport([](const std::string& line) {
            const std::string text = "duzor-analyzer: " + line + "\n";
            (void)!::write(STDERR_FILENO, text.data(), text.size());
        });
    }
}

// The program with its windows on the data file `historyPath`: the file's lock first,
// then the leftovers of killed saves removed and the file read, the bad file set aside,
// a recovery file offered back; saves run on a thread of their own, and every way the
// run can end goes through the app's end.
int runInteractive(const QString& historyPath) {
    QApplication::setWindowIcon(duzor::programIcon());
    duzor::SingleInstance instance;
    duzor::QtWindowSystem windowSystem(nullptr, instance.lockPath(),
                                       duzor::HostVisibility::onScreen);
    duzor::QtHistoryStore store(historyPath);
    const bool lockedOut = store.lock() == duzor::DataFileLock::State::heldByAnotherRun;
    if (!lockedOut) {
        duzor::removeLeftoverTemporaries(historyPath);
    }
    duzor::StartupHistory found = duzor::readStartupHistory(historyPath);
    store.expectFile(found.read);
    duzor::HistoryWriter writer(store);
    duzor::AnalyzerApp app(windowSystem, std::move(found.history));
    app.setHistoryKeeper(&writer);
    reportSaves(app);
    windowSystem.setEvents(&app);
    windowSystem.setProgramActions(programActions(app, windowSystem));
    if (!app.start()) {
        // Another instance runs: it is asked to come to the front; no file is touched.
        return instance.answerSecondStart(windowSystem);
    }
    instance.serve(windowSystem);
    const duzor::ProgramEnds ends(app, [&store, &windowSystem] {
        store.releaseLock();
        windowSystem.releaseInstanceLock();
    });
    if (lockedOut) {
        // A run that this one cannot reach (another runtime folder, another name for the
        // file) writes the data file.
        const QString text =
            QStringLiteral(
                "The draw history file %1 cannot be used: %2. Only one run at a "
                "time may write it, so this one ends now.")
                .arg(QDir::toNativeSeparators(QFileInfo(historyPath).absoluteFilePath()),
                     store.dataLock().problem());
        printError(text);
        windowSystem.showMessage(app.mainWindow(), "Duzor 6/33 Analyzer", text.toStdString());
        return 0;
    }
    if (!found.problem.isEmpty()) {
        windowSystem.showMessage(app.mainWindow(), "Duzor 6/33 Analyzer",
                                 duzor::setBadFileAside(store, found.problem).toStdString());
    }
    duzor::offerRecovery(app, writer, store);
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
    // Plain bevelled grey buttons and menus, the same on every desktop.
    QApplication::setStyle(QStringLiteral("Windows"));

    const QString historyOption = QStringLiteral("history");
    const QString historyPath = commandLine.isSet(historyOption) ? commandLine.value(historyOption)
                                                                 : duzor::defaultHistoryPath();
    if (commandLine.isSet(QStringLiteral("import"))) {
        return duzor::runImportOption(commandLine.value(QStringLiteral("import")),
                                      commandLine.isSet(QStringLiteral("dry-run")), historyPath);
    }
    const QString exportOption = QStringLiteral("export-history");
    const QString exportStatsOption = QStringLiteral("export-stats");
    if (!commandLine.isSet(exportOption) && !commandLine.isSet(exportStatsOption) && !snapshot) {
        return runInteractive(historyPath);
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
                                    error)
            : duzor::writeStatsExport(commandLine.value(exportStatsOption), found.history, error);
    if (!written) {
        printError(error);
        return exitFailure;
    }
    return 0;
}
