#pragma once
// Runs the real program as a child process on the offscreen platform with a private
// HOME and XDG tree of its own: to the end, or in the background while a test watches
// what it writes to standard error, its locks and its socket. Every wait ends on what it
// waits for, or at a deadline far above what a start takes.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace duzor::test {

/// Whether the file at `path` names process `pid` first, as a lock does once it is held
/// (the file is made before it is locked and written).
inline bool namesProcess(const QString& path, qint64 pid) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.readAll().startsWith(QByteArray::number(pid) + '\n');
}

/// Whether a socket listens at `path` (a file left there by a killed run does not).
inline bool listensAt(const QString& path) {
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray name = QFile::encodeName(path);
    // Num RefCount Protocol Flags Type St Inode Path; the flags of a listening one hold
    // __SO_ACCEPTCON.
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && line.endsWith(' ' + name) &&
            (fields[3].toUInt(nullptr, 16) & 0x10000) != 0) {
            return true;
        }
    }
    return false;
}

/// Waits up to `ms` while `process` runs for `done()` to hold; whether it holds.
template <typename Done>
bool waitWhileRunning(QProcess& process, Done done, int ms = 20000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired() || process.state() != QProcess::Running) {
            return done();
        }
        process.waitForFinished(50);
    }
    return true;
}

/// Waits while `process` runs for the lock at `path` to name it: held (the file is made
/// before it is locked and written).
inline bool waitForLock(QProcess& process, const QString& path, int ms = 20000) {
    return waitWhileRunning(
        process, [&] { return namesProcess(path, process.processId()); }, ms);
}

/// Waits while `process` runs for it to listen at the socket `path`, where a second start
/// asks it to come to the front: it listens once its main window is up, some time after it
/// holds the lock that the second start finds first.
inline bool waitForSocket(QProcess& process, const QString& path, int ms = 20000) {
    return waitWhileRunning(
        process, [&] { return listensAt(path); }, ms);
}

struct ProgramRun {
    int exitCode = -1;  // -2 when it crashed, -1 when it did not end in time
    QByteArray out;
    QByteArray err;
};

/// A private HOME with XDG_RUNTIME_DIR (0700), data and cache folders inside it.
class ProgramHome {
  public:
    ProgramHome() {
        QDir(home_.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(
            runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A user who has ticked "Don't show this again" on the first start's word on the
        // built-in history: the tests that are not about that message start as that user.
        QDir(home_.path()).mkpath(QStringLiteral("config/duzor-analyzer"));
        QFile settings(home_.filePath(QStringLiteral("config/duzor-analyzer/duzor-analyzer.conf")));
        if (settings.open(QIODevice::WriteOnly)) {
            settings.write("[start]\nhistoryEndNoticeDismissed=true\n");
        }
    }
    bool isValid() const { return home_.isValid(); }
    QString path() const { return home_.path(); }
    QString runtimeDir() const { return home_.filePath(QStringLiteral("runtime")); }
    QString lockPath() const { return runtimeDir() + QStringLiteral("/duzor-analyzer.lock"); }
    QString socketPath() const { return runtimeDir() + QStringLiteral("/duzor-analyzer.socket"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home_.filePath(QStringLiteral("state")));
        return env;
    }

    /// Runs the program to its end, in `workingDir` when one is given; killed when it has
    /// not ended within `ms` (exitCode -1).
    ProgramRun run(const QStringList& arguments, const QString& workingDir = {},
                   int ms = 60000) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        if (!workingDir.isEmpty()) {
            process.setWorkingDirectory(workingDir);
        }
        process.start(QStringLiteral(DUZOR_ANALYZER_EXE), arguments);
        ProgramRun result;
        if (!process.waitForFinished(ms)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

  private:
    QTemporaryDir home_;
};

/// The program running in the background; killed when the test is done with it.
class RunningProgram {
  public:
    RunningProgram(const ProgramHome& home, const QStringList& arguments = {}) {
        process_.setProcessEnvironment(home.environment());
        process_.start(QStringLiteral(DUZOR_ANALYZER_EXE), arguments);
        process_.waitForStarted();
    }
    ~RunningProgram() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    qint64 pid() const { return process_.processId(); }
    bool isRunning() const { return process_.state() == QProcess::Running; }
    /// Ends within `ms`: true, and the exit code is read with exitCode().
    bool waitForExit(int ms) { return process_.waitForFinished(ms); }
    int exitCode() const {
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
    }

    /// Waits up to `ms` for standard error to hold `text`; what it holds so far.
    QByteArray waitForError(const QByteArray& text, int ms = 20000) {
        const QDeadlineTimer deadline(ms);
        while (!err_.contains(text) && !deadline.hasExpired() &&
               process_.state() == QProcess::Running) {
            process_.waitForReadyRead(50);
            err_ += process_.readAllStandardError();
        }
        err_ += process_.readAllStandardError();
        return err_;
    }
    /// Waits up to `ms` for the lock at `path` to name this run (the free waitForLock),
    /// keeping what it says meanwhile.
    bool waitForLock(const QString& path, int ms = 20000) {
        return keepingErrors([&] { return test::waitForLock(process_, path, ms); });
    }
    /// Waits up to `ms` for this run to listen at the socket `path` (the free waitForSocket).
    bool waitForSocket(const QString& path, int ms = 20000) {
        return keepingErrors([&] { return test::waitForSocket(process_, path, ms); });
    }
    QByteArray standardError() {
        err_ += process_.readAllStandardError();
        return err_;
    }

  private:
    template <typename Wait>
    bool keepingErrors(Wait wait) {
        const bool done = wait();
        err_ += process_.readAllStandardError();
        return done;
    }

    QProcess process_;
    QByteArray err_;
};

}  // namespace duzor::test
