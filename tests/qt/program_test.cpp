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

#include "private_environment.h"
#include "program_process.h"

namespace {

struct ProcessResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// No data file of the user's own: every run starts on the built-in history.
ProcessResult runProgram(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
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
        return runProgram(arguments, duzor::privateEnvironment(runtime_.path()));
    }
    /// Runs the program where there is no display at all and no platform is named.
    ProcessResult runWithoutDisplay(const QStringList& arguments) {
        QProcessEnvironment env = duzor::privateEnvironment(runtime_.path());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        return runProgram(arguments, env);
    }
    /// Starts the interactive program in the background.
    void startInteractive(QProcess& process) {
        process.setProcessEnvironment(duzor::privateEnvironment(runtime_.path()));
        process.start(QStringLiteral(DUZOR_ANALYZER_EXE), QStringList{});
        ASSERT_TRUE(process.waitForStarted());
    }
    QString lockPath() const {
        return runtime_.path() + QStringLiteral("/runtime/duzor-analyzer.lock");
    }
    QString socketPath() const {
        return runtime_.path() + QStringLiteral("/runtime/duzor-analyzer.socket");
    }
    bool lockFileExists() const { return QFileInfo::exists(lockPath()); }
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

// With neither DISPLAY nor WAYLAND_DISPLAY: the options that need no window work, a bad
// option is one line naming it (code 2), a plain start one line saying what is needed
// (code 1); nothing aborts.
TEST_F(ProgramTest, WithoutADisplayEveryOptionEndsAsStated) {
    const ProcessResult start = runWithoutDisplay({});
    EXPECT_EQ(start.exitCode, 1) << start.err.constData();
    EXPECT_EQ(start.err.count('\n'), 1) << start.err.constData();
    EXPECT_TRUE(start.err.contains("DISPLAY") && start.err.contains("--snapshot"))
        << start.err.constData();
    EXPECT_TRUE(start.out.isEmpty());

    const ProcessResult help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: duzor-analyzer [options]\n")) << help.out.constData();
    EXPECT_TRUE(help.out.contains("--snapshot <DIR>"));
    // The manual page repeats this sentence; every command that needs no display is in it.
    EXPECT_TRUE(
        help.out.contains("--snapshot, --export-history, --export-stats, --import and "
                          "--check-tickets need none."))
        << help.out.constData();
    EXPECT_FALSE(help.out.contains("--platform"));
    const ProcessResult helpAll = runWithoutDisplay({QStringLiteral("--help-all")});
    EXPECT_EQ(helpAll.exitCode, 0);
    EXPECT_TRUE(helpAll.out.contains("--platform <NAME>")) << helpAll.out.constData();
    const ProcessResult version = runWithoutDisplay({QStringLiteral("-v")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("duzor-analyzer ")) << version.out.constData();
    EXPECT_TRUE(version.err.isEmpty());

    QTemporaryDir shots;
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--snapshot"), shots.path()}).exitCode, 0);
    const ProcessResult csv = runWithoutDisplay({QStringLiteral("--export-history"), "-"});
    EXPECT_EQ(csv.exitCode, 0);
    EXPECT_TRUE(csv.out.startsWith("index,date,n1,n2,n3,n4,n5,n6\n"));
    EXPECT_TRUE(csv.err.isEmpty()) << csv.err.constData();

    struct Bad {
        QStringList arguments;
        const char* named;  // what the line must name
    };
    const std::vector<Bad> bad{
        {{QStringLiteral("--no-such-option")}, "no-such-option"},
        {{QStringLiteral("-x")}, "'x'"},
        {{QStringLiteral("--snapshot")}, "snapshot"},
        {{QStringLiteral("--export-history")}, "export-history"},
        {{QStringLiteral("--history"), QString()}, "--history"},
        {{QStringLiteral("stray")}, "stray"},
        {{QStringLiteral("--scale"), QStringLiteral("2")}, "--scale"},
        {{QStringLiteral("--snapshot"), shots.path(), QStringLiteral("--scale"),
          QStringLiteral("1.75")},
         "1.75"},
        {{QStringLiteral("--snapshot"), shots.path(), QStringLiteral("--scale"),
          QStringLiteral("two")},
         "two"},
        {{QStringLiteral("-platform")}, "platform"},
        {{QStringLiteral("a.csv"), QStringLiteral("b.csv")}, "'b.csv'"},
        {{QStringLiteral("--snapshot"), shots.path(), QStringLiteral("a.csv")}, "'a.csv'"},
        {{QStringLiteral("--format"), QStringLiteral("svg")}, "--format goes with --snapshot"},
        {{QStringLiteral("--snapshot"), shots.path(), QStringLiteral("--format"),
          QStringLiteral("jpg")},
         "'jpg'"},
        {{QStringLiteral("--snapshot"), shots.path(), QStringLiteral("--format"),
          QStringLiteral("pdf"), QStringLiteral("--scale"), QStringLiteral("2")},
         "--scale goes with --format png only"},
        // Refused before Qt is asked to load it (Qt's own failure aborts with a core).
        {{QStringLiteral("-platform"), QStringLiteral("nosuchplugin")}, "-platform nosuchplugin"},
    };
    for (const Bad& b : bad) {
        const ProcessResult r = runWithoutDisplay(b.arguments);
        const std::string line = r.err.toStdString();
        EXPECT_EQ(r.exitCode, 2) << b.named << ": " << line;
        EXPECT_EQ(r.err.count('\n'), 1) << line;
        EXPECT_TRUE(r.err.startsWith("duzor-analyzer: ")) << line;
        EXPECT_NE(line.find(b.named), std::string::npos) << line;
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// --scale 2 draws the pictures at scale 2: 1280 x 880, the logo's pixels as 2 x 2 blocks,
// and wherever the 1x picture has a pixel within an area of its colour, the block at 2x
// has that colour (text, drawn anew at the larger size, differs at its edges only).
TEST_F(ProgramTest, SnapshotsAtScale2AreDrawnAtScale2) {
    QTemporaryDir one;
    QTemporaryDir two;
    ASSERT_EQ(run({QStringLiteral("--snapshot"), one.path()}).exitCode, 0);
    const ProcessResult r =
        run({QStringLiteral("--snapshot"), two.path(), QStringLiteral("--scale"), "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QImage logo(QStringLiteral(DUZOR_SOURCE_DIR "/resources/logo.png"));
    for (int state = 0; state <= 13; ++state) {
        if (state == 10) {
            continue;  // a new random set each run
        }
        SCOPED_TRACE(state);
        const QString name = QStringLiteral("screen-%1.png").arg(state);
        const QImage small =
            QImage(QDir(one.path()).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage large =
            QImage(QDir(two.path()).filePath(name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(small.size(), QSize(640, 440));
        ASSERT_EQ(large.size(), QSize(1280, 880));
        int inAreas = 0;
        int differing = 0;
        for (int y = 1; y + 1 < small.height(); ++y) {
            for (int x = 1; x + 1 < small.width(); ++x) {
                const QRgb colour = small.pixel(x, y);
                bool area = true;
                for (int dy = -1; dy <= 1 && area; ++dy) {
                    for (int dx = -1; dx <= 1 && area; ++dx) {
                        area = small.pixel(x + dx, y + dy) == colour;
                    }
                }
                if (!area) {
                    continue;
                }
                ++inAreas;
                const bool block = large.pixel(2 * x, 2 * y) == colour &&
                                   large.pixel(2 * x + 1, 2 * y) == colour &&
                                   large.pixel(2 * x, 2 * y + 1) == colour &&
                                   large.pixel(2 * x + 1, 2 * y + 1) == colour;
                differing += block ? 0 : 1;
            }
        }
        EXPECT_GT(inAreas, 150000);
        EXPECT_LE(differing, inAreas / 2000) << differing << " of " << inAreas;
        if (state == 0) {
            int logoDiffering = 0;
            for (int y = 0; y < logo.height(); ++y) {
                for (int x = 0; x < logo.width(); ++x) {
                    for (int d = 0; d < 4; ++d) {
                        logoDiffering += large.pixel(2 * (221 + x) + d % 2, 2 * (75 + y) + d / 2) !=
                                         logo.pixel(x, y);
                    }
                }
            }
            EXPECT_EQ(logoDiffering, 0);
        }
    }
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
    ASSERT_TRUE(duzor::test::waitForLock(first, lockPath()));
    ASSERT_TRUE(duzor::test::waitForSocket(first, socketPath()));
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
    ASSERT_TRUE(duzor::test::waitForLock(first, lockPath()));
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
