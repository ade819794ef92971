// Starts at the same instant: two or three programs are let go together from one gate,
// round after round. Every round ends with exactly one program left with its main window,
// and every other start has brought that one to the front and ended with 0, silently.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "private_environment.h"

namespace duzor {
namespace {

constexpr int rounds = 200;
// Far above what a start takes; only a start that hangs (a message box no one closes)
// reaches it.
constexpr int startLimitMs = 30000;

// A child process let go by the gate, watched through a pidfd.
struct Start {
    pid_t pid = -1;
    int pidfd = -1;
    std::string errPath;
    int exitCode = -1;  // -2: killed by a signal
    bool ended = false;
};

// argv and envp as C arrays, built before any fork.
struct CommandLine {
    explicit CommandLine(const QProcessEnvironment& env) {
        for (const QString& entry : env.toStringList()) {
            envText.push_back(entry.toLocal8Bit().toStdString());
        }
        for (std::string& text : envText) {
            envp.push_back(text.data());
        }
        envp.push_back(nullptr);
        argv = {program.data(), nullptr};
    }
    std::string program = DUZOR_ANALYZER_EXE;
    std::vector<std::string> envText;
    std::vector<char*> envp;
    std::vector<char*> argv;
};

// Forks `count` programs that each wait on the gate, then opens it for all at once.
std::vector<Start> startTogether(int count, const CommandLine& command, const QString& folder,
                                 int round) {
    int gate[2];
    if (::pipe2(gate, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<Start> starts(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        Start& start = starts[static_cast<std::size_t>(k)];
        start.errPath = QStringLiteral("%1/err-%2-%3").arg(folder).arg(round).arg(k).toStdString();
        const int err =
            ::open(start.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        start.pid = ::fork();
        if (start.pid == 0) {
            // Only async-signal-safe calls until exec.
            ::close(gate[1]);
            char byte;
            while (::read(gate[0], &byte, 1) < 0) {
            }
            ::dup2(err, STDERR_FILENO);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::execve(command.argv[0], command.argv.data(), command.envp.data());
            ::_exit(127);
        }
        ::close(err);
        start.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, start.pid, 0));
    }
    ::close(gate[0]);
    ::close(gate[1]);  // the gate opens: every child reads end of file at once
    return starts;
}

void reap(Start& start) {
    int status = 0;
    if (::waitpid(start.pid, &status, 0) == start.pid) {
        start.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    }
    start.ended = true;
    ::close(start.pidfd);
}

// Waits until `wanted` of `starts` have ended, or until the limit; how many have.
int waitForEnds(std::vector<Start>& starts, int wanted) {
    int ended = 0;
    for (const Start& start : starts) {
        ended += start.ended ? 1 : 0;
    }
    while (ended < wanted) {
        std::vector<pollfd> fds;
        std::vector<Start*> watched;
        for (Start& start : starts) {
            if (!start.ended) {
                fds.push_back({start.pidfd, POLLIN, 0});
                watched.push_back(&start);
            }
        }
        if (::poll(fds.data(), fds.size(), startLimitMs) <= 0) {
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents != 0) {
                reap(*watched[i]);
                ++ended;
            }
        }
    }
    return ended;
}

QByteArray contentOfFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SimultaneousStarts, EveryRoundLeavesExactlyOneProgramAndTheOthersBringItForward) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CommandLine command(privateEnvironment(root.path()));
    // The data folder exists, so that every start finds a data file's lock to take.
    const QString dataLock = root.filePath(QStringLiteral("data/duzor-analyzer/draws.csv.lock"));
    const QString instanceLock = root.filePath(QStringLiteral("runtime/duzor-analyzer.lock"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dataLock).path()));
    for (int round = 0; round < rounds; ++round) {
        const int count = 2 + round % 2;
        SCOPED_TRACE("round " + std::to_string(round) + " of " + std::to_string(count));
        std::vector<Start> starts = startTogether(count, command, root.path(), round);
        ASSERT_EQ(starts.size(), static_cast<std::size_t>(count));
        const int ended = waitForEnds(starts, count - 1);
        Start* survivor = nullptr;
        for (Start& start : starts) {
            if (!start.ended) {
                survivor = &start;
                continue;
            }
            EXPECT_EQ(start.exitCode, 0) << contentOfFile(start.errPath).constData();
            EXPECT_EQ(contentOfFile(start.errPath), QByteArray());  // it came to the front
        }
        EXPECT_EQ(ended, count - 1);
        ASSERT_NE(survivor, nullptr) << "no program is left";
        // The one left holds both locks: it runs with its main window on the data file.
        const QByteArray pid = QByteArray::number(survivor->pid) + '\n';
        EXPECT_TRUE(contentOfFile(dataLock.toStdString()).startsWith(pid))
            << contentOfFile(survivor->errPath).constData();
        EXPECT_TRUE(contentOfFile(instanceLock.toStdString()).startsWith(pid));
        ::kill(survivor->pid, SIGTERM);
        EXPECT_EQ(waitForEnds(starts, count), count);
        EXPECT_EQ(survivor->exitCode, 0) << contentOfFile(survivor->errPath).constData();
        for (Start& start : starts) {
            if (!start.ended) {
                ::kill(start.pid, SIGKILL);
                reap(start);
            }
            QFile::remove(QString::fromStdString(start.errPath));
        }
        if (testing::Test::HasFailure()) {
            break;  // one failed round tells it all
        }
    }
}

}  // namespace
}  // namespace duzor
