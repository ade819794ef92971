// The history as CSV: the writer's exact form, the reader taking it back, and every
// kind of bad text rejected with its line and what is wrong.
#include "history/history_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "../support/fixtures.h"

namespace duzor {
namespace {

// Splits at each line break and drops it. Text after the last break is not returned, so the input
// has to end with one. For an export, element 0 is the header and element i + 1 is draw i.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The search sits in the loop condition, and start moves just past the break found. Two breaks
    // in a row give an empty line, not a skipped one.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The reverse of linesOf for text that ends in a line break. No lines at all give an empty text,
// which the case of the empty file relies on.
std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

TEST(HistoryCsv, WritesTheExportFormAndReadsItBack) {
    const DrawHistory initial = loadInitialDrawHistory();
    const std::string csv = historyToCsv(initial);
    const auto lines = linesOf(csv);
    ASSERT_EQ(lines.size(), 232u);
    EXPECT_EQ(lines[1], "0,1995-02-04,10,7,21,8,30,15");
    EXPECT_EQ(lines[2], "1,1995-02-08,25,28,10,15,11,23");
    EXPECT_EQ(lines[231], "230,1997-04-19,3,7,9,12,13,31");

    const Read<DrawHistory> read = historyFromCsv(csv);
    ASSERT_TRUE(read);
    const DrawHistory& back = *read;
    ASSERT_EQ(back.drawCount(), 231);
    EXPECT_TRUE(std::equal(back.drawArchive().begin(), back.drawArchive().end(),
                           initial.drawArchive().begin()));
    EXPECT_EQ(back.twoYearTable(), initial.twoYearTable());
    EXPECT_EQ(historyToCsv(back), csv);
}

TEST(HistoryCsv, ToleratesWhatEditorsDoToLineEnds) {
    const std::string csv = historyToCsv(loadInitialDrawHistory());
    std::string crlf;
    for (const std::string& line : linesOf(csv)) {
        crlf += line + "\r\n";
    }
    const std::vector<std::pair<const char*, std::string>> variants{
        {"CRLF line ends", crlf},
        {"byte order mark", "\xEF\xBB\xBF" + csv},
        {"no newline after the last line", csv.substr(0, csv.size() - 1)},
        {"blank lines at the end", csv + "\n\r\n"},
    };
    for (const auto& [name, text] : variants) {
        const Read<std::vector<Draw>> draws = readHistoryCsv(text);
        ASSERT_TRUE(draws) << name << ": " << faultMessage(draws.error());
        EXPECT_EQ(draws->size(), 231u) << name;
    }
}

TEST(HistoryCsv, TheBoundsOfTheDrawCount) {
    EXPECT_EQ(readHistoryCsv(historyToCsv(plainHistory(tableRows)))->size(), 208u);
    EXPECT_EQ(readHistoryCsv(historyToCsv(plainHistory(maxDrawCount)))->size(),
              static_cast<std::size_t>(maxDrawCount));
}

TEST(HistoryCsv, EachKindOfBadTextNamesItsLine) {
    using Lines = std::vector<std::string>;
    struct Row {
        const char* name;
        std::function<void(Lines&)> spoil;
        int line;
        std::string problem;
    };
    const std::vector<Row> rows{
        {"empty file", [](Lines& l) { l.clear(); }, 1, "the file is empty"},
        {"wrong header", [](Lines& l) { l[0] = "index,date,n1,n2,n3,n4,n5"; }, 1,
         "the first line is not \"index,date,n1,n2,n3,n4,n5,n6\""},
        {"seven numbers", [](Lines& l) { l[3] += ",9"; }, 4, "not an index, a date and six"},
        {"five numbers", [](Lines& l) { l[3] = "2,1995-02-11,1,2,3,4,5"; }, 4, "not an index"},
        {"a letter for a number", [](Lines& l) { l[5] = "4,1995-02-18,1,2,x,4,5,6"; }, 6,
         "not an index"},
        {"a signed number", [](Lines& l) { l[5] = "4,1995-02-18,1,2,+3,4,5,6"; }, 6,
         "not an index"},
        {"a blank line between draws", [](Lines& l) { l.insert(l.begin() + 10, ""); }, 11,
         "not an index"},
        {"index out of sequence", [](Lines& l) { l.erase(l.begin() + 3); }, 4,
         "index 3 where 2 was expected"},
        {"an index too long for any number",
         [](Lines& l) {
             l[2][0] = '9';
             l[2].insert(0, 30, '9');
         },
         3, "index \"999999999999999999999999...\" where 1 was expected"},
        {"date of another day", [](Lines& l) { l[1] = "0,1995-02-05,1,2,3,4,5,6"; }, 2,
         "1995-02-05 is not the date of draw 0 (1995-02-04)"},
        {"date in another form", [](Lines& l) { l[1] = "0,04/02/1995,1,2,3,4,5,6"; }, 2,
         "the date \"04/02/1995\" is not written YYYY-MM-DD"},
        {"number 0", [](Lines& l) { l[7] = "6,1995-02-25,1,2,3,0,5,6"; }, 8,
         "number 0 is outside 1..33"},
        {"number 34", [](Lines& l) { l[7] = "6,1995-02-25,1,2,3,34,5,6"; }, 8,
         "number 34 is outside 1..33"},
        {"a number twice", [](Lines& l) { l[208] = "207,1997-01-29,1,2,3,4,5,3"; }, 209,
         "number 3 appears twice in one draw"},
        {"fewer than 208 draws", [](Lines& l) { l.pop_back(); }, 209,
         "the file ends after 207 draws; a history needs at least 208"},
        {"header only", [](Lines& l) { l.resize(1); }, 2, "the file ends after 0 draws"},
    };
    const Lines valid = linesOf(historyToCsv(plainHistory(tableRows)));
    for (const Row& row : rows) {
        Lines lines = valid;
        row.spoil(lines);
        const Read<std::vector<Draw>> read = readHistoryCsv(textOf(lines));
        if (read) {
            ADD_FAILURE() << row.name << ": accepted";
            continue;
        }
        const Fault& fault = read.error();
        EXPECT_EQ(fault.line, row.line) << row.name;
        EXPECT_EQ(fault.column, 0) << row.name;
        EXPECT_NE(fault.problem.find(row.problem), std::string::npos)
            << row.name << ": " << fault.problem;
        // Named by the file as every reader's fault is: "FILE:LINE: problem".
        EXPECT_EQ(faultMessage(inFile(fault, "draws.csv")),
                  "draws.csv:" + std::to_string(row.line) + ": " + fault.problem)
            << row.name;
    }
}

TEST(HistoryCsv, ADrawAfterDecember2099IsRefused) {
    // Draw 10948 would be Saturday January 2, 2100.
    const std::string csv = historyToCsv(plainHistory(maxDrawCount));
    const std::string onePast =
        csv + std::to_string(maxDrawCount) + "," + isoDateOfDraw(maxDrawCount) + ",1,2,3,4,5,6\n";
    const Read<std::vector<Draw>> read = readHistoryCsv(onePast);
    ASSERT_FALSE(read) << "accepted";
    EXPECT_EQ(read.error().line, maxDrawCount + 2);
    EXPECT_NE(read.error().problem.find("December 2099"), std::string::npos)
        << read.error().problem;
}

}  // namespace
}  // namespace duzor
