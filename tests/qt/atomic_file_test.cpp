// Whole-file writes: a save killed at each of its steps leaves the old file or the new
// one whole, and what it left beside them is removed at the next start (only this
// program's own temporaries, only old ones); the file is synced before the rename and the
// folder after it, in the syscalls too; a replaced file keeps its mode; the three ways of
// taking the name.
#include "qt/files/atomic_file.h"
#include "file_helpers.h"
#include "private_environment.h"
#include "qt/files/link_rule.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

namespace duzor {
namespace {

// Sets the modification time of `path` `seconds` into the past.
void age(const QString& path, int seconds) {
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
              0);
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

// Kills the process when step `step` comes for the `nth` time (1-based).
class KillingDisk final : public SaveDisk {
  public:
    KillingDisk(SaveStep step, int nth) : step_(step), nth_(nth) {}
    int beforeStep(SaveStep step) override {
        if (step == step_ && --nth_ == 0) {
            ::kill(::getpid(), SIGKILL);
        }
        return 0;
    }

  private:
    SaveStep step_;
    int nth_;
};

// Fails step `step` with `error`; records the steps asked for.
class FailingDisk final : public SaveDisk {
  public:
    explicit FailingDisk(SaveStep step, int error = EIO) : step_(step), error_(error) {}
    int beforeStep(SaveStep step) override {
        steps.push_back(step);
        return step == step_ ? error_ : 0;
    }
    std::vector<SaveStep> steps;

  private:
    SaveStep step_;
    int error_;
};

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("draws.csv"));
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(AtomicFileTest, ASaveKilledAtAnyStepLeavesAWholeFileAndTheNextStartClearsUp) {
    const QByteArray oldBytes(100000, 'a');  // two chunks, so a kill can fall between them
    const std::string newBytes(150000, 'b');
    struct Point {
        const char* name;
        SaveStep step;
        int nth;
        bool renamed;  // the new file is in place
    };
    const std::vector<Point> points{
        {"before the create", SaveStep::create, 1, false},
        {"after the create", SaveStep::write, 1, false},
        {"between two writes", SaveStep::write, 2, false},
        {"before the sync", SaveStep::sync, 1, false},
        {"before the rename", SaveStep::rename, 1, false},
        {"after the rename", SaveStep::syncFolder, 1, true},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        writeFile(path_, oldBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingDisk disk(point.step, point.nth);
            (void)writeFileAtomically(path_, newBytes, WriteMode::replaceFollowingLink, disk);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(contentOf(path_), point.renamed ? QByteArray::fromStdString(newBytes) : oldBytes);

        // A fresh leftover may belong to a save under way: it stays; an old one goes.
        removeLeftoverTemporaries(path_);
        const QStringList left = namesIn(dir_.path());
        for (const QString& name : left) {
            if (name != QStringLiteral("draws.csv")) {
                EXPECT_TRUE(isOwnTemporaryName(name, QStringLiteral("draws.csv")))
                    << name.toStdString();
                age(dir_.filePath(name), 61);
            }
        }
        EXPECT_EQ(removeLeftoverTemporaries(path_), left.size() - 1);
        EXPECT_EQ(namesIn(dir_.path()), QStringList{QStringLiteral("draws.csv")});
    }
}

// The program's own names, letter by letter: a temporary is "." target, maybe a recovery
// file's stamp, ".duzor-save-" and 8 letters or digits; a recovery file is target,
// ".recovered-", 8 and 6 digits and maybe a counter. Digits are ASCII ones only.
TEST(OwnFileNames, TemporariesAndRecoveryFilesAreKnownByTheirWholeName) {
    const QString target = QStringLiteral("draws.csv");
    const struct {
        const char* name;
        bool temporary;
        bool recovery;
    } cases[] = {
        {".draws.csv.duzor-save-AbCd1234", true, false},
        {".draws.csv.recovered-20240102-030405.duzor-save-x1y2z3w4", true, false},
        {".draws.csv.recovered-20240102-030405-12.duzor-save-x1y2z3w4", true, false},
        {".draws.csv.duzor-save-AbCd123", false, false},    // 7 after the mark
        {".draws.csv.duzor-save-AbCd12345", false, false},  // 9
        {".draws.csv.duzor-save-AbCd-234", false, false},
        {".draws.csv.recovered-2024010-030405.duzor-save-x1y2z3w4", false, false},
        {".draws.csv.recovered-20240102-030405-.duzor-save-x1y2z3w4", false, false},
        {".draws.csv.bak.duzor-save-AbCd1234", false, false},
        {".draws.csv2.duzor-save-AbCd1234", false, false},
        {"draws.csv.recovered-20240102-030405", false, true},
        {"draws.csv.recovered-20240102-030405-3", false, true},
        {"draws.csv.recovered-20240102-0304056", false, false},
        {"draws.csv.recovered-20240102_030405", false, false},
        {"draws.csv.recovered-20240102-030405-", false, false},
        {"draws.csv.recovered-20240102-030405-3a", false, false},
        {"draws.csv.recovered-20240102-030405.csv", false, false},
        {"draws.csvXrecovered-20240102-030405", false, false},
        {"other.csv.recovered-20240102-030405", false, false},
        {".draws.csv.recovered-20240102-030405", false, false},
        {"draws.csv", false, false},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(isOwnTemporaryName(name, target), c.temporary) << c.name;
        EXPECT_EQ(isRecoveryFileName(name, target), c.recovery) << c.name;
    }
    // Arabic-Indic digits are digits to Unicode, not to the program's names.
    const QString arabic =
        QStringLiteral("draws.csv.recovered-2024010") + QChar(0x0662) + QStringLiteral("-030405");
    EXPECT_FALSE(isRecoveryFileName(arabic, target));
    // A name with a character a regular expression would treat specially matches itself.
    EXPECT_TRUE(isRecoveryFileName(QStringLiteral("d(r)a*ws.csv.recovered-20240102-030405"),
                                   QStringLiteral("d(r)a*ws.csv")));
    EXPECT_FALSE(isRecoveryFileName(QStringLiteral("draaws.csv.recovered-20240102-030405"),
                                    QStringLiteral("dra*ws.csv")));
}

TEST_F(AtomicFileTest, OnlyTheProgramsOwnOldTemporariesAreRemoved) {
    writeFile(path_, "data");
    const QStringList own{
        QStringLiteral(".draws.csv.duzor-save-AbCd1234"),
        QStringLiteral(".draws.csv.recovered-20240102-030405.duzor-save-x1y2z3w4")};
    const QStringList others{
        QStringLiteral("draws.csv.backup"),                // QSaveFile-like, or the user's own
        QStringLiteral(".draws.csv.duzor-save-short"),     // not the program's naming
        QStringLiteral(".other.csv.duzor-save-AbCd1234"),  // another data file's
        QStringLiteral("draws.csv.duzor-save-AbCd1234"),   // not hidden
    };
    for (const QString& name : own + others) {
        writeFile(dir_.filePath(name), "x");
        age(dir_.filePath(name), 3600);
    }
    // A symlink and a folder of the program's naming are no temporaries of its own.
    const QString link = dir_.filePath(QStringLiteral(".draws.csv.duzor-save-LinkLink"));
    ASSERT_EQ(symlink("draws.csv", QFile::encodeName(link).constData()), 0);
    age(link, 3600);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral(".draws.csv.duzor-save-DirDirDi")));
    if (geteuid() == 0) {
        // One of another user's: root can make it, and it must stay.
        const QString foreign = dir_.filePath(QStringLiteral(".draws.csv.duzor-save-Foreign1"));
        writeFile(foreign, "x");
        age(foreign, 3600);
        ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), 12345, 12345), 0);
    }

    EXPECT_EQ(removeLeftoverTemporaries(path_), own.size());
    const QStringList left = namesIn(dir_.path());
    for (const QString& name : own) {
        EXPECT_FALSE(left.contains(name)) << name.toStdString();
    }
    for (const QString& name : others) {
        EXPECT_TRUE(left.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(left.contains(QStringLiteral(".draws.csv.duzor-save-LinkLink")));
    EXPECT_TRUE(left.contains(QStringLiteral(".draws.csv.duzor-save-DirDirDi")));
    EXPECT_EQ(left.contains(QStringLiteral(".draws.csv.duzor-save-Foreign1")), geteuid() == 0);
}

TEST_F(AtomicFileTest, AFailedStepLeavesTheOldFileAndNoTemporary) {
    for (const SaveStep step :
         {SaveStep::create, SaveStep::write, SaveStep::sync, SaveStep::rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        writeFile(path_, "old");
        FailingDisk disk(step, ENOSPC);
        const Expected<FileState, WriteFailure> outcome =
            writeFileAtomically(path_, "new", WriteMode::replaceFollowingLink, disk);
        ASSERT_FALSE(outcome);
        EXPECT_TRUE(outcome.error().why.contains(qt_error_string(ENOSPC)))
            << outcome.error().why.toStdString();
        EXPECT_EQ(outcome.error().code, ENOSPC);
        EXPECT_FALSE(outcome.error().written.exists);
        EXPECT_EQ(contentOf(path_), "old");
        EXPECT_EQ(namesIn(dir_.path()), QStringList{QStringLiteral("draws.csv")});
    }
}

TEST_F(AtomicFileTest, TheFolderIsSyncedAfterTheRename) {
    FailingDisk record(SaveStep::create, 0);  // fails nothing: records the order
    const Expected<FileState, WriteFailure> outcome =
        writeFileAtomically(path_, "new", WriteMode::replaceFollowingLink, record);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(record.steps,
              (std::vector<SaveStep>{SaveStep::create, SaveStep::write, SaveStep::sync,
                                     SaveStep::rename, SaveStep::syncFolder}));
    EXPECT_EQ(outcome->size, 3);
    EXPECT_EQ(outcome->hash, contentState("new").hash);

    // When the folder cannot be synced the file is in place but the save says so.
    FailingDisk noSync(SaveStep::syncFolder);
    const Expected<FileState, WriteFailure> unsynced =
        writeFileAtomically(path_, "newer", WriteMode::replaceFollowingLink, noSync);
    ASSERT_FALSE(unsynced);
    EXPECT_TRUE(unsynced.error().written.exists);
    EXPECT_EQ(contentOf(path_), "newer");
}

// The syscalls themselves, as the kernel sees them (the seam above only sees the steps
// asked for): the new file is synced before the rename, the folder after it.
TEST_F(AtomicFileTest, TheSyscallsSyncTheFileRenameItAndSyncTheFolder) {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    QProcess traced;
    QProcessEnvironment env = privateEnvironment(dir_.filePath(QStringLiteral("home")));
    // LeakSanitizer cannot work under a tracer (the sanitizer build).
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    traced.setProcessEnvironment(env);
    traced.start(QStringLiteral("strace"),
                 {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-e"),
                  QStringLiteral("trace=fsync,fdatasync,rename,renameat,renameat2"),
                  QStringLiteral(DUZOR_ANALYZER_EXE), QStringLiteral("--export-history"), path_});
    ASSERT_TRUE(traced.waitForFinished(60000));
    const QString trace = QString::fromLocal8Bit(traced.readAllStandardError());
    if (traced.exitCode() != 0 && trace.contains(QStringLiteral("PTRACE"))) {
        GTEST_SKIP() << "strace may not trace here";
    }
    ASSERT_EQ(traced.exitCode(), 0) << trace.toStdString();
    const QString temporary =
        QRegularExpression::escape(dir_.path() + QStringLiteral("/.draws.csv.duzor-save-"));
    const QStringList calls = trace.split(QLatin1Char('\n'));
    const auto indexOf = [&calls](const QString& pattern) {
        return calls.indexOf(QRegularExpression(pattern));
    };
    const qsizetype fileSync = indexOf(QStringLiteral("^(\\[pid +\\d+\\] )?f(data)?sync\\(\\d+<") +
                                       temporary + QStringLiteral("\\w+>\\)\\s*= 0"));
    const qsizetype rename =
        indexOf(QStringLiteral("^(\\[pid +\\d+\\] )?rename(at2?)?\\(.*") + temporary +
                QStringLiteral("\\w+\", .*\"") + QRegularExpression::escape(path_) +
                QStringLiteral("\".*\\)\\s*= 0"));
    const qsizetype folderSync =
        indexOf(QStringLiteral("^(\\[pid +\\d+\\] )?fsync\\(\\d+<") +
                QRegularExpression::escape(dir_.path()) + QStringLiteral(">\\)\\s*= 0"));
    EXPECT_GE(fileSync, 0) << trace.toStdString();
    EXPECT_GT(rename, fileSync) << trace.toStdString();
    EXPECT_GT(folderSync, rename) << trace.toStdString();
}

// A user's name is followed through its links only as the kernel's protected-symlinks
// rule would: in a sticky folder that anyone can write, a link of another user (the owner
// seam stands in for one, which only root could plant) is not followed, one of the user's
// own or of the folder's owner is; a folder that anyone can write and that is not sticky
// takes no file at all, through the program's options either.
TEST_F(AtomicFileTest, LinksAreFollowedAsTheKernelWouldAndOpenFoldersAreRefused) {
    const QString shared = dir_.filePath(QStringLiteral("shared"));
    const QString open = dir_.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(shared) && QDir().mkpath(open));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0777), 0);
    const QString victim = dir_.filePath(QStringLiteral("victim"));
    writeFile(victim, "victim");
    const QString link = shared + QStringLiteral("/draws.csv");
    ASSERT_EQ(symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()),
              0);
    constexpr uid_t stranger = 4242;
    struct Row {
        const char* name;
        bool linkIsStrangers;
        bool folderIsStrangers;
        bool followed;
    };
    for (const Row& row : {Row{"another user's link", true, false, false},
                           Row{"the folder owner's link", true, true, true},
                           Row{"the user's own link", false, false, true}}) {
        SCOPED_TRACE(row.name);
        writeFile(victim, "victim");
        const OwnerOf previous = setOwnerOfForTests([&](const QString& path, uid_t real) {
            const bool strangers =
                (path == link && row.linkIsStrangers) || (path == shared && row.folderIsStrangers);
            return strangers ? stranger : real;
        });
        const Expected<FileState, WriteFailure> outcome =
            writeFileAtomically(link, "csv", WriteMode::replaceFollowingLink);
        setOwnerOfForTests(previous);
        EXPECT_EQ(outcome.hasValue(), row.followed);
        EXPECT_EQ(contentOf(victim), row.followed ? "csv" : "victim");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        if (!row.followed) {
            EXPECT_TRUE(outcome.error().why.contains(QStringLiteral("another user")))
                << outcome.error().why.toStdString();
        }
    }

    const QString inOpen = open + QStringLiteral("/draws.csv");
    const Expected<FileState, WriteFailure> refused =
        writeFileAtomically(inOpen, "csv", WriteMode::replaceFollowingLink);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().why.contains(QStringLiteral("any user can write the folder")));
    QProcess exported;
    exported.setProcessEnvironment(privateEnvironment(dir_.filePath(QStringLiteral("home"))));
    exported.start(QStringLiteral(DUZOR_ANALYZER_EXE),
                   {QStringLiteral("--export-history"), inOpen});
    ASSERT_TRUE(exported.waitForFinished(60000));
    EXPECT_EQ(exported.exitCode(), 1);
    EXPECT_TRUE(exported.readAllStandardError().contains("any user can write the folder"));
    EXPECT_EQ(namesIn(open), QStringList());
}

// A replaced file keeps its permissions, whatever the umask would give a new one.
TEST_F(AtomicFileTest, AReplacedFileKeepsItsMode) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        SCOPED_TRACE(mode);
        writeFile(path_, "old");
        ASSERT_EQ(chmod(QFile::encodeName(path_).constData(), mode), 0);
        ASSERT_TRUE(writeFileAtomically(path_, "new", WriteMode::replaceFollowingLink));
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(path_).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(contentOf(path_), "new");
    }
}

TEST_F(AtomicFileTest, TheNameIsTakenAsTheModeSays) {
    const QString target = dir_.filePath(QStringLiteral("target"));
    writeFile(target, "target");
    ASSERT_EQ(symlink("target", QFile::encodeName(path_).constData()), 0);

    // The user's own name: written through the link, which stays.
    ASSERT_TRUE(writeFileAtomically(path_, "one", WriteMode::replaceFollowingLink));
    EXPECT_TRUE(QFileInfo(path_).isSymLink());
    EXPECT_EQ(contentOf(target), "one");

    // A name of the program's own: the link is replaced, its target untouched.
    ASSERT_TRUE(writeFileAtomically(path_, "two", WriteMode::replace));
    EXPECT_FALSE(QFileInfo(path_).isSymLink());
    EXPECT_EQ(contentOf(path_), "two");
    EXPECT_EQ(contentOf(target), "one");

    // Only a free name: an existing file (or link) is never replaced.
    const Expected<FileState, WriteFailure> taken =
        writeFileAtomically(target, "three", WriteMode::newNameOnly);
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error().code, EEXIST);
    EXPECT_EQ(contentOf(target), "one");
    const QString fresh = dir_.filePath(QStringLiteral("fresh"));
    ASSERT_TRUE(writeFileAtomically(fresh, "four", WriteMode::newNameOnly));
    EXPECT_EQ(contentOf(fresh), "four");
    EXPECT_EQ(namesIn(dir_.path()),
              (QStringList{QStringLiteral("draws.csv"), QStringLiteral("fresh"),
                           QStringLiteral("target")}));
}

}  // namespace
}  // namespace duzor
