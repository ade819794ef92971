// One writer per data file, and nothing written over a file that changed: the lock beside
// the file (a second run on it is turned away, a bad lock file is never trusted), the
// check before each save with the reload that applies the unsaved draws again, the bad
// file that could not be moved aside at first, and the recovery files with the start-up
// offer to take one back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "../support/fixtures.h"
#include "file_helpers.h"
#include "history/draw_dates.h"
#include "history/history_file.h"
#include "program_process.h"
#include "qt/files/bad_file_aside.h"
#include "qt/files/data_lock_at_start.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/recovery_files.h"
#include "qt/files/recovery_offer.h"

namespace duzor {
namespace {

QByteArray csvOf(const DrawHistory& history) {
    return QByteArray::fromStdString(historyToCsv(history));
}

// Fails every rename while `refuse` is set.
class StuckRenames final : public SaveDisk {
  public:
    int beforeStep(SaveStep step) override {
        return refuse && step == SaveStep::rename ? EROFS : 0;
    }
    std::atomic<bool> refuse = true;
};

class DataFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("draws.csv"));
        lock_ = path_ + QStringLiteral(".lock");
    }
    QTemporaryDir dir_;
    QString path_;
    QString lock_;
};

TEST_F(DataFileTest, ASecondRunOnTheSameFileIsTurnedAway) {
    auto first = std::make_unique<QtHistoryStore>(path_);
    ASSERT_EQ(first->lock(), UserFileLock::State::held);
    ASSERT_TRUE(first->save(plainHistory(tableRows)));

    // The same file under another name (through a link to its folder).
    const QString other = dir_.filePath(QStringLiteral("link"));
    ASSERT_EQ(symlink(".", QFile::encodeName(other).constData()), 0);
    QtHistoryStore second(other + QStringLiteral("/draws.csv"));
    EXPECT_EQ(second.lock(), UserFileLock::State::heldByAnotherRun);
    const std::string problem = second.dataLock().problem().toStdString();
    EXPECT_NE(problem.find("process " + std::to_string(getpid())), std::string::npos) << problem;
    EXPECT_NE(problem.find("/draws.csv.lock"), std::string::npos) << problem;
    const auto refused = second.save(plainHistory(300));
    ASSERT_FALSE(refused);
    EXPECT_EQ(contentOf(path_), csvOf(plainHistory(tableRows)));

    // The first run's end frees the file (and takes its lock file away).
    first.reset();
    EXPECT_FALSE(QFile::exists(lock_));
    EXPECT_EQ(second.lock(), UserFileLock::State::held);
}

// Two runs that cannot see each other's instance lock (another XDG_RUNTIME_DIR): the
// second finds the data file's lock, says so and writes nothing.
TEST_F(DataFileTest, ARunWithAnotherRuntimeFolderFindsTheFileInUse) {
    writeFile(path_, csvOf(loadInitialDrawHistory()));
    auto start = [this](QProcess& process, const QString& runtime) {
        QDir().mkpath(runtime);
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir_.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir_.filePath(QStringLiteral("state")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(DUZOR_ANALYZER_EXE), {QStringLiteral("--history"), path_});
        ASSERT_TRUE(process.waitForStarted());
    };
    QProcess first;
    start(first, dir_.filePath(QStringLiteral("runtime-1")));
    // Held once the lock names the first run: the file is made before it is locked.
    ASSERT_TRUE(test::waitForLock(first, lock_));
    QProcess second;
    start(second, dir_.filePath(QStringLiteral("runtime-2")));
    QByteArray said;
    test::waitWhileRunning(second, [&] {
        said += second.readAllStandardError();
        return said.contains("another run of the program");
    });
    EXPECT_TRUE(said.contains("another run of the program (process " +
                              QByteArray::number(first.processId()) + ")"))
        << said.constData();
    EXPECT_TRUE(said.contains(path_.toUtf8())) << said.constData();
    EXPECT_EQ(second.state(), QProcess::Running);  // showing the same in a message box
    second.kill();
    second.waitForFinished();
    EXPECT_TRUE(QFile::exists(lock_));  // still the first run's
    EXPECT_EQ(contentOf(path_), csvOf(loadInitialDrawHistory()));
    first.kill();
    first.waitForFinished();
}

// Whatever of this user's stands at the lock's name and no live run holds is stale: it is
// taken over with one line that names it, and a link is replaced, never followed.
TEST_F(DataFileTest, AStaleLockOfTheUsersIsTakenOverWithOneLine) {
    const QString victim = dir_.filePath(QStringLiteral("victim.txt"));
    const std::vector<std::pair<const char*, std::function<void()>>> rows{
        {"left by a killed run", [&] { writeFile(lock_, "999999\n"); }},
        {"left empty", [&] { writeFile(lock_, ""); }},
        {"a symlink", [&] { ASSERT_TRUE(QFile::link(victim, lock_)); }},
        {"a dangling symlink",
         [&] { ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("nowhere")), lock_)); }},
        {"an empty folder", [&] { ASSERT_TRUE(QDir().mkdir(lock_)); }},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(lock_).constData(), 0600), 0); }},
    };
    for (const auto& [name, plant] : rows) {
        SCOPED_TRACE(name);
        writeFile(victim, "the user's own");
        plant();
        {
            QtHistoryStore store(path_);
            EXPECT_EQ(store.lock(), UserFileLock::State::held)
                << store.dataLock().problem().toStdString();
            EXPECT_TRUE(store.dataLock().note().contains(lock_))
                << store.dataLock().note().toStdString();
            EXPECT_FALSE(store.dataLock().note().contains('\n'));
            EXPECT_TRUE(store.save(plainHistory(tableRows)));
        }
        EXPECT_EQ(contentOf(victim), "the user's own");
        EXPECT_FALSE(QFileInfo::exists(lock_));  // gone with the run
        QFile::remove(path_);
    }
}

// The program's own start: a stale lock is said in one line at start, before any draw is
// typed, and the run then holds the lock.
TEST(UserFileLockAtStart, AStaleLockIsTakenOverAtStartWithOneLine) {
    test::ProgramHome home;
    const QString folder = home.path() + QStringLiteral("/data/duzor-analyzer");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString lock = folder + QStringLiteral("/draws.csv.lock");
    ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    test::RunningProgram run(home);
    const QByteArray err = run.waitForError("replaced it\n");
    ASSERT_TRUE(QFileInfo(lock).isFile()) << err.constData();  // no pipe to wait on now
    EXPECT_TRUE(run.waitForLock(lock));
    EXPECT_TRUE(err.contains(QFile::encodeName(lock) + " was a named pipe, not a lock file; "
                                                       "replaced it\n"))
        << err.constData();
    EXPECT_EQ(err.count('\n'), 1) << err.constData();
}

// Says that every file is another user's.
class EveryFileTheirs final : public FileOwners {
  public:
    uid_t ownerOf(const struct stat&) const override { return 4242; }
    QString nameOf(uid_t uid) const override {
        return uid == 4242 ? QStringLiteral("mallory") : FileOwners::nameOf(uid);
    }
};

// A lock that another user planted (a file or a link) is left as it is and named with its
// owner; a folder with files in it cannot be taken over either. No save goes there.
TEST_F(DataFileTest, ALockThatCannotBeTakenOverIsLeftAndNamed) {
    const EveryFileTheirs theirs;
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "their link" : "their file");
        QFile::remove(lock_);
        if (link) {
            ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("elsewhere")), lock_));
        } else {
            writeFile(lock_, "");
        }
        QtHistoryStore store(path_, realDisk(), theirs);
        EXPECT_EQ(store.lock(), UserFileLock::State::heldByAnotherUser);
        EXPECT_EQ(store.dataLock().owner(), QStringLiteral("mallory"));
        EXPECT_TRUE(store.dataLock().problem().contains(lock_));
        EXPECT_TRUE(store.dataLock().problem().contains(QStringLiteral("mallory")));
        EXPECT_FALSE(store.save(plainHistory(tableRows)));
        EXPECT_FALSE(QFile::exists(path_));
        EXPECT_TRUE(QFileInfo(lock_).isSymLink() == link);
    }
    QFile::remove(lock_);
    ASSERT_TRUE(QDir().mkpath(lock_ + QStringLiteral("/kept")));
    QtHistoryStore store(path_);
    EXPECT_EQ(store.lock(), UserFileLock::State::unavailable);
    EXPECT_TRUE(store.dataLock().problem().contains(lock_));
    EXPECT_TRUE(QFileInfo::exists(lock_ + QStringLiteral("/kept")));
    if (geteuid() == 0) {  // a file that really is another user's
        QDir().rmdir(lock_ + QStringLiteral("/kept"));
        QDir().rmdir(lock_);
        writeFile(lock_, "");
        ASSERT_EQ(chown(QFile::encodeName(lock_).constData(), 12345, 12345), 0);
        QtHistoryStore real(path_);
        EXPECT_EQ(real.lock(), UserFileLock::State::heldByAnotherUser);
        EXPECT_TRUE(real.dataLock().problem().contains(QStringLiteral("12345")));
    }
}

// Another user's lock is settled at start, over the main window, before a draw can be
// typed: said in a line and asked, naming the owner. "Save Elsewhere" keeps the history in
// the file chosen from then on; "Read Only" saves nothing and leaves their lock alone.
TEST_F(DataFileTest, AnotherUsersLockIsSettledAtStart) {
    writeFile(path_, csvOf(plainHistory(tableRows)));
    writeFile(lock_, "");
    const PlantedByAnother theirs(lock_);
    const QString elsewhere = dir_.filePath(QStringLiteral("mine.csv"));
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice == 0 ? "save elsewhere" : "read only");
        QFile::remove(elsewhere);
        QtHistoryStore store(path_, realDisk(), theirs);
        store.expectFile(readStartupHistory(path_)->read);
        ASSERT_EQ(store.lock(), UserFileLock::State::heldByAnotherUser);
        HistoryWriter writer(store);
        TestApp t(plainHistory(tableRows));
        t.app->session().setHistoryKeeper(&writer);
        t.windows.answers = {choice};
        t.windows.savedFiles = {elsewhere.toStdString()};
        EXPECT_TRUE(settleDataFileLock(*t.app, store));
        ASSERT_EQ(t.windows.questions.size(), 1u);
        EXPECT_NE(t.windows.questions[0].text.find("mallory"), std::string::npos);
        EXPECT_NE(t.windows.questions[0].text.find(lock_.toStdString()), std::string::npos);
        ASSERT_EQ(t.windows.told.size(), 1u);
        EXPECT_NE(t.windows.told[0].find("mallory"), std::string::npos);

        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        writer.finishSaves();
        EXPECT_EQ(contentOf(path_), csvOf(plainHistory(tableRows)));  // never written
        EXPECT_TRUE(QFileInfo::exists(lock_));                        // theirs, left alone
        if (choice == 0) {
            EXPECT_FALSE(t.app->session().hasUnsavedDraws());
            EXPECT_EQ(contentOf(elsewhere), csvOf(t.app->history()));
            EXPECT_EQ(store.dataLock().state(), UserFileLock::State::held);
            EXPECT_EQ(store.path(), elsewhere);
        } else {
            EXPECT_TRUE(t.app->session().hasUnsavedDraws());
            EXPECT_FALSE(QFileInfo::exists(elsewhere));
        }
        t.app->session().setHistoryKeeper(nullptr);
    }
}

TEST_F(DataFileTest, AFileChangedByAnotherProgramIsNotWrittenOver) {
    writeFile(path_, csvOf(plainHistory(tableRows)));
    QtHistoryStore store(path_);
    store.expectFile(readStartupHistory(path_)->read);
    const QByteArray theirs = csvOf(plainHistory(tableRows + 5));
    writeFile(path_, theirs);
    const auto refused = store.save(plainHistory(tableRows + 1));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().changedByOther);
    EXPECT_NE(refused.error().why.find("another program changed the file"), std::string::npos);
    EXPECT_EQ(contentOf(path_), theirs);

    // One digit changed in a spreadsheet: the same size, and the time set back as well,
    // so that only the content tells.
    store.expectFile(readStartupHistory(path_)->read);
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(path_).constData(), &before), 0);
    QByteArray edited = theirs;
    const qsizetype digit = edited.indexOf(",1,2,3,4,5,6\n") + 1;
    edited[digit] = '9';
    writeFile(path_, edited);
    const timespec kept[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path_).constData(), kept, 0), 0);
    const auto sameSize = store.save(plainHistory(tableRows + 1));
    ASSERT_FALSE(sameSize);
    EXPECT_TRUE(sameSize.error().changedByOther);
    EXPECT_EQ(contentOf(path_), edited);

    // A new modification time alone is no change; a file deleted loses nothing.
    store.expectFile(readStartupHistory(path_)->read);
    const timespec times[2] = {{1, 0}, {1, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path_).constData(), times, 0), 0);
    EXPECT_TRUE(store.save(plainHistory(tableRows + 6)));
    ASSERT_TRUE(QFile::remove(path_));
    EXPECT_TRUE(store.save(plainHistory(tableRows + 7)));
    EXPECT_EQ(contentOf(path_), csvOf(plainHistory(tableRows + 7)));
}

TEST_F(DataFileTest, AReloadKeepsTheOtherProgramsDrawsAndAppliesTheUnsavedOnesAgain) {
    writeFile(path_, csvOf(plainHistory(tableRows + 1)));
    QtHistoryStore store(path_);
    store.expectFile(readStartupHistory(path_)->read);
    HistoryWriter writer(store);
    TestApp t(readStartupHistory(path_)->history);
    t.app->session().setHistoryKeeper(&writer);

    // Another program adds a draw and changes draw 10 and draw 200.
    const DrawHistory theirs = plainHistory(
        tableRows + 2, {{10, drawOf({7, 8, 9, 10, 11, 12})}, {200, drawOf({1, 2, 3, 4, 5, 33})}});
    writeFile(path_, csvOf(theirs));
    // Here: draw 200 changed too (a clash), draw 150 changed, a new draw appended.
    t.app->commitEntry(200 - (tableRows + 1) + spareRow, drawOf({20, 21, 22, 23, 24, 25}));
    t.app->commitEntry(150 - (tableRows + 1) + spareRow, drawOf({2, 4, 6, 8, 10, 12}));
    t.app->commitEntry(spareRow, drawOf({3, 5, 7, 9, 11, 13}));
    t.windows.answers = {0};  // Reload
    writer.finishSaves();

    ASSERT_EQ(t.windows.questions.size(), 1u);
    EXPECT_EQ(t.windows.questions[0].choices,
              (std::vector<std::string>{"Reload", "Save As\u2026", "Not Now"}));
    EXPECT_NE(t.windows.questions[0].text.find("3 draws"), std::string::npos);
    writer.finishSaves();
    const Expected<StartupHistory, QString> saved = readStartupHistory(path_);
    ASSERT_TRUE(saved && saved->fromFile);
    const auto draws = saved->history.drawArchive();
    ASSERT_EQ(draws.size(), static_cast<std::size_t>(tableRows + 2));
    EXPECT_EQ(draws[10], drawOf({7, 8, 9, 10, 11, 12}));  // theirs
    EXPECT_EQ(draws[200], drawOf({1, 2, 3, 4, 5, 33}));   // the clash: theirs kept
    EXPECT_EQ(draws[150], drawOf({2, 4, 6, 8, 10, 12}));  // ours
    EXPECT_EQ(draws[tableRows + 1], plainHistory(tableRows + 2).drawArchive()[tableRows + 1]);
    // Our new draw was drawn for index 209, which their file holds already: a clash too.
    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    ASSERT_FALSE(t.windows.messages.empty());
    const std::string& told = t.windows.messages.back();
    EXPECT_NE(told.find("1 draw of yours applied"), std::string::npos) << told;
    EXPECT_NE(told.find("yours were 20 21 22 23 24 25"), std::string::npos) << told;
    EXPECT_NE(told.find("yours were 3 5 7 9 11 13"), std::string::npos) << told;
    EXPECT_EQ(t.shared().screenState, ScreenState::main);
}

// An undone change is recorded the way it went: a draw corrected and the correction
// undone is the file's own again, nothing of it is unsaved, and no reload brings it back.
TEST_F(DataFileTest, AnUndoneChangeIsNotAppliedAgainByTheReload) {
    writeFile(path_, csvOf(plainHistory(tableRows + 1)));
    QtHistoryStore store(path_);
    store.expectFile(readStartupHistory(path_)->read);
    HistoryWriter writer(store);
    TestApp t(readStartupHistory(path_)->history);
    t.app->session().setHistoryKeeper(&writer);
    const DrawHistory theirs = plainHistory(tableRows + 1, {{10, drawOf({7, 8, 9, 10, 11, 12})}});
    writeFile(path_, csvOf(theirs));
    t.app->commitEntry(200 - (tableRows + 1) + spareRow, drawOf({20, 21, 22, 23, 24, 25}));
    ASSERT_TRUE(t.app->session().undoChange());
    t.windows.answers = {0};  // Reload, should it be asked
    writer.finishSaves();
    writer.finishSaves();

    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    EXPECT_EQ(t.app->history().drawArchive()[200], drawOf({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(contentOf(path_), csvOf(theirs));
}

TEST_F(DataFileTest, ABadFileThatCouldNotBeMovedAsideIsTriedAgainAtEachSave) {
    const QByteArray bad = "not a history";
    writeFile(path_, bad);
    StuckRenames disk;
    QtHistoryStore store(path_, disk);
    const QString message = setBadFileAside(store, readStartupHistory(path_).error());
    EXPECT_TRUE(message.contains(QStringLiteral("tries again to move the file aside")))
        << message.toStdString();
    const auto stuck = store.save(plainHistory(tableRows));
    ASSERT_FALSE(stuck);
    EXPECT_TRUE(stuck.error().retryable);
    EXPECT_EQ(contentOf(path_), bad);

    disk.refuse = false;  // the folder is writable again
    const auto saved = store.save(plainHistory(tableRows));
    ASSERT_TRUE(saved) << saved.error().why;
    EXPECT_NE(saved->notice.find("has now been moved unchanged"), std::string::npos);
    EXPECT_EQ(contentOf(path_), csvOf(plainHistory(tableRows)));
    const QStringList aside =
        QDir(dir_.path()).entryList({QStringLiteral("draws.csv.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contentOf(dir_.filePath(aside[0])), bad);
}

TEST_F(DataFileTest, RecoveryFilesTakeNewNamesAndAreNeverFollowed) {
    QtHistoryStore store(path_);
    const QDateTime now(QDate(2024, 1, 2), QTime(3, 4, 5));
    const QString first = path_ + QStringLiteral(".recovered-20240102-030405");
    const QString target = dir_.filePath(QStringLiteral("precious"));
    writeFile(target, "precious");
    ASSERT_EQ(symlink("precious", QFile::encodeName(first).constData()), 0);  // planted

    const Expected<QString, QString> written = store.writeRecovery(plainHistory(tableRows), now);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(*written, first + QStringLiteral("-2"));
    EXPECT_EQ(contentOf(target), "precious");
    const Expected<QString, QString> again = store.writeRecovery(plainHistory(300), now);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, first + QStringLiteral("-3"));
    EXPECT_EQ(contentOf(*written), csvOf(plainHistory(tableRows)));
    // Only the regular files are offered, the newest first.
    EXPECT_EQ(recoveryFiles(path_), (QStringList{*again, *written}));
}

TEST_F(DataFileTest, TheNextStartOffersARecoveryFileBack) {
    const DrawHistory inFile = plainHistory(tableRows);
    const DrawHistory recovered = plainHistory(tableRows + 2, {{5, drawOf({9, 8, 7, 6, 5, 4})}});
    struct Row {
        const char* name;
        DrawHistory recovery;
        std::deque<int> answers;
        bool asked;
        bool taken;
        bool fileLeft;
    };
    const std::vector<Row> rows{
        {"the data file holds it all", inFile, {}, false, false, false},
        {"take back", recovered, {0}, true, true, false},
        {"keep for later", recovered, {1}, true, false, true},
        {"delete", recovered, {2}, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        writeFile(path_, csvOf(inFile));
        const QString recovery = path_ + QStringLiteral(".recovered-20240102-030405");
        writeFile(recovery, csvOf(row.recovery));
        QtHistoryStore store(path_);
        store.expectFile(readStartupHistory(path_)->read);
        HistoryWriter writer(store);
        TestApp t(readStartupHistory(path_)->history);
        t.app->session().setHistoryKeeper(&writer);
        t.windows.answers = row.answers;

        offerRecovery(*t.app, writer, store);
        ASSERT_EQ(t.windows.questions.size(), row.asked ? 1u : 0u);
        if (row.asked) {
            const auto& question = t.windows.questions[0];
            EXPECT_NE(question.text.find(recovery.toStdString()), std::string::npos);
            EXPECT_NE(question.text.find("3 draws of it differ"), std::string::npos)
                << question.text;
            EXPECT_EQ(question.choices,
                      (std::vector<std::string>{"Take Back", "Keep for Later", "Delete"}));
        }
        EXPECT_EQ(QFile::exists(recovery), row.fileLeft);
        EXPECT_EQ(contentOf(path_), csvOf(row.taken ? recovered : inFile));
        EXPECT_EQ(t.app->history().drawCount(), row.taken ? tableRows + 2 : tableRows);
        EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    }
}

// "Take Back" puts the recovered draws on the file as it is now: the draws the file gained
// since the recovery file was written stay, and the question lists the draws the two hold
// differently.
TEST_F(DataFileTest, TakingARecoveryFileBackKeepsTheDrawsTheFileGained) {
    const Draw changed = drawOf({9, 8, 7, 6, 5, 4});
    const DrawHistory inFile = plainHistory(9000);
    writeFile(path_, csvOf(inFile));
    const QString recovery = path_ + QStringLiteral(".recovered-20240102-030405");
    writeFile(recovery, csvOf(plainHistory(8990, {{4000, changed}})));
    QtHistoryStore store(path_);
    store.expectFile(readStartupHistory(path_)->read);
    HistoryWriter writer(store);
    TestApp t(readStartupHistory(path_)->history);
    t.app->session().setHistoryKeeper(&writer);
    t.windows.answers = {0};

    offerRecovery(*t.app, writer, store);
    ASSERT_EQ(t.windows.questions.size(), 1u);
    const std::string& question = t.windows.questions[0].text;
    EXPECT_NE(question.find("1 draw of it differ"), std::string::npos) << question;
    EXPECT_NE(question.find(drawDateText(4000)), std::string::npos) << question;
    EXPECT_EQ(contentOf(path_), csvOf(plainHistory(9000, {{4000, changed}})));
    EXPECT_EQ(t.app->history().drawCount(), 9000);
    EXPECT_FALSE(QFile::exists(recovery));
}

// Where the data folder takes no new file (mounted read-only, its disk full), the recovery
// file goes to the program's state folder, where the next start finds it. Mounting the
// small file system needs root.
TEST_F(DataFileTest, ARecoveryFileThatCannotGoBesideGoesToTheStateFolder) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system of the test's own needs root";
    }
    const QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    ASSERT_TRUE(QDir::isAbsolutePath(state));
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        QTemporaryDir mountPoint;
        const QByteArray where = QFile::encodeName(mountPoint.path());
        ASSERT_EQ(mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0755"), 0)
            << std::strerror(errno);
        const QString data = mountPoint.filePath(QStringLiteral("draws.csv"));
        writeFile(data, csvOf(plainHistory(tableRows)));
        if (full) {
            QFile filler(mountPoint.filePath(QStringLiteral("filler")));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        } else {
            ASSERT_EQ(mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr),
                      0)
                << std::strerror(errno);
        }
        QtHistoryStore store(data);
        const DrawHistory kept = plainHistory(tableRows + 1);
        const Expected<QString, QString> written = store.writeRecovery(kept);
        ASSERT_TRUE(written) << written.error().toStdString();
        EXPECT_TRUE(written->startsWith(state + QStringLiteral("/duzor-analyzer/recovered/")))
            << written->toStdString();
        EXPECT_EQ(contentOf(*written), csvOf(kept));
        EXPECT_EQ(recoveryFiles(data), QStringList{*written});
        EXPECT_EQ(QFileInfo(QFileInfo(*written).absolutePath()).permissions() & 0x0077, 0);
        QFile::remove(*written);
        ASSERT_EQ(umount2(where.constData(), MNT_DETACH), 0) << std::strerror(errno);
    }
}

// Where nobody can be asked (a signal, a lost display), draws that cannot be saved go to
// a recovery file; a later save in the same run removes it again.
TEST_F(DataFileTest, AnUnattendedEndKeepsTheDrawsInARecoveryFile) {
    writeFile(path_, csvOf(plainHistory(tableRows)));
    QtHistoryStore store(path_);
    store.expectFile(readStartupHistory(path_)->read);
    HistoryWriter writer(store);
    TestApp t(readStartupHistory(path_)->history);
    t.app->session().setHistoryKeeper(&writer);
    const QByteArray theirs = csvOf(plainHistory(tableRows + 3));
    writeFile(path_, theirs);  // another program: no save may go over it
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    t.app->endProgram(EndReason::signal);

    EXPECT_TRUE(t.windows.ended);
    EXPECT_TRUE(t.windows.questions.empty());
    EXPECT_EQ(contentOf(path_), theirs);
    const QStringList recoveries = recoveryFiles(path_);
    ASSERT_EQ(recoveries.size(), 1);
    EXPECT_EQ(contentOf(recoveries[0]), csvOf(t.app->history()));
    ASSERT_EQ(t.windows.told.size(), 1u);
    EXPECT_NE(t.windows.told[0].find(recoveries[0].toStdString()), std::string::npos);
    EXPECT_NE(t.windows.told[0].find("1 draw not saved are kept"), std::string::npos)
        << t.windows.told[0];
    EXPECT_EQ(t.windows.told[0].find('\n'), std::string::npos);
}

TEST_F(DataFileTest, ASessionSaveLeavesARecoveryFileThatALaterSaveRemoves) {
    writeFile(path_, csvOf(plainHistory(tableRows)));
    QtHistoryStore store(path_);
    store.expectFile(readStartupHistory(path_)->read);
    HistoryWriter writer(store);
    TestApp t(readStartupHistory(path_)->history);
    t.app->session().setHistoryKeeper(&writer);
    writeFile(path_, csvOf(plainHistory(tableRows + 3)));
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    t.app->saveForSession();
    EXPECT_FALSE(t.windows.ended);
    EXPECT_TRUE(t.windows.questions.empty());
    EXPECT_TRUE(t.windows.messages.empty());
    ASSERT_EQ(recoveryFiles(path_).size(), 1);

    // The user reloads at the next conflict; its save covers the recovery file.
    t.windows.answers = {0};
    t.app->commitEntry(3, drawOf({11, 12, 13, 14, 15, 16}));
    writer.finishSaves();
    writer.finishSaves();
    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    EXPECT_TRUE(recoveryFiles(path_).isEmpty());
}

}  // namespace
}  // namespace duzor
