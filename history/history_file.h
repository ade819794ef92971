#pragma once
// The history as CSV text: the form of --export-history and of the data file, and the
// reader that takes such a text back, or the fault that names the line and what is wrong.
// Header "index,date,n1,n2,n3,n4,n5,n6", then one line per draw from index 0, the
// date as YYYY-MM-DD and the six numbers in stored order.

#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "history/fault.h"

namespace duzor {

inline constexpr std::string_view historyCsvHeader = "index,date,n1,n2,n3,n4,n5,n6";

/// The calendar date of draw `index` as YYYY-MM-DD.
std::string isoDateOfDraw(int index);

/// The whole history as CSV, each line ended by '\n'.
std::string historyToCsv(const DrawHistory& history);

/// The draws of a CSV text, index 0 first. Accepts what historyToCsv writes, also with
/// CRLF line ends, a UTF-8 byte order mark, blank lines at the end or no '\n' after the
/// last line. The fault (its line, 1 for the header; no column) of a wrong header, a line
/// that is not an index, a date and six numbers, an index out of sequence, a date that is
/// not the draw date of its index, a number outside 1..33 or twice in one draw, fewer
/// than 208 draws, or a draw after December 2099 (more than maxDrawCount draws).
Read<std::vector<Draw>> readHistoryCsv(std::string_view text);

/// The history that a CSV text holds (readHistoryCsv, the ring and table derived).
Read<DrawHistory> historyFromCsv(std::string_view text);

}  // namespace duzor
