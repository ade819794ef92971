// What chance alone gives beside a check, against a plain enumeration of all 1,107,568
// possible draws: the exact variance of system tickets of 7 and 8 numbers (each line of
// the ticket compared with each draw), and for tickets together the covariances that
// their shared numbers make, over spans that start at different draws, with the chance
// of at least one; and what tickets together say when their exact figures are bounded.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "../support/fixtures.h"
#include "history/game_odds.h"
#include "player/check_chance.h"

namespace duzor {
namespace {

std::uint64_t maskOf(const std::vector<int>& numbers) {
    std::uint64_t mask = 0;
    for (const int n : numbers) {
        mask |= std::uint64_t{1} << n;
    }
    return mask;
}

// Calls f(draw mask) for each of the C(33, 6) possible draws.
void forEveryDraw(const std::function<void(std::uint64_t)>& f) {
    for (int a = 1; a <= 28; ++a)
        for (int b = a + 1; b <= 29; ++b)
            for (int c = b + 1; c <= 30; ++c)
                for (int d = c + 1; d <= 31; ++d)
                    for (int e = d + 1; e <= 32; ++e)
                        for (int g = e + 1; g <= 33; ++g) {
                            f(maskOf({a, b, c, d, e, g}));
                        }
}

// The lines of six of `numbers`, as masks.
std::vector<std::uint64_t> linesOf(const std::vector<int>& numbers) {
    std::vector<std::uint64_t> lines;
    const auto k = static_cast<int>(numbers.size());
    for (int pick = 0; pick < (1 << k); ++pick) {
        if (std::popcount(static_cast<unsigned>(pick)) == 6) {
            std::uint64_t line = 0;
            for (int i = 0; i < k; ++i) {
                if ((pick >> i) & 1) {
                    line |= std::uint64_t{1} << numbers[static_cast<std::size_t>(i)];
                }
            }
            lines.push_back(line);
        }
    }
    return lines;
}

// Sums of a count over the possible draws, for its mean, variance and chance of not 0.
struct Moments {
    double sum = 0;
    double squares = 0;
    double nonZero = 0;
    void add(double x) {
        sum += x;
        squares += x * x;
        nonZero += x != 0 ? 1 : 0;
    }
    double mean() const { return sum / 1'107'568.0; }
    double variance() const { return squares / 1'107'568.0 - mean() * mean(); }
    double chance() const { return nonZero / 1'107'568.0; }
};

Ticket ticketPlayed(std::vector<int> numbers, int first, std::optional<int> last) {
    return {"", std::move(numbers), first, last, 0};
}

const std::vector<Draw> threeDraws{drawOf({1, 2, 3, 4, 5, 6}), drawOf({7, 8, 9, 10, 11, 12}),
                                   drawOf({1, 3, 5, 7, 9, 11})};
const DrawRun threeDrawRun{0, threeDraws};

TEST(CheckChance, SystemTicketsOfSevenAndEightHaveTheVarianceOfEveryDraw) {
    const std::vector<std::vector<int>> systems{{2, 5, 11, 17, 23, 29, 31},
                                                {1, 2, 3, 4, 5, 6, 7, 33}};
    std::vector<std::array<Moments, 7>> counted(systems.size());
    std::vector<std::vector<std::uint64_t>> lines;
    for (const auto& numbers : systems) {
        lines.push_back(linesOf(numbers));
    }
    forEveryDraw([&](std::uint64_t draw) {
        for (std::size_t s = 0; s < systems.size(); ++s) {
            std::array<int, 7> byMatching{};
            for (const std::uint64_t line : lines[s]) {
                ++byMatching[static_cast<std::size_t>(std::popcount(line & draw))];
            }
            for (std::size_t j = 0; j < 7; ++j) {
                counted[s][j].add(byMatching[j]);
            }
        }
    });
    for (std::size_t s = 0; s < systems.size(); ++s) {
        // Over the three draws: three times the variance of one draw.
        const Ticket ticket = ticketPlayed(systems[s], 0, std::nullopt);
        const CheckChance chance = ticketChance(checkTicket(ticket, threeDrawRun), true);
        for (int k = 3; k <= 6; ++k) {
            const Moments& m = counted[s][static_cast<std::size_t>(k)];
            const ClassChance& c = chance.of(k);
            EXPECT_NEAR(c.expected, 3 * m.mean(), 1e-9) << systems[s].size() << " numbers, " << k;
            EXPECT_NEAR(c.variance, 3 * m.variance(), 1e-9 * c.variance) << k;
            EXPECT_NEAR(*c.chanceOfAny, 1 - std::pow(1 - m.chance(), 3), 1e-12) << k;
            EXPECT_TRUE(c.exactVariance);
        }
        // Far more than lines × draws independent trials would say for the threes: the
        // lines of a system move together.
        const double independent =
            3.0 * static_cast<double>(lines[s].size()) * lineOdds(3) * (1 - lineOdds(3));
        EXPECT_GT(chance.of(3).variance, 2 * independent) << systems[s].size();
    }
}

TEST(CheckChance, TicketsTogetherAddTheCovariancesOfWhatTheyShare) {
    // Two lines sharing four numbers, and a system of 8 sharing three with the first and
    // two with the second; the first plays the three draws, the second from draw 1 on, the
    // system draw 2 only, and a copy of the first plays draw 2 as well.
    const std::vector<Ticket> tickets{
        ticketPlayed({1, 2, 3, 4, 10, 11}, 0, std::nullopt),
        ticketPlayed({1, 2, 3, 4, 20, 21}, 1, std::nullopt),
        ticketPlayed({3, 10, 11, 25, 26, 27, 28, 29}, 2, 2),
        ticketPlayed({1, 2, 3, 4, 10, 11}, 2, 2),
    };
    // In draw 0 ticket 1 plays, in draw 1 tickets 1 and 2, in draw 2 all four.
    const std::vector<std::vector<std::size_t>> playing{{0}, {0, 1}, {0, 1, 2, 3}};
    std::vector<std::vector<std::uint64_t>> lines;
    for (const Ticket& ticket : tickets) {
        lines.push_back(linesOf(ticket.numbers));
    }
    std::vector<std::array<Moments, 7>> counted(playing.size());
    forEveryDraw([&](std::uint64_t draw) {
        for (std::size_t d = 0; d < playing.size(); ++d) {
            std::array<int, 7> byMatching{};
            for (const std::size_t t : playing[d]) {
                for (const std::uint64_t line : lines[t]) {
                    ++byMatching[static_cast<std::size_t>(std::popcount(line & draw))];
                }
            }
            for (std::size_t j = 0; j < 7; ++j) {
                counted[d][j].add(byMatching[j]);
            }
        }
    });
    const CheckChance together = registerChance(tickets, threeDrawRun, true);
    for (int k = 3; k <= 6; ++k) {
        double mean = 0;
        double variance = 0;
        double none = 1;
        for (const auto& draw : counted) {
            mean += draw[static_cast<std::size_t>(k)].mean();
            variance += draw[static_cast<std::size_t>(k)].variance();
            none *= 1 - draw[static_cast<std::size_t>(k)].chance();
        }
        const ClassChance& c = together.of(k);
        EXPECT_NEAR(c.expected, mean, 1e-9) << k;
        EXPECT_NEAR(c.variance, variance, 1e-9 * variance) << k;
        EXPECT_TRUE(c.exactVariance);
        // Given for 5 and 6, and where fewer than one is expected.
        ASSERT_EQ(c.chanceOfAny.has_value(), k >= 5 || mean < 1) << k;
        if (c.chanceOfAny) {
            EXPECT_NEAR(*c.chanceOfAny, 1 - none, 1e-12) << k;
        }
        ASSERT_TRUE(c.range);
        EXPECT_TRUE(c.range->exact) << k;
    }
}

TEST(CheckChance, OneTicketTogetherIsThatTicket) {
    const Ticket system = ticketPlayed({4, 8, 15, 16, 23, 30, 31, 32, 33}, 1, std::nullopt);
    const CheckChance alone = ticketChance(checkTicket(system, threeDrawRun), true);
    const CheckChance together = registerChance(std::vector{system}, threeDrawRun, true);
    for (int k = 3; k <= 6; ++k) {
        EXPECT_NEAR(together.of(k).expected, alone.of(k).expected, 1e-12);
        EXPECT_NEAR(together.of(k).variance, alone.of(k).variance, 1e-9);
        if (together.of(k).chanceOfAny) {
            EXPECT_NEAR(*together.of(k).chanceOfAny, *alone.of(k).chanceOfAny, 1e-15);
        }
        EXPECT_EQ(*together.of(k).range, *alone.of(k).range) << k;
    }
}

TEST(CheckChance, ABoundedSpreadSaysSoAndIsNeverNarrower) {
    const std::vector<Ticket> tickets{
        ticketPlayed({1, 2, 3, 4, 5, 6, 7, 8}, 0, std::nullopt),
        ticketPlayed({5, 6, 7, 8, 9, 10, 11}, 0, std::nullopt),
        ticketPlayed({20, 21, 22, 23, 24, 25}, 1, std::nullopt),
    };
    const CheckChance exact = registerChance(tickets, threeDrawRun, true);
    const CheckChance bounded = registerChance(tickets, threeDrawRun, true, {0, 0, 0});
    for (int k = 3; k <= 6; ++k) {
        EXPECT_FALSE(bounded.of(k).exactVariance);
        EXPECT_GE(bounded.of(k).variance, exact.of(k).variance) << k;
        EXPECT_FALSE(bounded.of(k).range->exact);
        const CountRange normal = normalRange({exact.of(k).expected, exact.of(k).variance, 0, 0});
        EXPECT_LE(bounded.of(k).range->low, normal.low);
        EXPECT_GE(bounded.of(k).range->high, normal.high);
        // A chance that would take too long is not given.
        EXPECT_FALSE(bounded.of(k).chanceOfAny) << k;
    }
}

TEST(CheckChance, NoDrawsGiveNothing) {
    const CheckChance none = registerChance(
        std::vector{ticketPlayed({1, 2, 3, 4, 5, 6}, 5, std::nullopt)}, threeDrawRun, true);
    for (int k = 3; k <= 6; ++k) {
        EXPECT_EQ(none.of(k).expected, 0);
        EXPECT_EQ(none.of(k).variance, 0);
        EXPECT_EQ(*none.of(k).chanceOfAny, 0);
        EXPECT_EQ(*none.of(k).range, (CountRange{0, 0, true}));
    }
}

}  // namespace
}  // namespace duzor
