// The random six-number set: uniform draws 1..33, a duplicate drawn again.
#include "analyses/random_set.h"

#include <algorithm>
#include <chrono>

namespace duzor {

void drawRandomSet(RandomNumbers& randomNumbers, std::mt19937& generator) {
    std::uniform_int_distribution<int> uniform(0, 32);
    for (std::size_t i = 0; i < randomNumbers.size(); ++i) {
        std::uint8_t candidate = 0;
        // The search covers positions 0..i-1 only, so numbers left over from an earlier set are
        // not compared, and for i = 0 the range is empty. The loop needs a free value for every
        // position: a set longer than 33 would never finish.
        do {
            candidate = static_cast<std::uint8_t>(uniform(generator) + 1);
        } while (std::find(randomNumbers.begin(), randomNumbers.begin() + static_cast<long>(i),
                           candidate) != randomNumbers.begin() + static_cast<long>(i));
        randomNumbers[i] = candidate;
    }
}

void drawRandomSet(RandomNumbers& randomNumbers) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // seed_seq keeps only 32 bits of each value, so the tick count goes in as two words; given
    // whole, its upper half would be lost.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32)};
    std::mt19937 generator(seed);
    drawRandomSet(randomNumbers, generator);
}

void drawShownRandomSet(RandomNumbers& randomNumbers) {
    drawRandomSet(randomNumbers);
    std::sort(randomNumbers.begin(), randomNumbers.end());
}

}  // namespace duzor
