// The command line hands on what it checked: the prize table of --prizes, the scale and
// the format of --snapshot, parsed once, and which runs need no window.
#include "qt/command_line/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace duzor {
namespace {

CommandLine parsed(const QStringList& arguments) {
    return CommandLine(QStringList{QStringLiteral("duzor-analyzer")} + arguments,
                       QStringLiteral("1.0.0"));
}

TEST(CommandLineTest, ThePrizeTableIsParsedOnceAndHandedOn) {
    const auto given = parsed({"--check-tickets", "t.csv", "--prizes", "6=250000,3=2,4=20.5"});
    ASSERT_EQ(given.outcome(), CommandLine::Outcome::run) << given.text().toStdString();
    ASSERT_TRUE(given.prizes().has_value());
    EXPECT_EQ(given.prizes()->prize(3), 2'000'000);
    EXPECT_EQ(given.prizes()->prize(4), 20'500'000);
    EXPECT_EQ(given.prizes()->prize(5), 0);
    EXPECT_EQ(given.prizes()->prize(6), 250'000'000'000);

    EXPECT_FALSE(parsed({"--check-tickets", "t.csv"}).prizes().has_value());
    const auto bad = parsed({"--check-tickets", "t.csv", "--prizes", "7=1"});
    EXPECT_EQ(bad.outcome(), CommandLine::Outcome::refused);
    EXPECT_TRUE(bad.text().contains(QStringLiteral("--prizes takes"))) << bad.text().toStdString();
}

TEST(CommandLineTest, TheSnapshotsScaleAndFormatAreHandedOn) {
    struct Case {
        QStringList arguments;
        double scale;
        PictureFormat format;
    };
    const std::vector<Case> cases = {
        {{"--snapshot", "d"}, 1.0, PictureFormat::png},
        {{"--snapshot", "d", "--scale", "1.25"}, 1.25, PictureFormat::png},
        {{"--snapshot", "d", "--format", "png", "--scale", "3"}, 3.0, PictureFormat::png},
        {{"--snapshot", "d", "--format", "svg"}, 1.0, PictureFormat::svg},
        {{"--snapshot", "d", "--format", "pdf"}, 1.0, PictureFormat::pdf},
    };
    for (const Case& c : cases) {
        const auto line = parsed(c.arguments);
        ASSERT_EQ(line.outcome(), CommandLine::Outcome::run) << line.text().toStdString();
        EXPECT_EQ(line.scale(), c.scale) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.format(), c.format) << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLineTest, EveryCommandRunsWithoutAWindowAndNothingElseDoes) {
    for (const QStringList& command :
         {QStringList{"--snapshot", "d"}, QStringList{"--export-history", "-"},
          QStringList{"--export-stats", "d"}, QStringList{"--import", "f.csv"},
          QStringList{"--check-tickets", "t.csv"}}) {
        EXPECT_TRUE(parsed(command).runsWithoutWindow()) << command.join(' ').toStdString();
    }
    EXPECT_FALSE(parsed({}).runsWithoutWindow());
    EXPECT_FALSE(parsed({"--history", "h.csv", "new.csv"}).runsWithoutWindow());
}

}  // namespace
}  // namespace duzor
