// One instance per user: the private folder of the lock, the lock itself faced with
// every kind of file that can stand in its place, and, with real processes, a second
// start that brings the first to the front or says why it could not.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "app/analyzer_app.h"
#include "app/screen_table.h"
#include "file_helpers.h"
#include "program_process.h"
#include "qt/instance/instance_channel.h"
#include "qt/instance/private_folder.h"
#include "qt/locks/instance_lock.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0
               ? info.st_mode & (S_IFMT | 07777)
               : 0;
}

QByteArray ownLockContents() {
    return QByteArray::number(QCoreApplication::applicationPid()) + "\nduzor-analyzer\n" +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// ---------------------------------------------------------------- the private folder

class PrivateFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString makeFolder(const QString& name, mode_t mode) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    }
    QString cacheHome() const { return dir_.filePath(QStringLiteral("cache")); }
    QString fallback() const { return dir_.filePath(QStringLiteral("cache/duzor-analyzer")); }
    QTemporaryDir dir_;
};

TEST_F(PrivateFolderTest, APrivateRuntimeFolderIsUsedAsItIs) {
    const QString runtime = makeFolder(QStringLiteral("runtime"), 0700);
    const PrivateFolder found = findPrivateFolder(QFile::encodeName(runtime), cacheHome());
    EXPECT_EQ(found.path, runtime);
    EXPECT_TRUE(found.note.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fallback()));
}

TEST_F(PrivateFolderTest, WithoutARuntimeFolderAFolderOfTheCacheIsMadePrivate) {
    const PrivateFolder found = findPrivateFolder(QByteArray(), cacheHome());
    EXPECT_EQ(found.path, fallback());
    EXPECT_TRUE(found.note.isEmpty()) << found.note.toStdString();  // unset is no fault
    EXPECT_EQ(modeOf(fallback()), S_IFDIR | 0700);
}

// A runtime folder that others can write, or that is no absolute path, is not used; the
// one line says so and names where the lock went.
TEST_F(PrivateFolderTest, AnUnusableRuntimeFolderIsNamedAndPassedOver) {
    const QString open = makeFolder(QStringLiteral("open"), 0777);
    const QString groupWritable = makeFolder(QStringLiteral("group"), 0770);
    for (const QByteArray& runtime :
         {QFile::encodeName(open), QFile::encodeName(groupWritable), QByteArray("relative/run"),
          QFile::encodeName(dir_.filePath(QStringLiteral("missing")))}) {
        const PrivateFolder found = findPrivateFolder(runtime, cacheHome());
        EXPECT_EQ(found.path, fallback()) << runtime.constData();
        EXPECT_TRUE(found.note.contains(QFile::decodeName(runtime))) << found.note.toStdString();
        EXPECT_TRUE(found.note.contains(fallback())) << found.note.toStdString();
    }
}

// The fallback is used only when it is a real folder of this user's that nobody else
// can write: a symlink (even to a private folder), a loose folder or a file is refused,
// and then there is no lock folder at all.
TEST_F(PrivateFolderTest, AFallbackThatIsNotPrivateIsRefused) {
    const QString target = makeFolder(QStringLiteral("elsewhere"), 0700);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"symlink", [&] { ASSERT_TRUE(QFile::link(target, fallback())); }},
        {"writable by others", [&] { makeFolder(QStringLiteral("cache/duzor-analyzer"), 0777); }},
        {"a file", [&] { writeFile(fallback(), "x"); }},
    };
    for (const auto& [name, plant] : cases) {
        QDir(cacheHome()).removeRecursively();
        QDir().mkpath(cacheHome());
        plant();
        const PrivateFolder found = findPrivateFolder(QByteArray(), cacheHome());
        EXPECT_TRUE(found.path.isEmpty()) << name;
        EXPECT_TRUE(found.note.contains(fallback())) << name;
    }
    // A folder of another user's (only root can make one here).
    if (::getuid() == 0) {
        QDir(cacheHome()).removeRecursively();
        makeFolder(QStringLiteral("cache/duzor-analyzer"), 0700);
        ASSERT_EQ(::chown(QFile::encodeName(fallback()).constData(), 12345, 12345), 0);
        EXPECT_TRUE(findPrivateFolder(QByteArray(), cacheHome()).path.isEmpty());
        const QString runtime = makeFolder(QStringLiteral("theirs"), 0700);
        ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), 12345, 12345), 0);
        EXPECT_TRUE(findPrivateFolder(QFile::encodeName(runtime), cacheHome()).path.isEmpty());
    }
}

// ---------------------------------------------------------------- the lock

class InstanceLockTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString lockPath() const { return dir_.filePath(QStringLiteral("duzor-analyzer.lock")); }
    QTemporaryDir dir_;
};

TEST_F(InstanceLockTest, AFreeLockIsHeldNamesItsRunAndGoesWithIt) {
    {
        InstanceLock lock(lockPath());
        EXPECT_EQ(lock.acquire(), InstanceLock::State::held);
        EXPECT_TRUE(lock.note().isEmpty());  // a plain start says nothing
        EXPECT_EQ(contentOf(lockPath()), ownLockContents());
        EXPECT_EQ(modeOf(lockPath()), S_IFREG | 0600);

        // While it is held, any other open of it finds it running, whatever it says.
        InstanceLock second(lockPath());
        EXPECT_EQ(second.acquire(), InstanceLock::State::running);
        EXPECT_EQ(second.ownerPid(), QCoreApplication::applicationPid());
        writeFile(lockPath(), QByteArray());
        EXPECT_EQ(second.acquire(), InstanceLock::State::running);
    }
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

// Whatever is found in the lock's place that no live process holds is no running
// instance: it is taken over with one line that names the file, and a symlink is
// replaced, never followed.
TEST_F(InstanceLockTest, WhatNoLiveProcessHoldsIsTakenOverWithOneLine) {
    const QString victim = dir_.filePath(QStringLiteral("victim.txt"));
    const QString nowhere = dir_.filePath(QStringLiteral("nowhere"));
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"empty", [&] { writeFile(lockPath(), QByteArray()); }},
        {"garbage", [&] { writeFile(lockPath(), "\x01\x02 not a lock\n"); }},
        {"left by a crashed run",
         [&] {
             writeFile(lockPath(),
                       "999999\nduzor-analyzer\n" + QSysInfo::machineHostName().toUtf8() + '\n');
         }},
        {"unreadable",
         [&] {
             writeFile(lockPath(), "1\nduzor-analyzer\n");
             ::chmod(QFile::encodeName(lockPath()).constData(), 0);
         }},
        {"dangling symlink", [&] { ASSERT_TRUE(QFile::link(nowhere, lockPath())); }},
        {"symlink to a file", [&] { ASSERT_TRUE(QFile::link(victim, lockPath())); }},
        {"empty folder", [&] { ASSERT_TRUE(QDir().mkdir(lockPath())); }},
        {"named pipe",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath()).constData(), 0600), 0); }},
    };
    for (const auto& [name, plant] : cases) {
        writeFile(victim, "the user's own");
        plant();
        InstanceLock lock(lockPath());
        EXPECT_EQ(lock.acquire(), InstanceLock::State::held)
            << name << lock.problem().toStdString();
        EXPECT_TRUE(lock.note().contains(lockPath())) << name;
        EXPECT_FALSE(lock.note().contains('\n')) << name;
        EXPECT_EQ(modeOf(lockPath()), S_IFREG | 0600) << name;
        EXPECT_EQ(contentOf(lockPath()), ownLockContents()) << name;
        EXPECT_EQ(contentOf(victim), "the user's own") << name;
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << name;
    }
}

// A folder with files in the lock's place cannot be taken over: the lock fails with the
// file named (the start then goes on without it) and the folder stays as it was.
TEST_F(InstanceLockTest, AFolderWithFilesInItsPlaceFailsNamingIt) {
    ASSERT_TRUE(QDir().mkpath(lockPath()));
    writeFile(lockPath() + QStringLiteral("/kept"), "x");
    InstanceLock lock(lockPath());
    EXPECT_EQ(lock.acquire(), InstanceLock::State::failed);
    EXPECT_TRUE(lock.problem().contains(lockPath()));
    EXPECT_EQ(contentOf(lockPath() + QStringLiteral("/kept")), "x");
}

// A lock of a run on another computer cannot be confirmed here: it stays as it is until
// the user agrees to take it over.
TEST_F(InstanceLockTest, ALockOfAnotherComputerWaitsForTheUser) {
    const QByteArray theirs = "4242\nduzor-analyzer\nelsewhere.example\n";
    writeFile(lockPath(), theirs);
    InstanceLock lock(lockPath());
    ASSERT_EQ(lock.acquire(), InstanceLock::State::ownerUnknown);
    EXPECT_EQ(lock.ownerPid(), 4242);
    EXPECT_EQ(lock.ownerHost(), QStringLiteral("elsewhere.example"));
    EXPECT_TRUE(lock.problem().contains(lockPath()));
    EXPECT_EQ(contentOf(lockPath()), theirs);
    // Meanwhile no other start takes it.
    EXPECT_EQ(InstanceLock(lockPath()).acquire(), InstanceLock::State::running);
    ASSERT_TRUE(lock.takeOver());
    EXPECT_EQ(lock.state(), InstanceLock::State::held);
    EXPECT_EQ(contentOf(lockPath()), ownLockContents());
}

// ---------------------------------------------------------------- raising the front window

TEST(RaiseFrontmostTest, TheOpenScreenComesToTheFrontAndIsActive) {
    ASSERT_NE(QApplication::instance(), nullptr);
    QtWindowSystem windowSystem(nullptr, HostVisibility::onScreen);
    EXPECT_FALSE(windowSystem.raiseFrontmost());  // nothing open yet
    AnalyzerApp app(windowSystem, loadInitialDrawHistory());
    windowSystem.setEvents(&app);
    app.start();
    for (const int command : launchPath(ScreenState::frequencyAnalyzer)) {
        app.command(app.topWindow(), command);
    }
    QtWindowHost* main = windowSystem.hostOf(app.mainWindow());
    QtWindowHost* screen = windowSystem.hostOf(app.topWindow());
    ASSERT_NE(main, screen);
    // The main window activated hands the activation on to the open screen at once (the
    // host does that), so raiseFrontmost is checked from whatever is active now.
    main->activateWindow();
    QCoreApplication::processEvents();

    EXPECT_TRUE(windowSystem.raiseFrontmost());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), screen);
    app.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Connections that send nothing cost the first run nothing: at most 16 stay open (a new
// one closes the oldest), and a second start is still answered among them.
TEST(InstanceServerTest, IdleConnectionsAreBoundedAndASecondStartIsStillAnswered) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duzor-analyzer.socket"));
    InstanceServer server(path, [](const QByteArray&) { return RaiseOutcome::shown; });
    ASSERT_TRUE(server.problem().isEmpty()) << server.problem().toStdString();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    constexpr int idleCount = 40;
    std::vector<int> idle;
    for (int i = 0; i < idleCount; ++i) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        int tries = 0;
        while (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ASSERT_EQ(errno, EAGAIN) << std::strerror(errno);  // the backlog is full
            ASSERT_LT(++tries, 1000);
            QCoreApplication::processEvents();
        }
        idle.push_back(fd);
        QCoreApplication::processEvents();
    }
    std::atomic<bool> done{false};
    Expected<void, QString> shown;
    std::thread second([&] {
        shown = askRunningInstanceToShow(path, QByteArray());
        done = true;
    });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    second.join();
    EXPECT_TRUE(shown) << (shown ? QString() : shown.error()).toStdString();
    int closed = 0;
    for (const int fd : idle) {
        char byte = 0;
        closed += ::read(fd, &byte, 1) == 0 ? 1 : 0;
        ::close(fd);
    }
    EXPECT_GE(closed, idleCount + 1 - 16);
}

// ---------------------------------------------------------------- real processes

class SecondStartTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }
    test::ProgramHome home_;
};

// The first confirms that it came to the front: the second ends at once, 0, silent;
// the commands that open no window still run beside it.
TEST_F(SecondStartTest, TheFirstComesToTheFrontAndTheSecondEndsSilently) {
    test::RunningProgram first(home_);
    ASSERT_TRUE(first.waitForLock(home_.lockPath())) << first.standardError().constData();
    // The lock is held before the main window is up and the socket listens: a second
    // start waits for the socket a while, then says the first did not come to the front.
    ASSERT_TRUE(first.waitForSocket(home_.socketPath())) << first.standardError().constData();
    const test::ProgramRun second = home_.run({});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.err, QByteArray());
    EXPECT_TRUE(first.isRunning());
    EXPECT_TRUE(contentOf(home_.lockPath()).startsWith(QByteArray::number(first.pid()) + '\n'));

    QTemporaryDir shots;
    EXPECT_EQ(home_.run({QStringLiteral("--snapshot"), shots.path()}).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(shots.filePath(QStringLiteral("screen-13.png"))));
    EXPECT_EQ(home_.run({QStringLiteral("--export-history"), QStringLiteral("-")}).out.size(),
              home_.run({QStringLiteral("--export-history"), QStringLiteral("-")}).out.size());
    EXPECT_TRUE(home_.run({QStringLiteral("--help")}).out.contains("--snapshot"));
    EXPECT_EQ(home_.run({QStringLiteral("--version")}).exitCode, 0);
    EXPECT_TRUE(first.isRunning());
}

// A live process holds the lock but does not answer (here the test itself): the second
// start says so, in a line and a message box, and leaves the lock alone.
TEST_F(SecondStartTest, ALockHolderThatDoesNotAnswerIsReported) {
    const QByteArray held = "12345\nduzor-analyzer\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    writeFile(home_.lockPath(), held);
    const int fd = ::open(QFile::encodeName(home_.lockPath()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    test::RunningProgram second(home_);
    const QByteArray err = second.waitForError("did not come to the front");
    EXPECT_TRUE(err.contains("process 12345")) << err.constData();
    EXPECT_TRUE(second.isRunning());  // showing its message, not gone without a word
    EXPECT_EQ(contentOf(home_.lockPath()), held);
    ::close(fd);
}

// The program's own wiring of a bad lock: one line naming the file, then the run holds
// the lock (a crash of the first run, and a symlink standing in for the lock).
TEST_F(SecondStartTest, ABadLockIsTakenOverWithOneLine) {
    {
        test::RunningProgram crashed(home_);
        ASSERT_TRUE(crashed.waitForLock(home_.lockPath()));
    }  // killed: its lock file stays behind
    ASSERT_TRUE(QFileInfo::exists(home_.lockPath()));
    {
        test::RunningProgram next(home_);
        ASSERT_TRUE(next.waitForLock(home_.lockPath()));
        // The lock is written before its line is said: wait for the line itself.
        const QByteArray err = next.waitForError(" was left by process");
        EXPECT_TRUE(err.contains(QFile::encodeName(home_.lockPath()) + " was left by process"))
            << err.constData();
    }
    QFile::remove(home_.lockPath());
    const QString nowhere = home_.path() + QStringLiteral("/nowhere");
    ASSERT_TRUE(QFile::link(nowhere, home_.lockPath()));
    test::RunningProgram next(home_);
    ASSERT_TRUE(next.waitForLock(home_.lockPath()));
    const QByteArray err = next.waitForError("was a symbolic link");
    EXPECT_TRUE(err.contains(QFile::encodeName(home_.lockPath()) + " was a symbolic link"))
        << err.constData();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// A lock of another computer: the start asks (its question box stays open here) and
// says so in one line; the lock is not touched before the user answers.
TEST_F(SecondStartTest, ALockOfAnotherComputerIsAskedAbout) {
    const QByteArray theirs = "4242\nduzor-analyzer\nelsewhere.example\n";
    writeFile(home_.lockPath(), theirs);
    test::RunningProgram start(home_);
    const QByteArray err = start.waitForError("asking whether to take it over");
    EXPECT_TRUE(err.contains(QFile::encodeName(home_.lockPath()))) << err.constData();
    EXPECT_TRUE(err.contains("elsewhere.example")) << err.constData();
    EXPECT_TRUE(start.isRunning());
    EXPECT_EQ(contentOf(home_.lockPath()), theirs);
}

// An --import that waits on a slow disk holds the lock (here a tracer stops it at its
// first sync): a normal start names the import, in a line and a message box, and so does
// another --import, which ends with code 1; the import's lock is left alone.
TEST_F(SecondStartTest, AnImportHoldingTheLockIsNamed) {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    const QString file = home_.path() + QStringLiteral("/new.csv");
    writeFile(file,
              "date;n1;n2;n3;n4;n5;n6\r\n19.04.1997;3;7;9;12;13;31\r\n"
              "23.04.1997;1;2;3;4;5;6\r\n");
    QProcess traced;
    QProcessEnvironment env = home_.environment();
    // LeakSanitizer cannot work under a tracer (the sanitizer build).
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    traced.setProcessEnvironment(env);
    traced.start(
        QStringLiteral("strace"),
        {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
         QStringLiteral("/dev/null"), QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync"),
         QStringLiteral("-e"), QStringLiteral("inject=fsync,fdatasync:signal=SIGSTOP"),
         QStringLiteral(DUZOR_ANALYZER_EXE), QStringLiteral("--import"), file});
    ASSERT_TRUE(traced.waitForStarted());
    // The traced program is stopped: it is killed at the end, whatever the test found.
    const auto killTraced = qScopeGuard([&traced] {
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(traced.processId()));
        if (children.open(QIODevice::ReadOnly)) {
            for (const QByteArray& pid : children.readAll().split(' ')) {
                if (pid.toLongLong() > 0) {
                    ::kill(static_cast<pid_t>(pid.toLongLong()), SIGKILL);
                }
            }
        }
        traced.waitForFinished(30000);
    });
    QByteArray held;
    const QDeadlineTimer deadline(20000);
    while (!held.contains("\nimport\n") && !deadline.hasExpired() &&
           traced.state() == QProcess::Running) {
        traced.waitForFinished(50);
        held = contentOf(home_.lockPath());
    }
    if (traced.state() != QProcess::Running && traced.readAllStandardError().contains("PTRACE")) {
        GTEST_SKIP() << "strace may not trace here";
    }
    ASSERT_TRUE(held.contains("\nimport\n")) << held.constData();
    const qint64 importPid = held.left(held.indexOf('\n')).toLongLong();
    ASSERT_GT(importPid, 0);
    const QByteArray named = "duzor-analyzer --import (process " + QByteArray::number(importPid) +
                             ") is importing draws; ";

    test::RunningProgram start(home_);
    const QByteArray err = start.waitForError(named);
    EXPECT_TRUE(err.contains(named + "start the program again when it has finished.\n"))
        << err.constData();
    EXPECT_FALSE(err.contains("did not come to the front")) << err.constData();
    EXPECT_TRUE(start.isRunning());  // showing its message, not gone without a word
    const test::ProgramRun again = home_.run({QStringLiteral("--import"), file});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(named)) << again.err.constData();
    EXPECT_EQ(contentOf(home_.lockPath()), held);
}

// With no runtime folder the lock lives in the private folder of the cache, and a second
// start still finds the first there.
TEST_F(SecondStartTest, WithoutARuntimeFolderTheCacheFolderHoldsTheLock) {
    QProcessEnvironment env = home_.environment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Nothing goes to the shared temporary folder (Qt's own runtime folder included).
    const QString shared = home_.path() + QStringLiteral("/tmp");
    ASSERT_TRUE(QDir().mkpath(shared));
    env.insert(QStringLiteral("TMPDIR"), shared);
    const QString lock = home_.path() + QStringLiteral("/cache/duzor-analyzer/duzor-analyzer.lock");
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(DUZOR_ANALYZER_EXE), QStringList{});
    ASSERT_TRUE(first.waitForStarted());
    EXPECT_TRUE(test::waitForLock(first, lock));
    EXPECT_EQ(modeOf(QFileInfo(lock).path()), S_IFDIR | 0700);
    // The second start asks the first through its socket, which listens a while after the
    // lock is held.
    const QString socket = QFileInfo(lock).path() + QStringLiteral("/duzor-analyzer.socket");
    ASSERT_TRUE(test::waitForSocket(first, socket));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(DUZOR_ANALYZER_EXE), QStringList{});
    EXPECT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(30000));
    QTemporaryDir shots;
    QProcess snapshot;
    snapshot.setProcessEnvironment(env);
    snapshot.start(QStringLiteral(DUZOR_ANALYZER_EXE),
                   {QStringLiteral("--snapshot"), shots.path()});
    EXPECT_TRUE(snapshot.waitForFinished(30000));
    EXPECT_EQ(snapshot.exitCode(), 0);
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot),
              QStringList());
}

}  // namespace
}  // namespace duzor
