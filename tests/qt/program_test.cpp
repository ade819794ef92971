// The real program as a process: command-line options, the CSV export, the snapshot,
// and the single-instance rule with two real processes on the offscreen platform.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

QProcessEnvironment testEnvironment(const QString& runtimeDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // No data file of the user's own: every run starts on the built-in history.
    env.insert(QStringLiteral("XDG_DATA_HOME"), runtimeDir);
    return env;
}

ProcessResult runProgram(const QStringList& arguments, const QString& runtimeDir) {
    QProcess process;
    process.setProcessEnvironment(testEnvironment(runtimeDir));
    process.start(QStringLiteral(DUZOR_ANALYZER_EXE), arguments);
    ProcessResult run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
    }
    ProcessResult run(const QStringList& arguments) {
        return runProgram(arguments, runtime_.path());
    }
    /// Starts the interactive program in the background.
    void startInteractive(QProcess& process) {
        process.setProcessEnvironment(testEnvironment(runtime_.path()));
        process.start(QStringLiteral(DUZOR_ANALYZER_EXE), QStringList{});
        ASSERT_TRUE(process.waitForStarted());
    }
    bool lockFileExists() const {
        return !QDir(runtime_.path())
                    .entryList({QStringLiteral("duzor-analyzer-*.lock")}, QDir::Files)
                    .isEmpty();
    }
    /// Waits up to ten seconds for a running instance to hold its lock.
    bool waitForLock() const {
        for (int i = 0; i < 200; ++i) {
            if (lockFileExists()) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }
    QTemporaryDir runtime_;
};

TEST_F(ProgramTest, ExportHistoryWritesTheExactCsv) {
    const ProcessResult r = run({QStringLiteral("--export-history"), QStringLiteral("-")});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 233);  // header, 231 draws, and the empty rest after the last '\n'
    EXPECT_EQ(lines[0], "index,date,n1,n2,n3,n4,n5,n6");
    EXPECT_EQ(lines[1], "0,1995-02-04,10,7,21,8,30,15");
    EXPECT_EQ(lines[2], "1,1995-02-08,25,28,10,15,11,23");
    EXPECT_EQ(lines[231], "230,1997-04-19,3,7,9,12,13,31");
    EXPECT_TRUE(lines[232].isEmpty());
}

TEST_F(ProgramTest, ExportHistoryToAFileMatchesStandardOutput) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("draws.csv"));
    ASSERT_EQ(run({QStringLiteral("--export-history"), path}).exitCode, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), run({QStringLiteral("--export-history"), QStringLiteral("-")}).out);
}

// A pipe named as the target is written through, not replaced by a regular file.
TEST_F(ProgramTest, ExportHistoryToAPipeWritesThroughIt) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess reader;
    reader.start(QStringLiteral("cat"), {pipe});
    ASSERT_TRUE(reader.waitForStarted());
    const ProcessResult r = run({QStringLiteral("--export-history"), pipe});
    if (!reader.waitForFinished(10000)) {
        reader.kill();
        reader.waitForFinished();
    }
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(reader.readAllStandardOutput(),
              run({QStringLiteral("--export-history"), QStringLiteral("-")}).out);
    const QFileInfo info(pipe);
    EXPECT_TRUE(info.exists() && !info.isFile()) << "the pipe was replaced";
}

TEST_F(ProgramTest, BadOptionsExitWithCode2AndAMessage) {
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--no-such-option")},
          QStringList{QStringLiteral("--snapshot")},
          QStringList{QStringLiteral("--export-history")}, QStringList{QStringLiteral("stray")}}) {
        const ProcessResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << arguments.join(' ').toStdString();
    }
    const ProcessResult help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--snapshot"));
    EXPECT_EQ(run({QStringLiteral("--version")}).exitCode, 0);
}

TEST_F(ProgramTest, SnapshotWritesTheMainWindowWithItsLogo) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("new/sub"));
    const ProcessResult r = run({QStringLiteral("--snapshot"), target});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QImage main(QDir(target).filePath(QStringLiteral("screen-0.png")));
    ASSERT_EQ(main.size(), QSize(640, 440));
    const QImage logo(QStringLiteral(DUZOR_SOURCE_DIR "/resources/logo.png"));
    ASSERT_EQ(logo.size(), QSize(198, 79));
    // The logo is copied unchanged at (221, 75); the light grey background around it.
    int differing = 0;
    for (int y = 0; y < 79; ++y) {
        for (int x = 0; x < 198; ++x) {
            differing += main.pixel(221 + x, 75 + y) != logo.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(main.pixel(5, 5), qRgb(0xC0, 0xC0, 0xC0));
}

// Every screen as it opens, pixel for pixel as the reference pictures in
// tests/qt/reference show it. The Random Numbers Generator shows a new set each time, so
// the insides of its six boxes are left out there.
TEST_F(ProgramTest, SnapshotsMatchTheReferencePictures) {
    QTemporaryDir dir;
    const ProcessResult r = run({QStringLiteral("--snapshot"), dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    auto randomDigits = [](int x, int y) {
        for (int k = 0; k < 6; ++k) {
            const int top = k % 2 == 0 ? 10 : 208;  // the boxes alternate high and low
            if (x > 100 * k + 13 && x < 100 * k + 125 && y > top + 5 && y < top + 165) {
                return true;
            }
        }
        return false;
    };
    for (int state = 0; state <= 13; ++state) {
        SCOPED_TRACE(state);
        const QString name = QStringLiteral("screen-%1.png").arg(state);
        const QImage shot =
            QImage(QDir(dir.path()).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage reference =
            QImage(QStringLiteral(DUZOR_SOURCE_DIR "/tests/qt/reference/") + name)
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.size(), reference.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (state == 10 && randomDigits(x, y)) {
                    continue;
                }
                if (shot.pixel(x, y) != reference.pixel(x, y)) {
                    first = differing++ == 0 ? QPoint(x, y) : first;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y() << ")";
    }
}

TEST_F(ProgramTest, ASecondStartEndsAtOnceWhileTheFirstRuns) {
    QProcess first;
    startInteractive(first);
    ASSERT_TRUE(waitForLock());
    QProcess second;
    startInteractive(second);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    // Neither option is refused while the program runs.
    QTemporaryDir dir;
    EXPECT_EQ(run({QStringLiteral("--snapshot"), dir.path()}).exitCode, 0);
    EXPECT_EQ(run({QStringLiteral("--export-history"), QStringLiteral("-")}).exitCode, 0);
    first.kill();
    first.waitForFinished();
}

TEST_F(ProgramTest, ALockLeftByACrashedRunDoesNotStopTheNextStart) {
    // A crash leaves the lock file behind: kill -9 the first instance.
    QProcess first;
    startInteractive(first);
    ASSERT_TRUE(waitForLock());
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(lockFileExists());
    QProcess next;
    startInteractive(next);
    // It keeps running (a refused start would end at once with code 0).
    EXPECT_FALSE(next.waitForFinished(1500));
    next.kill();
    next.waitForFinished();
}

}  // namespace
