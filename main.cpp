// Program entry: the command line and the platform are settled first, then the Qt
// application runs one command of qt/command_line/ or the program with its windows.
#include <QApplication>
#include <cstdio>

#include "qt/command_line/check_tickets_option.h"
#include "qt/command_line/command_line.h"
#include "qt/command_line/command_steps.h"
#include "qt/command_line/export_history_option.h"
#include "qt/command_line/export_stats_option.h"
#include "qt/command_line/given_arguments.h"
#include "qt/command_line/import_option.h"
#include "qt/command_line/platform_choice.h"
#include "qt/command_line/snapshot_option.h"
#include "qt/files/startup_history.h"
#include "qt/instance/runtime_directory.h"
#include "qt/startup/windowed_run.h"
#include "qt/tickets/desktop_style.h"

namespace {

constexpr int exitUsage = 2;
using duzor::exitFailure;

void printError(const QString& message) {
    duzor::tellOnStandardError(message);
}

// The exit code of a command that ran without a window: 0 when it was done; why not on
// standard error and exitFailure when it was not.
int ended(const duzor::Expected<void, QString>& done) {
    if (!done) {
        printError(done.error());
        return exitFailure;
    }
    return 0;
}

// The exit code of a command that says what it did: its sentence on standard output.
int ended(const duzor::Expected<QString, QString>& said) {
    if (!said) {
        printError(said.error());
        return exitFailure;
    }
    duzor::sayOnStandardOutput(*said);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments from their bytes: a file name is used as typed or refused, never
    // replaced. Everything that needs no display is settled before anything needs one.
    const duzor::Expected<QStringList, QString> arguments = duzor::argumentsAsGiven(argc, argv);
    if (!arguments) {
        printError(arguments.error());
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
        const duzor::Expected<void, QString> installed = duzor::checkPlatformInstalled(
            commandLine.value(QStringLiteral("platform")),
            duzor::installedPlatforms(commandLine.value(QStringLiteral("platformpluginpath"))));
        if (!installed) {
            std::fprintf(stderr, "%s\n", installed.error().toLocal8Bit().constData());
            return exitUsage;
        }
    }
    const duzor::Expected<QByteArray, QString> platform =
        duzor::choosePlatform(duzor::currentDisplayEnvironment(), commandLine.runsWithoutWindow(),
                              commandLine.choosesPlatform());
    if (!platform) {
        std::fprintf(stderr, "%s\n", platform.error().toLocal8Bit().constData());
        return exitFailure;
    }
    if (!platform->isEmpty()) {
        qputenv("QT_QPA_PLATFORM", *platform);
    }
    if (commandLine.isSet(QStringLiteral("snapshot"))) {
        duzor::drawSnapshotsAtScale(commandLine.scale());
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
        return ended(duzor::runCheckTicketsOption(
            commandLine.value(QStringLiteral("check-tickets")), commandLine.prizes(), historyPath));
    }
    if (commandLine.isSet(QStringLiteral("import"))) {
        return ended(duzor::runImportOption(commandLine.value(QStringLiteral("import")),
                                            commandLine.isSet(QStringLiteral("dry-run")),
                                            historyPath));
    }
    if (commandLine.isSet(QStringLiteral("export-history"))) {
        return ended(duzor::runExportHistoryOption(
            commandLine.value(QStringLiteral("export-history")), historyPath));
    }
    if (commandLine.isSet(QStringLiteral("export-stats"))) {
        return ended(duzor::runExportStatsOption(commandLine.value(QStringLiteral("export-stats")),
                                                 historyPath));
    }
    if (commandLine.isSet(QStringLiteral("snapshot"))) {
        return ended(duzor::runSnapshotOption(commandLine.value(QStringLiteral("snapshot")),
                                              commandLine.format(), historyPath));
    }
    return duzor::runWithWindows(historyPath, commandLine.openFile());
}
