#pragma once
// The history as CSV text: the form of --export-history and of the data file.
// Header "index,date,n1,n2,n3,n4,n5,n6", then one line per draw from index 0, the
// date as YYYY-MM-DD and the six numbers in stored order.

#include <string>
#include <string_view>

#include "history/draw_history.h"

namespace duzor {

inline constexpr std::string_view historyCsvHeader = "index,date,n1,n2,n3,n4,n5,n6";

/// The calendar date of draw `index` as YYYY-MM-DD.
std::string isoDateOfDraw(int index);

/// The whole history as CSV, each line ended by '\n'.
std::string historyToCsv(const DrawHistory& history);

}  // namespace duzor
