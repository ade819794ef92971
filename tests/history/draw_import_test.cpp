// Importing draws from CSV: the forms a spreadsheet writes all read alike, a good file
// says what it adds and what is there already, and every bad file names the line, the
// column and what was expected.
#include "history/draw_import.h"

#include <gtest/gtest.h>

#include "../support/fixtures.h"
#include "history/history_file.h"

namespace duzor {
namespace {

// The built-in history ends with draw 230, Saturday 1997-04-19; the next draws fall on
// 1997-04-23 (231), 1997-04-26 (232) and 1997-04-30 (233).
const DrawHistory& initial() {
    // Loaded on the first call and then shared by the tests. It is const, so a test that adds
    // draws works on its own copy.
    static const DrawHistory history = loadInitialDrawHistory();
    return history;
}

// Draws 229 and 230 as the history holds them, then three new ones.
constexpr const char* exportForm =
    "index,date,n1,n2,n3,n4,n5,n6\n"
    "229,1997-04-16,5,8,16,20,31,32\n"
    "230,1997-04-19,3,7,9,12,13,31\n"
    "231,1997-04-23,1,2,3,4,5,6\n"
    "232,1997-04-26,33,32,31,30,29,28\n"
    "233,1997-04-30,7,14,21,28,11,22\n";

TEST(DrawImport, EveryFormASpreadsheetWritesReadsAlike) {
    const std::vector<std::pair<const char*, std::string>> forms{
        {"the export's form", exportForm},
        {"no header",
         "229,1997-04-16,5,8,16,20,31,32\n230,1997-04-19,3,7,9,12,13,31\n"
         "231,1997-04-23,1,2,3,4,5,6\n232,1997-04-26,33,32,31,30,29,28\n"
         "233,1997-04-30,7,14,21,28,11,22\n"},
        {"no index column, a header of other names",
         "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6\n1997-04-16,5,8,16,20,31,32\n"
         "1997-04-19,3,7,9,12,13,31\n1997-04-23,1,2,3,4,5,6\n1997-04-26,33,32,31,30,29,28\n"
         "1997-04-30,7,14,21,28,11,22\n"},
        {"semicolons, dotted dates, CRLF and a byte order mark",
         "\xEF\xBB\xBF"
         "date;n1;n2;n3;n4;n5;n6\r\n16.04.1997;5;8;16;20;31;32\r\n19.4.1997;3;7;9;12;13;31\r\n"
         "23.04.1997;1;2;3;4;5;6\r\n26.04.1997;33;32;31;30;29;28\r\n"
         "30.04.1997;7;14;21;28;11;22"},
        {"known draws in another order, blank and empty rows, quotes and blanks",
         "\n230,1997-04-19,31,13,12,9,7,3\n,,,,,,,\n229,1997-04-16,32,31,20,16,8,5\n"
         "231, \"1997-04-23\" ,1,2,3,4,5,6\n\n232,1997-04-26,33,32,31,30,29,28\n"
         "233,1997-04-30, 7 ,14,21,28,11,22\n \n"},
    };
    const std::vector<Draw> expected{drawOf({1, 2, 3, 4, 5, 6}), drawOf({33, 32, 31, 30, 29, 28}),
                                     drawOf({7, 14, 21, 28, 11, 22})};
    for (const auto& [name, text] : forms) {
        const Read<DrawImport> import = readDrawImport(text, initial());
        if (!import) {
            ADD_FAILURE() << name << ": " << faultMessage(import.error());
            continue;
        }
        EXPECT_EQ(import->newDraws, expected) << name;
        EXPECT_EQ(import->alreadyPresent, 2) << name;
    }
}

TEST(DrawImport, TheWholeExportIsAlreadyThere) {
    const Read<DrawImport> import = readDrawImport(historyToCsv(initial()), initial());
    ASSERT_TRUE(import);
    EXPECT_TRUE(import->newDraws.empty());
    EXPECT_EQ(import->alreadyPresent, 231);
}

TEST(DrawImport, AppendedDrawsJoinEveryTable) {
    DrawHistory history = initial();
    appendImport(history, *readDrawImport(exportForm, history));
    ASSERT_EQ(history.drawCount(), 234);
    EXPECT_EQ(history.drawArchive()[232], drawOf({33, 32, 31, 30, 29, 28}));
    EXPECT_EQ(history.twoYearTable()[tableRows], drawOf({7, 14, 21, 28, 11, 22}));
    EXPECT_EQ(history.twoYearTable()[spareRow], Draw{});
    // What the export of the grown history holds reads back as all there.
    EXPECT_EQ(readDrawImport(historyToCsv(history), history)->alreadyPresent, 234);
}

TEST(DrawImport, AYearOfNewDrawsFromTheLastOneOn) {
    std::string text = "date,n1,n2,n3,n4,n5,n6\n";
    for (int i = 231; i < 231 + 104; ++i) {
        text += isoDateOfDraw(i) + ",1,2,3,4,5," + std::to_string(6 + i % 28) + "\n";
    }
    const Read<DrawImport> import = readDrawImport(text, initial());
    ASSERT_TRUE(import);
    ASSERT_EQ(import->newDraws.size(), 104u);
    EXPECT_EQ(import->newDraws.back(), drawOf({1, 2, 3, 4, 5, 6 + 334 % 28}));
}

TEST(DrawImport, EachBadFileNamesLineColumnAndWhatWasExpected) {
    struct Row {
        const char* name;
        std::string text;
        int line;
        int column;
        std::string problem;
    };
    const std::string header = "index,date,n1,n2,n3,n4,n5,n6\n";
    const std::string known = "230,1997-04-19,3,7,9,12,13,31\n";
    const std::vector<Row> rows{
        {"empty file", "", 1, 0, "the file holds no draws"},
        {"header only", header, 2, 0, "the file holds no draws"},
        {"blank rows only", "\n,,,,\n", 3, 0, "the file holds no draws"},
        {"a header of six columns", "date,n1,n2,n3,n4,n5\n", 1, 0,
         "a header of 6 columns where 8 (index,date,n1..n6) or 7 (date,n1..n6) were expected"},
        {"seven numbers", header + known + "231,1997-04-23,1,2,3,4,5,6,7\n", 3, 9,
         "the line has 9 columns where 8 (index,date,n1..n6) were expected"},
        {"five numbers", header + "231,1997-04-23,1,2,3,4,5\n", 2, 8,
         "the line has 7 columns where 8 (index,date,n1..n6) were expected"},
        {"six columns and no header", "1997-04-23,1,2,3,4,5\n", 1, 7,
         "the line has 6 columns where 8 (index,date,n1..n6) or 7 (date,n1..n6) were expected"},
        {"another separator on a later line", header + "231;1997-04-23;1;2;3;4;5;6\n", 2, 2,
         "the line has 1 column where 8"},
        {"a letter for a number", header + "231,1997-04-23,1,2,x,4,5,6\n", 2, 5,
         "\"x\" is not a number from 1 to 33"},
        {"a signed number", header + "231,1997-04-23,1,2,+3,4,5,6\n", 2, 5,
         "\"+3\" is not a number from 1 to 33"},
        {"an empty number", header + "231,1997-04-23,1,2,3,4,,6\n", 2, 7,
         "\"\" is not a number from 1 to 33"},
        {"number 0", header + "231,1997-04-23,1,2,3,0,5,6\n", 2, 6,
         "0 is not a number from 1 to 33"},
        {"a number too long for any", header + "231,1997-04-23,1,2,3,4,5,99999999999\n", 2, 8,
         "\"99999999999\" is not a number from 1 to 33"},
        {"a number twice", header + "231,1997-04-23,12,2,3,4,12,6\n", 2, 7,
         "12 is already in this draw (column 3)"},
        {"an index that is not a number", header + known + "x,1997-04-23,1,2,3,4,5,6\n", 3, 1,
         "\"x\" is not a draw index"},
        {"an index not of its date", header + "232,1997-04-23,1,2,3,4,5,6\n", 2, 1,
         "index 232 where 231, the index of 1997-04-23, was expected"},
        {"an index too long for any number", header + "9999999999999,1997-04-23,1,2,3,4,5,6\n", 2,
         1, "index \"9999999999999\" where 231"},
        {"a date in another form", header + "231,04/23/1997,1,2,3,4,5,6\n", 2, 2,
         "\"04/23/1997\" is not a date written YYYY-MM-DD or DD.MM.YYYY"},
        {"a dotted date with a short year", "23.04.97,1,2,3,4,5,6\n", 1, 1,
         "\"23.04.97\" is not a date written"},
        // A first line with a number in every number column is a draw, not a header.
        {"a first draw with a bad date", "231,x1997-04-23,1,2,3,4,5,6\n", 1, 2,
         "\"x1997-04-23\" is not a date written"},
        {"a first draw with a worded date", "April 23 1997,1,2,3,4,5,6\n", 1, 1,
         "\"April 23 1997\" is not a date written"},
        {"a day that is no date", header + "231,1997-02-30,1,2,3,4,5,6\n", 2, 2,
         "1997-02-30 is not a date of the calendar"},
        {"a day that is no draw day", header + "231,1997-04-24,1,2,3,4,5,6\n", 2, 2,
         "1997-04-24 is a Thursday; the draws are on Saturdays and Wednesdays"},
        {"a day before the first draw", "28.01.1995,1,2,3,4,5,6\n", 1, 1,
         "28.01.1995 is before the first draw, Saturday 1995-02-04"},
        {"a day after December 2099", "2100-01-02,1,2,3,4,5,6\n", 1, 1,
         "2100-01-02 is after the last draw of the calendar, Wednesday 2099-12-30"},
        {"a draw that differs from the history's", header + "230,1997-04-19,3,7,9,12,13,30\n", 2, 3,
         "the history has 3, 7, 9, 12, 13, 31 for 1997-04-19, not 3, 7, 9, 12, 13, 30"},
        {"a gap after the last draw", header + known + "232,1997-04-26,1,2,3,4,5,6\n", 3, 2,
         "1997-04-26 leaves a gap: the next draw is Wednesday 1997-04-23"},
        {"a gap between new draws",
         header + "231,1997-04-23,1,2,3,4,5,6\n233,1997-04-30,1,2,3,4,5,6\n", 3, 2,
         "1997-04-30 leaves a gap: the next draw is Saturday 1997-04-26"},
        {"new draws newest first", "1997-04-26,1,2,3,4,5,6\n1997-04-23,1,2,3,4,5,6\n", 1, 1,
         "1997-04-26 leaves a gap: the next draw is Wednesday 1997-04-23"},
        {"a duplicated line of a new draw",
         header + "231,1997-04-23,1,2,3,4,5,6\n231,1997-04-23,1,2,3,4,5,6\n", 3, 2,
         "the draw of 1997-04-23 is already on line 2"},
        {"a duplicated line of a known draw", header + known + known, 3, 2,
         "the draw of 1997-04-19 is already on line 2"},
        {"the same date with other numbers", "1997-04-23,1,2,3,4,5,6\n1997-04-23,7,8,9,10,11,12\n",
         2, 1, "the draw of 1997-04-23 is already on line 1"},
        {"a six-of-45 game's file", "Datum;Z1;Z2;Z3;Z4;Z5;Z6\n23.04.1997;4;17;23;38;41;45\n", 2, 5,
         "38 is not a number from 1 to 33"},
    };
    for (const Row& row : rows) {
        const Read<DrawImport> import = readDrawImport(row.text, initial());
        if (import) {
            ADD_FAILURE() << row.name << ": accepted";
            continue;
        }
        const Fault& fault = import.error();
        EXPECT_EQ(fault.line, row.line) << row.name << ": " << faultMessage(fault);
        EXPECT_EQ(fault.column, row.column) << row.name << ": " << faultMessage(fault);
        EXPECT_NE(fault.problem.find(row.problem), std::string::npos)
            << row.name << ": " << fault.problem;
    }
}

TEST(DrawImport, TheMessageNamesFileLineAndColumn) {
    // Fifteen known draws on lines 2..16, then a new draw with 34 in column 4.
    std::string text = "index,date,n1,n2,n3,n4,n5,n6\n";
    const std::string csv = historyToCsv(initial());
    text += csv.substr(csv.find("216,"));
    text += "231,1997-04-23,1,34,3,4,5,6\n";
    const Read<DrawImport> import = readDrawImport(text, initial());
    ASSERT_FALSE(import) << "accepted";
    EXPECT_EQ(faultMessage(inFile(import.error(), "draws.csv")),
              "draws.csv:17: column 4: 34 is not a number from 1 to 33");
    const Read<DrawImport> empty = readDrawImport("index,date,n1,n2,n3,n4,n5,n6\n", initial());
    ASSERT_FALSE(empty) << "accepted";
    EXPECT_EQ(faultMessage(inFile(empty.error(), "a.csv")), "a.csv:2: the file holds no draws");
}

}  // namespace
}  // namespace duzor
