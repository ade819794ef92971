#pragma once
// The random six-number set shown by the Random Numbers Generator screen.

#include <array>
#include <cstdint>
#include <random>

namespace duzor {

// Six distinct numbers 1..33 in drawing order (the screen sorts them when it paints).
using RandomNumbers = std::array<std::uint8_t, 6>;

/// Seeds a generator from the clock (every call re-seeds) and fills `randomNumbers`
/// with six distinct uniform numbers 1..33, redrawing a position on a duplicate.
void drawRandomSet(RandomNumbers& randomNumbers);

/// The same draw from a given generator (tests use a fixed seed).
void drawRandomSet(RandomNumbers& randomNumbers, std::mt19937& generator);

}  // namespace duzor
