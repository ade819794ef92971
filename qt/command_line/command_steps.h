#pragma once
// The steps the options that run without a window share: the history they work on, and
// what they say on standard output and standard error. Each runner returns a value or
// why not; main.cpp tells the why in one line on standard error and ends with exitFailure.

#include <QString>
#include <string_view>

#include "history/expected.h"
#include "qt/files/startup_history.h"

namespace duzor {

/// The exit code of a command that failed.
inline constexpr int exitFailure = 1;

/// The history kept in `historyPath` (the built-in one when there is no file), or why
/// the file cannot be used: a bad data file stops a command at once and stays where it is.
Expected<StartupHistory, QString> historyForCommand(const QString& historyPath);

/// `bytes` written to standard output and flushed, or "cannot write WHAT to standard
/// output".
Expected<void, QString> writeStandardOutput(std::string_view bytes, const QString& what);

/// `text` and a line end on standard output.
void sayOnStandardOutput(const QString& text);

/// "duzor-analyzer: MESSAGE" on standard error.
void tellOnStandardError(const QString& message);

}  // namespace duzor
