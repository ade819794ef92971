#pragma once
// A random valid draw for the benchmarks' synthetic histories: six different numbers from
// 1 to 33, drawn from a seeded generator so that every run gets the same histories.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>

#include "history/draw_history.h"

namespace duzor {

inline Draw randomDraw(std::mt19937& generator) {
    std::uniform_int_distribution<int> number(lowestNumber, highestNumber);
    Draw draw;
    for (int j = 0; j < numbersPerDraw; ++j) {
        std::uint8_t candidate = 0;
        do {
            candidate = static_cast<std::uint8_t>(number(generator));
        } while (std::find(draw.numbers.begin(), draw.numbers.begin() + j, candidate) !=
                 draw.numbers.begin() + j);
        draw.numbers[static_cast<std::size_t>(j)] = candidate;
    }
    return draw;
}

}  // namespace duzor
