// The real program with --import [--dry-run] and --export-stats: what it says, what it
// writes and what it leaves alone, each run with a private data and runtime folder.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/screen_table.h"
#include "file_helpers.h"
#include "program_process.h"

namespace {

// The helper's result with both outputs decoded to QString, so the tests can compare and search
// text. The exit code starts at -1, which none of the tests expects, so a value never filled in
// cannot pass for success.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The files the tests write and the program's own folders all lie in one private home,
// which is also the program's working folder, so that file names may be relative.
class ImportExportOptions : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so no test works with a home that
    // could not be made.
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }
    QProcessEnvironment environment() const { return home_.environment(); }
    ProgramRun run(const QStringList& arguments) const {
        const duzor::test::ProgramRun r = home_.run(arguments, home_.path());
        return {r.exitCode, QString::fromLocal8Bit(r.out), QString::fromLocal8Bit(r.err)};
    }
    // Returns the bare name, not the full path: the tests pass it on as the argument, and the
    // program's messages then begin with that same short name, as in "new.csv: added".
    QString write(const QString& name, const QByteArray& bytes) {
        duzor::writeFile(home_.path() + QLatin1Char('/') + name, bytes);
        return name;
    }
    // Several tests check only that this file is absent, which a wrong path would also satisfy.
    // The first test guards against that by reading a saved import from the same path.
    QString dataFile() const {
        return home_.path() + QStringLiteral("/data/duzor-analyzer/draws.csv");
    }
    QString inHome(const QString& name) const { return home_.path() + QLatin1Char('/') + name; }
    static QByteArray read(const QString& path) { return duzor::contentOf(path); }

    // GoogleTest builds a new fixture for each test, so each starts without saved draws. Runs
    // inside one test share the home, and a later run sees what an earlier one imported.
    duzor::test::ProgramHome home_;
};

// Draw 230 as the built-in history holds it, then the next two draws.
const QByteArray twoNewDraws =
    "date;n1;n2;n3;n4;n5;n6\r\n19.04.1997;3;7;9;12;13;31\r\n23.04.1997;1;2;3;4;5;6\r\n"
    "26.04.1997;1;2;3;4;5;7\r\n";

TEST_F(ImportExportOptions, ADryRunSaysWhatAnImportDoesAndTheImportSavesIt) {
    const QString file = write(QStringLiteral("new.csv"), twoNewDraws);
    const ProgramRun dry = run({QStringLiteral("--import"), file, QStringLiteral("--dry-run")});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // Of the three rows, 19.04.1997 is the known draw 230 and counts as already there; the rows of
    // 23 and 26 April are the two new ones, and they give the range its ends.
    EXPECT_EQ(dry.out.toStdString(),
              "new.csv: would add 2 new draws, Wednesday 1997-04-23 to Saturday 1997-04-26; "
              "1 draw already in the history. Nothing is changed (--dry-run).\n");
    EXPECT_FALSE(QFile::exists(dataFile()));

    const ProgramRun real = run({QStringLiteral("--import"), file});
    ASSERT_EQ(real.exitCode, 0) << real.err.toStdString();
    EXPECT_TRUE(real.out.startsWith(QStringLiteral("new.csv: added 2 new draws, ")))
        << real.out.toStdString();
    const QByteArray saved = read(dataFile());
    // The input has semicolons, day-first dates, CRLF ends and no draw index. The saved form has
    // commas, ISO dates, LF ends and an index continued from 230, hence 231 and 232.
    EXPECT_TRUE(saved.endsWith("231,1997-04-23,1,2,3,4,5,6\n232,1997-04-26,1,2,3,4,5,7\n"));
    const ProgramRun exported = run({QStringLiteral("--export-history"), QStringLiteral("-")});
    // The "-" sends the export to standard output. Going through QString and back keeps the bytes,
    // since the file is plain ASCII.
    EXPECT_EQ(exported.out.toUtf8(), saved);

    // Again: everything is there already.
    const ProgramRun again = run({QStringLiteral("--import"), file});
    EXPECT_EQ(again.exitCode, 0);
    // The two draws added before now count as known too: 1 built in and 2 imported make 3.
    EXPECT_EQ(again.out.toStdString(),
              "new.csv: no new draws; 3 draws already in the history. Nothing is changed.\n");
    EXPECT_EQ(read(dataFile()), saved);
}

TEST_F(ImportExportOptions, ABadFileIsToldAndChangesNothing) {
    // A good import comes first so that a data file exists, and the comparison after the failed
    // import has real content to protect.
    ASSERT_EQ(
        run({QStringLiteral("--import"), write(QStringLiteral("new.csv"), twoNewDraws)}).exitCode,
        0);
    const QByteArray before = read(dataFile());
    const QString bad = write(QStringLiteral("draws.csv"),
                              "index,date,n1,n2,n3,n4,n5,n6\n233,1997-04-30,1,2,3,4,5,6\n"
                              "234,1997-05-03,1,34,3,4,5,6\n");
    const ProgramRun r = run({QStringLiteral("--import"), bad});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.toStdString(),
              "duzor-analyzer: draws.csv:3: column 4: 34 is not a number from 1 to 33\n");
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(read(dataFile()), before);

    const ProgramRun missing = run({QStringLiteral("--import"), QStringLiteral("none.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("none.csv cannot be read")));
    // Exit code 2 stands for a wrong command line, here an option without its partner or its file
    // name; code 1 is for a well-formed command that failed.
    EXPECT_EQ(run({QStringLiteral("--dry-run")}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("--import")}).exitCode, 2);
    // One command at a time: an import with an export is refused, not half done.
    const ProgramRun both = run(
        {QStringLiteral("--import"), bad, QStringLiteral("--export-stats"), QStringLiteral("d")});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(both.err.contains(QStringLiteral("cannot be given together")))
        << both.err.toStdString();
}

// Only a regular file is read: a pipe with no writer, a device without an end, a socket
// or a folder is refused at once, named with what it is.
TEST_F(ImportExportOptions, AnImportOfNoRegularFileIsRefusedAtOnce) {
    // Opening a pipe for reading normally blocks until a writer comes, so the program has to look
    // at the file type before it opens the name. Mode 0600 lets the owner read it, so permissions
    // are not what stops the import.
    ASSERT_EQ(mkfifo(QFile::encodeName(inHome(QStringLiteral("pipe.csv"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("folder.csv")));
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(inHome(QStringLiteral("socket.csv")));
    // Must come before the copy, because sun_path is a small fixed array and a long temporary
    // folder could overrun it. The strict comparison leaves one byte, already zeroed by the
    // initializer, to end the path.
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(),
                static_cast<std::size_t>(socketPath.size()));
    // Binding is what creates the socket.csv entry in the folder; nothing needs to listen or
    // connect.
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const std::vector<std::pair<QString, QString>> rows{
        {QStringLiteral("pipe.csv"), QStringLiteral("pipe.csv is a named pipe (FIFO)")},
        {QStringLiteral("/dev/zero"), QStringLiteral("/dev/zero is a device")},
        {QStringLiteral("socket.csv"), QStringLiteral("socket.csv is a socket")},
        {QStringLiteral("folder.csv"), QStringLiteral("folder.csv is a folder")},
    };
    for (const auto& [name, said] : rows) {
        SCOPED_TRACE(name.toStdString());
        const ProgramRun r = run({QStringLiteral("--import"), name});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(said + QStringLiteral(", not a CSV file")))
            << r.err.toStdString();
    }
    close(listening);
    EXPECT_FALSE(QFile::exists(dataFile()));
}

TEST_F(ImportExportOptions, AnImportWaitsForTheRunningProgramToEnd) {
    // Held once the lock names it: the file is made before it is locked.
    duzor::test::RunningProgram running(home_);
    // Without this wait the import could start before the other process holds the lock, and would
    // then succeed.
    ASSERT_TRUE(running.waitForLock(home_.lockPath())) << running.standardError().constData();
    const QString file = write(QStringLiteral("new.csv"), twoNewDraws);
    const ProgramRun r = run({QStringLiteral("--import"), file});
    // The import does not block until the lock is free: it ends with code 1 while the other
    // program still runs, and saves nothing.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("the program is running"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dataFile()));
    // A dry run changes nothing, so it runs.
    EXPECT_EQ(run({QStringLiteral("--import"), file, QStringLiteral("--dry-run")}).exitCode, 0);
}

TEST_F(ImportExportOptions, ExportStatsWritesOneFilePerScreen) {
    const ProgramRun r = run({QStringLiteral("--export-stats"), QStringLiteral("figures/new")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QDir figures(inHome(QStringLiteral("figures/new")));
    // The files of figures of every row of the screen table, and nothing else.
    QStringList expected;
    for (const duzor::ScreenDefinition& row : duzor::screenTable()) {
        for (const duzor::FigureFile& file : row.figures) {
            expected << QString::fromUtf8(file.name.data(),
                                          static_cast<qsizetype>(file.name.size()));
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(figures.entryList(QDir::Files, QDir::Name), expected);
    EXPECT_TRUE(read(figures.filePath(QStringLiteral("frequency-chart.csv")))
                    .startsWith("number,count\n1,"));

    write(QStringLiteral("plain-file"), "x");
    const ProgramRun refused =
        run({QStringLiteral("--export-stats"), QStringLiteral("plain-file")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("cannot create the directory plain-file")));
    EXPECT_EQ(run({QStringLiteral("--export-stats")}).exitCode, 2);
}

}  // namespace
