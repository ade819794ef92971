// Fuzz target of the history-file reader: any bytes either read as a history that
// writes back and reads again the same, or are refused with a HistoryFileError that
// names a line of the text. Anything else (a crash, a sanitizer report, another
// exception, a failed check) ends the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "history/history_file.h"

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const duzor::DrawHistory history = duzor::historyFromCsv(text);
        check(history.drawCount() >= duzor::tableRows &&
              history.drawCount() <= duzor::maxDrawCount);
        const std::string written = duzor::historyToCsv(history);
        const duzor::DrawHistory again = duzor::historyFromCsv(written);
        check(duzor::historyToCsv(again) == written);
        for (const duzor::Draw& draw : again.drawArchive()) {
            check(duzor::isCompleteDraw(draw));
        }
    } catch (const duzor::HistoryFileError& e) {
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        check(e.line() >= 1 && static_cast<std::size_t>(e.line()) <= lines + 2);
        check(!e.problem().empty());
    }
    return 0;
}
