// Fuzz target of the draw import: any bytes either read as an import into the built-in
// history, which then appends cleanly and whose export reads back as all there, or are
// refused with a DrawImportError that names a line of the text and a column of a line.
// Anything else (a crash, a sanitizer report, another exception, a failed check) ends
// the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "history/draw_import.h"
#include "history/history_file.h"

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

const duzor::DrawHistory& base() {
    static const duzor::DrawHistory history = duzor::loadInitialDrawHistory();
    return history;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const duzor::DrawImport import = duzor::readDrawImport(text, base());
        check(import.alreadyPresent >= 0 && import.alreadyPresent <= base().drawCount());
        check(import.alreadyPresent > 0 || !import.newDraws.empty());
        for (const duzor::Draw& draw : import.newDraws) {
            check(duzor::isCompleteDraw(draw));
        }
        duzor::DrawHistory grown = base();
        duzor::appendImport(grown, import);
        const int count = base().drawCount() + static_cast<int>(import.newDraws.size());
        check(grown.drawCount() == count);
        const duzor::DrawImport again = duzor::readDrawImport(duzor::historyToCsv(grown), grown);
        check(again.newDraws.empty() && again.alreadyPresent == count);
    } catch (const duzor::DrawImportError& e) {
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        check(e.line() >= 1 && static_cast<std::size_t>(e.line()) <= lines + 2);
        check(e.column() >= 0 && e.column() <= 9);
        check(!e.problem().empty());
        check(!duzor::importFaultMessage("f.csv", e).empty());
    }
    return 0;
}
