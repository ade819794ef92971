// The real program with --check-tickets: the check of a register against the built-in
// history as an independent brute-force count over every line of six gave it (the counts,
// the money), with the figures of chance beside it (tests/player checks those against
// an enumeration of every possible draw), the --history it takes, the faults it names
// (exit 1), only regular files read, and what it refuses as usage (exit 2).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <utility>

#include "file_helpers.h"
#include "program_process.h"

namespace {

// A system ticket of 8 played from the first draw on, a ticket of one year, a ticket of
// 12 numbers on the last draw of the built-in history only, and one not yet played.
const QByteArray registerText =
    "label,numbers,first_draw,last_draw,stake\n"
    "\"Sunday's, \"\"system\"\"\",33 1 7 12 19 25 28 30,1995-02-04,,0.35\n"
    "family,3 7 9 12 13 31,1996-01-03,1996-12-28,1\n"
    ",2 4 6 8 10 12 14 16 18 20 22 24,1997-04-19,,0.125\n"
    "future,1 2 3 4 5 6,2030-01-05,,2.50\n";

const char* const header =
    "ticket,label,numbers,lines,draws,match_0,match_1,match_2,match_3,match_4,match_5,"
    "match_6,expected_3,expected_4,expected_5,expected_6,spent,won,net,expected_return,sd_3,sd_4,"
    "sd_5,sd_6,chance_5,chance_6\n";

class CheckTicketsOption : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder and register.
        ASSERT_TRUE(home_.isValid());
        duzor::writeFile(path("tickets.csv"), registerText);
    }
    QString path(const char* name) const {
        return home_.path() + QLatin1Char('/') + QString::fromLatin1(name);
    }
    // The home folder goes along with the arguments because the tests write their files there and
    // name them bare, as in tickets.csv.
    duzor::test::ProgramRun run(QStringList arguments) const {
        return home_.run(arguments, home_.path());
    }

    // GoogleTest builds a new fixture for each test, so short.csv or bad.csv of one test is not
    // seen by another.
    duzor::test::ProgramHome home_;
};

TEST_F(CheckTicketsOption, GivesTheFiguresOfAnIndependentCount) {
    const auto withPrizes =
        run({"--check-tickets", "tickets.csv", "--prizes", "6=250000,3=2,4=20.5,5=1000"});
    ASSERT_EQ(withPrizes.exitCode, 0) << withPrizes.err.constData();
    EXPECT_TRUE(withPrizes.err.isEmpty());
    EXPECT_EQ(withPrizes.out.toStdString(),
              std::string(header) +
                  "1,\"Sunday's, \"\"system\"\"\",1 7 12 19 25 28 30 33,28,231,1541,2748,1737,412,"
                  "27,3,0,341.630,30.747,0.946,0.006,2263.80,4377.50,2113.70,3719.57,57.719,"
                  "14.852,1.861,0.076,0.257716,0.00582288\n"
                  "2,family,3 7 9 12 13 31,1,104,28,41,28,6,1,0,0,5.493,0.494,0.015,0.000,"
                  "104.00,32.50,-71.50,59.81,2.281,0.701,0.123,0.010,0.0150977,9.38951e-05\n"
                  "3,,2 4 6 8 10 12 14 16 18 20 22 24,924,1,462,462,0,0,0,0,0,48.804,4.392,"
                  "0.135,0.001,115.50,0.00,-115.50,531.37,78.514,16.189,1.341,0.029,0.0158509,"
                  "0.00083426\n"
                  "4,future,1 2 3 4 5 6,1,0,0,0,0,0,0,0,0,0.000,0.000,0.000,0.000,0.00,0.00,0.00,"
                  "0.00,0.000,0.000,0.000,0.000,0,0\n"
                  "all,,,954,336,2031,3251,1765,418,28,3,0,395.927,35.633,1.096,0.007,2483.30,"
                  "4410.00,1926.70,4310.75,97.025,21.954,2.297,0.082,0.28054,0.00674557\n");

    const auto withoutPrizes = run({"--check-tickets", "tickets.csv"});
    ASSERT_EQ(withoutPrizes.exitCode, 0);
    EXPECT_TRUE(withoutPrizes.out.endsWith(
        "\nall,,,954,336,2031,3251,1765,418,28,3,0,395.927,35.633,1.096,0.007,2483.30,,,,97.025,"
        "21.954,2.297,0.082,0.28054,0.00674557\n"))
        << withoutPrizes.out.constData();
}

TEST_F(CheckTicketsOption, ChecksAgainstTheHistoryItIsGiven) {
    // The first 220 draws of the built-in history.
    const auto exported = run({"--export-history", "-"});
    ASSERT_EQ(exported.exitCode, 0);
    const QList<QByteArray> lines = exported.out.split('\n');
    // 221 lines are the header and 220 draws. The join puts no newline after the last one, so it
    // is added.
    duzor::writeFile(path("short.csv"), lines.mid(0, 221).join('\n') + '\n');
    const auto r = run({"--history", "short.csv", "--check-tickets", "tickets.csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.out.contains("\n1,\"Sunday's, \"\"system\"\"\",1 7 12 19 25 28 30 33,28,220,"))
        << r.out.constData();
    // The shortened history ends before this ticket's first draw, so it counts 0 draws and is
    // still listed.
    EXPECT_TRUE(r.out.contains("\n3,,2 4 6 8 10 12 14 16 18 20 22 24,924,0,")) << r.out.constData();
}

TEST_F(CheckTicketsOption, ABadRegisterIsOneLineNamingFileLineAndColumn) {
    struct Case {
        QByteArray text;
        const char* told;
    };
    for (const Case& c : {
             Case{"label,numbers,first_draw,last_draw,stake\nx,1 2 3 4 5 6,1995-02-04,,1\n"
                  "y,1 2 3 4 5 34,1995-02-04,,1\n",
                  "duzor-analyzer: bad.csv:3: column 2: \"34\" is not a number from 1 to 33\n"},
             Case{"label,numbers,first_draw,last_draw,stake\nx,1 2 3 4 5 6,1995-02-04,,-2\n",
                  "duzor-analyzer: bad.csv:2: column 5: a stake of 0 or more, not \"-2\"\n"},
             Case{"numbers,label\n", "duzor-analyzer: bad.csv:1: column 1: the header "},
             Case{"label,numbers,first_draw,last_draw,stake\n" + QByteArray(201, 'x') +
                      ",1 2 3 4 5 6,1995-02-04,,1\n",
                  "duzor-analyzer: bad.csv:2: column 1: a label of at most 200 characters, "
                  "not 201\n"},
         }) {
        duzor::writeFile(path("bad.csv"), c.text);
        const auto r = run({"--check-tickets", "bad.csv", "--prizes", "3=1"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(c.told)) << r.err.constData();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
    const auto missing = run({"--check-tickets", "none.csv"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "duzor-analyzer: none.csv does not exist\n");
}

// Only a regular file is read: a pipe with no writer, a device and a folder are refused
// at once, named with what they are. A run that waited on the pipe is killed at the
// deadline (exit code -1), so the test ends either way.
TEST_F(CheckTicketsOption, NoRegularFileIsReadAndNoneWaitedOn) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("folder.csv")));
    for (const auto& [name, said] : {
             std::pair{"pipe.csv", "pipe.csv is a named pipe (FIFO)"},
             std::pair{"/dev/null", "/dev/null is a device"},
             std::pair{"folder.csv", "folder.csv is a folder"},
         }) {
        SCOPED_TRACE(name);
        const auto r = home_.run({"--check-tickets", name}, home_.path(), 30000);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.toStdString(),
                  "duzor-analyzer: " + std::string(said) + ", not a CSV file\n");
    }
}

TEST_F(CheckTicketsOption, PrizesWithoutTheCheckOrMalformedAreUsageErrors) {
    // SetUp has written a good tickets.csv, so exit 2 comes from the options: prizes without the
    // check, a match count given twice or above 6, a malformed amount, and two actions at once.
    for (const QStringList& arguments : {
             QStringList{"--prizes", "3=1"},
             QStringList{"--check-tickets", "tickets.csv", "--prizes", "3=1,3=2"},
             QStringList{"--check-tickets", "tickets.csv", "--prizes", "7=1"},
             QStringList{"--check-tickets", "tickets.csv", "--prizes", "3=1.5.1"},
             QStringList{"--check-tickets", "tickets.csv", "--export-history", "-"},
         }) {
        const auto r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    }
}

}  // namespace
