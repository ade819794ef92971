// Fuzz target of the draw import: any bytes either read as an import into the built-in
// history, which then appends cleanly and whose export reads back as all there, or are
// refused with a fault that names a line of the text and a column of a line. Anything
// else (a crash, a sanitizer report, an exception, a failed check) ends the run.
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
    const duzor::Read<duzor::DrawImport> read = duzor::readDrawImport(text, base());
    if (!read) {
        const duzor::Fault& fault = read.error();
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        check(fault.line >= 1 && static_cast<std::size_t>(fault.line) <= lines + 2);
        check(fault.column >= 0 && fault.column <= 9);
        check(!fault.problem.empty());
        check(duzor::faultMessage(duzor::inFile(fault, "f.csv")).starts_with("f.csv:"));
        return 0;
    }
    const duzor::DrawImport& import = *read;
    check(import.alreadyPresent >= 0 && import.alreadyPresent <= base().drawCount());
    check(import.alreadyPresent > 0 || !import.newDraws.empty());
    for (const duzor::Draw& draw : import.newDraws) {
        check(duzor::isCompleteDraw(draw));
    }
    duzor::DrawHistory grown = base();
    duzor::appendImport(grown, import);
    const int count = base().drawCount() + static_cast<int>(import.newDraws.size());
    check(grown.drawCount() == count);
    const duzor::Read<duzor::DrawImport> again =
        duzor::readDrawImport(duzor::historyToCsv(grown), grown);
    check(again && again->newDraws.empty() && again->alreadyPresent == count);
    return 0;
}
