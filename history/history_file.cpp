// The history as CSV text: the writer and the checking reader.
#include "history/history_file.h"

#include <array>
#include <cstdio>
#include <utility>

#include "history/csv_text.h"
#include "history/draw_dates.h"

namespace duzor {

// Converts the draw history to CSV text and back. Both directions take a draw's date from
// isoDateOfDraw, so a written date passes the reader's check. Reading goes line by line:
// readHistoryCsv takes a line off the text, works out from its position which draw it must be, and
// has drawOfLine check and convert it. The first problem ends the reading with a HistoryFileError,
// so a caller gets the complete list of draws or none.
std::string isoDateOfDraw(int index) {
    const DrawDate date = dateOfDraw(index);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string historyToCsv(const DrawHistory& history) {
    std::string csv;
    const auto archive = history.drawArchive();
    // Space for the header and every draw at once: with a four-digit index a row has 4 + 10 + 12
    // characters of fields, 7 commas and a newline, 34 in all.
    csv.reserve(40 * (archive.size() + 1));
    csv += historyCsvHeader;
    csv += '\n';
    for (std::size_t i = 0; i < archive.size(); ++i) {
        csv += std::to_string(i);
        csv += ',';
        csv += isoDateOfDraw(static_cast<int>(i));
        for (const std::uint8_t n : archive[i].numbers) {
            csv += ',';
            csv += std::to_string(n);
        }
        csv += '\n';
    }
    return csv;
}

namespace {

constexpr int fieldsPerLine = 2 + numbersPerDraw;

using csv::isIsoDateForm;
using csv::quoted;
using csv::tooLarge;
using csv::unsignedValue;

Read<Draw> drawOfLine(std::string_view line, int lineNumber, int index) {
    const auto fail = [lineNumber](std::string problem) {
        return faultAt(lineNumber, 0, std::move(problem));
    };
    // No quotes: the file is the program's own form.
    const csv::LineFields fields = *csv::splitFields(line, ',', csv::Quotes::none, fieldsPerLine);
    std::array<int, numbersPerDraw> numbers{};
    bool wellFormed = fields.count == fieldsPerLine && unsignedValue(fields[1]) >= 0;
    for (int j = 0; wellFormed && j < numbersPerDraw; ++j) {
        numbers[static_cast<std::size_t>(j)] = unsignedValue(fields[3 + j]);
        wellFormed = numbers[static_cast<std::size_t>(j)] >= 0;
    }
    if (!wellFormed) {
        return fail("not an index, a date and six numbers separated by commas");
    }
    if (const int given = unsignedValue(fields[1]); given != index) {
        return fail("index " + (given >= tooLarge ? quoted(fields[1]) : std::to_string(given)) +
                    " where " + std::to_string(index) + " was expected");
    }
    if (!isIsoDateForm(fields[2])) {
        return fail("the date " + quoted(fields[2]) + " is not written YYYY-MM-DD");
    }
    if (const std::string date = isoDateOfDraw(index); fields[2] != date) {
        return fail(std::string(fields[2]) + " is not the date of draw " + std::to_string(index) +
                    " (" + date + ")");
    }
    Draw draw;
    std::array<bool, highestNumber + 1> seen{};
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        const int n = numbers[j];
        if (n < lowestNumber || n > highestNumber) {
            return fail(
                "number " +
                (n >= tooLarge ? quoted(fields[3 + static_cast<int>(j)]) : std::to_string(n)) +
                " is outside 1..33");
        }
        if (seen[static_cast<std::size_t>(n)]) {
            return fail("number " + std::to_string(n) + " appears twice in one draw");
        }
        seen[static_cast<std::size_t>(n)] = true;
        draw.numbers[j] = static_cast<std::uint8_t>(n);
    }
    return draw;
}

}  // namespace

Read<std::vector<Draw>> readHistoryCsv(std::string_view text) {
    text = csv::withoutByteOrderMark(text);
    std::vector<Draw> draws;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::string_view line = csv::takeLine(text);
        ++lineNumber;
        if (line.empty() && lineNumber > 1 &&
            text.find_first_not_of("\r\n") == std::string_view::npos) {
            break;  // blank lines after the last draw, as an editor may leave them
        }
        if (lineNumber == 1) {
            if (line != historyCsvHeader) {
                return faultAt(1, 0,
                               "the first line is not \"" + std::string(historyCsvHeader) + "\"");
            }
            continue;
        }
        const int index = lineNumber - 2;
        if (index >= maxDrawCount) {
            return faultAt(lineNumber, 0,
                           "more than " + std::to_string(maxDrawCount) +
                               " draws: the calendar ends with December 2099");
        }
        Read<Draw> draw = drawOfLine(line, lineNumber, index);
        if (!draw) {
            return Unexpected(std::move(draw).error());
        }
        draws.push_back(*draw);
    }
    if (lineNumber == 0) {
        return faultAt(1, 0, "the file is empty");
    }
    if (draws.size() < static_cast<std::size_t>(tableRows)) {
        return faultAt(static_cast<int>(draws.size()) + 2, 0,
                       "the file ends after " + std::to_string(draws.size()) +
                           " draws; a history needs at least 208");
    }
    return draws;
}

Read<DrawHistory> historyFromCsv(std::string_view text) {
    Read<std::vector<Draw>> draws = readHistoryCsv(text);
    if (!draws) {
        return Unexpected(std::move(draws).error());
    }
    return loadDrawHistory(recordsOfArchive(*draws));
}

}  // namespace duzor
