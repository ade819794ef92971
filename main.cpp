// Program entry: command-line options, then the Qt application with the main window.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QSaveFile>
#include <cstdio>
#include <cstring>

#include "app/analyzer_app.h"
#include "history/history_file.h"
#include "ui/qt_window_system.h"
#include "ui/snapshot.h"

namespace {

constexpr int exitUsage = 2;
constexpr int exitFailure = 1;

// The options that need no display run on the offscreen platform unless told otherwise.
bool wantsHeadless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--snapshot", 10) == 0 ||
            std::strncmp(arg, "--export-history", 16) == 0 || std::strcmp(arg, "--help") == 0 ||
            std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--version") == 0 ||
            std::strcmp(arg, "-v") == 0) {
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
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        printError(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
        return exitFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (wantsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duzor-analyzer"));
    QApplication::setApplicationVersion(QStringLiteral(DUZOR_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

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
    parser.addOption(snapshotOption);
    parser.addOption(exportOption);
    if (!parser.parse(QApplication::arguments())) {
        printError(parser.errorText());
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

    duzor::DrawHistory history = duzor::loadInitialDrawHistory();

    if (parser.isSet(exportOption)) {
        return exportHistory(parser.value(exportOption), history);
    }
    if (parser.isSet(snapshotOption)) {
        QString error;
        if (!duzor::writeSnapshots(parser.value(snapshotOption), history, error)) {
            printError(error);
            return exitFailure;
        }
        return 0;
    }

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/duzor/icon.png")));
    duzor::QtWindowSystem windowSystem(nullptr, duzor::defaultLockPath(),
                                       duzor::HostVisibility::onScreen);
    duzor::AnalyzerApp app(windowSystem, std::move(history));
    windowSystem.setEvents(&app);
    if (!app.start()) {
        return 0;  // another instance runs: end at once, showing nothing
    }
    return QApplication::exec();
}
