#pragma once
// The ticket register: the lines a player plays, as the CSV file tickets.csv holds them.
// Header "label,numbers,first_draw,last_draw,stake", then one ticket a line: a free label
// (CSV quoting for commas and quotes), 6 to 20 distinct numbers 1..33 separated by single
// spaces, the first and (empty while still played) the last draw played as YYYY-MM-DD
// draw days, and the stake of one line for one draw. The reader names the line and the
// column of the first fault; the same field checks serve a dialog that edits a ticket.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/fault.h"
#include "player/money.h"

namespace duzor {

inline constexpr std::string_view ticketRegisterHeader = "label,numbers,first_draw,last_draw,stake";
inline constexpr int fewestTicketNumbers = 6;
inline constexpr int mostTicketNumbers = 20;
// A label is a few words a person types: a bound no one reaches, so that no file can
// bring a text that takes long to lay out.
inline constexpr int mostLabelCharacters = 200;

// One ticket: a system ticket of k > 6 numbers plays every line of six of them.
struct Ticket {
    std::string label;
    std::vector<int> numbers;     // ascending, distinct, 1..33
    int firstDraw = 0;            // draw index of the first draw played
    std::optional<int> lastDraw;  // draw index of the last draw played; none: still played
    Micros stake = 0;             // of one line for one draw
    friend bool operator==(const Ticket&, const Ticket&) = default;
};

/// The lines a ticket of `numberCount` numbers plays: C(numberCount, 6).
long long linesOfTicket(int numberCount);

// The columns of a register line, 1-based as the messages count them.
enum class TicketColumn { label = 1, numbers, firstDraw, lastDraw, stake };

/// The characters of UTF-8 `text`: each well-formed character counts as one, and so does
/// each byte that is no part of one.
std::size_t characterCount(std::string_view text);

/// The label field: free text of at most 200 characters (not bytes); a carriage return
/// inside it reads as a blank.
Read<std::string> labelOfField(std::string_view field);

/// The numbers field: 6 to 20 distinct numbers 1..33 separated by single spaces, in any
/// order; returned ascending. A field's fault has its column and no line; its problem
/// says what the field should be ("34 is not a number from 1 to 33").
Read<std::vector<int>> ticketNumbersOfField(std::string_view field);

/// A draw day YYYY-MM-DD of the calendar (a Saturday or a Wednesday from 1995-02-04 to
/// 2099-12-30) as its draw index; `column` says which date it is.
Read<int> drawOfDateField(std::string_view field, TicketColumn column);

/// The last-draw field: empty (still played) or a draw day not before `firstDraw`.
Read<std::optional<int>> lastDrawOfField(std::string_view field, int firstDraw);

/// The stake field: empty (0) or a decimal with a point, 0 or more.
Read<Micros> stakeOfField(std::string_view field);

/// The tickets of a register text, in the file's order. Accepts a UTF-8 byte order mark,
/// CRLF line ends, blank lines and any field in double quotes (a doubled quote inside
/// stands for one). The fault, with its line and column, of a missing or wrong header, a
/// line of another number of columns, an unclosed quote, and every field the checks
/// above refuse. A carriage return inside a label reads as a blank.
Read<std::vector<Ticket>> readTicketRegister(std::string_view text);

/// The register text of `tickets`, each line ended by '\n'; a field with a comma, a quote,
/// a line break or blanks at its ends is quoted. readTicketRegister gives them back.
std::string ticketRegisterText(const std::vector<Ticket>& tickets);

/// One field as the register writes it: in double quotes (quotes doubled) when needed.
std::string csvField(std::string_view text);

/// The numbers as the register writes them: ascending, separated by single spaces.
std::string ticketNumbersText(const std::vector<int>& numbers);

}  // namespace duzor
