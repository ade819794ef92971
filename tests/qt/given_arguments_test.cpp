// The command line as typed: a file name is used from its bytes or refused by name, and
// options that cannot all take effect together are refused as a combination (exit 2).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "program_process.h"
#include "qt/command_line/given_arguments.h"

namespace duzor {
namespace {

TEST(GivenArgumentsTest, EveryArgumentComesFromItsBytesOrIsRefusedByName) {
    const char* const valid[] = {"duzor-analyzer", "--history", "dr\xC3\xA4ws.csv"};
    const Expected<QStringList, QString> arguments = argumentsAsGiven(3, valid);
    ASSERT_TRUE(arguments.hasValue());
    EXPECT_EQ(arguments->at(2), QStringLiteral(u"dr\u00E4ws.csv"));

    const char* const latin1[] = {"duzor-analyzer", "--history=dr\xE9ws.csv"};
    const Expected<QStringList, QString> refused = argumentsAsGiven(2, latin1);
    ASSERT_FALSE(refused.hasValue());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("--history=dr\\xE9ws.csv")))
        << refused.error().toStdString();
}

TEST(GivenArgumentsTest, OptionsThatCannotAllTakeEffectAreNamed) {
    struct Case {
        QStringList arguments;
        QString refused;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {{"--snapshot", "d", "--history", "h"}, {}},
        {{"--export-history", "-", "--history", "h"}, {}},
        {{"--export-history", "-", "--snapshot", "d"},
         "--export-history and --snapshot cannot be given together"},
        {{"--snapshot", "d", "--export-history", "-"},
         "--snapshot and --export-history cannot be given together"},
        {{"--history", "a", "--history", "b"}, "--history is given more than once"},
        {{"--snapshot=a", "--snapshot=b"}, "--snapshot is given more than once"},
        {{"--help", "--snapshot", "d"}, "--help and --snapshot cannot be given together"},
        {{"--history", "h", "-v"}, "--history and --version cannot be given together"},
        {{"-h", "--version"}, "--help and --version cannot be given together"},
        {{"--version"}, {}},
    };
    for (const Case& c : cases) {
        QCommandLineParser parser;
        parser.addHelpOption();
        parser.addVersionOption();
        for (const char* name : {"snapshot", "export-history", "history"}) {
            parser.addOption(
                QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("X")));
        }
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("duzor-analyzer")} + c.arguments));
        const Expected<void, QString> together = checkCombination(parser);
        EXPECT_EQ(together ? QString() : together.error(), c.refused)
            << c.arguments.join(' ').toStdString();
    }
}

// A --history name in Latin-1 is not replaced by the built-in history: the run ends with
// code 2, names the file, and the file stays as it was.
TEST(GivenArgumentsTest, ANonUtf8HistoryNameIsAnErrorThatNamesIt) {
    test::ProgramHome home;
    const QByteArray dir = QFile::encodeName(home.path());
    const QByteArray latin1 = dir + "/dr\xE9ws.csv";
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    // QTemporaryDir cannot remove a name that is not UTF-8: the test removes it itself.
    const struct RemovedAtEnd {
        const QByteArray& name;
        ~RemovedAtEnd() { ::unlink(name.constData()); }
    } removed{latin1};
    ASSERT_EQ(::write(fd, "kept", 4), 4);
    ::close(fd);

    QProcess process;
    process.setProcessEnvironment(home.environment());
    // QProcess would pass the name through a QString: run it from its bytes.
    process.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "exec \"$0\" --history \"$(printf '%s/dr\\351ws.csv' \"$1\")\" --export-history -"),
         QStringLiteral(DUZOR_ANALYZER_EXE), home.path()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    const QByteArray err = process.readAllStandardError();
    EXPECT_TRUE(err.contains("dr\\xE9ws.csv")) << err.constData();
    char kept[8] = {};
    const int back = ::open(latin1.constData(), O_RDONLY);
    ASSERT_GE(back, 0);
    EXPECT_EQ(::read(back, kept, sizeof kept), 4);
    ::close(back);
    EXPECT_STREQ(kept, "kept");
}

// A name with letters beyond ASCII in UTF-8 is the file read.
TEST(GivenArgumentsTest, AUtf8HistoryNameIsTheFileRead) {
    test::ProgramHome home;
    const test::ProgramRun builtIn =
        home.run({QStringLiteral("--export-history"), QStringLiteral("-")});
    ASSERT_EQ(builtIn.exitCode, 0);
    // The built-in history less its last draw.
    QByteArray shorter = builtIn.out;
    shorter.chop(1);
    shorter = shorter.left(shorter.lastIndexOf('\n') + 1);
    const QString name = home.path() + QStringLiteral(u"/Ziehungen-\u00E4\u00F6.csv");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(shorter);
    file.close();
    const test::ProgramRun r = home.run({QStringLiteral("--history"), name,
                                         QStringLiteral("--export-history"), QStringLiteral("-")});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, shorter);
}

// Refused before anything is done: no export on standard output, no snapshot folder.
TEST(GivenArgumentsTest, ARefusedCombinationDoesNothing) {
    test::ProgramHome home;
    const QString shots = home.path() + QStringLiteral("/shots");
    const test::ProgramRun r = home.run({QStringLiteral("--export-history"), QStringLiteral("-"),
                                         QStringLiteral("--snapshot"), shots});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("--export-history and --snapshot")) << r.err.constData();
    EXPECT_FALSE(QFileInfo::exists(shots));
}

}  // namespace
}  // namespace duzor
