#pragma once
// The command line as the user typed it: every argument taken from its bytes, one that
// cannot name a file refused by name, and options that cannot all take effect together
// refused as a combination rather than one of them silently dropped.

#include <QString>
#include <QStringList>

#include "history/expected.h"

class QCommandLineParser;

namespace duzor {

/// argv[0..argc), each decoded from its bytes with QFile::decodeName. An argument whose
/// bytes do not decode and encode back to the same bytes (not valid UTF-8) would name
/// another file than the one typed: refused, with the sentence that names it.
Expected<QStringList, QString> argumentsAsGiven(int argc, const char* const* argv);

/// After `parser` parsed the arguments: whether the options given can all take effect
/// together; else the sentence that names those that cannot (an option given twice, two
/// of the commands of option_table.h such as --snapshot and --import, --help or
/// --version with anything else).
Expected<void, QString> checkCombination(const QCommandLineParser& parser);

}  // namespace duzor
