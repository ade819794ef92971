// The command line: the table of options, the checks on their values and the help text.
#include "qt/command_line/command_line.h"

#include "qt/command_line/given_arguments.h"
#include "qt/command_line/option_table.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace duzor {
namespace {

// Qt's own options, which QApplication takes from the command line after this parse
// (a session manager restarts the program with -session): accepted here, shown by
// --help-all only.
struct QtOptionDefinition {
    const char* name;
    const char* valueName;
    const char* description;
};
constexpr std::array qtOptions{
    QtOptionDefinition{"platform", "NAME", "Qt platform plugin: xcb, wayland or offscreen."},
    QtOptionDefinition{"platformpluginpath", "PATH", "Where Qt looks for platform plugins."},
    QtOptionDefinition{"platformtheme", "NAME", "Qt platform theme."},
    QtOptionDefinition{"plugin", "NAME", "An extra Qt plugin to load (input devices)."},
    QtOptionDefinition{"display", "DISPLAY", "X display to use (xcb only)."},
    QtOptionDefinition{"session", "ID", "Session to restore (given by a session manager)."},
};

constexpr std::array<double, 5> snapshotScales{1.0, 1.25, 1.5, 2.0, 3.0};

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

void addOptions(QCommandLineParser& parser, bool showQtOptions) {
    // The commands that need no display, named from the table so that none is left out.
    QStringList windowless;
    for (const OptionDefinition& option : commandLineOptions) {
        if (option.withoutWindow) {
            windowless.append(QStringLiteral("--") + latin(option.name));
        }
    }
    const QString last = windowless.takeLast();
    parser.setApplicationDescription(
        QStringLiteral("Zentrova 'Duzor 6/33' Analyzer: statistics of the Duzor 6/33 draws.\n"
                       "Starting it opens its window and needs a graphical session; "
                       "%1 and %2 need none.\n"
                       "More in the manual page: man duzor-analyzer.")
            .arg(windowless.join(QStringLiteral(", ")), last));
    // -platform as Qt writes it, and --platform, are one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.csv"),
                                 QStringLiteral("Start with the new draws of this CSV file offered "
                                                "for import (the running program asks, when it "
                                                "runs already)."),
                                 QStringLiteral("[FILE.csv]"));
    for (const OptionDefinition& option : commandLineOptions) {
        parser.addOption(QCommandLineOption(latin(option.name), latin(option.description),
                                            latin(option.valueName)));
    }
    for (const QtOptionDefinition& option : qtOptions) {
        QCommandLineOption qtOption(latin(option.name), latin(option.description),
                                    latin(option.valueName));
        if (!showQtOptions) {
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(qtOption);
    }
}

// The parser's help with the program's own name in the usage line (the parser names
// the executable's path, or a placeholder before any application object exists).
QString helpText(bool showQtOptions) {
    QCommandLineParser parser;
    addOptions(parser, showQtOptions);
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    text.replace(0, lineEnd,
                 QStringLiteral("Usage: %1 [options]").arg(QString::fromLatin1(programName)));
    return text;
}

QString refusal(QString reason) {
    while (reason.endsWith(QLatin1Char('.')) || reason.endsWith(QLatin1Char('\n'))) {
        reason.chop(1);
    }
    reason.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1: %2 (see '%1 --help')").arg(QString::fromLatin1(programName), reason);
}

}  // namespace

CommandLine::CommandLine(const QStringList& arguments, const QString& version)
    : parser_(std::make_unique<QCommandLineParser>()) {
    QCommandLineParser& parser = *parser_;
    addOptions(parser, false);
    auto refuse = [this](const QString& reason) {
        outcome_ = Outcome::refused;
        text_ = refusal(reason);
    };
    if (!parser.parse(arguments)) {
        refuse(parser.errorText());
        return;
    }
    if (const Expected<void, QString> together = checkCombination(parser); !together) {
        refuse(together.error());
        return;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        outcome_ = Outcome::print;
        text_ = helpText(parser.isSet(QStringLiteral("help-all")));
        return;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        outcome_ = Outcome::print;
        text_ = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(programName), version);
        return;
    }
    // One CSV file to offer for import, as "Open With" in a file manager gives it; any
    // other argument, or one beside a command, is named.
    const QStringList positional = parser.positionalArguments();
    const auto isCsv = [](const QString& name) {
        return QFileInfo(name).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    };
    const bool withCommand =
        std::any_of(commandLineOptions.begin(), commandLineOptions.end(),
                    [&parser](const OptionDefinition& option) {
                        return option.withoutWindow && parser.isSet(latin(option.name));
                    });
    const bool oneCsvFile = positional.size() == 1 && isCsv(positional[0]) && !withCommand;
    if (!positional.isEmpty() && !oneCsvFile) {
        const auto stray = std::find_if_not(positional.begin(), positional.end(), isCsv);
        refuse(QStringLiteral("unexpected argument '%1'")
                   .arg(stray != positional.end() ? *stray : positional.back()));
        return;
    }
    if (oneCsvFile) {
        openFile_ = QFileInfo(positional[0]).absoluteFilePath();
    }
    for (const OptionDefinition& option : commandLineOptions) {
        const QString name = latin(option.name);
        if (*option.valueName != '\0' && parser.isSet(name) && parser.value(name).isEmpty()) {
            refuse(QStringLiteral("--%1 needs %2 after it").arg(name, latin(option.valueName)));
            return;
        }
    }
    if (parser.isSet(QStringLiteral("dry-run")) && !parser.isSet(QStringLiteral("import"))) {
        refuse(QStringLiteral("--dry-run goes with --import FILE"));
        return;
    }
    if (parser.isSet(QStringLiteral("format"))) {
        const QString text = parser.value(QStringLiteral("format"));
        const std::optional<PictureFormat> format = pictureFormatNamed(text);
        if (!parser.isSet(QStringLiteral("snapshot"))) {
            refuse(QStringLiteral("--format goes with --snapshot"));
            return;
        }
        if (!format || text != text.toLower()) {
            refuse(QStringLiteral("--format takes png, svg or pdf, not '%1'").arg(text));
            return;
        }
        if (*format != PictureFormat::png && parser.isSet(QStringLiteral("scale"))) {
            refuse(QStringLiteral("--scale goes with --format png only"));
            return;
        }
        format_ = *format;
    }
    if (parser.isSet(QStringLiteral("prizes"))) {
        if (!parser.isSet(QStringLiteral("check-tickets"))) {
            refuse(QStringLiteral("--prizes goes with --check-tickets FILE"));
            return;
        }
        auto table = prizeTableOfText(parser.value(QStringLiteral("prizes")).toStdString());
        if (!table) {
            refuse(QStringLiteral("--prizes takes %1").arg(QString::fromStdString(table.error())));
            return;
        }
        prizes_ = *table;
    }
    if (parser.isSet(QStringLiteral("scale"))) {
        if (!parser.isSet(QStringLiteral("snapshot"))) {
            refuse(QStringLiteral("--scale goes with --snapshot"));
            return;
        }
        bool number = false;
        const QString text = parser.value(QStringLiteral("scale"));
        const double scale = text.toDouble(&number);
        if (!number || std::find(snapshotScales.begin(), snapshotScales.end(), scale) ==
                           snapshotScales.end()) {
            refuse(QStringLiteral("--scale takes 1, 1.25, 1.5, 2 or 3, not '%1'").arg(text));
            return;
        }
        scale_ = scale;
    }
}

CommandLine::~CommandLine() = default;

bool CommandLine::isSet(const QString& name) const {
    return outcome_ == Outcome::run && parser_->isSet(name);
}

QString CommandLine::value(const QString& name) const {
    return isSet(name) ? parser_->value(name) : QString();
}

bool CommandLine::runsWithoutWindow() const {
    return std::any_of(commandLineOptions.begin(), commandLineOptions.end(),
                       [this](const OptionDefinition& option) {
                           return option.withoutWindow && isSet(latin(option.name));
                       });
}

bool CommandLine::choosesPlatform() const {
    return isSet(QStringLiteral("platform"));
}

}  // namespace duzor
