// The ticket register file: its fields, its reader and its writer.
#include "player/ticket_register.h"

#include <algorithm>
#include <array>
#include <utility>

#include "history/csv_text.h"
#include "history/draw_dates.h"
#include "history/draw_history.h"
#include "history/game_odds.h"
#include "history/history_file.h"

namespace duzor {
namespace {

// Converts between register text and tickets, stopping at the first fault. readTicketRegister
// checks the header, then passes each line that is not blank through fieldsOfLine and
// ticketOfFields, which runs the field checks in column order. Those checks know their column but
// no line, so they throw TicketFieldError, and ticketOfFields rethrows it with the line number as
// TicketRegisterError. ticketRegisterText goes the other way, with csvField quoting the label so
// that its commas and quotes survive the next reading.
constexpr int columnCount = 5;
// Serves the message in drawOfDateField, while the test there uses lastCalendarDraw; the two have
// to change together.
constexpr std::string_view calendarSpan = "1995-02-04 to 2099-12-30";
// Draw indexes start at 0, so the last is one below the count.
constexpr int lastCalendarDraw = maxDrawCount - 1;

int columnNumber(TicketColumn column) {
    // The enum starts at 1, so its value is already the column the messages name.
    return static_cast<int>(column);
}

Unexpected<Fault> fieldFault(TicketColumn column, std::string problem) {
    return faultAt(0, columnNumber(column), std::move(problem));
}

// `fault` of a field or of the fields of line `lineNumber`, named by that line.
Unexpected<Fault> onLine(Fault fault, int lineNumber) {
    fault.line = lineNumber;
    return Unexpected(std::move(fault));
}

// The fields of one line: separated by commas, each possibly in double quotes with a
// doubled quote standing for one; those past the stake are only counted.
Read<csv::LineFields> fieldsOfLine(std::string_view line) {
    return csv::splitFields(line, ',', csv::Quotes::escaped, columnCount);
}

bool isBlankRegisterLine(std::string_view line) {
    // An empty line passes too, and so does ",,,,", a row whose cells are all empty.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ',' || c == ' '; });
}

std::string dayName(int days) {
    return std::string(weekdayNames[static_cast<std::size_t>(weekdayOfDay(days))]);
}

Read<void> checkHeader(std::string_view line) {
    constexpr std::array<std::string_view, columnCount> names{"label", "numbers", "first_draw",
                                                              "last_draw", "stake"};
    const std::string expected = "the header " + std::string(ticketRegisterHeader);
    if (line.empty()) {
        return faultAt(1, 1, expected + ", not an empty line");
    }
    const Read<csv::LineFields> fields = fieldsOfLine(line);
    if (!fields) {
        return onLine(fields.error(), 1);
    }
    for (int column = 1; column <= columnCount; ++column) {
        const std::string name(names[static_cast<std::size_t>(column - 1)]);
        if (column > fields->count) {
            return faultAt(1, column, expected + ": the column " + name);
        }
        if ((*fields)[column] != name) {
            return faultAt(1, column,
                           expected + ": " + name + ", not " + csv::quoted((*fields)[column]));
        }
    }
    if (fields->count > columnCount) {
        return faultAt(1, columnCount + 1, expected + ", and nothing after stake");
    }
    return {};
}

Read<Ticket> ticketOfLine(std::string_view line, int lineNumber) {
    const Read<csv::LineFields> split = fieldsOfLine(line);
    if (!split) {
        return onLine(split.error(), lineNumber);
    }
    const csv::LineFields& fields = *split;
    if (fields.count < columnCount) {
        constexpr std::array<std::string_view, columnCount> what{
            "a label", "the numbers", "the first draw", "the last draw (or nothing)",
            "the stake (or nothing)"};
        const int missing = fields.count;
        return faultAt(lineNumber, missing + 1,
                       std::string(what[static_cast<std::size_t>(missing)]) +
                           " after a comma: a ticket has 5 columns, " +
                           std::string(ticketRegisterHeader));
    }
    if (fields.count > columnCount) {
        return faultAt(lineNumber, columnCount + 1,
                       "nothing after the stake: a ticket has 5 columns, " +
                           std::string(ticketRegisterHeader));
    }
    Ticket ticket;
    Read<std::string> label = labelOfField(fields[1]);
    if (!label) {
        return onLine(label.error(), lineNumber);
    }
    ticket.label = *std::move(label);
    Read<std::vector<int>> numbers = ticketNumbersOfField(fields[2]);
    if (!numbers) {
        return onLine(numbers.error(), lineNumber);
    }
    ticket.numbers = *std::move(numbers);
    const Read<int> firstDraw = drawOfDateField(fields[3], TicketColumn::firstDraw);
    if (!firstDraw) {
        return onLine(firstDraw.error(), lineNumber);
    }
    ticket.firstDraw = *firstDraw;
    const Read<std::optional<int>> lastDraw = lastDrawOfField(fields[4], ticket.firstDraw);
    if (!lastDraw) {
        return onLine(lastDraw.error(), lineNumber);
    }
    ticket.lastDraw = *lastDraw;
    const Read<Micros> stake = stakeOfField(fields[5]);
    if (!stake) {
        return onLine(stake.error(), lineNumber);
    }
    ticket.stake = *stake;
    return ticket;
}

}  // namespace

long long linesOfTicket(int numberCount) {
    return binomial(numberCount, numbersPerDraw);
}

std::size_t characterCount(std::string_view text) {
    const auto byteAt = [&text](std::size_t at) {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
    };
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned lead = byteAt(at);
        // The bytes of a well-formed character that starts with `lead`, and the range of
        // its second byte (the others are 0x80..0xBF): no overlong form, no surrogate,
        // nothing above U+10FFFF.
        std::size_t length = 1;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool wellFormed = lead < 0x80 || length > 1;
        for (std::size_t i = 1; wellFormed && i < length; ++i) {
            const unsigned next = byteAt(at + i);
            wellFormed = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        at += wellFormed ? length : 1;
        ++count;
    }
    return count;
}

Read<std::string> labelOfField(std::string_view field) {
    if (const std::size_t count = characterCount(field);
        count > static_cast<std::size_t>(mostLabelCharacters)) {
        return fieldFault(TicketColumn::label, "a label of at most " +
                                                   std::to_string(mostLabelCharacters) +
                                                   " characters, not " + std::to_string(count));
    }
    // A label is one line of text: a carriage return inside it reads as a blank, as the
    // writer writes it.
    std::string label(field);
    std::replace(label.begin(), label.end(), '\r', ' ');
    return label;
}

Read<std::vector<int>> ticketNumbersOfField(std::string_view field) {
    const auto fail = [](std::string problem) {
        return fieldFault(TicketColumn::numbers, std::move(problem));
    };
    if (field.empty()) {
        return fail("6 to 20 numbers from 1 to 33 separated by single spaces, not an empty field");
    }
    std::vector<int> numbers;
    std::array<bool, highestNumber + 1> seen{};
    std::string_view rest = field;
    while (true) {
        const std::size_t space = rest.find(' ');
        const std::string_view part = rest.substr(0, space);
        if (part.empty()) {
            return fail("numbers separated by single spaces, not " + csv::quoted(field));
        }
        const int n = csv::unsignedValue(part);
        if (n < lowestNumber || n > highestNumber) {
            return fail(csv::quoted(part) + " is not a number from 1 to 33");
        }
        if (seen[static_cast<std::size_t>(n)]) {
            return fail(std::to_string(n) + " is given twice");
        }
        seen[static_cast<std::size_t>(n)] = true;
        numbers.push_back(n);
        if (numbers.size() > static_cast<std::size_t>(mostTicketNumbers)) {
            return fail("6 to 20 numbers, not more");
        }
        if (space == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(space + 1);
    }
    if (numbers.size() < static_cast<std::size_t>(fewestTicketNumbers)) {
        return fail("6 to 20 numbers, not " + std::to_string(numbers.size()));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Read<int> drawOfDateField(std::string_view field, TicketColumn column) {
    const auto fail = [column](std::string problem) {
        return fieldFault(column, std::move(problem));
    };
    if (!csv::isIsoDateForm(field)) {
        return fail("a draw date written YYYY-MM-DD, not " + csv::quoted(field));
    }
    const int year = csv::unsignedValue(field.substr(0, 4));
    const int month = csv::unsignedValue(field.substr(5, 2));
    const int day = csv::unsignedValue(field.substr(8, 2));
    const std::string date(field);
    const std::optional<int> days = daysSinceFirstDraw(year, month, day);
    if (!days) {
        return fail(date + " is no date of the calendar");
    }
    // The last draw day, a Wednesday: its week's Saturday and four days on.
    constexpr int lastCalendarDay = 7 * (lastCalendarDraw / 2) + 4;
    if (*days < 0 || *days > lastCalendarDay) {
        return fail(date + " lies outside the draws of the calendar, " + std::string(calendarSpan));
    }
    const std::optional<int> index = drawIndexOfDay(*days);
    if (!index) {
        return fail(date + " is a " + dayName(*days) +
                    ", not a draw day (a Saturday or a Wednesday)");
    }
    return *index;
}

Read<std::optional<int>> lastDrawOfField(std::string_view field, int firstDraw) {
    if (field.empty()) {
        return std::optional<int>();
    }
    const Read<int> last = drawOfDateField(field, TicketColumn::lastDraw);
    if (!last) {
        return Unexpected(last.error());
    }
    if (*last < firstDraw) {
        return fieldFault(TicketColumn::lastDraw, "a last draw not before the first, " +
                                                      isoDateOfDraw(firstDraw) + ", not " +
                                                      std::string(field));
    }
    return std::optional<int>(*last);
}

Read<Micros> stakeOfField(std::string_view field) {
    if (field.empty()) {
        return Micros{0};
    }
    if (const std::optional<Micros> stake = amountOfText(field)) {
        return *stake;
    }
    if (field.starts_with('-') && amountOfText(field.substr(1))) {
        return fieldFault(TicketColumn::stake, "a stake of 0 or more, not " + csv::quoted(field));
    }
    return fieldFault(TicketColumn::stake,
                      "a stake written as a decimal with a point (2 or 0.50, at most 12 "
                      "digits before the point and 6 after), not " +
                          csv::quoted(field));
}

Read<std::vector<Ticket>> readTicketRegister(std::string_view text) {
    text = csv::withoutByteOrderMark(text);
    if (const Read<void> header = checkHeader(csv::takeLine(text)); !header) {
        return Unexpected(header.error());
    }
    std::vector<Ticket> tickets;
    int lineNumber = 1;
    while (!text.empty()) {
        const std::string_view line = csv::takeLine(text);
        ++lineNumber;
        if (isBlankRegisterLine(line)) {
            continue;
        }
        Read<Ticket> ticket = ticketOfLine(line, lineNumber);
        if (!ticket) {
            return Unexpected(std::move(ticket).error());
        }
        tickets.push_back(*std::move(ticket));
    }
    return tickets;
}

std::string csvField(std::string_view text) {
    // A comma would split the field and a quote at its start would open a quoted one.
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             text.starts_with(' ') || text.ends_with(' ');
    if (!needsQuotes) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        // Each inner quote is written twice, the pair fieldsOfLine turns back into one: a "b"
        // becomes "a ""b""".
        if (c == '"') {
            field += '"';
        }
    }
    field += '"';
    return field;
}

std::string ticketNumbersText(const std::vector<int>& numbers) {
    // Sorts a copy, so the caller's vector keeps its order.
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    std::string text;
    for (const int n : sorted) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(n);
    }
    return text;
}

std::string ticketRegisterText(const std::vector<Ticket>& tickets) {
    std::string text(ticketRegisterHeader);
    text += '\n';
    for (const Ticket& ticket : tickets) {
        // A label is one line of text: a line break would split the ticket.
        std::string label = ticket.label;
        // Done before quoting, because fieldsOfLine needs the closing quote on the same line. A
        // label with a break therefore comes back with a blank in its place.
        std::replace_if(
            label.begin(), label.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        // The label alone goes through csvField: the other fields hold digits, spaces, hyphens and
        // points. A ticket still played leaves last_draw empty, which lastDrawOfField reads as no
        // last draw, as in "A,1 2 3 4 5 6,1995-02-04,,0.50".
        text += csvField(label) + ',' + ticketNumbersText(ticket.numbers) + ',' +
                isoDateOfDraw(ticket.firstDraw) + ',' +
                (ticket.lastDraw ? isoDateOfDraw(*ticket.lastDraw) : std::string()) + ',' +
                exactAmountText(ticket.stake) + '\n';
    }
    return text;
}

}  // namespace duzor
