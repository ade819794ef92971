#pragma once
// The random six-number set shown by the Random Numbers Generator screen.

#include <random>

#include "shell/shared_state.h"

namespace duzor {

/// Seeds a generator from the clock (every call re-seeds) and fills `randomNumbers`
/// with six distinct uniform numbers 1..33, redrawing a position on a duplicate.
void drawRandomSet(RandomNumbers& randomNumbers);

/// A new set as the screen shows it: drawRandomSet, then sorted ascending.
void drawShownRandomSet(RandomNumbers& randomNumbers);

/// The same draw from a given generator (tests use a fixed seed).
void drawRandomSet(RandomNumbers& randomNumbers, std::mt19937& generator);

}  // namespace duzor
