// Saves off the GUI thread, through the app: a commit returns while a slow disk still
// syncs, later commits wait in order (the newest history replacing those not begun),
// the program's end waits for them with the windows painting on (a "Saving…" notice past
// 200 ms), and a failing disk is reported on the GUI thread as before, with nothing lost
// or reordered; Save As and the recovery file are written on the save thread as well,
// behind the save under way, the event loop running meanwhile.
#include "qt/files/history_writer.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "../support/fixtures.h"
#include "file_helpers.h"
#include "history/history_file.h"
#include "qt/startup/quit_signals.h"

namespace duzor {
namespace {

// A disk whose sync waits until the test opens it; counts the writes synced.
class SlowDisk final : public SaveDisk {
  public:
    int beforeStep(SaveStep step) override {
        if (step == SaveStep::sync) {
            std::unique_lock lock(mutex_);
            ++syncs_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
        }
        return 0;
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    /// Waits until `count` syncs have begun.
    void waitForSyncs(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return syncs_ >= count; });
    }
    int syncs() {
        const std::lock_guard lock(mutex_);
        return syncs_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int syncs_ = 0;
};

// A disk whose every sync takes a tenth of a second.
class SleepyDisk final : public SaveDisk {
  public:
    int beforeStep(SaveStep step) override {
        if (step == SaveStep::sync) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    }
};

// A disk that lets each sync through only once the test allows that many, and that is
// full while `full` is set.
class CountedSyncDisk final : public SaveDisk {
  public:
    int beforeStep(SaveStep step) override {
        if (full && step == SaveStep::write) {
            return ENOSPC;
        }
        if (step == SaveStep::sync) {
            std::unique_lock lock(mutex_);
            const int mine = ++begun_;
            changed_.wait(lock, [&] { return allowed_ >= mine; });
        }
        return 0;
    }
    void allow(int count) {
        const std::lock_guard lock(mutex_);
        allowed_ = std::max(allowed_, count);
        changed_.notify_all();
    }
    int begun() {
        const std::lock_guard lock(mutex_);
        return begun_;
    }

    std::atomic<bool> full = false;

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    int allowed_ = 0;
};

// A disk that is full while `full` is set.
class FullDisk final : public SaveDisk {
  public:
    int beforeStep(SaveStep step) override { return full && step == SaveStep::write ? ENOSPC : 0; }
    std::atomic<bool> full = true;
};

// Records the results in the order they come, then hands them on to the app.
class ResultLog final : public SaveListener {
  public:
    explicit ResultLog(SaveListener& next) : next_(next) {}
    void historySaved(const SaveResult& result) override {
        generations.push_back(result.generation);
        next_.historySaved(result);
    }
    std::vector<std::uint64_t> generations;

  private:
    SaveListener& next_;
};

// Lets a held disk go after ten seconds should the call under test never return, so that
// a fault fails the test instead of hanging it; lets it go at once when the call returns.
class Fallback {
  public:
    explicit Fallback(std::function<void()> release)
        : release_(std::move(release)), thread_([this] {
              std::unique_lock lock(mutex_);
              over_.wait_for(lock, std::chrono::seconds(10), [this] { return returned_; });
              release_();
          }) {}
    ~Fallback() {
        {
            const std::lock_guard lock(mutex_);
            returned_ = true;
        }
        over_.notify_all();
        thread_.join();
    }
    Fallback(const Fallback&) = delete;
    Fallback& operator=(const Fallback&) = delete;

  private:
    std::function<void()> release_;
    std::mutex mutex_;
    std::condition_variable over_;
    bool returned_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

// The program on a history of tableRows draws, its saves going through a HistoryWriter to
// the data file at `path` on `disk`.
struct WrittenApp {
    WrittenApp(const QString& path, SaveDisk& disk)
        : store(path, disk), writer(store), t(plainHistory(tableRows)) {
        t.app->session().setHistoryKeeper(&writer);
    }
    QtHistoryStore store;
    HistoryWriter writer;
    TestApp t;
};

class HistoryWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("draws.csv"));
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(HistoryWriterTest, ACommitReturnsWhileASlowDiskSyncsAndLaterOnesWaitInOrder) {
    SlowDisk disk;
    WrittenApp program(path_, disk);
    HistoryWriter& writer = program.writer;
    TestApp& t = program.t;
    ResultLog log(t.app->session().kept());
    writer.setListener(&log);

    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    disk.waitForSyncs(1);  // the first save is held at its sync
    EXPECT_FALSE(QFile::exists(path_));
    // Three more commits while it waits: the history of the last holds them all.
    t.app->commitEntry(spareRow, drawOf({8, 9, 10, 11, 12, 13}));
    t.app->commitEntry(1, drawOf({20, 21, 22, 23, 24, 25}));
    t.app->commitEntry(spareRow, drawOf({14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(t.app->session().hasUnsavedDraws());
    EXPECT_EQ(disk.syncs(), 1);

    disk.open();
    writer.finishSaves();
    EXPECT_EQ(disk.syncs(), 2);  // the first save, then the newest history once
    EXPECT_EQ(log.generations, (std::vector<std::uint64_t>{1, 4}));
    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    EXPECT_EQ(contentOf(path_), QByteArray::fromStdString(historyToCsv(t.app->history())));
    EXPECT_EQ(t.app->history().drawCount(), tableRows + 3);
    EXPECT_TRUE(t.windows.messages.empty());
}

TEST_F(HistoryWriterTest, TheEndWaitsForTheSaveUnderWay) {
    SlowDisk disk;
    WrittenApp program(path_, disk);
    TestApp& t = program.t;
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    disk.waitForSyncs(1);
    std::thread opener([&disk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        disk.open();
    });
    t.app->endProgram();
    opener.join();
    EXPECT_TRUE(t.windows.ended);
    EXPECT_TRUE(t.windows.questions.empty());
    EXPECT_EQ(contentOf(path_), QByteArray::fromStdString(historyToCsv(t.app->history())));
}

// The wait for a slow disk keeps the event loop running (the windows repaint), and past
// 200 ms a "Saving…" notice says why; it goes when the wait is over. The disk opens once
// the notice is seen (or after ten seconds, for the test to fail rather than hang).
TEST_F(HistoryWriterTest, WaitingForTheDiskKeepsTheWindowsAliveAndSaysSaving) {
    SlowDisk disk;
    WrittenApp program(path_, disk);
    HistoryWriter& writer = program.writer;
    TestApp& t = program.t;
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    disk.waitForSyncs(1);
    const auto noticeShown = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && label->isVisible() &&
                label->text() == QStringLiteral("Saving\u2026")) {
                return true;
            }
        }
        return false;
    };
    int turns = 0;
    bool seen = false;
    QTimer loop;
    loop.setInterval(5);
    QObject::connect(&loop, &QTimer::timeout, [&] {
        ++turns;
        if (!seen && noticeShown()) {
            seen = true;
            disk.open();
        }
    });
    loop.start();
    {
        const Fallback fallback([&disk] { disk.open(); });
        writer.finishSaves();
    }
    loop.stop();
    EXPECT_TRUE(seen);
    EXPECT_GT(turns, 0);
    EXPECT_FALSE(noticeShown());
    EXPECT_EQ(contentOf(path_), QByteArray::fromStdString(historyToCsv(t.app->history())));
}

// Save As and a recovery file, each asked for while a commit's save is still at its sync:
// the file is written after that save, on the save thread, and while its own sync is held
// the GUI thread's timers fire. The test lets the save through at once and the file's
// sync once a timer has fired during it (or after ten seconds, for the test to fail
// rather than hang); afterwards both files hold the history and the save's result is in.
TEST_F(HistoryWriterTest, SaveAsAndTheRecoveryFileAreWrittenWithTheEventLoopRunning) {
    const QString copy = dir_.filePath(QStringLiteral("copy.csv"));
    struct Row {
        const char* name;
        std::function<QString(HistoryKeeper&, const DrawHistory&)> write;  // the file written
    };
    const std::vector<Row> rows{
        {"save as",
         [&copy](HistoryKeeper& keeper, const DrawHistory& history) {
             const Expected<void, std::string> copied =
                 keeper.saveCopy(copy.toStdString(), history);
             EXPECT_TRUE(copied) << (copied ? "" : copied.error());
             return copy;
         }},
        {"recovery file",
         [](HistoryKeeper& keeper, const DrawHistory& history) {
             const Expected<std::string, std::string> written = keeper.writeRecovery(1, history);
             EXPECT_TRUE(written) << (written ? "" : written.error());
             return written ? QString::fromStdString(*written) : QString();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(path_);
        CountedSyncDisk disk;
        WrittenApp program(path_, disk);
        HistoryWriter& writer = program.writer;
        TestApp& t = program.t;
        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));

        int turnsWhileHeld = 0;
        QTimer loop;
        loop.setInterval(5);
        QObject::connect(&loop, &QTimer::timeout, [&] {
            const int begun = disk.begun();
            disk.allow(1);  // the commit's save
            if (begun >= 2 && ++turnsWhileHeld == 2) {
                disk.allow(2);  // the file's own sync
            }
        });
        loop.start();
        QString written;
        {
            const Fallback fallback([&disk] { disk.allow(2); });
            written = row.write(writer, t.app->history());
        }
        loop.stop();

        EXPECT_GE(turnsWhileHeld, 2);
        EXPECT_EQ(disk.begun(), 2);
        const QByteArray csv = QByteArray::fromStdString(historyToCsv(t.app->history()));
        EXPECT_EQ(contentOf(written), csv);
        EXPECT_EQ(contentOf(path_), csv);
        EXPECT_FALSE(t.app->session().hasUnsavedDraws());
        QFile::remove(written);
    }
}

// SIGTERM while Save As is being written (the wait serves the signal's pipe): the end
// runs inside the wait, the copy is written whole all the same, and no draw is lost. Once
// with the draw saved and a Save As of the whole history; once from the question of the
// end, with the data file full and the draw only in memory, where the copy is all that
// keeps it.
TEST_F(HistoryWriterTest, ASignalDuringSaveAsEndsTheProgramWithTheCopyWhole) {
    const QString copy = dir_.filePath(QStringLiteral("copy.csv"));
    for (const bool fromTheEnd : {false, true}) {
        SCOPED_TRACE(fromTheEnd ? "save as of the end's question" : "save as");
        QFile::remove(path_);
        QFile::remove(copy);
        CountedSyncDisk disk;
        WrittenApp program(path_, disk);
        HistoryWriter& writer = program.writer;
        TestApp& t = program.t;
        const ProgramEnds ends(*t.app);
        disk.full = fromTheEnd;
        // The copy's sync is the first where the saves fail (they stop at their writes).
        const int copySync = fromTheEnd ? 1 : 2;
        disk.allow(copySync - 1);
        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        writer.finishSaves();

        int turnsWhileHeld = 0;
        QTimer loop;
        loop.setInterval(5);
        QObject::connect(&loop, &QTimer::timeout, [&] {
            if (disk.begun() < copySync) {
                return;
            }
            if (++turnsWhileHeld == 1) {
                ::raise(SIGTERM);
            } else if (turnsWhileHeld == 3) {
                disk.allow(copySync + 1);  // and a recovery file, were one written
                // The wait may serve a turn more before it sees the copy done: none is
                // counted once the sync is let go.
                loop.stop();
            }
        });
        loop.start();
        if (const Fallback fallback([&disk, copySync] { disk.allow(copySync + 1); }); fromTheEnd) {
            t.windows.answers = {1};  // "Save As…"
            t.windows.savedFiles = {copy.toStdString()};
            t.windows.duringModal = [&disk] { disk.full = false; };
            t.app->endProgram();
        } else {
            EXPECT_TRUE(writer.saveCopy(copy.toStdString(), t.app->history()));
        }
        loop.stop();

        EXPECT_EQ(turnsWhileHeld, 3);
        EXPECT_TRUE(t.app->hasEnded());
        EXPECT_TRUE(t.windows.ended);
        EXPECT_TRUE(t.windows.told.empty()) << t.windows.told.front();  // no recovery file
        const QByteArray csv = QByteArray::fromStdString(historyToCsv(t.app->history()));
        EXPECT_EQ(t.app->history().drawCount(), tableRows + 1);
        EXPECT_EQ(contentOf(copy), csv);
        EXPECT_EQ(contentOf(path_), fromTheEnd ? QByteArray() : csv);
    }
}

TEST_F(HistoryWriterTest, AFailingDiskIsReportedOnTheGuiThreadAndTheNextSaveHoldsEverything) {
    FullDisk disk;
    WrittenApp program(path_, disk);
    HistoryWriter& writer = program.writer;
    TestApp& t = program.t;

    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    EXPECT_TRUE(t.windows.messages.empty());  // the result has not come back yet
    // It comes back as an event of the GUI thread's loop.
    QElapsedTimer waited;
    waited.start();
    while (t.windows.messages.empty() && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_EQ(t.windows.messages.size(), 1u);
    EXPECT_NE(t.windows.messages[0].find(path_.toStdString()), std::string::npos);
    EXPECT_NE(t.windows.messages[0].find(qt_error_string(ENOSPC).toStdString()), std::string::npos);
    EXPECT_NE(t.windows.messages[0].find("The draws entered stay in memory; saving is tried "
                                         "again at the next commit and when the program ends."),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(path_));

    disk.full = false;
    t.app->commitEntry(2, drawOf({9, 10, 11, 12, 13, 14}));
    writer.finishSaves();
    EXPECT_EQ(t.windows.messages.size(), 1u);
    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    const Expected<StartupHistory, QString> saved = readStartupHistory(path_);
    ASSERT_TRUE(saved && saved->fromFile);
    EXPECT_EQ(saved->history.drawCount(), tableRows + 1);
    EXPECT_EQ(saved->history.twoYearTable()[tableRows], drawOf({1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(saved->history.twoYearTable()[2], drawOf({9, 10, 11, 12, 13, 14}));
}

// The platform ends a run whose display is gone with exit(), and calls exit() again when
// a wait of that end hands it an event: the end must run none, or the process goes before
// the save is finished and the locks are given up. A child stands in for the run, a
// timer's exit() for the platform's second one.
TEST_F(HistoryWriterTest, TheEndOfALostDisplayRunsNoEventsWhileItWaits) {
    const QString marker = dir_.filePath(QStringLiteral("locks given up"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SleepyDisk disk;
        WrittenApp program(path_, disk);
        TestApp& t = program.t;
        // What follows the hook in the test program (its own teardown) is not the run's.
        const ProgramEnds ends(*t.app, [&marker] {
            writeFile(marker, "yes");
            std::_Exit(1);
        });
        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        QTimer::singleShot(0, [] { std::exit(3); });
        std::exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    EXPECT_EQ(contentOf(marker), QByteArray("yes"));
    EXPECT_EQ(readStartupHistory(path_)->history.drawCount(), tableRows + 1);
}

}  // namespace
}  // namespace duzor
