// The odds of a ticket in one draw, made once.
#include "player/ticket_odds.h"

#include <algorithm>

#include "history/game_odds.h"

namespace duzor {
namespace {

TicketOdds oddsOfTicket(int k) {
    TicketOdds odds;
    odds.numberCount = k;
    odds.lines = binomial(k, numbersPerDraw);
    const auto all = static_cast<double>(binomial(highestNumber, numbersPerDraw));
    for (int m = 0; m <= numbersPerDraw; ++m) {
        const auto mi = static_cast<std::size_t>(m);
        odds.matchedOdds[mi] =
            static_cast<double>(binomial(k, m) * binomial(highestNumber - k, numbersPerDraw - m)) /
            all;
        // A line is six of the k numbers: j of the m drawn and 6 - j of the k - m not.
        for (int j = 0; j <= numbersPerDraw; ++j) {
            odds.linesOfm[mi][static_cast<std::size_t>(j)] =
                binomial(m, j) * binomial(k - m, numbersPerDraw - j);
        }
    }
    for (int j = 0; j <= numbersPerDraw; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        CountLaw& law = odds.classLaw[ji];
        for (int m = 0; m <= numbersPerDraw; ++m) {
            const auto mi = static_cast<std::size_t>(m);
            if (odds.matchedOdds[mi] > 0) {
                law.push_back({odds.linesOfm[mi][ji], odds.matchedOdds[mi]});
            }
        }
        std::sort(law.begin(), law.end(),
                  [](const CountPoint& a, const CountPoint& b) { return a.value < b.value; });
        // Equal counts of different m are one value of the law.
        CountLaw merged;
        for (const CountPoint& point : law) {
            if (!merged.empty() && merged.back().value == point.value) {
                merged.back().probability += point.probability;
            } else {
                merged.push_back(point);
            }
        }
        law = std::move(merged);
        odds.classCumulants[ji] = cumulantsOf(law);
        odds.noneOdds[ji] = law.front().value == 0 ? law.front().probability : 0.0;
        odds.mostLines[ji] = law.back().value;
    }
    return odds;
}

}  // namespace

std::uint64_t numbersMask(std::span<const int> numbers) {
    std::uint64_t mask = 0;
    for (const int n : numbers) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

std::uint64_t drawMask(const Draw& draw) {
    std::uint64_t mask = 0;
    for (const std::uint8_t n : draw.numbers) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

const TicketOdds& ticketOdds(int numberCount) {
    static const auto table = [] {
        std::array<TicketOdds, mostTicketNumbers - fewestTicketNumbers + 1> odds;
        for (int k = fewestTicketNumbers; k <= mostTicketNumbers; ++k) {
            odds[static_cast<std::size_t>(k - fewestTicketNumbers)] = oddsOfTicket(k);
        }
        return odds;
    }();
    const int k = std::clamp(numberCount, fewestTicketNumbers, mostTicketNumbers);
    return table[static_cast<std::size_t>(k - fewestTicketNumbers)];
}

}  // namespace duzor
