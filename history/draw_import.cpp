// Draws imported from a spreadsheet's CSV: the line reader and the checks against the
// history.
#include "history/draw_import.h"

#include <algorithm>
#include <array>
#include <optional>

#include "history/csv_text.h"
#include "history/draw_dates.h"
#include "history/history_file.h"

namespace duzor {

namespace {

// The two layouts, told apart by the number of columns.
constexpr int columnsWithIndex = 2 + numbersPerDraw;
constexpr int columnsWithoutIndex = 1 + numbersPerDraw;
constexpr std::string_view layoutsText = "8 (index,date,n1..n6) or 7 (date,n1..n6)";

// At most one column more than the wider layout is kept; the rest is only counted.
constexpr int maxFields = columnsWithIndex + 1;

using Fields = csv::LineFields;

// A spreadsheet's fields: blanks around them and quotes around those dropped.
Fields splitFields(std::string_view line, char separator) {
    return *csv::splitFields(line, separator, csv::Quotes::aroundTrimmed, maxFields);
}

// A line of nothing but blanks and separators: an empty spreadsheet row.
bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t,;") == std::string_view::npos;
}

// A tie, including a line with neither character, goes to the comma.
char separatorOf(std::string_view line) {
    return std::count(line.begin(), line.end(), ';') > std::count(line.begin(), line.end(), ',')
               ? ';'
               : ',';
}

std::string columnsText(int count) {
    return std::to_string(count) + (count == 1 ? " column" : " columns");
}

std::string numbersText(const Draw& draw) {
    std::string text;
    for (const std::uint8_t n : draw.numbers) {
        text += text.empty() ? "" : ", ";
        text += std::to_string(n);
    }
    return text;
}

// Works on a copy, so the caller's draw keeps its stored order.
Draw sorted(Draw draw) {
    std::sort(draw.numbers.begin(), draw.numbers.end());
    return draw;
}

// A date field: year, month and day in either form, or nothing.
struct WrittenDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Checks the written form and the digits only. A month 13 passes here and is turned down later by
// daysSinceFirstDraw.
std::optional<WrittenDate> writtenDate(std::string_view field) {
    if (csv::isIsoDateForm(field)) {
        return WrittenDate{csv::unsignedValue(field.substr(0, 4)),
                           csv::unsignedValue(field.substr(5, 2)),
                           csv::unsignedValue(field.substr(8, 2))};
    }
    // D.M.YYYY with one or two digits for the day and the month.
    const std::size_t firstDot = field.find('.');
    // Without a first dot, npos + 1 wraps to 0 and the search merely starts over. The test below
    // then returns nothing.
    const std::size_t secondDot = field.find('.', firstDot + 1);
    // In "5.2.1995" the dots are at 1 and 3: one character for the day, 3 - 1 - 1 = 1 for the
    // month and 8 - 3 - 1 = 4 for the year.
    if (firstDot == std::string_view::npos || secondDot == std::string_view::npos || firstDot < 1 ||
        firstDot > 2 || secondDot - firstDot - 1 < 1 || secondDot - firstDot - 1 > 2 ||
        field.size() - secondDot - 1 != 4) {
        return std::nullopt;
    }
    const int day = csv::unsignedValue(field.substr(0, firstDot));
    const int month = csv::unsignedValue(field.substr(firstDot + 1, secondDot - firstDot - 1));
    const int year = csv::unsignedValue(field.substr(secondDot + 1));
    // The dot positions alone would let "a.2.1995" through; its day reads as -1.
    if (day < 0 || month < 0 || year < 0) {
        return std::nullopt;
    }
    return WrittenDate{year, month, day};
}

// The first line is a header unless it holds a number in each number column (the last
// six of a line of either layout): such a line is a draw, whatever its date or index, and
// its faults are told as a draw's. A line of another width is a header when its second
// field starts with no digit.
bool isHeader(const Fields& fields) {
    if (fields.count == columnsWithIndex || fields.count == columnsWithoutIndex) {
        // These are columns 3..8 of the wider layout and 2..7 of the narrower one. A number out of
        // range, such as 34, still counts as a number here, so the line is reported as a faulty
        // draw.
        for (int column = fields.count - 5; column <= fields.count; ++column) {
            if (csv::unsignedValue(fields[column]) < 0) {
                return true;
            }
        }
        return false;
    }
    // Column 1 decides, as the operator counts from 1. Either answer ends in an error for this
    // width, from readHeader or from checkColumnCount; the choice only selects the message.
    return !fields[1].empty() && !csv::isDigit(fields[1].front());
}

class ImportReader {
  public:
    explicit ImportReader(const DrawHistory& history)
        : history_(history), lineOfDraw_(static_cast<std::size_t>(maxDrawCount), 0) {}

    Read<DrawImport> read(std::string_view text) {
        text = csv::withoutByteOrderMark(text);
        int lineNumber = 0;
        bool firstLine = true;
        char separator = ',';
        while (!text.empty()) {
            const std::string_view line = csv::takeLine(text);
            ++lineNumber;
            if (isBlankLine(line)) {
                continue;
            }
            if (firstLine) {
                separator = separatorOf(line);
            }
            const Fields fields = splitFields(line, separator);
            const Read<void> lineRead = firstLine && isHeader(fields)
                                            ? readHeader(fields, lineNumber)
                                            : readDraw(fields, lineNumber);
            if (!lineRead) {
                return Unexpected(lineRead.error());
            }
            firstLine = false;
        }
        if (import_.newDraws.empty() && import_.alreadyPresent == 0) {
            return faultAt(lineNumber + 1, 0, "the file holds no draws");
        }
        return std::move(import_);
    }

  private:
    Read<void> readHeader(const Fields& fields, int line) {
        if (fields.count != columnsWithIndex && fields.count != columnsWithoutIndex) {
            return faultAt(line, 0,
                           "a header of " + columnsText(fields.count) + " where " +
                               std::string(layoutsText) + " were expected");
        }
        columns_ = fields.count;
        return {};
    }

    Read<void> checkColumnCount(const Fields& fields, int line) {
        if (columns_ == 0 &&
            (fields.count == columnsWithIndex || fields.count == columnsWithoutIndex)) {
            columns_ = fields.count;  // the first line without a header sets the layout
            return {};
        }
        if (fields.count == columns_) {
            return {};
        }
        const std::string expected =
            columns_ == 0
                ? std::string(layoutsText)
                : std::to_string(columns_) +
                      (columns_ == columnsWithIndex ? " (index,date,n1..n6)" : " (date,n1..n6)");
        const int widest = columns_ == 0 ? columnsWithIndex : columns_;
        const int column = fields.count < widest ? fields.count + 1 : widest + 1;
        return faultAt(
            line, column,
            "the line has " + columnsText(fields.count) + " where " + expected + " were expected");
    }

    // The draw index of the date in `column`.
    static Read<int> drawIndexOf(std::string_view field, int line, int column) {
        const auto fail = [line, column](std::string problem) {
            return faultAt(line, column, std::move(problem));
        };
        const std::optional<WrittenDate> date = writtenDate(field);
        if (!date) {
            return fail(csv::quoted(field) + " is not a date written YYYY-MM-DD or DD.MM.YYYY");
        }
        const std::string written(field);
        const std::optional<int> days = daysSinceFirstDraw(date->year, date->month, date->day);
        if (!days) {
            return fail(written + " is not a date of the calendar");
        }
        if (*days < 0) {
            return fail(written + " is before the first draw, Saturday " + isoDateOfDraw(0));
        }
        const std::optional<int> index = drawIndexOfDay(*days);
        if (!index) {
            return fail(written + " is a " +
                        std::string(weekdayNames[static_cast<std::size_t>(weekdayOfDay(*days))]) +
                        "; the draws are on Saturdays and Wednesdays");
        }
        if (*index >= maxDrawCount) {
            return fail(written + " is after the last draw of the calendar, Wednesday " +
                        isoDateOfDraw(maxDrawCount - 1));
        }
        return *index;
    }

    Read<void> readDraw(const Fields& fields, int line) {
        if (const Read<void> counted = checkColumnCount(fields, line); !counted) {
            return counted;
        }
        const bool withIndex = columns_ == columnsWithIndex;
        const int dateColumn = withIndex ? 2 : 1;
        const int firstNumberColumn = dateColumn + 1;

        const int writtenIndex = withIndex ? csv::unsignedValue(fields[1]) : 0;
        if (writtenIndex < 0) {
            return faultAt(line, 1, csv::quoted(fields[1]) + " is not a draw index");
        }
        const Read<int> indexRead = drawIndexOf(fields[dateColumn], line, dateColumn);
        if (!indexRead) {
            return Unexpected(indexRead.error());
        }
        const int index = *indexRead;
        const std::string date = isoDateOfDraw(index);
        if (withIndex && writtenIndex != index) {
            return faultAt(line, 1,
                           "index " +
                               (writtenIndex >= csv::tooLarge ? csv::quoted(fields[1])
                                                              : std::to_string(writtenIndex)) +
                               " where " + std::to_string(index) + ", the index of " + date +
                               ", was expected");
        }

        Draw draw;
        std::array<int, highestNumber + 1> columnOf{};
        for (int j = 0; j < numbersPerDraw; ++j) {
            const int column = firstNumberColumn + j;
            const int n = csv::unsignedValue(fields[column]);
            if (n < lowestNumber || n > highestNumber) {
                return faultAt(line, column,
                               (n < 0 || n >= csv::tooLarge ? csv::quoted(fields[column])
                                                            : std::to_string(n)) +
                                   " is not a number from 1 to 33");
            }
            if (const int earlier = columnOf[static_cast<std::size_t>(n)]; earlier != 0) {
                return faultAt(line, column,
                               std::to_string(n) + " is already in this draw (column " +
                                   std::to_string(earlier) + ")");
            }
            columnOf[static_cast<std::size_t>(n)] = column;
            draw.numbers[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(n);
        }

        int& seenOnLine = lineOfDraw_[static_cast<std::size_t>(index)];
        if (seenOnLine != 0) {
            return faultAt(
                line, dateColumn,
                "the draw of " + date + " is already on line " + std::to_string(seenOnLine));
        }
        seenOnLine = line;

        if (index < history_.drawCount()) {
            const Draw& held = history_.drawArchive()[static_cast<std::size_t>(index)];
            if (sorted(held) != sorted(draw)) {
                return faultAt(line, firstNumberColumn,
                               "the history has " + numbersText(held) + " for " + date + ", not " +
                                   numbersText(draw));
            }
            ++import_.alreadyPresent;
            return {};
        }
        const int next = history_.drawCount() + static_cast<int>(import_.newDraws.size());
        if (index != next) {
            // Every index from drawCount to next - 1 is taken, so index is past next.
            return faultAt(line, dateColumn,
                           date + " leaves a gap: the next draw is " +
                               std::string(dateOfDraw(next).weekdayName) + " " +
                               isoDateOfDraw(next));
        }
        import_.newDraws.push_back(draw);
        return {};
    }

    const DrawHistory& history_;
    std::vector<int> lineOfDraw_;  // by draw index: the line that had it, 0 for none yet
    int columns_ = 0;              // the layout: 8 or 7 columns, 0 until known
    DrawImport import_;
};

}  // namespace

Read<DrawImport> readDrawImport(std::string_view text, const DrawHistory& history) {
    return ImportReader(history).read(text);
}

// The draws carry no index: each commit gives its draw the next free one. The history must
// therefore still be as it was when the import was read, or the draws would land on other dates.
// If a commit throws, the draws before it stay appended.
void appendImport(DrawHistory& history, const DrawImport& import) {
    for (const Draw& draw : import.newDraws) {
        history.commit(spareRow, draw);
    }
}

}  // namespace duzor
