// What chance alone gives beside a check: for a ticket, and for tickets together.
#include "player/check_chance.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "history/game_odds.h"
#include "history/popcount_loop.h"

namespace duzor {
namespace {

constexpr std::uint64_t everyNumber = ((std::uint64_t{1} << (highestNumber + 1)) - 1) & ~1ULL;

long long possibleDraws() {
    return binomial(highestNumber, numbersPerDraw);
}

// C(n, s) for the ranks of subsets of 0..32 of up to six.
const std::array<std::array<std::uint32_t, numbersPerDraw + 1>, highestNumber + 1>& choose() {
    static const auto table = [] {
        std::array<std::array<std::uint32_t, numbersPerDraw + 1>, highestNumber + 1> c{};
        for (int n = 0; n <= highestNumber; ++n) {
            for (int s = 0; s <= numbersPerDraw; ++s) {
                c[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)] =
                    static_cast<std::uint32_t>(binomial(n, s));
            }
        }
        return c;
    }();
    return table;
}

// The rank of a set of up to six numbers among the sets of its size (colexicographic:
// the t-th smallest number n adds C(n - 1, t + 1)).
std::uint32_t rankOfSet(std::uint64_t mask) {
    const auto& c = choose();
    std::uint32_t rank = 0;
    for (std::size_t t = 1; mask != 0; ++t, mask &= mask - 1) {
        rank += c[static_cast<std::size_t>(std::countr_zero(mask) - 1)][t];
    }
    return rank;
}

// Calls f(subset) for every subset of `size` numbers of `mask`.
template <typename F>
void forEachSubsetOf(std::uint64_t mask, int size, F f) {
    std::array<int, highestNumber + 1> bits{};
    int count = 0;
    for (; mask != 0; mask &= mask - 1) {
        bits[static_cast<std::size_t>(count++)] = std::countr_zero(mask);
    }
    if (size > count) {
        return;
    }
    std::array<int, numbersPerDraw> at{};
    for (int t = 0; t < size; ++t) {
        at[static_cast<std::size_t>(t)] = t;
    }
    while (true) {
        std::uint64_t subset = 0;
        for (int t = 0; t < size; ++t) {
            subset |= std::uint64_t{1}
                      << bits[static_cast<std::size_t>(at[static_cast<std::size_t>(t)])];
        }
        f(subset);
        int t = size - 1;
        while (t >= 0 && at[static_cast<std::size_t>(t)] == count - size + t) {
            --t;
        }
        if (t < 0) {
            return;
        }
        ++at[static_cast<std::size_t>(t)];
        for (int u = t + 1; u < size; ++u) {
            at[static_cast<std::size_t>(u)] = at[static_cast<std::size_t>(u - 1)] + 1;
        }
    }
}

// The covariance in one draw of two tickets' counts of each class 3..6, by their sizes
// and how many numbers they share: the numbers drawn fall among the shared ones, those of
// one ticket only, of the other only and the rest (multivariate hypergeometric).
class PairCovariances {
  public:
    PairCovariances() {
        const auto all = static_cast<double>(possibleDraws());
        for (int a = fewestTicketNumbers; a <= mostTicketNumbers; ++a) {
            for (int b = fewestTicketNumbers; b <= mostTicketNumbers; ++b) {
                for (int o = std::max(0, a + b - highestNumber); o <= std::min(a, b); ++o) {
                    table_[index(a, b, o)] = covariance(a, b, o, all);
                }
            }
        }
    }
    const std::array<double, prizeClassCount>& of(int a, int b, int shared) const {
        return table_[index(a, b, shared)];
    }

  private:
    static constexpr int sizes = mostTicketNumbers - fewestTicketNumbers + 1;
    static std::size_t index(int a, int b, int shared) {
        return static_cast<std::size_t>(
            ((a - fewestTicketNumbers) * sizes + b - fewestTicketNumbers) *
                (mostTicketNumbers + 1) +
            shared);
    }
    static std::array<double, prizeClassCount> covariance(int a, int b, int o, double all) {
        const TicketOdds& oddsA = ticketOdds(a);
        const TicketOdds& oddsB = ticketOdds(b);
        const int onlyA = a - o;
        const int onlyB = b - o;
        const int rest = highestNumber - a - b + o;
        std::array<double, prizeClassCount> together{};
        for (int x = 0; x <= std::min(o, numbersPerDraw); ++x) {
            for (int y = 0; y <= std::min(onlyA, numbersPerDraw - x); ++y) {
                for (int z = 0; z <= std::min(onlyB, numbersPerDraw - x - y); ++z) {
                    const int w = numbersPerDraw - x - y - z;
                    const auto ways = static_cast<double>(binomial(o, x) * binomial(onlyA, y) *
                                                          binomial(onlyB, z) * binomial(rest, w));
                    if (ways == 0) {
                        continue;
                    }
                    const MatchCounts& linesA = oddsA.linesOfm[static_cast<std::size_t>(x + y)];
                    const MatchCounts& linesB = oddsB.linesOfm[static_cast<std::size_t>(x + z)];
                    for (int j = lowestPrizeClass; j <= numbersPerDraw; ++j) {
                        const auto ji = static_cast<std::size_t>(j);
                        together[ji - lowestPrizeClass] += ways * static_cast<double>(linesA[ji]) *
                                                           static_cast<double>(linesB[ji]);
                    }
                }
            }
        }
        std::array<double, prizeClassCount> covariance{};
        for (int j = lowestPrizeClass; j <= numbersPerDraw; ++j) {
            const auto ji = static_cast<std::size_t>(j);
            covariance[ji - lowestPrizeClass] =
                together[ji - lowestPrizeClass] / all -
                oddsA.classCumulants[ji].mean * oddsB.classCumulants[ji].mean;
        }
        return covariance;
    }

    std::vector<std::array<double, prizeClassCount>> table_ =
        std::vector<std::array<double, prizeClassCount>>(static_cast<std::size_t>(sizes * sizes) *
                                                         (mostTicketNumbers + 1));
};

const PairCovariances& pairCovariances() {
    static const PairCovariances table;
    return table;
}

// A ticket with draws in the run: its draws are first .. end - 1.
struct PlayedTicket {
    std::uint64_t mask = 0;
    int numberCount = 0;
    int first = 0;
    int end = 0;
};

std::vector<PlayedTicket> playedTickets(std::span<const Ticket> tickets, const DrawRun& run) {
    std::vector<PlayedTicket> played;
    for (const Ticket& ticket : tickets) {
        const int first = std::clamp(ticket.firstDraw, run.firstIndex, run.endIndex());
        const int end =
            ticket.lastDraw ? std::min(*ticket.lastDraw + 1, run.endIndex()) : run.endIndex();
        if (first < end) {
            played.push_back(
                {numbersMask(ticket.numbers), static_cast<int>(ticket.numbers.size()), first, end});
        }
    }
    return played;
}

// Walks the draws of `tickets` in order, a stretch at a time in which the same tickets are
// played: add(i) and remove(i) as ticket i starts and ends (the tickets that end with the
// last are not removed), then stretch(draws) for each stretch in which any is played.
template <typename Add, typename Remove, typename Stretch>
void walkStretches(const std::vector<PlayedTicket>& tickets, Add add, Remove remove,
                   Stretch stretch) {
    std::vector<std::pair<int, int>> events;  // draw index; i + 1 starts, -(i + 1) ends
    events.reserve(2 * tickets.size());
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        events.emplace_back(tickets[i].first, static_cast<int>(i) + 1);
        events.emplace_back(tickets[i].end, -static_cast<int>(i) - 1);
    }
    std::sort(events.begin(), events.end());
    long long playing = 0;
    for (std::size_t e = 0; e < events.size();) {
        const int at = events[e].first;
        if (at == events.back().first) {
            break;  // every ticket ends here: nothing is played after it
        }
        for (; e < events.size() && events[e].first == at; ++e) {
            const int id = events[e].second;
            if (id > 0) {
                add(static_cast<std::size_t>(id - 1));
                ++playing;
            } else {
                remove(static_cast<std::size_t>(-id - 1));
                --playing;
            }
        }
        if (e < events.size() && playing > 0) {
            stretch(static_cast<long long>(events[e].first - at));
        }
    }
}

using ClassFigures = std::array<double, prizeClassCount>;

// Σ over pairs of lines of six of (draws both play) × covariance. Two lines' covariance
// depends only on how many numbers o they share, so what is needed is the draw-weighted
// count H[o] of pairs sharing o; the pairs that share a given set of s numbers are
// counted from how many lines hold it, and Σ_o H[o] · C(o, s) = W[s] gives H back.
ClassFigures pairsOfLines(const std::vector<PlayedTicket>& tickets) {
    std::vector<PlayedTicket> lines;
    std::copy_if(tickets.begin(), tickets.end(), std::back_inserter(lines),
                 [](const PlayedTicket& t) { return t.numberCount == numbersPerDraw; });
    if (lines.size() < 2) {
        return {};
    }
    constexpr int subsets = 1 << numbersPerDraw;
    static constexpr auto sizeOf = [] {
        std::array<std::size_t, subsets> size{};
        for (unsigned sub = 0; sub < size.size(); ++sub) {
            size[sub] = static_cast<std::size_t>(std::popcount(sub));
        }
        return size;
    }();
    std::array<std::vector<std::uint32_t>, numbersPerDraw + 1> holding;  // lines holding a set
    for (int s = 0; s <= numbersPerDraw; ++s) {
        holding[static_cast<std::size_t>(s)].assign(
            static_cast<std::size_t>(binomial(highestNumber, s)), 0);
    }
    std::array<long long, numbersPerDraw + 1> pairs{};     // pairs of lines holding a set
    std::array<long long, numbersPerDraw + 1> weighted{};  // W[s]
    const auto& c = choose();
    // The ranks of the 64 subsets of a line, each from the one without its largest number.
    const auto ranksOf = [&c](std::uint64_t mask) {
        std::array<int, numbersPerDraw> numbers{};
        for (std::size_t t = 0; mask != 0; ++t, mask &= mask - 1) {
            numbers[t] = std::countr_zero(mask) - 1;
        }
        std::array<std::uint32_t, subsets> ranks{};
        for (int sub = 1; sub < subsets; ++sub) {
            const int top = 31 - std::countl_zero(static_cast<std::uint32_t>(sub));
            const int below = sub & ~(1 << top);
            ranks[static_cast<std::size_t>(sub)] =
                ranks[static_cast<std::size_t>(below)] +
                c[static_cast<std::size_t>(numbers[static_cast<std::size_t>(top)])]
                 [sizeOf[static_cast<std::size_t>(sub)]];
        }
        return ranks;
    };
    walkStretches(
        lines,
        [&](std::size_t i) {
            const auto ranks = ranksOf(lines[i].mask);
            for (int sub = 0; sub < subsets; ++sub) {
                const auto s = sizeOf[static_cast<std::size_t>(sub)];
                std::uint32_t& held = holding[s][ranks[static_cast<std::size_t>(sub)]];
                pairs[s] += held++;
            }
        },
        [&](std::size_t i) {
            const auto ranks = ranksOf(lines[i].mask);
            for (int sub = 0; sub < subsets; ++sub) {
                const auto s = sizeOf[static_cast<std::size_t>(sub)];
                pairs[s] -= --holding[s][ranks[static_cast<std::size_t>(sub)]];
            }
        },
        [&](long long draws) {
            for (std::size_t s = 0; s < pairs.size(); ++s) {
                weighted[s] += draws * pairs[s];
            }
        });
    ClassFigures sum{};
    for (int o = 0; o <= numbersPerDraw; ++o) {
        long long sharing = 0;  // H[o] = Σ_s (-1)^(s - o) C(s, o) W[s]
        for (int s = o; s <= numbersPerDraw; ++s) {
            const long long term = binomial(s, o) * weighted[static_cast<std::size_t>(s)];
            sharing += (s - o) % 2 == 0 ? term : -term;
        }
        const auto& covariance = pairCovariances().of(numbersPerDraw, numbersPerDraw, o);
        for (std::size_t j = 0; j < sum.size(); ++j) {
            sum[j] += static_cast<double>(sharing) * covariance[j];
        }
    }
    return sum;
}

// Σ over pairs with a system ticket of (draws both play) × covariance, pair by pair.
ClassFigures pairsWithSystems(const std::vector<PlayedTicket>& tickets) {
    ClassFigures sum{};
    const PairCovariances& table = pairCovariances();
    for (std::size_t s = 0; s < tickets.size(); ++s) {
        const PlayedTicket& system = tickets[s];
        if (system.numberCount == numbersPerDraw) {
            continue;
        }
        for (std::size_t t = 0; t < tickets.size(); ++t) {
            const PlayedTicket& other = tickets[t];
            if (t == s || (other.numberCount > numbersPerDraw && t < s)) {
                continue;
            }
            const int both = std::min(system.end, other.end) - std::max(system.first, other.first);
            if (both <= 0) {
                continue;
            }
            const auto& covariance = table.of(system.numberCount, other.numberCount,
                                              std::popcount(system.mask & other.mask));
            for (std::size_t j = 0; j < sum.size(); ++j) {
                sum[j] += both * covariance[j];
            }
        }
    }
    return sum;
}

struct Variances {
    ClassFigures variance{};
    bool exact = true;
};

Variances varianceTogether(const std::vector<PlayedTicket>& tickets, double pairBudget) {
    Variances v;
    const auto systems = static_cast<double>(
        std::count_if(tickets.begin(), tickets.end(),
                      [](const PlayedTicket& t) { return t.numberCount > numbersPerDraw; }));
    if (systems * static_cast<double>(tickets.size()) > pairBudget) {
        // Bounded: in each draw the spread of a sum is at most the sum of the spreads.
        v.exact = false;
        ClassFigures spreads{};
        const auto sd = [](const PlayedTicket& t, std::size_t j) {
            return std::sqrt(
                ticketOdds(t.numberCount).classCumulants[j + lowestPrizeClass].variance);
        };
        walkStretches(
            tickets,
            [&](std::size_t i) {
                for (std::size_t j = 0; j < spreads.size(); ++j) {
                    spreads[j] += sd(tickets[i], j);
                }
            },
            [&](std::size_t i) {
                for (std::size_t j = 0; j < spreads.size(); ++j) {
                    spreads[j] -= sd(tickets[i], j);
                }
            },
            [&](long long draws) {
                for (std::size_t j = 0; j < spreads.size(); ++j) {
                    v.variance[j] += static_cast<double>(draws) * spreads[j] * spreads[j];
                }
            });
        return v;
    }
    const ClassFigures lines = pairsOfLines(tickets);
    const ClassFigures withSystems = pairsWithSystems(tickets);
    for (std::size_t j = 0; j < v.variance.size(); ++j) {
        for (const PlayedTicket& t : tickets) {
            v.variance[j] +=
                (t.end - t.first) *
                ticketOdds(t.numberCount).classCumulants[j + lowestPrizeClass].variance;
        }
        v.variance[j] = std::max(0.0, v.variance[j] + 2 * (lines[j] + withSystems[j]));
    }
    return v;
}

// Calls count(rank, on) for each draw of the five numbers of `five` and one of `others`:
// with a of `five` below the other number x, the rank is that of the a below, then x, then
// the rest each one place up.
template <typename Count>
void markWithOneMore(std::uint64_t five, std::uint64_t others, Count& count, bool on) {
    const auto& c = choose();
    std::array<int, numbersPerDraw - 1> a{};
    for (std::size_t t = 0; five != 0; ++t, five &= five - 1) {
        a[t] = std::countr_zero(five) - 1;
    }
    std::array<std::uint32_t, numbersPerDraw> below{};  // Σ_{i<t} C(a_i, i + 1)
    std::array<std::uint32_t, numbersPerDraw> above{};  // Σ_{i>=t} C(a_i, i + 2)
    for (std::size_t t = 0; t < a.size(); ++t) {
        below[t + 1] = below[t] + c[static_cast<std::size_t>(a[t])][t + 1];
    }
    for (std::size_t t = a.size(); t-- > 0;) {
        above[t] = above[t + 1] + c[static_cast<std::size_t>(a[t])][t + 2];
    }
    std::size_t place = 0;
    for (; others != 0; others &= others - 1) {
        const int x = std::countr_zero(others) - 1;
        while (place < a.size() && a[place] < x) {
            ++place;
        }
        count(below[place] + c[static_cast<std::size_t>(x)][place + 1] + above[place], on);
    }
}

// The chance that some ticket has a line of exactly `j` matching in some draw it plays.
// A ticket of k numbers has one when m of its numbers are drawn, j <= m <= k - 6 + j: the
// possible draws are marked once for each played ticket that they give such an m (m of
// its numbers and 6 - m of the others), and a stretch's share of unmarked draws is its
// chance of none in a draw.
std::optional<double> chanceTogether(const std::vector<PlayedTicket>& tickets, int j,
                                     long long coveredDraws, double markBudget) {
    if (tickets.empty()) {
        return 0.0;
    }
    const bool oneSet = std::all_of(tickets.begin(), tickets.end(), [&](const PlayedTicket& t) {
        return t.mask == tickets.front().mask;
    });
    if (oneSet) {
        const CountLaw& law =
            ticketOdds(tickets.front().numberCount).classLaw[static_cast<std::size_t>(j)];
        const CountOverDraws part{law, coveredDraws};
        return chanceOfAtLeastOne(std::span(&part, 1));
    }
    const auto most = [j](const PlayedTicket& t) {
        return std::min(numbersPerDraw, t.numberCount - numbersPerDraw + j);
    };
    double marks = 0;
    for (const PlayedTicket& t : tickets) {
        for (int m = j; m <= most(t); ++m) {
            marks +=
                2.0 * static_cast<double>(binomial(t.numberCount, m)) *
                static_cast<double>(binomial(highestNumber - t.numberCount, numbersPerDraw - m));
        }
    }
    if (marks > markBudget) {
        return std::nullopt;
    }
    const long long all = possibleDraws();
    std::vector<std::uint32_t> marked(static_cast<std::size_t>(all), 0);
    long long unmarked = all;
    const auto count = [&](std::uint32_t rank, bool on) {
        std::uint32_t& times = marked[rank];
        if (on) {
            unmarked -= times++ == 0 ? 1 : 0;
        } else {
            unmarked += --times == 0 ? 1 : 0;
        }
    };
    const auto mark = [&](std::size_t i, bool on) {
        const PlayedTicket& t = tickets[i];
        const std::uint64_t others = everyNumber & ~t.mask;
        for (int m = j; m <= most(t); ++m) {
            if (m == numbersPerDraw - 1) {
                // Five of its numbers and one other: the most frequent case, ranked by
                // inserting the other among the five.
                forEachSubsetOf(t.mask, m, [&](std::uint64_t drawn) {
                    markWithOneMore(drawn, others, count, on);
                });
                continue;
            }
            forEachSubsetOf(t.mask, m, [&](std::uint64_t drawn) {
                forEachSubsetOf(others, numbersPerDraw - m,
                                [&](std::uint64_t rest) { count(rankOfSet(drawn | rest), on); });
            });
        }
    };
    double logNone = 0;
    bool sure = false;
    walkStretches(
        tickets, [&](std::size_t i) { mark(i, true); }, [&](std::size_t i) { mark(i, false); },
        [&](long long draws) {
            if (unmarked == 0) {
                sure = true;
                return;
            }
            logNone += static_cast<double>(draws) *
                       std::log1p(-static_cast<double>(all - unmarked) / static_cast<double>(all));
        });
    return sure ? 1.0 : -std::expm1(logNone);
}

// Every possible draw as a mask, in one order.
const std::vector<std::uint64_t>& everyPossibleDraw() {
    static const auto draws = [] {
        std::vector<std::uint64_t> all;
        all.reserve(static_cast<std::size_t>(possibleDraws()));
        forEachSubsetOf(everyNumber, numbersPerDraw,
                        [&all](std::uint64_t draw) { all.push_back(draw); });
        return all;
    }();
    return draws;
}

// Adds (or takes away) ticket `t`'s count of each class 3..6 in every possible draw.
DUZOR_POPCOUNT_LOOP
void addToEveryDraw(const PlayedTicket& t, bool add,
                    std::array<std::vector<std::uint32_t>, prizeClassCount>& counts) {
    const auto& linesOfm = ticketOdds(t.numberCount).linesOfm;
    const std::vector<std::uint64_t>& draws = everyPossibleDraw();
    for (std::size_t d = 0; d < draws.size(); ++d) {
        const MatchCounts& lines =
            linesOfm[static_cast<std::size_t>(std::popcount(draws[d] & t.mask))];
        for (std::size_t j = 0; j < counts.size(); ++j) {
            const auto n = static_cast<std::uint32_t>(lines[j + lowestPrizeClass]);
            counts[j][d] = add ? counts[j][d] + n : counts[j][d] - n;
        }
    }
}

// The laws of classes 3..6 in one draw of each stretch of the tickets played, with the
// draws of the stretch: every possible draw keeps the counts of the tickets being played,
// a ticket added or taken away as it starts and ends, and each stretch's law is the
// histogram of those counts. None where that would take too long.
struct StretchLaws {
    std::array<std::vector<CountLaw>, prizeClassCount> laws;
    std::vector<long long> draws;
};

std::optional<StretchLaws> lawsTogether(const std::vector<PlayedTicket>& tickets,
                                        double enumerationBudget) {
    double passes = 0;
    walkStretches(
        tickets, [&](std::size_t) { ++passes; }, [&](std::size_t) { ++passes; },
        [&](long long) { ++passes; });
    if (passes * static_cast<double>(possibleDraws()) > enumerationBudget) {
        return std::nullopt;
    }
    const auto all = static_cast<std::size_t>(possibleDraws());
    std::array<std::vector<std::uint32_t>, prizeClassCount> counts;
    for (std::vector<std::uint32_t>& c : counts) {
        c.assign(all, 0);
    }
    std::array<long long, prizeClassCount> most{};  // the largest count of a draw
    const auto change = [&](std::size_t i, bool add) {
        addToEveryDraw(tickets[i], add, counts);
        for (std::size_t j = 0; j < most.size(); ++j) {
            const long long lines =
                ticketOdds(tickets[i].numberCount).mostLines[j + lowestPrizeClass];
            most[j] += add ? lines : -lines;
        }
    };
    StretchLaws result;
    walkStretches(
        tickets, [&](std::size_t i) { change(i, true); }, [&](std::size_t i) { change(i, false); },
        [&](long long draws) {
            result.draws.push_back(draws);
            for (std::size_t j = 0; j < counts.size(); ++j) {
                std::vector<std::uint32_t> histogram(static_cast<std::size_t>(most[j] + 1), 0);
                for (const std::uint32_t count : counts[j]) {
                    ++histogram[count];
                }
                CountLaw law;
                for (std::size_t value = 0; value < histogram.size(); ++value) {
                    if (histogram[value] != 0) {
                        law.push_back({static_cast<long long>(value),
                                       histogram[value] / static_cast<double>(all)});
                    }
                }
                result.laws[j].push_back(std::move(law));
            }
        });
    return result;
}

}  // namespace

CheckChance ticketChance(const TicketCheck& check, bool withRanges) {
    CheckChance chance;
    const TicketOdds& odds = ticketOdds(check.numberCount);
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        ClassChance& c = chance.of(k);
        const auto ki = static_cast<std::size_t>(k);
        const CountOverDraws part{odds.classLaw[ki], check.draws};
        c.expected = static_cast<double>(check.lineDraws) * lineOdds(k);
        c.variance = static_cast<double>(check.draws) * odds.classCumulants[ki].variance;
        c.chanceOfAny = chanceOfAtLeastOne(std::span(&part, 1));
        if (withRanges) {
            c.range = centralRange(std::span(&part, 1));
        }
    }
    return chance;
}

CheckChance registerChance(std::span<const Ticket> tickets, const DrawRun& run, bool withRanges,
                           const ChanceWork& work) {
    CheckChance chance;
    const std::vector<PlayedTicket> played = playedTickets(tickets, run);
    long long covered = 0;
    walkStretches(
        played, [](std::size_t) {}, [](std::size_t) {}, [&](long long draws) { covered += draws; });
    const Variances spread = varianceTogether(played, work.systemPairs);
    std::optional<StretchLaws> laws;
    if (withRanges) {
        laws = lawsTogether(played, work.enumeration);
    }
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        ClassChance& c = chance.of(k);
        const auto j = static_cast<std::size_t>(k - lowestPrizeClass);
        for (const PlayedTicket& t : played) {
            c.expected += static_cast<double>(ticketOdds(t.numberCount).lines * (t.end - t.first)) *
                          lineOdds(k);
        }
        c.variance = spread.variance[j];
        c.exactVariance = spread.exact;
        if (k >= 5 || c.expected < 1) {
            c.chanceOfAny = chanceTogether(played, k, covered, work.marks);
        }
        if (!withRanges) {
            continue;
        }
        if (laws) {
            std::vector<CountOverDraws> parts;
            for (std::size_t s = 0; s < laws->draws.size(); ++s) {
                parts.push_back({laws->laws[j][s], laws->draws[s]});
            }
            c.range = centralRange(parts);
        } else {
            c.range = normalRange({c.expected, c.variance, 0, 0});
        }
    }
    return chance;
}

}  // namespace duzor
