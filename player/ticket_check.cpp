// Checking tickets against the draws, and what chance alone gives.
#include "player/ticket_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace duzor {

// Counts how a ticket's lines match a run of draws without listing the lines. checkTicket clips
// the ticket's span to the run, counts the ticket's numbers in each draw and derives the lines per
// class from that one count. combinedCheck adds such results, and chanceOfClass takes their
// line-draws to give the count to compare with matches. A DrawRun only views its draws, so they
// must outlive it.
DrawRun drawRunOf(const DrawHistory& history) {
    return {0, history.drawArchive()};
}

TicketCheck checkTicket(const Ticket& ticket, const DrawRun& run) {
    TicketCheck check;
    const int k = static_cast<int>(ticket.numbers.size());
    check.lines = linesOfTicket(k);
    const int runEnd = run.firstIndex + static_cast<int>(run.draws.size());  // one past
    const int first = std::max(ticket.firstDraw, run.firstIndex);
    // The last draw is itself played, hence + 1. A span wholly outside the run leaves first >=
    // end, and the check then has no draws.
    const int end = ticket.lastDraw ? std::min(*ticket.lastDraw + 1, runEnd) : runEnd;
    std::uint64_t played = 0;
    for (const int n : ticket.numbers) {
        // One bit per number; numbers go up to 33, too many for 32 bits.
        played |= std::uint64_t{1} << n;
    }
    for (int index = first; index < end; ++index) {
        const Draw& draw = run.draws[static_cast<std::size_t>(index - run.firstIndex)];
        std::vector<int> matched;
        for (const std::uint8_t n : draw.numbers) {
            if ((played >> n) & 1U) {
                matched.push_back(n);
            }
        }
        const int m = static_cast<int>(matched.size());
        // A line is six of the k numbers: j of the m drawn and 6 - j of the k - m not.
        MatchCounts lines{};
        // With k = 7 and m = 4, j = 3 gives 4 * 1 = 4 lines and j = 4 gives 1 * 3 = 3, together
        // the 7 lines of the ticket.
        for (int j = 0; j <= numbersPerDraw; ++j) {
            lines[static_cast<std::size_t>(j)] =
                binomial(m, j) * binomial(k - m, numbersPerDraw - j);
            check.matches[static_cast<std::size_t>(j)] += lines[static_cast<std::size_t>(j)];
        }
        if (m >= lowestPrizeClass) {
            std::sort(matched.begin(), matched.end());
            check.hits.push_back({index, std::move(matched), lines});
        }
        ++check.draws;
    }
    check.lineDraws = check.lines * check.draws;
    return check;
}

TicketCheck combinedCheck(std::span<const TicketCheck> checks) {
    TicketCheck all;
    for (const TicketCheck& check : checks) {
        all.lines += check.lines;
        all.draws += check.draws;
        all.lineDraws += check.lineDraws;
        for (std::size_t j = 0; j < all.matches.size(); ++j) {
            all.matches[j] += check.matches[j];
        }
        // Hits stay grouped by ticket, so across tickets they need not be in draw order.
        all.hits.insert(all.hits.end(), check.hits.begin(), check.hits.end());
    }
    return all;
}

ChanceRange chanceOfClass(long long lineDraws, int k) {
    const double p = lineOdds(k);
    const auto n = static_cast<double>(lineDraws);
    const double expected = n * p;
    // For n = 10000 and p = 0.01 the expected count is 100 and the spread 2 * √99, about 19.9.
    const double spread = 2.0 * std::sqrt(n * p * (1.0 - p));
    return {expected, std::max(0.0, expected - spread), expected + spread};
}

}  // namespace duzor
