// The one fault message of the file readers, and the value-or-why of their results.
#include "history/fault.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace duzor {
namespace {

TEST(FaultMessage, LeavesOutWhatTheFaultDoesNotHave) {
    struct Row {
        const char* name;
        Fault fault;
        const char* message;
    };
    const Row rows[] = {
        {"file, line and column",
         {"draws.csv", 17, 4, "34 is not a number from 1 to 33"},
         "draws.csv:17: column 4: 34 is not a number from 1 to 33"},
        {"no column",
         {"history.csv", 3, 0, "index 5 out of sequence"},
         "history.csv:3: index 5 out of sequence"},
        {"no file yet", {"", 2, 1, "not a date"}, "2: column 1: not a date"},
        {"of the whole file",
         {"tickets.csv", 0, 0, "the file is empty"},
         "tickets.csv: the file is empty"},
        {"nothing but the problem", {"", 0, 0, "too large"}, "too large"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(faultMessage(row.fault), row.message) << row.name;
    }
    EXPECT_EQ(faultMessage(inFile(Fault{"", 2, 1, "not a date"}, "a.csv")),
              "a.csv:2: column 1: not a date");
}

Read<int> half(int n) {
    if (n % 2 != 0) {
        return faultAt(1, 2, std::to_string(n) + " is odd");
    }
    return n / 2;
}

TEST(Expected, HoldsTheValueOrWhyNot) {
    const Read<int> four = half(8);
    ASSERT_TRUE(four);
    EXPECT_EQ(*four, 4);
    const Read<int> odd = half(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error().line, 1);
    EXPECT_EQ(odd.error().problem, "7 is odd");

    // A value that can only be moved comes out by moving the result.
    Expected<std::unique_ptr<int>, std::string> owned(std::make_unique<int>(3));
    const std::unique_ptr<int> taken = *std::move(owned);
    EXPECT_EQ(*taken, 3);

    Expected<void, std::string> done;
    EXPECT_TRUE(done);
    Expected<void, std::string> notDone = Unexpected(std::string("disk full"));
    ASSERT_FALSE(notDone);
    EXPECT_EQ(notDone.error(), "disk full");
}

}  // namespace
}  // namespace duzor
