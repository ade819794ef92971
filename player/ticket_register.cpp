// The ticket register file: its fields, its reader and its writer.
#include "player/ticket_register.h"

#include <algorithm>
#include <array>

#include "history/csv_text.h"
#include "history/draw_dates.h"
#include "history/draw_history.h"
#include "history/game_odds.h"
#include "history/history_file.h"

namespace duzor {
namespace {

constexpr int columnCount = 5;
constexpr std::string_view calendarSpan = "1995-02-04 to 2099-12-30";
constexpr int lastCalendarDraw = maxDrawCount - 1;

int columnNumber(TicketColumn column) {
    return static_cast<int>(column);
}

// The fields of one line: separated by commas, each possibly in double quotes with a
// doubled quote standing for one; those past the stake are only counted.
csv::LineFields fieldsOfLine(std::string_view line, int lineNumber) {
    Read<csv::LineFields> fields = csv::splitFields(line, ',', csv::Quotes::escaped, columnCount);
    if (!fields) {
        throw TicketRegisterError(lineNumber, fields.error().column, fields.error().problem);
    }
    return *std::move(fields);
}

bool isBlankRegisterLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ',' || c == ' '; });
}

std::string dayName(int days) {
    return std::string(weekdayNames[static_cast<std::size_t>(weekdayOfDay(days))]);
}

void checkHeader(std::string_view line) {
    constexpr std::array<std::string_view, columnCount> names{"label", "numbers", "first_draw",
                                                              "last_draw", "stake"};
    const std::string expected = "the header " + std::string(ticketRegisterHeader);
    if (line.empty()) {
        throw TicketRegisterError(1, 1, expected + ", not an empty line");
    }
    const csv::LineFields fields = fieldsOfLine(line, 1);
    for (int column = 1; column <= columnCount; ++column) {
        const std::string name(names[static_cast<std::size_t>(column - 1)]);
        if (column > fields.count) {
            throw TicketRegisterError(1, column, expected + ": the column " + name);
        }
        if (fields[column] != name) {
            throw TicketRegisterError(
                1, column, expected + ": " + name + ", not " + csv::quoted(fields[column]));
        }
    }
    if (fields.count > columnCount) {
        throw TicketRegisterError(1, columnCount + 1, expected + ", and nothing after stake");
    }
}

Ticket ticketOfFields(const csv::LineFields& fields, int lineNumber) {
    if (fields.count < columnCount) {
        constexpr std::array<std::string_view, columnCount> what{
            "a label", "the numbers", "the first draw", "the last draw (or nothing)",
            "the stake (or nothing)"};
        const int missing = fields.count;
        throw TicketRegisterError(lineNumber, missing + 1,
                                  std::string(what[static_cast<std::size_t>(missing)]) +
                                      " after a comma: a ticket has 5 columns, " +
                                      std::string(ticketRegisterHeader));
    }
    if (fields.count > columnCount) {
        throw TicketRegisterError(lineNumber, columnCount + 1,
                                  "nothing after the stake: a ticket has 5 columns, " +
                                      std::string(ticketRegisterHeader));
    }
    try {
        Ticket ticket;
        // A label is one line of text: a carriage return inside it reads as a blank, as
        // the writer writes it.
        ticket.label = fields[1];
        std::replace(ticket.label.begin(), ticket.label.end(), '\r', ' ');
        ticket.numbers = ticketNumbersOfField(fields[2]);
        ticket.firstDraw = drawOfDateField(fields[3], TicketColumn::firstDraw);
        ticket.lastDraw = lastDrawOfField(fields[4], ticket.firstDraw);
        ticket.stake = stakeOfField(fields[5]);
        return ticket;
    } catch (const TicketFieldError& e) {
        throw TicketRegisterError(lineNumber, columnNumber(e.column()), e.what());
    }
}

}  // namespace

long long linesOfTicket(int numberCount) {
    return binomial(numberCount, numbersPerDraw);
}

TicketFieldError::TicketFieldError(TicketColumn column, const std::string& problem)
    : std::runtime_error(problem), column_(column) {}

std::vector<int> ticketNumbersOfField(std::string_view field) {
    const auto fail = [](const std::string& problem) {
        throw TicketFieldError(TicketColumn::numbers, problem);
    };
    if (field.empty()) {
        fail("6 to 12 numbers from 1 to 33 separated by single spaces, not an empty field");
    }
    std::vector<int> numbers;
    std::array<bool, highestNumber + 1> seen{};
    std::string_view rest = field;
    while (true) {
        const std::size_t space = rest.find(' ');
        const std::string_view part = rest.substr(0, space);
        if (part.empty()) {
            fail("numbers separated by single spaces, not " + csv::quoted(field));
        }
        const int n = csv::unsignedValue(part);
        if (n < lowestNumber || n > highestNumber) {
            fail(csv::quoted(part) + " is not a number from 1 to 33");
        }
        if (seen[static_cast<std::size_t>(n)]) {
            fail(std::to_string(n) + " is given twice");
        }
        seen[static_cast<std::size_t>(n)] = true;
        numbers.push_back(n);
        if (numbers.size() > static_cast<std::size_t>(mostTicketNumbers)) {
            fail("6 to 12 numbers, not more");
        }
        if (space == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(space + 1);
    }
    if (numbers.size() < static_cast<std::size_t>(fewestTicketNumbers)) {
        fail("6 to 12 numbers, not " + std::to_string(numbers.size()));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int drawOfDateField(std::string_view field, TicketColumn column) {
    const auto fail = [column](const std::string& problem) {
        throw TicketFieldError(column, problem);
    };
    if (!csv::isIsoDateForm(field)) {
        fail("a draw date written YYYY-MM-DD, not " + csv::quoted(field));
    }
    const int year = csv::unsignedValue(field.substr(0, 4));
    const int month = csv::unsignedValue(field.substr(5, 2));
    const int day = csv::unsignedValue(field.substr(8, 2));
    const std::string date(field);
    const std::optional<int> days = daysSinceFirstDraw(year, month, day);
    if (!days) {
        fail(date + " is no date of the calendar");
    }
    // The last draw day, a Wednesday: its week's Saturday and four days on.
    constexpr int lastCalendarDay = 7 * (lastCalendarDraw / 2) + 4;
    if (*days < 0 || *days > lastCalendarDay) {
        fail(date + " lies outside the draws of the calendar, " + std::string(calendarSpan));
    }
    const std::optional<int> index = drawIndexOfDay(*days);
    if (!index) {
        fail(date + " is a " + dayName(*days) + ", not a draw day (a Saturday or a Wednesday)");
    }
    return *index;
}

std::optional<int> lastDrawOfField(std::string_view field, int firstDraw) {
    if (field.empty()) {
        return std::nullopt;
    }
    const int last = drawOfDateField(field, TicketColumn::lastDraw);
    if (last < firstDraw) {
        throw TicketFieldError(TicketColumn::lastDraw, "a last draw not before the first, " +
                                                           isoDateOfDraw(firstDraw) + ", not " +
                                                           std::string(field));
    }
    return last;
}

Micros stakeOfField(std::string_view field) {
    if (field.empty()) {
        return 0;
    }
    if (const std::optional<Micros> stake = amountOfText(field)) {
        return *stake;
    }
    if (field.starts_with('-') && amountOfText(field.substr(1))) {
        throw TicketFieldError(TicketColumn::stake,
                               "a stake of 0 or more, not " + csv::quoted(field));
    }
    throw TicketFieldError(TicketColumn::stake,
                           "a stake written as a decimal with a point (2 or 0.50, at most 12 "
                           "digits before the point and 6 after), not " +
                               csv::quoted(field));
}

TicketRegisterError::TicketRegisterError(int line, int column, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": column " + std::to_string(column) +
                         ": " + problem),
      line_(line),
      column_(column),
      problem_(problem) {}

std::string registerFaultMessage(std::string_view fileName, const TicketRegisterError& error) {
    return std::string(fileName) + ":" + std::to_string(error.line()) + ": column " +
           std::to_string(error.column()) + ": " + error.problem();
}

std::vector<Ticket> readTicketRegister(std::string_view text) {
    text = csv::withoutByteOrderMark(text);
    checkHeader(csv::takeLine(text));
    std::vector<Ticket> tickets;
    int lineNumber = 1;
    while (!text.empty()) {
        const std::string_view line = csv::takeLine(text);
        ++lineNumber;
        if (isBlankRegisterLine(line)) {
            continue;
        }
        tickets.push_back(ticketOfFields(fieldsOfLine(line, lineNumber), lineNumber));
    }
    return tickets;
}

std::string csvField(std::string_view text) {
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             text.starts_with(' ') || text.ends_with(' ');
    if (!needsQuotes) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    field += '"';
    return field;
}

std::string ticketNumbersText(const std::vector<int>& numbers) {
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
        std::replace_if(
            label.begin(), label.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        text += csvField(label) + ',' + ticketNumbersText(ticket.numbers) + ',' +
                isoDateOfDraw(ticket.firstDraw) + ',' +
                (ticket.lastDraw ? isoDateOfDraw(*ticket.lastDraw) : std::string()) + ',' +
                exactAmountText(ticket.stake) + '\n';
    }
    return text;
}

}  // namespace duzor
