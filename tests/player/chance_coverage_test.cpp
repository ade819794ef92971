// The honesty of what chance alone gives, tried against chance itself: 10,000 fair
// histories of 300 draws (a fixed seed), each checked as the program checks a register,
// for a plain line, systems of 8 and 12 and all the tickets of a register together (a
// system and two lines that share numbers with it, played from different draws). Where
// one or more is expected, the range shown must hold the count in at least 95 % of the
// histories (short of it by no more than three standard errors of the sample); where
// fewer are expected, the chance of at least one must be the share of histories that had
// one. The ±2σ range of as many independent lines, which the program used to show, fails
// the same test for the systems: the test tells an honest range from one that is not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "../support/fixtures.h"
#include "history/game_odds.h"
#include "player/check_chance.h"

namespace duzor {
namespace {

constexpr int histories = 10'000;
constexpr int drawsPerHistory = 300;

Draw fairDraw(std::mt19937_64& generator) {
    std::array<std::uint8_t, highestNumber> numbers{};
    for (int n = 0; n < highestNumber; ++n) {
        numbers[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n + 1);
    }
    Draw draw;
    for (int i = 0; i < numbersPerDraw; ++i) {
        std::uniform_int_distribution<int> pick(i, highestNumber - 1);
        std::swap(numbers[static_cast<std::size_t>(i)],
                  numbers[static_cast<std::size_t>(pick(generator))]);
        draw.numbers[static_cast<std::size_t>(i)] = numbers[static_cast<std::size_t>(i)];
    }
    return draw;
}

struct Subject {
    const char* name;
    std::vector<Ticket> tickets;  // one, or a register's
    CheckChance chance{};
    std::array<int, prizeClassCount> inRange{};
    std::array<int, prizeClassCount> atLeastOne{};
    std::array<int, prizeClassCount> inOldRange{};
    std::array<double, prizeClassCount> oldLow{};
    std::array<double, prizeClassCount> oldHigh{};
};

Ticket playedFrom(std::vector<int> numbers, int first) {
    return {"", std::move(numbers), first, std::nullopt, 0};
}

TEST(ChanceCoverage, TheRangeShownHoldsFairDrawsCountsAtLeast95PercentOfTheTime) {
    std::vector<Subject> subjects{
        {"a line", {playedFrom({3, 9, 14, 22, 27, 31}, 0)}},
        {"a system of 8", {playedFrom({1, 2, 3, 4, 5, 6, 7, 8}, 0)}},
        {"a system of 12", {playedFrom({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 0)}},
        {"all together",
         {playedFrom({1, 2, 3, 4, 5, 6, 7, 8}, 0), playedFrom({5, 6, 7, 8, 9, 10}, 100),
          playedFrom({5, 6, 7, 8, 30, 31}, 200)}},
    };
    // The figures depend on the tickets and their draws only, not on what was drawn.
    const std::vector<Draw> anyDraws(drawsPerHistory);
    const DrawRun anyRun{0, anyDraws};
    for (Subject& s : subjects) {
        s.chance = registerChance(s.tickets, anyRun, true);
        long long lineDraws = 0;
        for (const Ticket& t : s.tickets) {
            lineDraws += checkTicket(t, anyRun).lineDraws;
        }
        for (int k = 3; k <= 6; ++k) {
            const double p = lineOdds(k);
            const double spread = 2 * std::sqrt(static_cast<double>(lineDraws) * p * (1 - p));
            const auto j = static_cast<std::size_t>(k - 3);
            s.oldLow[j] = static_cast<double>(lineDraws) * p - spread;
            s.oldHigh[j] = static_cast<double>(lineDraws) * p + spread;
        }
    }
    std::mt19937_64 generator(20240530);
    std::vector<Draw> draws(drawsPerHistory);
    for (int h = 0; h < histories; ++h) {
        for (Draw& draw : draws) {
            draw = fairDraw(generator);
        }
        const DrawRun run{0, draws};
        for (Subject& s : subjects) {
            std::vector<TicketCheck> checks;
            for (const Ticket& t : s.tickets) {
                checks.push_back(checkTicket(t, run, 0));
            }
            const TicketCheck all = combinedCheck(checks);
            for (int k = 3; k <= 6; ++k) {
                const auto j = static_cast<std::size_t>(k - 3);
                const long long count = all.matches[static_cast<std::size_t>(k)];
                const CountRange& range = *s.chance.of(k).range;
                s.inRange[j] += count >= range.low && count <= range.high ? 1 : 0;
                s.atLeastOne[j] += count > 0 ? 1 : 0;
                const auto seen = static_cast<double>(count);
                s.inOldRange[j] += seen >= s.oldLow[j] && seen <= s.oldHigh[j] ? 1 : 0;
            }
        }
    }
    const double standardError = std::sqrt(0.95 * 0.05 / histories);
    for (const Subject& s : subjects) {
        for (int k = 3; k <= 6; ++k) {
            const auto j = static_cast<std::size_t>(k - 3);
            const ClassChance& c = s.chance.of(k);
            const double held = static_cast<double>(s.inRange[j]) / histories;
            const double hadOne = static_cast<double>(s.atLeastOne[j]) / histories;
            const double old = static_cast<double>(s.inOldRange[j]) / histories;
            RecordProperty(std::string(s.name) + " " + std::to_string(k),
                           std::to_string(held) + " in " + std::to_string(c.range->low) + ".." +
                               std::to_string(c.range->high) + ", at least one " +
                               std::to_string(hadOne) + ", in the old range " +
                               std::to_string(old));
            if (c.expected >= 1) {
                EXPECT_GE(held, 0.95 - 3 * standardError)
                    << s.name << ", " << k << " matching: " << c.range->low << " to "
                    << c.range->high;
            } else {
                ASSERT_TRUE(c.chanceOfAny);
                const double p = *c.chanceOfAny;
                EXPECT_NEAR(hadOne, p, 4 * std::sqrt(p * (1 - p) / histories) + 1.0 / histories)
                    << s.name << ", " << k << " matching";
            }
        }
    }
    // The old range of independent lines: far too narrow for the threes of a system.
    EXPECT_LT(static_cast<double>(subjects[1].inOldRange[0]) / histories, 0.8);
    EXPECT_LT(static_cast<double>(subjects[2].inOldRange[0]) / histories, 0.5);
}

}  // namespace
}  // namespace duzor
