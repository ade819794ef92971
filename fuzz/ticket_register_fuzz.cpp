// Fuzz target of the ticket register reader: any bytes either read as tickets that the
// file rules allow, which write back and read again the same and check against a few
// draws with every line-draw counted once, or are refused with a fault that names a line
// of the text and a column it has (or the one after the stake). Anything else (a crash, a
// sanitizer report, an exception, a failed check) ends the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "player/ticket_check.h"
#include "player/ticket_register.h"

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Draws 0..3 and the last two of the calendar: numbers from every part of 1..33.
const std::vector<duzor::Draw> someDraws{{{1, 2, 3, 4, 5, 6}},
                                         {{28, 29, 30, 31, 32, 33}},
                                         {{7, 14, 21, 28, 33, 1}},
                                         {{9, 10, 11, 12, 13, 20}}};

void checkTicket(const duzor::Ticket& ticket) {
    const auto& n = ticket.numbers;
    check(n.size() >= 6 && n.size() <= 20);
    check(std::is_sorted(n.begin(), n.end()) && std::adjacent_find(n.begin(), n.end()) == n.end());
    check(n.front() >= 1 && n.back() <= 33);
    check(ticket.firstDraw >= 0 && ticket.firstDraw < duzor::maxDrawCount);
    check(!ticket.lastDraw ||
          (*ticket.lastDraw >= ticket.firstDraw && *ticket.lastDraw < duzor::maxDrawCount));
    check(ticket.stake >= 0);
    check(ticket.label.find('\n') == std::string::npos);
    for (const int first : {0, duzor::maxDrawCount - 4}) {
        const duzor::TicketCheck result = duzor::checkTicket(ticket, {first, someDraws});
        const long long all = std::accumulate(result.matches.begin(), result.matches.end(), 0LL);
        check(all == result.lineDraws && result.draws <= 4);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const duzor::Read<std::vector<duzor::Ticket>> read = duzor::readTicketRegister(text);
    if (!read) {
        const duzor::Fault& fault = read.error();
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        check(fault.line >= 1 && static_cast<std::size_t>(fault.line) <= lines + 1);
        const auto commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
        check(fault.column >= 1 &&
              static_cast<std::size_t>(fault.column) <= std::max<std::size_t>(commas + 1, 6));
        check(!fault.problem.empty());
        return 0;
    }
    for (const duzor::Ticket& ticket : *read) {
        checkTicket(ticket);
    }
    const std::string written = duzor::ticketRegisterText(*read);
    const duzor::Read<std::vector<duzor::Ticket>> again = duzor::readTicketRegister(written);
    check(again && *again == *read);
    return 0;
}
