#pragma once
// The pieces of a screen's description for a screen reader, in plain words: a period, a
// number, the date of a draw, a set of numbers, the selection of a date screen.

#include <cstdint>
#include <span>
#include <string>

#include "shell/shared_state.h"

namespace duzor {

/// The period as the "Time Period" menu names it ("Past 6 Months"); "no period" outside 1..6.
std::string periodInWords(int period);

/// "number 7".
std::string numberInWords(int number);

/// The long date of draw `drawIndex` with single blanks ("Saturday February 4, 1995"), or
/// "no date" where the index has none.
std::string dateInWords(int drawIndex);

/// The numbers other than 0, ascending, separated by commas; "none" when there are none.
std::string numbersInWords(std::span<const std::uint8_t> numbers);

/// "DATE is selected, draw K of END." for the selected draw of a date screen.
std::string selectionInWords(const SharedState& shared, int end);

}  // namespace duzor
