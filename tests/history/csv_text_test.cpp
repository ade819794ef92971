// The one field splitter of the CSV readers: each of its three ways with quotes, the
// fields kept and counted, and the quote faults it names by column.
#include "history/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace duzor {
namespace {

using csv::Quotes;

std::vector<std::string> keptOf(std::string_view line, char separator, Quotes quotes,
                                int keep = 9) {
    const Read<csv::LineFields> fields = csv::splitFields(line, separator, quotes, keep);
    EXPECT_TRUE(fields) << line;
    return fields ? fields->kept : std::vector<std::string>{};
}

TEST(CsvFields, EachWayWithQuotes) {
    struct Row {
        const char* line;
        char separator;
        Quotes quotes;
        std::vector<std::string> fields;
    };
    const Row rows[] = {
        {"", ',', Quotes::none, {""}},
        {"a,,b,", ',', Quotes::none, {"a", "", "b", ""}},
        {" \"1\" ,\"2,3\"", ',', Quotes::none, {" \"1\" ", "\"2", "3\""}},
        {" \"1\" ;\t2\t;\"\";\"a\"b\"", ';', Quotes::aroundTrimmed, {"1", "2", "", "a\"b"}},
        {"\"2,3\", x ", ',', Quotes::aroundTrimmed, {"\"2", "3\"", "x"}},
        {"\"\",\"a, \"\"b\"\"\", c ,d\"e\"",
         ',',
         Quotes::escaped,
         {"", "a, \"b\"", " c ", "d\"e\""}},
        {"x,\"\"", ',', Quotes::escaped, {"x", ""}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(keptOf(row.line, row.separator, row.quotes), row.fields) << row.line;
    }
}

TEST(CsvFields, KeepsTheFirstFieldsAndCountsThemAll) {
    const Read<csv::LineFields> fields = csv::splitFields("a,b,\"c,d\",e", ',', Quotes::escaped, 2);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->count, 4);
    EXPECT_EQ(fields->kept, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ((*fields)[2], "b");
    EXPECT_EQ((*fields)[3], "");  // counted, not kept
    EXPECT_EQ(csv::splitFields(std::string(100'000, ';'), ';', Quotes::none, 9)->count, 100'001);
}

TEST(CsvFields, AnEscapedQuoteThatDoesNotCloseRightIsAFaultOfItsColumn) {
    struct Row {
        const char* line;
        int column;
        const char* problem;
    };
    const Row rows[] = {
        {"\"a", 1, "a closing quote at the end of the field"},
        {"x,y,\"a\"\"", 3, "a closing quote at the end of the field"},
        {"x,\"a\"b,c", 2, "a comma after the closing quote"},
        // The first fault of the line, even past the fields kept.
        {"x,y,\"a\" ,\"b", 3, "a comma after the closing quote"},
    };
    for (const Row& row : rows) {
        const Read<csv::LineFields> fields = csv::splitFields(row.line, ',', Quotes::escaped, 1);
        ASSERT_FALSE(fields) << row.line;
        EXPECT_EQ(fields.error().line, 0) << row.line;
        EXPECT_EQ(fields.error().column, row.column) << row.line;
        EXPECT_EQ(fields.error().problem, row.problem) << row.line;
    }
    EXPECT_EQ(csv::splitFields("\"a\"b", ';', Quotes::escaped, 1).error().problem,
              "a semicolon after the closing quote");
}

}  // namespace
}  // namespace duzor
