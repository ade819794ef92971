// Fuzz target of the history-file reader: any bytes either read as a history that
// writes back and reads again the same, or are refused with a fault that names a line
// of the text. Anything else (a crash, a sanitizer report, an exception, a failed check)
// ends the run.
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
    const duzor::Read<duzor::DrawHistory> history = duzor::historyFromCsv(text);
    if (!history) {
        const duzor::Fault& fault = history.error();
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        check(fault.line >= 1 && static_cast<std::size_t>(fault.line) <= lines + 2);
        check(fault.column == 0 && fault.file.empty() && !fault.problem.empty());
        return 0;
    }
    check(history->drawCount() >= duzor::tableRows && history->drawCount() <= duzor::maxDrawCount);
    const std::string written = duzor::historyToCsv(*history);
    const duzor::Read<duzor::DrawHistory> again = duzor::historyFromCsv(written);
    check(again && duzor::historyToCsv(*again) == written);
    for (const duzor::Draw& draw : again->drawArchive()) {
        check(duzor::isCompleteDraw(draw));
    }
    return 0;
}
