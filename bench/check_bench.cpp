// The check of a ticket register at the machine's speed. On a synthetic history of every
// draw the calendar holds (10,948, seeded), the work of --check-tickets (the register's
// tickets checked and written as CSV with every figure of chance, the row of all of them
// together included) against a reference loop written plainly here: each ticket and each
// draw as a mask and one popcount of every ticket-draw pair, counted by matching numbers.
// Three registers, every ticket played on every draw: 10,000 lines, 100,000 lines and one
// system of 20 numbers (38,760 lines). The two run in alternate rounds of one process, so
// their ratio (the median of the rounds' ratios) measures the check and not the machine's
// drift. Then the peak memory of a 100,000-line check, in a process of its own (this
// program run again with --peak), and the time of the figures of tickets together that
// the window shows (their ranges by enumeration of every possible draw) for a register of
// ordinary size. One line per case, then a `goal` line per goal.
//   --smoke   one round of each case, checking the check's counts against the reference
//   --peak N  (internal) the check of N lines alone, printing its peak resident memory
#include <unistd.h>
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/random_draw.h"
#include "history/popcount_loop.h"
#include "player/check_chance.h"
#include "player/check_csv.h"

namespace duzor {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double ratioGoal = 2.0;
constexpr double peakGoalMiB = 200;

bool smoke = false;
int failures = 0;

void fail(const std::string& what) {
    std::printf("FAIL %s\n", what.c_str());
    ++failures;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<Draw> everyCalendarDraw() {
    std::mt19937 generator(33);
    std::vector<Draw> draws(maxDrawCount);
    for (Draw& draw : draws) {
        draw = randomDraw(generator);
    }
    return draws;
}

std::vector<int> randomNumbers(std::mt19937& generator, int count) {
    std::vector<int> numbers(highestNumber);
    for (int n = 0; n < highestNumber; ++n) {
        numbers[static_cast<std::size_t>(n)] = n + 1;
    }
    std::shuffle(numbers.begin(), numbers.end(), generator);
    numbers.resize(static_cast<std::size_t>(count));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// `tickets` tickets of `numbers` numbers, each played from the first draw on.
std::vector<Ticket> registerOf(int tickets, int numbers, unsigned seed) {
    std::mt19937 generator(seed);
    std::vector<Ticket> result;
    result.reserve(static_cast<std::size_t>(tickets));
    for (int i = 0; i < tickets; ++i) {
        result.push_back({"", randomNumbers(generator, numbers), 0, std::nullopt, 1'000'000});
    }
    return result;
}

// The reference: the draws and the tickets as masks, then one popcount of every
// ticket-draw pair, counted by how many numbers match. Built for the popcount instruction
// as the check is.
DUZOR_POPCOUNT_LOOP
std::array<long long, numbersPerDraw + 1> referenceCount(const std::vector<Ticket>& tickets,
                                                         const std::vector<Draw>& draws) {
    std::vector<std::uint64_t> drawMasks;
    drawMasks.reserve(draws.size());
    for (const Draw& draw : draws) {
        std::uint64_t mask = 0;
        for (const std::uint8_t n : draw.numbers) {
            mask |= std::uint64_t{1} << n;
        }
        drawMasks.push_back(mask);
    }
    std::array<long long, numbersPerDraw + 1> counts{};
    for (const Ticket& ticket : tickets) {
        std::uint64_t mask = 0;
        for (const int n : ticket.numbers) {
            mask |= std::uint64_t{1} << n;
        }
        for (const std::uint64_t draw : drawMasks) {
            ++counts[static_cast<std::size_t>(std::popcount(mask & draw))];
        }
    }
    return counts;
}

const PrizeTable prizes{{2'000'000, 20'000'000, 1'000'000'000, 250'000'000'000}};

std::size_t sink = 0;

std::string checkAsCsv(const std::vector<Ticket>& tickets, const std::vector<Draw>& draws) {
    return ticketCheckCsv(tickets, DrawRun(0, draws), prizes);
}

// The check's draws by matching numbers, summed over the tickets, against the reference.
void checkAgainstReference(const char* name, const std::vector<Ticket>& tickets,
                           const std::vector<Draw>& draws) {
    const DrawRun run(0, draws);
    std::array<long long, numbersPerDraw + 1> counted{};
    for (const Ticket& ticket : tickets) {
        const TicketCheck check = checkTicket(ticket, run, 0);
        for (std::size_t m = 0; m < counted.size(); ++m) {
            counted[m] += check.drawsOfm[m];
        }
    }
    if (counted != referenceCount(tickets, draws)) {
        fail(std::string(name) + ": the check's counts differ from the reference's");
    }
}

struct CaseFigures {
    const char* name;
    int tickets;
    long long lines;
    double checkMs = 0;
    double referenceMs = 0;
    double ratio = 0;
};

// The check and the reference in alternate rounds (each first in every other round),
// each timing `repeats` runs.
CaseFigures measureCase(const char* name, const std::vector<Ticket>& tickets,
                        const std::vector<Draw>& draws, int rounds, int repeats) {
    CaseFigures figures{name, static_cast<int>(tickets.size()),
                        static_cast<long long>(tickets.size()) *
                            ticketOdds(static_cast<int>(tickets.front().numbers.size())).lines};
    checkAgainstReference(name, tickets, draws);
    const std::function<void()> check = [&] { sink += checkAsCsv(tickets, draws).size(); };
    const std::function<void()> reference = [&] {
        sink += static_cast<std::size_t>(referenceCount(tickets, draws)[3]);
    };
    const auto timed = [repeats](const std::function<void()>& run) {
        const auto start = Clock::now();
        for (int i = 0; i < repeats; ++i) {
            run();
        }
        return milliseconds(Clock::now() - start) / repeats;
    };
    timed(check);
    timed(reference);
    std::vector<double> checkMs;
    std::vector<double> referenceMs;
    std::vector<double> ratios;
    for (int r = 0; r < (smoke ? 1 : rounds); ++r) {
        double c = 0;
        double ref = 0;
        if (r % 2 == 0) {
            c = timed(check);
            ref = timed(reference);
        } else {
            ref = timed(reference);
            c = timed(check);
        }
        checkMs.push_back(c);
        referenceMs.push_back(ref);
        ratios.push_back(c / ref);
    }
    figures.checkMs = median(checkMs);
    figures.referenceMs = median(referenceMs);
    figures.ratio = median(ratios);
    return figures;
}

// The peak resident memory of this process so far, in MiB.
double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024;
        }
    }
    return -1;
}

// --peak N: the history, a register of N lines as --check-tickets reads it, its check.
int runPeak(int lines) {
    const std::vector<Draw> draws = everyCalendarDraw();
    const std::string text = ticketRegisterText(registerOf(lines, numbersPerDraw, 7));
    const Read<std::vector<Ticket>> tickets = readTicketRegister(text);
    if (!tickets) {
        return 1;
    }
    const std::string csv = checkAsCsv(*tickets, draws);
    std::printf("%.1f %zu\n", peakMiB(), csv.size());
    return 0;
}

// The peak of `lines` lines checked in a process of its own: this program with --peak.
double measurePeak(int lines) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return -1;
    }
    self[length] = '\0';
    // Built a piece at a time: GCC 12 at -O3 takes a concatenation of temporaries for an
    // overlapping copy (-Wrestrict).
    std::string command = "'";
    command += self;
    command += "' --peak ";
    command += std::to_string(lines);
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return -1;
    }
    double peak = -1;
    std::size_t bytes = 0;
    if (std::fscanf(child, "%lf %zu", &peak, &bytes) != 2) {
        peak = -1;
    }
    return pclose(child) == 0 ? peak : -1;
}

int run() {
    const std::vector<Draw> draws = everyCalendarDraw();
    std::vector<CaseFigures> cases;
    // The smoke's registers are smaller: it runs in the debug build of the tests.
    cases.push_back(measureCase("lines", registerOf(smoke ? 1'000 : 10'000, 6, 1), draws, 15, 1));
    cases.push_back(measureCase("lines", registerOf(smoke ? 2'000 : 100'000, 6, 2), draws, 5, 1));
    cases.push_back(measureCase("system", registerOf(1, 20, 3), draws, 41, 200));
    for (const CaseFigures& c : cases) {
        std::printf(
            "check tickets=%d lines=%lld draws=%d check_ms=%.3f reference_ms=%.3f ratio=%.2f\n",
            c.tickets, c.lines, maxDrawCount, c.checkMs, c.referenceMs, c.ratio);
    }
    const int peakLines = smoke ? 1'000 : 100'000;
    const double peak = measurePeak(peakLines);
    if (peak < 0) {
        fail("the check of the peak's process did not run");
    }
    std::printf("check_memory lines=%d draws=%d peak_mib=%.1f\n", peakLines, maxDrawCount, peak);

    // The figures the window shows for all tickets together, their ranges from the law of
    // every possible draw: eight lines and systems of 8 and 12 from different draws.
    std::vector<Ticket> ordinary = registerOf(8, 6, 4);
    for (std::size_t i = 0; i < ordinary.size(); ++i) {
        ordinary[i].firstDraw = static_cast<int>(i) * 1'000;
    }
    std::mt19937 generator(5);
    ordinary.push_back({"", randomNumbers(generator, 8), 500, std::nullopt, 0});
    ordinary.push_back({"", randomNumbers(generator, 12), 9'000, std::nullopt, 0});
    const DrawRun run(0, draws);
    const auto start = Clock::now();
    const CheckChance together = registerChance(ordinary, run, true);
    const double togetherMs = milliseconds(Clock::now() - start);
    sink += together.of(3).range ? 1 : 0;
    std::printf("together tickets=%zu draws=%d ranges_ms=%.1f\n", ordinary.size(), maxDrawCount,
                togetherMs);

    double worst = 0;
    std::vector<std::string> misses;
    for (const CaseFigures& c : cases) {
        worst = std::max(worst, c.ratio);
        if (c.ratio > ratioGoal) {
            std::string miss = "tickets=";
            miss += std::to_string(c.tickets);
            miss += " lines=";
            miss += std::to_string(c.lines);
            misses.push_back(miss);
        }
    }
    if (!smoke) {
        std::printf("goal check<=2x_reference worst=%.2f %s\n", worst,
                    misses.empty() ? "met" : "MISSED");
        for (const std::string& miss : misses) {
            std::printf("miss check<=2x_reference %s\n", miss.c_str());
        }
        std::printf("goal check_memory<200MiB peak_mib=%.1f %s\n", peak,
                    peak >= 0 && peak < peakGoalMiB ? "met" : "MISSED");
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace duzor

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            duzor::smoke = true;
        } else if (std::strcmp(argv[i], "--peak") == 0 && i + 1 < argc) {
            return duzor::runPeak(std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr, "usage: %s [--smoke]\n", argv[0]);
            return 2;
        }
    }
    return duzor::run();
}
