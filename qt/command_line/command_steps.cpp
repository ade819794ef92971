// The steps the options that run without a window share.
#include "qt/command_line/command_steps.h"

#include <cstdio>

#include "qt/command_line/command_line.h"

namespace duzor {

Expected<StartupHistory, QString> historyForCommand(const QString& historyPath) {
    return readStartupHistory(historyPath);
}

Expected<void, QString> writeStandardOutput(std::string_view bytes, const QString& what) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        return Unexpected(QStringLiteral("cannot write %1 to standard output").arg(what));
    }
    return {};
}

void sayOnStandardOutput(const QString& text) {
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

void tellOnStandardError(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", programName, message.toLocal8Bit().constData());
}

}  // namespace duzor
