// The data file through real files in a temporary XDG_DATA_HOME: save and read back, each
// kind of bad file at start-up (set aside by the program, left in place by the two
// commands), failed saves that keep the old file whole, and a save killed half-way.
#include "qt/files/bad_file_aside.h"
#include "qt/files/qt_history_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "../support/fixtures.h"
#include "history/history_file.h"
#include "qt/files/history_writer.h"

#include "file_helpers.h"
#include "private_environment.h"

namespace duzor {
namespace {

// The exact bytes a save is expected to leave on disk. Comparing whole files with this catches a
// change in layout or line ends as well as a wrong draw.
QByteArray csvBytesOf(const DrawHistory& history) {
    return QByteArray::fromStdString(historyToCsv(history));
}

// With both ends given for each range, std::equal also compares the lengths, so a history that is
// a mere beginning of the other does not count as the same.
bool sameDraws(const DrawHistory& a, const DrawHistory& b) {
    return std::equal(a.drawArchive().begin(), a.drawArchive().end(), b.drawArchive().begin(),
                      b.drawArchive().end());
}

// The files of `dir` besides the ones named.
QStringList strayFiles(const QString& dir, const QStringList& known) {
    // QDir leaves dot files out unless Hidden is asked for; without it a hidden temporary file
    // left by a failed save would go unnoticed. Subfolders are not listed.
    QStringList stray;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
        if (!known.contains(name)) {
            stray << name;
        }
    }
    return stray;
}

// The exit code stays -1 when the program did not start, crashed or ran out of time, so none of
// these can pass for the code 0 or 1 that a test expects.
struct ProgramRun {
    int exitCode = -1;
    QByteArray err;
};

// Runs the real program to its end with `dataHome` as its data home and blocks for up to 60
// seconds. A run still going after that is killed when `process` is destroyed. What it wrote to
// standard error is returned in either case, for the test's failure text.
ProgramRun runProgram(const QStringList& arguments, const QString& dataHome) {
    QProcess process;
    process.setProcessEnvironment(
        privateEnvironment(dataHome + QStringLiteral("/private"), dataHome));
    process.start(QStringLiteral(DUZOR_ANALYZER_EXE), arguments);
    ProgramRun run;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.err = process.readAllStandardError();
    return run;
}

class HistoryStoreTest : public ::testing::Test {
  protected:
    // A failed ASSERT here makes gtest skip the test body, so no test goes on with the user's own
    // data home in place of the temporary one.
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
        // Just the name is formed: neither the file nor its folder exists yet, and a test that
        // needs a file writes it first.
        path_ = home_.filePath(QStringLiteral("duzor-analyzer/draws.csv"));
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QTemporaryDir home_;
    QString path_;
};

TEST_F(HistoryStoreTest, TheFileLivesInTheDataHome) {
    EXPECT_EQ(defaultHistoryPath(), path_);
    qunsetenv("XDG_DATA_HOME");
    // TearDown looks after XDG_DATA_HOME alone, so HOME is put back by hand. The check in between
    // is an EXPECT, which lets the test run on to the restoring line even when it fails.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", home_.path().toLocal8Bit());
    EXPECT_EQ(defaultHistoryPath(),
              home_.filePath(QStringLiteral(".local/share/duzor-analyzer/draws.csv")));
    qputenv("HOME", home);
}

TEST_F(HistoryStoreTest, ASavedHistoryIsTheHistoryOfTheNextStart) {
    // No file: the built-in history, and nothing is written until the first commit.
    Expected<StartupHistory, QString> first = readStartupHistory(defaultHistoryPath());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->fromFile);
    EXPECT_FALSE(first->read.exists);
    EXPECT_EQ(first->history.drawCount(), 231);
    QtHistoryStore store(defaultHistoryPath());
    HistoryWriter writer(store);
    TestApp t(std::move(first->history));
    t.app->session().setHistoryKeeper(&writer);
    EXPECT_FALSE(QFileInfo::exists(path_));

    t.app->commitEntry(spareRow, drawOf({33, 1, 17, 5, 9, 2}));
    t.app->commitEntry(100, drawOf({4, 8, 15, 16, 23, 30}));
    writer.finishSaves();
    EXPECT_TRUE(t.windows.messages.empty());
    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    EXPECT_EQ(contentOf(path_), csvBytesOf(t.app->history()));  // the --export-history form

    const Expected<StartupHistory, QString> next = readStartupHistory(defaultHistoryPath());
    ASSERT_TRUE(next) << next.error().toStdString();
    ASSERT_TRUE(next->fromFile);
    EXPECT_EQ(next->history.drawCount(), 232);
    EXPECT_TRUE(sameDraws(next->history, t.app->history()));
    EXPECT_EQ(next->history.twoYearTable()[100], drawOf({4, 8, 15, 16, 23, 30}));
    EXPECT_EQ(next->history.twoYearTable()[tableRows], drawOf({33, 1, 17, 5, 9, 2}));

    // The program itself starts on the file.
    QTemporaryDir out;
    const QString exported = out.filePath(QStringLiteral("export.csv"));
    ASSERT_EQ(runProgram({QStringLiteral("--export-history"), exported}, home_.path()).exitCode, 0);
    EXPECT_EQ(contentOf(exported), contentOf(path_));
    // --history names another file for loading and saving.
    const QString other = out.filePath(QStringLiteral("other.csv"));
    writeFile(other, csvBytesOf(plainHistory(300)));
    ASSERT_EQ(runProgram({QStringLiteral("--history"), other, QStringLiteral("--export-history"),
                          exported},
                         home_.path())
                  .exitCode,
              0);
    EXPECT_EQ(contentOf(exported), contentOf(other));
}

TEST_F(HistoryStoreTest, ABadFileIsSetAsideOrLeftInPlaceNeverChanged) {
    using Lines = QList<QByteArray>;
    const QByteArray valid = csvBytesOf(plainHistory(tableRows));
    struct Row {
        const char* name;
        std::function<QByteArray()> content;
        QString says;
    };
    auto spoilt = [&valid](const std::function<void(Lines&)>& spoil) {
        return [&valid, spoil] {
            Lines lines = valid.split('\n');
            spoil(lines);
            return lines.join('\n');
        };
    };
    const std::vector<Row> rows{
        {"wrong header", spoilt([](Lines& l) { l[0] = "draw,date,a,b,c,d,e,f"; }),
         QStringLiteral(":1: the first line is not")},
        {"not an index, a date and six numbers", spoilt([](Lines& l) { l[40] = "39;1995"; }),
         QStringLiteral(":41: not an index, a date and six numbers")},
        {"index out of sequence", spoilt([](Lines& l) { l.removeAt(7); }),
         QStringLiteral(":8: index 7 where 6 was expected")},
        {"not the draw date", spoilt([](Lines& l) { l[2] = "1,1995-02-09,1,2,3,4,5,6"; }),
         QStringLiteral(":3: 1995-02-09 is not the date of draw 1 (1995-02-08)")},
        {"number outside 1..33", spoilt([](Lines& l) { l[5] = "4,1995-02-18,1,2,3,4,5,44"; }),
         QStringLiteral(":6: number 44 is outside 1..33")},
        {"number twice", spoilt([](Lines& l) { l[6] = "5,1995-02-22,9,2,3,4,5,9"; }),
         QStringLiteral(":7: number 9 appears twice in one draw")},
        {"fewer than 208 draws", spoilt([](Lines& l) { l.removeAt(208); }),
         QStringLiteral(":209: the file ends after 207 draws")},
        {"a draw after December 2099",
         [] {
             return csvBytesOf(plainHistory(maxDrawCount)) +
                    QByteArray::fromStdString(std::to_string(maxDrawCount) + "," +
                                              isoDateOfDraw(maxDrawCount) + ",1,2,3,4,5,6\n");
         },
         QStringLiteral(":10950: more than 10948 draws")},
    };
    const QDateTime now(QDate(2024, 1, 2), QTime(3, 4, 5));
    const QString aside = path_ + QStringLiteral(".unreadable-20240102-030405");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(home_.path()).removeRecursively();
        const QByteArray bytes = row.content();
        writeFile(path_, bytes);

        // The two commands stop with the message and leave the file where it is.
        for (const QStringList& command :
             {QStringList{QStringLiteral("--export-history"), QStringLiteral("-")},
              QStringList{QStringLiteral("--snapshot"), home_.filePath(QStringLiteral("s"))}}) {
            const ProgramRun run = runProgram(command, home_.path());
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.err.contains(path_.toUtf8())) << run.err.constData();
            EXPECT_TRUE(run.err.contains((path_ + row.says).toUtf8())) << run.err.constData();
        }
        EXPECT_TRUE(QFileInfo::exists(path_));
        EXPECT_FALSE(QFileInfo::exists(home_.filePath(QStringLiteral("s/screen-0.png"))));

        // Start-up of the program: the built-in history, the file set aside unchanged.
        const Expected<StartupHistory, QString> found = readStartupHistory(path_);
        ASSERT_FALSE(found);
        // Named as every reader's fault is: "FILE:LINE: problem".
        EXPECT_TRUE(found.error().startsWith(path_ + row.says)) << found.error().toStdString();
        QtHistoryStore store(path_);
        const QString message = setBadFileAside(store, found.error(), now);
        EXPECT_TRUE(message.contains(found.error()));
        EXPECT_TRUE(message.contains(aside)) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path_));
        EXPECT_EQ(contentOf(aside), bytes);
        // The next commit writes a new file; the one set aside stays as it was.
        EXPECT_TRUE(store.save(loadInitialDrawHistory()));
        EXPECT_EQ(contentOf(path_), csvBytesOf(loadInitialDrawHistory()));
        EXPECT_EQ(contentOf(aside), bytes);
    }
}

// A folder, a pipe or a link to nothing (a missing target, a loop) at the data file's path
// (or named with --history) is no data file:
// it is neither read (a pipe would block the start for good) nor moved aside (a folder of
// the user's, or /dev/null for root) nor saved over; the two commands stop with code 1.
TEST_F(HistoryStoreTest, APathThatIsNoRegularFileIsNeitherReadNorMovedNorSavedOver) {
    struct Row {
        const char* name;
        std::function<void(const QString&)> make;
        std::function<bool(const QFileInfo&)> stillThere;
    };
    const std::vector<Row> rows{
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
         [](const QFileInfo& info) { return info.isDir(); }},
        {"pipe",
         [](const QString& path) {
             QDir().mkpath(QFileInfo(path).absolutePath());
             ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         [](const QFileInfo& info) { return info.exists() && !info.isFile() && !info.isDir(); }},
        {"dangling link",
         [](const QString& path) {
             QDir().mkpath(QFileInfo(path).absolutePath());
             ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path));
         },
         [](const QFileInfo& info) { return info.isSymLink(); }},
        {"link loop",
         [](const QString& path) {
             QDir().mkpath(QFileInfo(path).absolutePath());
             ASSERT_EQ(symlink("draws.csv", QFile::encodeName(path).constData()), 0);
         },
         [](const QFileInfo& info) { return info.isSymLink(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(home_.path()).removeRecursively();
        row.make(path_);
        for (const QStringList& command :
             {QStringList{QStringLiteral("--export-history"), QStringLiteral("-")},
              QStringList{QStringLiteral("--history"), path_, QStringLiteral("--snapshot"),
                          home_.filePath(QStringLiteral("s"))}}) {
            const ProgramRun run = runProgram(command, home_.path());
            ASSERT_EQ(run.exitCode, 1) << run.err.constData();
            EXPECT_TRUE(run.err.contains("is not a regular file")) << run.err.constData();
        }

        const Expected<StartupHistory, QString> found = readStartupHistory(path_);
        ASSERT_FALSE(found);
        EXPECT_TRUE(found.error().startsWith(path_)) << found.error().toStdString();
        QtHistoryStore store(path_);
        const QString message = setBadFileAside(store, found.error());
        EXPECT_TRUE(message.contains(QStringLiteral("left as it is"))) << message.toStdString();
        const auto refused = store.save(loadInitialDrawHistory());
        ASSERT_FALSE(refused);
        EXPECT_FALSE(refused.error().retryable);
        EXPECT_TRUE(row.stillThere(QFileInfo(path_)));
        EXPECT_EQ(
            QDir(QFileInfo(path_).absolutePath())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("draws.csv")});
    }
}

TEST_F(HistoryStoreTest, TheProgramSetsABadFileAsideAndRunsOn) {
    const QByteArray bad = "index,date\n";
    writeFile(path_, bad);
    QProcess program;
    program.setProcessEnvironment(
        privateEnvironment(home_.path() + QStringLiteral("/private"), home_.path()));
    program.start(QStringLiteral(DUZOR_ANALYZER_EXE), QStringList{});
    ASSERT_TRUE(program.waitForStarted());
    QStringList aside;
    // Looks up to 200 times, 50 ms apart, so for about ten seconds. The file is searched by
    // pattern because the running program puts the real time into the name. waitForFinished serves
    // as the pause and returns early if the program ends.
    for (int i = 0; i < 200 && aside.isEmpty(); ++i) {
        program.waitForFinished(50);
        aside = QDir(QFileInfo(path_).absolutePath())
                    .entryList({QStringLiteral("draws.csv.unreadable-*")}, QDir::Files);
    }
    EXPECT_EQ(program.state(), QProcess::Running);  // showing its message
    // The state has to be read before this, and the process is stopped before the ASSERT below can
    // leave the test.
    program.kill();
    program.waitForFinished();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contentOf(QFileInfo(path_).absoluteDir().filePath(aside[0])), bad);
    EXPECT_FALSE(QFileInfo::exists(path_));
}

TEST_F(HistoryStoreTest, SettingAsideNeverTakesAnExistingName) {
    writeFile(path_, "not a history");
    const QString taken = path_ + QStringLiteral(".unreadable-20240102-030405");
    writeFile(taken, "an older one");
    QtHistoryStore store(path_);
    const QString message = setBadFileAside(store, readStartupHistory(path_).error(),
                                            QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(contentOf(taken), "an older one");
    EXPECT_EQ(contentOf(taken + QStringLiteral("-2")), "not a history");
    EXPECT_TRUE(message.contains(taken + QStringLiteral("-2")));
}

TEST_F(HistoryStoreTest, ABadFileThatCannotBeMovedIsNeverSavedOver) {
    // A file on a read-only file system: it can be read, not renamed.
    const QString path = QStringLiteral("/proc/self/status");
    const Expected<StartupHistory, QString> found = readStartupHistory(path);
    ASSERT_FALSE(found);
    QtHistoryStore store(path);
    EXPECT_TRUE(setBadFileAside(store, found.error()).contains(QStringLiteral("left as it is")));
    const auto saved = store.save(loadInitialDrawHistory());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().why.find("/proc/self/status"), std::string::npos);
}

// A failed save, the ways it can happen; `undo` removes the cause.
struct SaveFailure {
    const char* name;
    std::function<void(const QString& path)> cause;
    std::function<void(const QString& path)> undo;
    bool oldFile;  // an old file exists and must stay whole
};

// Writing beyond this many bytes fails as on a full disk.
void limitFileSize(rlim_t bytes) {
    // By default SIGXFSZ ends the process at the first write past the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the process may raise it again as far as the hard one. It
    // holds for every thread and every file of the process, the test's own writes included, hence
    // each test lifts it before it writes again. A row of the file takes at least 25 bytes, so 208
    // draws need over 5000 and a limit of 1000 stops the save midway.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(HistoryStoreTest, AFailedSaveKeepsTheOldFileAndTheDraw) {
    const QString folder = home_.filePath(QStringLiteral("duzor-analyzer"));
    const std::vector<SaveFailure> failures{
        {"folder not writable",
         [&](const QString&) {
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [&](const QString&) {
             QFile::setPermissions(
                 folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
         },
         true},
        {"disk full", [](const QString&) { limitFileSize(1000); },
         [](const QString&) { limitFileSize(RLIM_INFINITY); }, true},
        {"folder is a file",
         [&](const QString&) {
             QDir(folder).removeRecursively();
             writeFile(folder, "in the way");
         },
         [&](const QString&) { QFile::remove(folder); }, false},
    };
    const DrawHistory before = plainHistory(tableRows);
    for (const SaveFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        if (std::string_view(failure.name) == "folder not writable" && geteuid() == 0) {
            continue;  // root writes into any folder; the other two fail for root as well
        }
        QDir(home_.path()).removeRecursively();
        writeFile(path_, csvBytesOf(before));
        QtHistoryStore store(path_);
        HistoryWriter writer(store);
        TestApp t(readStartupHistory(path_)->history);
        t.app->session().setHistoryKeeper(&writer);

        failure.cause(path_);
        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        writer.finishSaves();
        failure.undo(path_);
        ASSERT_EQ(t.windows.messages.size(), 1u);
        EXPECT_NE(t.windows.messages[0].find(path_.toStdString()), std::string::npos);
        EXPECT_NE(t.windows.messages[0].find("tried again"), std::string::npos);
        if (failure.oldFile) {
            EXPECT_EQ(contentOf(path_), csvBytesOf(before));
            EXPECT_TRUE(
                strayFiles(folder, {QStringLiteral("draws.csv"), QStringLiteral("draws.csv.lock")})
                    .isEmpty());
        }
        EXPECT_EQ(t.app->history().drawCount(), tableRows + 1);  // the draw stays in memory
        EXPECT_TRUE(t.app->session().hasUnsavedDraws());

        // The next commit saves both draws.
        t.app->commitEntry(1, drawOf({9, 10, 11, 12, 13, 14}));
        writer.finishSaves();
        EXPECT_EQ(t.windows.messages.size(), 1u);
        EXPECT_FALSE(t.app->session().hasUnsavedDraws());
        EXPECT_EQ(contentOf(path_), csvBytesOf(t.app->history()));
    }
}

TEST_F(HistoryStoreTest, AFailedSaveIsTriedAgainWhenTheProgramEnds) {
    writeFile(path_, csvBytesOf(plainHistory(tableRows)));
    QtHistoryStore store(path_);
    HistoryWriter writer(store);
    TestApp t(readStartupHistory(path_)->history);
    t.app->session().setHistoryKeeper(&writer);
    limitFileSize(1000);
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    writer.finishSaves();
    limitFileSize(RLIM_INFINITY);
    ASSERT_EQ(t.windows.messages.size(), 1u);
    t.app->endProgram();
    EXPECT_TRUE(t.windows.ended);
    EXPECT_EQ(contentOf(path_), csvBytesOf(t.app->history()));
    EXPECT_EQ(t.windows.messages.size(), 1u);  // saved: nothing more to tell
    EXPECT_TRUE(t.windows.questions.empty());
}

// When the save at the end fails as well, the user chooses: Retry (after making room),
// Save As another file, or Discard; the draws are never dropped without that choice.
TEST_F(HistoryStoreTest, AFailedSaveAtTheEndAsksRetrySaveAsOrDiscard) {
    const QByteArray before = csvBytesOf(plainHistory(tableRows));
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy.csv"));
    struct Row {
        const char* name;
        std::deque<int> answers;
        std::function<void()> duringModal;
        bool inFile;  // the draw reaches the data file
        bool inCopy;  // ... or the file chosen with Save As
    };
    const std::vector<Row> rows{
        {"retry after room is made", {0}, [] { limitFileSize(RLIM_INFINITY); }, true, false},
        {"save as another file", {1}, [] { limitFileSize(RLIM_INFINITY); }, false, true},
        {"discard", {2}, nullptr, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(path_, before);
        QFile::remove(copy);
        QtHistoryStore store(path_);
        store.expectFile(readStartupHistory(path_)->read);
        HistoryWriter writer(store);
        TestApp t(readStartupHistory(path_)->history);
        t.app->session().setHistoryKeeper(&writer);
        limitFileSize(1000);
        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        t.windows.answers = row.answers;
        t.windows.duringModal = row.duringModal;
        t.windows.savedFiles = {copy.toStdString()};
        t.app->endProgram();
        limitFileSize(RLIM_INFINITY);

        EXPECT_TRUE(t.windows.ended);
        ASSERT_EQ(t.windows.questions.size(), 1u);
        const auto& question = t.windows.questions[0];
        EXPECT_NE(question.text.find(path_.toStdString()), std::string::npos) << question.text;
        EXPECT_NE(question.text.find("1 draw entered or changed"), std::string::npos);
        EXPECT_EQ(question.choices,
                  (std::vector<std::string>{"Retry", "Save As\u2026", "Discard 1 Draw"}));
        EXPECT_EQ(question.defaultChoice, 0);
        EXPECT_EQ(contentOf(path_), row.inFile ? csvBytesOf(t.app->history()) : before);
        EXPECT_EQ(contentOf(copy), row.inCopy ? csvBytesOf(t.app->history()) : QByteArray());
    }
}

TEST_F(HistoryStoreTest, ASaveKilledHalfWayLeavesAWholeFile) {
    // A child saves two large histories in turn and is killed at some moment of it;
    // whenever that falls, the file holds one of the two whole.
    const DrawHistory a = plainHistory(10000);
    const DrawHistory b = plainHistory(10000, {{9999, drawOf({7, 8, 9, 10, 11, 12})}});
    QtHistoryStore store(path_);
    ASSERT_TRUE(store.save(a));
    for (int round = 0; round < 8; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                (void)store.save(i % 2 == 0 ? b : a);
            }
        }
        usleep(static_cast<useconds_t>(2000 + 3000 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const Expected<StartupHistory, QString> found = readStartupHistory(path_);
        ASSERT_TRUE(found) << "round " << round << ": " << found.error().toStdString();
        ASSERT_TRUE(found->fromFile) << "round " << round;
        EXPECT_TRUE(sameDraws(found->history, a) || sameDraws(found->history, b));
    }
}

}  // namespace
}  // namespace duzor
