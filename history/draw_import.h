#pragma once
// Draws imported from a spreadsheet's CSV. A file holds one draw a line, in the form of
// the history file ("index,date,n1,...,n6") or without the index column ("date,n1,...,n6"),
// with or without a header line, separated by commas or semicolons, the dates written
// YYYY-MM-DD or DD.MM.YYYY. It is checked against the history it is to join, all or
// nothing: a draw whose date the history holds must have the same six numbers (in any
// order); the others must follow on from the last draw, in calendar order, with no draw
// day left out. The first fault found is reported with its line and column.

#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "history/fault.h"

namespace duzor {

// What a good import file brings to the history.
struct DrawImport {
    std::vector<Draw> newDraws;  // to append after the last draw, oldest first, numbers as read
    int alreadyPresent = 0;      // lines whose draw the history holds already
};

/// Reads an import text against `history`. Accepts a UTF-8 byte order mark, CRLF line
/// ends, blank lines (also lines of separators only, as spreadsheets write empty rows),
/// blanks around a field and a field in double quotes. The fault (its line and, where it
/// lies in one, its column) of a text without draws, a header or line of another number
/// of columns, an index that is not that of its date, a date not written in one of the
/// two forms, a day that is not a date or not a draw day of the calendar (before February
/// 4, 1995, after December 2099, not a Saturday or a Wednesday), a number outside 1..33 or
/// twice in a draw, a draw that differs from the history's draw of that date, a date that
/// an earlier line had already, and a new draw that does not follow on from the draw
/// before it.
Read<DrawImport> readDrawImport(std::string_view text, const DrawHistory& history);

/// Appends the import's new draws to `history`, each as the commit of a new draw.
void appendImport(DrawHistory& history, const DrawImport& import);

}  // namespace duzor
