#pragma once
// The pieces of a screen's description for a screen reader, in plain words: a period, a
// number, the date of a draw, a set of numbers, the selection of a date screen, the
// figures of a chart as number and value pairs, a text the screen writes without its
// padding.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

/// The six numbers of a draw in the order the screen shows them ("10, 7, 21, 8, 30, 15"),
/// or "not entered" when the draw holds none.
std::string drawInWords(std::span<const std::uint8_t> numbers);

/// Each number 1..33 with its value, "1: 40, 2: 38, ..., 33: 41"; `values[n]` is number n's
/// figure (index 0 unused), and `leftOut` (when 1..33) is not named.
std::string numberFiguresInWords(std::span<const std::string> values, int leftOut = 0);
/// The same for whole counts.
std::string numberCountsInWords(std::span<const int> counts, int leftOut = 0);

/// `text` without the blanks around it and with single blanks inside, as a figure is read
/// rather than placed ("  231  Draws" -> "231 Draws").
std::string trimmed(std::string_view text);

/// "1 time", "3 times".
std::string timesInWords(int count);

}  // namespace duzor
