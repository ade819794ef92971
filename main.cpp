// Program entry: command-line options, then the Qt application with the main window.
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "app/analyzer_app.h"
#include "history/history_file.h"
#include "qt/draw_import_file.h"
#include "qt/given_arguments.h"
#include "qt/history_writer.h"
#include "qt/qt_history_store.h"
#include "qt/qt_window_host.h"
#include "qt/qt_window_system.h"
#include "qt/quit_signals.h"
#include "qt/recovery_offer.h"
#include "qt/single_instance.h"
#include "qt/snapshot.h"
#include "qt/stats_export_files.h"

namespace {

constexpr int exitUsage = 2;
constexpr int exitFailure = 1;

// The options that need no display run on the offscreen platform unless told otherwise.
bool wantsHeadless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--snapshot", 10) == 0 ||
            std::strncmp(arg, "--export-history", 16) == 0 ||
            std::strncmp(arg, "--export-stats", 14) == 0 || std::strncmp(arg, "--import", 8) == 0 ||
            std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 ||
            std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            return true;
        }
    }
    return false;
}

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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/duzor/icon.png")));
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
    const duzor::ProgramEnds ends(app, [&store] { store.releaseLock(); });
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
    if (wantsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duzor-analyzer"));
    QApplication::setApplicationVersion(QStringLiteral(DUZOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.zentrova.DuzorAnalyzer"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Plain bevelled grey buttons and menus, the same on every desktop.
    QApplication::setStyle(QStringLiteral("Windows"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zentrova 'Duzor 6/33' Analyzer: statistics of the Duzor 6/33 draws."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption snapshotOption(
        QStringLiteral("snapshot"),
        QStringLiteral("Write every screen as DIR/screen-N.png and exit."), QStringLiteral("DIR"));
    const QCommandLineOption exportOption(
        QStringLiteral("export-history"),
        QStringLiteral("Write the draw history as CSV to FILE ('-' for standard output) and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption historyOption(
        QStringLiteral("history"),
        QStringLiteral("Keep the draw history in FILE instead of the data file of this user."),
        QStringLiteral("FILE"));
    const QCommandLineOption exportStatsOption(
        QStringLiteral("export-stats"),
        QStringLiteral("Write the figures of every statistics screen as CSV files into DIR and "
                       "exit."),
        QStringLiteral("DIR"));
    const QCommandLineOption importOption(
        QStringLiteral("import"),
        QStringLiteral("Add the new draws of the CSV file FILE to the draw history and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption dryRunOption(
        QStringLiteral("dry-run"),
        QStringLiteral("With --import: say what the import would do and change nothing."));
    parser.addOption(snapshotOption);
    parser.addOption(exportOption);
    parser.addOption(historyOption);
    parser.addOption(exportStatsOption);
    parser.addOption(importOption);
    parser.addOption(dryRunOption);
    // The arguments that Qt left (its own, such as -platform, are taken out of argv), from
    // their bytes: a file name is used as typed or refused, never replaced.
    QString argumentError;
    const auto arguments = duzor::argumentsAsGiven(argc, argv, argumentError);
    if (!arguments) {
        printError(argumentError);
        return exitUsage;
    }
    if (!parser.parse(*arguments)) {
        printError(parser.errorText());
        std::fprintf(stderr, "Try 'duzor-analyzer --help'.\n");
        return exitUsage;
    }
    if (const QString refused = duzor::refusedCombination(parser); !refused.isEmpty()) {
        printError(refused);
        std::fprintf(stderr, "Try 'duzor-analyzer --help'.\n");
        return exitUsage;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("duzor-analyzer %s\n", DUZOR_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
        std::fprintf(stderr, "Try 'duzor-analyzer --help'.\n");
        return exitUsage;
    }

    if (parser.isSet(historyOption) && parser.value(historyOption).isEmpty()) {
        printError(QStringLiteral("--history needs a file name"));
        return exitUsage;
    }
    const QString historyPath =
        parser.isSet(historyOption) ? parser.value(historyOption) : duzor::defaultHistoryPath();
    if (parser.isSet(dryRunOption) && !parser.isSet(importOption)) {
        printError(QStringLiteral("--dry-run goes with --import FILE"));
        return exitUsage;
    }
    if (parser.isSet(importOption)) {
        return duzor::runImportOption(parser.value(importOption), parser.isSet(dryRunOption),
                                      historyPath);
    }
    if (!parser.isSet(exportOption) && !parser.isSet(exportStatsOption) &&
        !parser.isSet(snapshotOption)) {
        return runInteractive(historyPath);
    }
    const duzor::StartupHistory found = duzor::readStartupHistory(historyPath);
    // A bad data file stops the commands at once and stays where it is.
    if (!found.problem.isEmpty()) {
        printError(found.problem);
        return exitFailure;
    }
    if (parser.isSet(exportOption)) {
        return exportHistory(parser.value(exportOption), found.history);
    }
    QString error;
    const bool written =
        parser.isSet(exportStatsOption)
            ? duzor::writeStatsExport(parser.value(exportStatsOption), found.history, error)
            : duzor::writeSnapshots(parser.value(snapshotOption), found.history, error);
    if (!written) {
        printError(error);
        return exitFailure;
    }
    return 0;
}
