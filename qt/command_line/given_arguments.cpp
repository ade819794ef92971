// The command line from its bytes, and the options that cannot go together.
#include "qt/command_line/given_arguments.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSet>
#include <algorithm>

#include "qt/command_line/option_table.h"

namespace duzor {
namespace {

// Printable ASCII as it is, every other byte as \xHH: the name as typed, whatever it holds.
QString shownBytes(const QByteArray& bytes) {
    QString shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += QLatin1Char(c);
        } else {
            shown += QStringLiteral("\\x") +
                     QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return shown;
}

QString longName(const QString& name) {
    if (name == QLatin1String("h") || name == QLatin1String("?")) {
        return QStringLiteral("help");
    }
    if (name == QLatin1String("v")) {
        return QStringLiteral("version");
    }
    return name;
}

bool standsAlone(const QString& name) {
    return name == QLatin1String("help") || name == QLatin1String("help-all") ||
           name == QLatin1String("version");
}

// The options that each make the program do one thing and end: the commands of the table.
bool isCommand(const QString& name) {
    return std::any_of(commandLineOptions.begin(), commandLineOptions.end(),
                       [&name](const OptionDefinition& option) {
                           return option.withoutWindow && name == QLatin1String(option.name);
                       });
}

QString together(const QString& first, const QString& second) {
    return QStringLiteral("--%1 and --%2 cannot be given together").arg(first, second);
}

}  // namespace

Expected<QStringList, QString> argumentsAsGiven(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString decoded = QFile::decodeName(bytes);
        if (QFile::encodeName(decoded) != bytes) {
            return Unexpected(QStringLiteral("the argument \"%1\" cannot be used: it is not "
                                             "valid UTF-8, so it cannot name a file here")
                                  .arg(shownBytes(bytes)));
        }
        arguments.append(decoded);
    }
    return arguments;
}

Expected<void, QString> checkCombination(const QCommandLineParser& parser) {
    QStringList given;
    QSet<QString> seen;
    for (const QString& typed : parser.optionNames()) {
        const QString name = longName(typed);
        if (seen.contains(name)) {
            return Unexpected(QStringLiteral("--%1 is given more than once").arg(name));
        }
        seen.insert(name);
        given.append(name);
    }
    for (const QString& name : given) {
        if (standsAlone(name) && given.size() > 1) {
            return Unexpected(together(given[0], given[1]));
        }
    }
    QString command;
    for (const QString& name : given) {
        if (isCommand(name)) {
            if (!command.isEmpty()) {
                return Unexpected(together(command, name));
            }
            command = name;
        }
    }
    return {};
}

}  // namespace duzor
