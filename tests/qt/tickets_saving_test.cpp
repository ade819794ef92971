// The register of My Tickets saved as the draws are, through the program's own end: a
// full disk (the edit stays, the end asks Retry / Save As… / Discard N Tickets), a
// read-only folder (a signal puts the tickets in a recovery file in the state folder,
// which the next start offers back), another user's lock (said at once, with "Save
// Elsewhere…" or "Read Only"), and SIGTERM with the window open and a ticket unsaved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "../support/fixtures.h"
#include "app/analyzer_app.h"
#include "file_helpers.h"
#include "qt/files/recovery_files.h"
#include "qt/startup/quit_signals.h"
#include "qt/tickets/tickets_store.h"
#include "qt/tickets/tickets_tool.h"
#include "qt/tickets/tickets_window.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

const QByteArray oneTicket =
    "label,numbers,first_draw,last_draw,stake\n"
    "first,1 2 3 4 5 6,1995-02-04,,1\n";

// A disk that is full while `full` is set.
class FullRegisterDisk final : public SaveDisk {
  public:
    int beforeStep(SaveStep step) override { return full && step == SaveStep::write ? ENOSPC : 0; }
    std::atomic<bool> full = true;
};

// The program (headless, over the fake window system) with its ticket book on the register
// `path`, opened as My Tickets opens it.
struct KeptTickets {
    explicit KeptTickets(const QString& path, SaveDisk& disk = realDisk(),
                         const FileOwners& owners = systemOwners())
        : store(path, disk, owners), keeper(store) {
        OpenedRegister opened = store.open();
        lock = opened.lock;
        book().setKeeper(&keeper);
        book().open(std::move(opened.tickets), opened.notice.toStdString());
    }
    ~KeptTickets() { book().setKeeper(nullptr); }
    TicketBook& book() { return t.app->tickets(); }
    /// Adds a ticket of the numbers 7..12 as the Add dialog does.
    void addTicket() {
        std::vector<Ticket> after = book().tickets();
        after.push_back(*readTicketRegister("label,numbers,first_draw,last_draw,stake\n"
                                            "added,7 8 9 10 11 12,1995-02-08,,\n")
                             ->begin());
        book().change(std::move(after), "Add Ticket");
    }

    TestApp t;
    TicketsStore store;
    TicketsWriter keeper;
    UserFileLock::State lock;
};

class TicketsSavingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("tickets.csv"));
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(TicketsSavingTest, AFullDiskKeepsTheTicketAndTheEndAsksForIt) {
    writeFile(path_, oneTicket);
    FullRegisterDisk disk;
    KeptTickets kept(path_, disk);
    kept.addTicket();
    kept.keeper.finishSaves();
    ASSERT_EQ(kept.t.windows.messages.size(), 1u);
    EXPECT_NE(kept.t.windows.messages[0].find(qt_error_string(ENOSPC).toStdString()),
              std::string::npos);
    EXPECT_NE(kept.t.windows.messages[0].find("The tickets entered stay in this window; saving is "
                                              "tried again at the next change"),
              std::string::npos)
        << kept.t.windows.messages[0];
    EXPECT_EQ(contentOf(path_), oneTicket);

    // The end tries once more and asks; Retry, once the disk has room, saves it and ends.
    kept.t.windows.answers = {0};
    kept.t.windows.duringModal = [&disk] { disk.full = false; };
    kept.t.press(cmdExitProgram);
    ASSERT_EQ(kept.t.windows.questions.size(), 1u);
    EXPECT_EQ(kept.t.windows.questions[0].choices,
              (std::vector<std::string>{"Retry", "Save As\u2026", "Discard 1 Ticket"}));
    EXPECT_TRUE(kept.t.windows.ended);
    EXPECT_EQ(contentOf(path_).toStdString(), ticketRegisterText(kept.book().tickets()));
}

// The register's folder mounted read-only: the register is read, an edit cannot be saved,
// and a signal puts the ticket in a recovery file in the program's state folder; the next start,
// the folder writable again, offers it back, and "Take Back" saves it to the register and removes
// the recovery file. Mounting the small file system needs root.
TEST_F(TicketsSavingTest, AReadOnlyFolderSendsTheTicketsToARecoveryFileThatComesBack) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a file system of the test's own needs root";
    }
    const QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    ASSERT_TRUE(QDir::isAbsolutePath(state));
    QTemporaryDir mountPoint;
    const QByteArray where = QFile::encodeName(mountPoint.path());
    ASSERT_EQ(mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0755"), 0)
        << std::strerror(errno);
    const QString path = mountPoint.filePath(QStringLiteral("tickets.csv"));
    writeFile(path, oneTicket);
    ASSERT_EQ(mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
    QString recovered;
    {
        KeptTickets kept(path);
        EXPECT_EQ(kept.book().tickets().size(), 1u);  // read, if not written
        kept.addTicket();
        kept.keeper.finishSaves();
        kept.t.app->endProgram(EndReason::signal);
        EXPECT_TRUE(kept.t.windows.ended);
        EXPECT_TRUE(kept.t.windows.questions.empty());
        const QStringList found = recoveryFiles(path);
        ASSERT_EQ(found.size(), 1);
        recovered = found.front();
        EXPECT_TRUE(recovered.startsWith(state + QStringLiteral("/duzor-analyzer/recovered/")))
            << recovered.toStdString();
        EXPECT_EQ(contentOf(recovered).toStdString(), ticketRegisterText(kept.book().tickets()));
        ASSERT_EQ(kept.t.windows.told.size(), 1u);
        EXPECT_NE(kept.t.windows.told[0].find("The 1 ticket not saved are kept in " +
                                              recovered.toStdString()),
                  std::string::npos)
            << kept.t.windows.told[0];
    }
    ASSERT_EQ(mount(nullptr, where.constData(), nullptr, MS_REMOUNT, nullptr), 0)
        << std::strerror(errno);
    {
        KeptTickets next(path);
        next.t.windows.answers = {0};  // Take Back
        offerTicketsRecovery(*next.t.app, next.keeper, next.store);
        ASSERT_EQ(next.t.windows.questions.size(), 1u);
        EXPECT_EQ(next.t.windows.questions[0].choices,
                  (std::vector<std::string>{"Take Back", "Keep for Later", "Delete"}));
        EXPECT_NE(next.t.windows.questions[0].text.find("1 ticket of it is not in the register"),
                  std::string::npos)
            << next.t.windows.questions[0].text;
        EXPECT_EQ(next.book().tickets().size(), 2u);
        EXPECT_EQ(contentOf(path).toStdString(), ticketRegisterText(next.book().tickets()));
        EXPECT_FALSE(QFile::exists(recovered));
    }
    ASSERT_EQ(umount2(where.constData(), MNT_DETACH), 0) << std::strerror(errno);
}

// Another user's lock on the register is said at once, in a line and asked, naming the
// owner. "Save Elsewhere…" keeps the tickets in the file chosen from then on; "Read
// Only" saves nothing, leaves their lock alone, and the end asks for the tickets.
TEST_F(TicketsSavingTest, AnotherUsersLockIsSaidAtOnceWithSaveElsewhere) {
    writeFile(path_, oneTicket);
    const QString lock = path_ + QStringLiteral(".lock");
    writeFile(lock, "");
    const PlantedByAnother theirs(lock);
    const QString elsewhere = dir_.filePath(QStringLiteral("mine.csv"));
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice == 0 ? "save elsewhere" : "read only");
        QFile::remove(elsewhere);
        KeptTickets kept(path_, realDisk(), theirs);
        ASSERT_EQ(kept.lock, UserFileLock::State::heldByAnotherUser);
        kept.t.windows.answers = {choice};
        kept.t.windows.savedFiles = {elsewhere.toStdString()};
        settleRegisterLock(*kept.t.app, kept.store);
        ASSERT_EQ(kept.t.windows.questions.size(), 1u);
        EXPECT_EQ(kept.t.windows.questions[0].choices,
                  (std::vector<std::string>{"Save Elsewhere\u2026", "Read Only"}));
        EXPECT_NE(kept.t.windows.questions[0].text.find("mallory"), std::string::npos);
        ASSERT_EQ(kept.t.windows.told.size(), 1u);
        EXPECT_NE(kept.t.windows.told[0].find(lock.toStdString()), std::string::npos);

        kept.addTicket();
        kept.keeper.finishSaves();
        EXPECT_EQ(contentOf(path_), oneTicket);  // never written
        EXPECT_TRUE(QFileInfo::exists(lock));    // theirs, left alone
        if (choice == 0) {
            EXPECT_FALSE(kept.book().hasUnsavedTickets());
            EXPECT_EQ(contentOf(elsewhere).toStdString(),
                      ticketRegisterText(kept.book().tickets()));
            continue;
        }
        EXPECT_TRUE(kept.book().hasUnsavedTickets());
        EXPECT_FALSE(QFileInfo::exists(elsewhere));
        kept.t.windows.answers = {2};  // Discard 1 Ticket
        kept.t.press(cmdExitProgram);
        ASSERT_EQ(kept.t.windows.questions.size(), 2u);
        EXPECT_NE(kept.t.windows.questions[1].text.find("runs read-only"), std::string::npos)
            << kept.t.windows.questions[1].text;
        EXPECT_TRUE(kept.t.windows.ended);
    }
}

// SIGTERM while My Tickets is open over a ticket that cannot be saved (another program
// changed the register meanwhile, and the question was put off): the end of the program,
// by the self-pipe as for any signal, keeps the ticket in a recovery file beside the
// register and leaves the other program's file as it was.
TEST_F(TicketsSavingTest, ASignalWithTheWindowOpenKeepsTheUnsavedTicket) {
    writeFile(path_, oneTicket);
    KeptTickets kept(path_);
    const ProgramEnds ends(*kept.t.app);
    TicketsWindow window([&kept]() -> const DrawHistory& { return kept.t.app->history(); },
                         kept.book());
    window.show();
    const QByteArray theirs = oneTicket + "theirs,1 2 3 4 5 7,1995-02-04,,\n";
    writeFile(path_, theirs);
    kept.addTicket();
    kept.keeper.finishSaves();  // refused; the question is closed
    ASSERT_EQ(kept.t.windows.questions.size(), 1u);
    EXPECT_EQ(window.table()->rowCount(), 2);
    EXPECT_FALSE(window.notice().isEmpty());
    ::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&kept] { return kept.t.windows.ended; }));
    EXPECT_EQ(contentOf(path_), theirs);
    const QStringList found = recoveryFiles(path_);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(QFileInfo(found.front()).absolutePath(), QFileInfo(path_).absolutePath());
    EXPECT_EQ(contentOf(found.front()).toStdString(), ticketRegisterText(kept.book().tickets()));
}

}  // namespace
}  // namespace duzor
