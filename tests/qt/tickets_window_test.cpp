// The "My Tickets" window over a ticket book whose register lies in a private folder: the
// file written at every change (off the GUI thread) and taken back by undo, a bad file
// set aside untouched, a symlink at its name never written through, only regular files
// read (a pipe never waited on), a file another program changed read again with the edits
// applied to it and saved on, the lock of the run, the dialog that refuses what the file
// would, the Add dialog outliving its window and the end of the program, the check
// following the draw history, the ledger with the prize table and a real payout, amounts
// in the user's locale, and the window among the program's windows: the keys back to it
// after its dialogs and messages, in the order of the others. No setting of the user's is
// touched: the settings are an INI file of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "../support/fixtures.h"
#include "app/analyzer_app.h"
#include "file_helpers.h"
#include "history/history_file.h"
#include "qt/tickets/ticket_dialog.h"
#include "qt/tickets/ticket_report.h"
#include "qt/tickets/tickets_store.h"
#include "qt/tickets/tickets_window.h"
#include "qt/window/modal_loops.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

const QByteArray twoTickets =
    "label,numbers,first_draw,last_draw,stake\n"
    "first,1 2 3 4 5 6,1995-02-04,,1\n"
    "\"seven, system\",1 2 3 4 5 6 7,1995-02-08,1995-02-08,0.50\n";

// Answers each question with the next of `answers` (-1, closed, when none is left) and
// keeps the messages.
class AnsweringUser final : public FileUser {
  public:
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    int askChoice(std::string_view text, const std::vector<std::string>&, int) override {
        questions.emplace_back(text);
        if (answers.empty()) {
            return -1;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string chooseSaveFile(std::string_view, std::string_view) override { return {}; }
    void tellWithoutWindow(std::string_view) override {}
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<int> answers;
};

class TicketsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    QString path(const char* name = "tickets.csv") const {
        return folder_.filePath(QString::fromLatin1(name));
    }
    /// The window over a book of its own, the register opened as My Tickets opens it.
    std::unique_ptr<TicketsWindow> openWindow(QWidget* parent = nullptr) {
        book_.reset();
        keeper_.reset();
        store_ = std::make_unique<TicketsStore>(path());
        keeper_ = std::make_unique<TicketsWriter>(*store_);
        book_ = std::make_unique<TicketBook>(user_);
        OpenedRegister opened = store_->open();
        book_->setKeeper(keeper_.get());
        book_->open(std::move(opened.tickets), opened.notice.toStdString());
        return std::make_unique<TicketsWindow>([this]() -> const DrawHistory& { return history_; },
                                               *book_, parent);
    }
    /// Waits for the saves under way.
    void saved() { keeper_->finishSaves(); }

    QTemporaryDir folder_;
    AnsweringUser user_;
    // 208 draws of 1..6, the first and the second of them other numbers.
    DrawHistory history_ =
        plainHistory(208, {{0, drawOf({1, 2, 3, 10, 11, 12})}, {1, drawOf({1, 2, 3, 4, 5, 33})}});
    std::unique_ptr<TicketsStore> store_;
    std::unique_ptr<TicketsWriter> keeper_;
    std::unique_ptr<TicketBook> book_;
};

TEST_F(TicketsWindowTest, EveryChangeIsSavedAndUndoTakesItBackInTheFileToo) {
    writeFile(path(), twoTickets);
    auto window = openWindow();
    EXPECT_EQ(window->table()->rowCount(), 2);
    EXPECT_EQ(window->table()->item(1, 0)->text(), QStringLiteral("seven, system"));
    EXPECT_EQ(window->table()->item(1, 3)->text(), QStringLiteral("1995-02-08"));
    // The report beside the table checks them all together.
    EXPECT_TRUE(window->report()->toPlainText().contains(QStringLiteral("All 2 tickets together")));

    std::vector<Ticket> after = window->tickets();
    after.erase(after.begin());
    window->changeTickets(after, QStringLiteral("Remove"));
    EXPECT_EQ(window->table()->rowCount(), 1);
    saved();
    EXPECT_EQ(contentOf(path()).toStdString(), ticketRegisterText(after));
    window->book().undo();
    EXPECT_EQ(window->table()->rowCount(), 2);
    saved();
    EXPECT_EQ(contentOf(path()).toStdString(),
              ticketRegisterText(*readTicketRegister(twoTickets.toStdString())));

    // The keys of undo and redo, as the user presses them.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->tickets(), after);
    QTest::keyClick(window->table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->tickets().size(), 2u);
    QTest::keyClick(window->table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->tickets(), after);
    // Delete removes the selected ticket.
    window->selectRow(0);
    QTest::keyClick(window->table(), Qt::Key_Delete);
    EXPECT_TRUE(window->tickets().empty());
    saved();
    EXPECT_EQ(contentOf(path()), QByteArray("label,numbers,first_draw,last_draw,stake\n"));
}

TEST_F(TicketsWindowTest, ABadFileIsSetAsideUntouchedAndNamedByLineAndColumn) {
    const QByteArray bad =
        "label,numbers,first_draw,last_draw,stake\nx,1 2 3 4 5 34,1995-02-04,,\n";
    writeFile(path(), bad);
    auto window = openWindow();
    EXPECT_TRUE(window->tickets().empty());
    EXPECT_TRUE(
        window->notice().contains(QStringLiteral("tickets.csv:2: column 2: \"34\" is not a "
                                                 "number from 1 to 33")))
        << window->notice().toStdString();
    const QStringList aside =
        QDir(folder_.path()).entryList({QStringLiteral("tickets.csv.unreadable-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contentOf(folder_.filePath(aside.front())), bad);
    EXPECT_FALSE(QFile::exists(path()));
    const std::vector<Ticket> tickets = *readTicketRegister(twoTickets.toStdString());
    window->changeTickets(tickets, QStringLiteral("Add"));
    saved();
    EXPECT_EQ(contentOf(path()).toStdString(), ticketRegisterText(tickets));
}

TEST_F(TicketsWindowTest, ASymlinkAtTheNameIsReplacedNeverWrittenThrough) {
    writeFile(path("elsewhere.csv"), twoTickets);
    ASSERT_TRUE(QFile::link(path("elsewhere.csv"), path()));
    auto window = openWindow();
    EXPECT_EQ(window->tickets().size(), 2u);
    window->changeTickets({}, QStringLiteral("Remove all"));
    saved();
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(contentOf(path("elsewhere.csv")), twoTickets);
}

// A register another program changed is never written over: the user is asked, and "Not
// Now" leaves it as that program left it; "Reload" reads it again, applies this run's edits
// to it and saves on, as every later change does (it used to refuse every save until a
// restart).
TEST_F(TicketsWindowTest, AFileChangedByAnotherProgramIsReadAgainWithTheEditsAppliedToIt) {
    writeFile(path(), twoTickets);
    auto window = openWindow();
    const QByteArray edited = twoTickets + "third,7 8 9 10 11 12,1995-02-04,,\n";
    writeFile(path(), edited);
    user_.answers = {2};  // Not Now
    std::vector<Ticket> firstOnly = window->tickets();
    firstOnly.pop_back();
    window->changeTickets(firstOnly, QStringLiteral("Remove"));
    saved();
    ASSERT_EQ(user_.questions.size(), 1u);
    EXPECT_NE(user_.questions[0].find("another program changed the file"), std::string::npos)
        << user_.questions[0];
    EXPECT_EQ(contentOf(path()), edited);
    EXPECT_TRUE(window->notice().contains(QStringLiteral("another program changed the file")))
        << window->notice().toStdString();
    EXPECT_EQ(window->tickets(), firstOnly);  // the change stays in the window

    user_.answers = {0};  // Reload, at the next change's refusal
    window->changeTickets({}, QStringLiteral("Remove"));
    saved();
    saved();
    ASSERT_EQ(user_.questions.size(), 2u);
    // Theirs less the two of this run, removed: only the other program's ticket stays.
    const std::vector<Ticket> third = *readTicketRegister(
        "label,numbers,first_draw,last_draw,stake\nthird,7 8 9 10 11 12,1995-02-04,,\n");
    EXPECT_EQ(window->tickets(), third);
    EXPECT_EQ(contentOf(path()).toStdString(), ticketRegisterText(third));
    EXPECT_TRUE(window->notice().isEmpty()) << window->notice().toStdString();
    window->changeTickets({}, QStringLiteral("Remove"));
    saved();
    EXPECT_EQ(contentOf(path()), QByteArray("label,numbers,first_draw,last_draw,stake\n"));
    EXPECT_EQ(user_.questions.size(), 2u);
}

TEST_F(TicketsWindowTest, ASecondRunOnTheSameRegisterReadsButDoesNotWrite) {
    writeFile(path(), twoTickets);
    auto first = openWindow();
    TicketsStore second(path());
    const OpenedRegister opened = second.open();
    EXPECT_EQ(opened.tickets.size(), 2u);
    EXPECT_EQ(opened.lock, UserFileLock::State::heldByAnotherRun);
    EXPECT_TRUE(opened.notice.startsWith(QStringLiteral("Changes to the tickets are not saved")));
    EXPECT_FALSE(second.save({}));
    EXPECT_EQ(contentOf(path()), twoTickets);
}

// A run killed with My Tickets open leaves its lock file; the next start removes it,
// unless a live run holds it, and makes none where there is none.
TEST_F(TicketsWindowTest, ALockLeftByAnEndedRunIsClearedAtStart) {
    const QString lock = path() + QStringLiteral(".lock");
    clearLeftTicketsLock(path());
    EXPECT_FALSE(QFileInfo::exists(lock));
    writeFile(lock, "12345\n");
    clearLeftTicketsLock(path());
    EXPECT_FALSE(QFileInfo::exists(lock));
    auto open = openWindow();
    ASSERT_TRUE(QFileInfo::exists(lock));
    clearLeftTicketsLock(path());
    EXPECT_TRUE(QFileInfo::exists(lock));
    EXPECT_EQ(store_->registerLock().state(), UserFileLock::State::held);
}

// Runs `read` while a guard waits for it to end: should it wait on the pipe at `fifo`
// past a deadline, the guard lets it go by opening the pipe for writing, and the test
// fails. Either way the test ends.
template <typename Read>
auto withoutWaitingOn(const QString& fifo, Read read) {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool waited = false;
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        if (ended.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
            return;
        }
        waited = true;
        // Until it is let go: a writer that opens and closes ends a reader's wait in open().
        while (!ended.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    });
    auto result = read();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    ended.notify_one();
    guard.join();
    EXPECT_FALSE(waited) << "the read waited on the pipe " << fifo.toStdString();
    return result;
}

// Only a regular file is read, as the register or as an import: a pipe with no writer, a
// device or a folder is refused at once and named, and nothing is changed.
TEST_F(TicketsWindowTest, NoRegularFileIsReadAndNoneWaitedOn) {
    const QString pipe = path("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("folder.csv")));
    writeFile(path(), twoTickets);
    auto window = openWindow();
    for (const auto& [file, said] : {
             std::pair{pipe, QStringLiteral("pipe.csv is a named pipe (FIFO)")},
             std::pair{QStringLiteral("/dev/null"), QStringLiteral("null is a device")},
             std::pair{path("folder.csv"), QStringLiteral("folder.csv is a folder")},
         }) {
        SCOPED_TRACE(file.toStdString());
        const Expected<void, QString> imported =
            withoutWaitingOn(pipe, [&, &file = file] { return window->importFile(file); });
        ASSERT_FALSE(imported);
        EXPECT_EQ(imported.error().toStdString(),
                  (said + QStringLiteral(", not a CSV file")).toStdString());
        EXPECT_EQ(window->tickets().size(), 2u);
    }
    EXPECT_EQ(contentOf(path()), twoTickets);
    EXPECT_FALSE(window->book().canUndo());
    window.reset();

    // A pipe at the register's name: the window opens without a ticket, says what is
    // there, and leaves it as it is, saving nothing over it.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    window = withoutWaitingOn(path(), [this] { return openWindow(); });
    EXPECT_TRUE(window->tickets().empty());
    EXPECT_TRUE(window->notice().contains(
        QStringLiteral("%1 is a named pipe (FIFO), not a CSV file. It is left as it is")
            .arg(QDir::toNativeSeparators(path()))))
        << window->notice().toStdString();
    EXPECT_FALSE(store_->save(window->tickets()));
    EXPECT_TRUE(QFileInfo(path()).exists() && !QFileInfo(path()).isFile());
}

TEST_F(TicketsWindowTest, TheCheckFollowsTheHistoryAndTheLedgerThePrizes) {
    writeFile(path(), twoTickets);
    auto window = openWindow();
    window->selectRow(0);
    // Draw 1 holds five of 1..6: one line of five. Every other draw holds all six.
    const QString first = window->reportHtml();
    EXPECT_TRUE(first.contains(QStringLiteral("208 of its draws are in the history")));
    // Its 206 sixes beside what chance gives: the chance of one, never a range of zeros.
    EXPECT_TRUE(first.contains(QStringLiteral("1 in 5325 over these 208 draws")))
        << first.toStdString();
    // All together: the ticket-draws and the draws of the history they cover.
    EXPECT_TRUE(first.contains(QStringLiteral("209 ticket-draws over 208 draws of the history")));
    EXPECT_EQ(window->payoutTable()->rowCount(), 208);
    ASSERT_TRUE(window->setPrize(5, QStringLiteral("1000")));
    EXPECT_FALSE(window->setPrize(4, QStringLiteral("-3")));
    EXPECT_EQ(window->prizes().prize(5), 1000 * microsPerUnit);
    window->setRealPayout(1, 123'450'000);
    const QString report = window->reportHtml();
    // Sixes win 0 by this table; the five of draw 1 really won 123.45.
    EXPECT_TRUE(report.contains(QStringLiteral("Spent 208.00, won 123.45, net -84.55")))
        << report.toStdString();

    history_.commit(spareRow, drawOf({7, 8, 9, 10, 11, 12}));
    window->historyChanged();
    EXPECT_TRUE(
        window->reportHtml().contains(QStringLiteral("209 of its draws are in the history")));
}

// A register whose check would hold the window up is checked on a thread of its own: the
// window shows it as being checked and the figures once they are made. A label edited
// afterwards keeps every check (nothing to wait for); a new draw makes them all again.
TEST_F(TicketsWindowTest, ABigRegisterIsCheckedOffTheGuiThreadAndOnlyWhatChangedAgain) {
    QByteArray big = "label,numbers,first_draw,last_draw,stake\n";
    for (int i = 0; i < 4; ++i) {
        big += "s" + QByteArray::number(i) + ",1 2 3 4 5 6 7 8 9 10 11 " +
               QByteArray::number(20 + i) + ",1995-02-04,,\n";
    }
    writeFile(path(), big);  // 4 x 924 lines over 208 draws: well past what the window checks
    auto window = openWindow();
    const auto ready = [&window] {
        return window->reportHtml().contains(QStringLiteral("All 4 tickets together"));
    };
    EXPECT_FALSE(ready());
    EXPECT_TRUE(window->reportHtml().contains(QStringLiteral("being checked")));
    ASSERT_TRUE(QTest::qWaitFor(ready));
    EXPECT_TRUE(window->report()->toPlainText().contains(QStringLiteral("All 4 tickets together")));
    EXPECT_TRUE(window->progress().isEmpty());

    std::vector<Ticket> relabelled = window->tickets();
    relabelled[2].label = "renamed";
    window->changeTickets(relabelled, QStringLiteral("Edit Ticket"));
    EXPECT_TRUE(ready());
    window->selectRow(3);
    EXPECT_TRUE(ready());

    history_.commit(spareRow, drawOf({7, 8, 9, 10, 11, 12}));
    window->historyChanged();
    EXPECT_FALSE(ready());
    ASSERT_TRUE(QTest::qWaitFor(ready));
    EXPECT_TRUE(
        window->reportHtml().contains(QStringLiteral("209 of its draws are in the history")));
    saved();
}

TEST_F(TicketsWindowTest, TheDialogRefusesWhatTheFileWouldSayingWhy) {
    struct Case {
        const char* numbers;
        const char* first;
        const char* last;
        const char* stake;
        const char* problem;  // empty: accepted
    };
    for (const Case& c : {
             Case{"1 2 3 4 5", "1995-02-04", "", "", "Numbers: 6 to 20 numbers, not 5."},
             Case{"1 2 3 4 5 5", "1995-02-04", "", "", "Numbers: 5 is given twice."},
             Case{"1 2 3 4 5 6", "1995-02-05", "", "",
                  "First draw: 1995-02-05 is a Sunday, not a draw day"},
             Case{"1 2 3 4 5 6", "1995-02-08", "1995-02-04", "", "Last draw: a last draw not"},
             Case{"1 2 3 4 5 6", "1995-02-04", "", "-1", "Stake: a stake of 0 or more"},
             Case{"6  5 4 3 2 1 ", "1995-02-04", "", "1.5", ""},
         }) {
        TicketDialog dialog(Ticket{}, QStringLiteral("Add Ticket"), nullptr);
        dialog.numbersField()->setText(QString::fromLatin1(c.numbers));
        dialog.firstDrawField()->setText(QString::fromLatin1(c.first));
        dialog.lastDrawField()->setText(QString::fromLatin1(c.last));
        dialog.stakeField()->setText(QString::fromLatin1(c.stake));
        const auto ticket = dialog.readFields();
        EXPECT_EQ(ticket.has_value(), *c.problem == '\0') << c.numbers;
        EXPECT_TRUE(*c.problem == '\0'
                        ? dialog.problem().isEmpty()
                        : dialog.problem().startsWith(QString::fromLatin1(c.problem)))
            << c.numbers << " / " << c.stake << ": " << dialog.problem().toStdString();
        if (ticket) {
            EXPECT_EQ(ticket->numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(ticket->stake, 1'500'000);
        }
    }
    // The label's bound is of characters, as the file's: 200 of three bytes each are one.
    TicketDialog dialog(Ticket{}, QStringLiteral("Add Ticket"), nullptr);
    dialog.numbersField()->setText(QStringLiteral("1 2 3 4 5 6"));
    dialog.firstDrawField()->setText(QStringLiteral("1995-02-04"));
    const QString euros(mostLabelCharacters, QChar(0x20AC));
    dialog.labelField()->setText(euros + QLatin1Char('x'));
    EXPECT_FALSE(dialog.readFields());
    EXPECT_EQ(dialog.problem(),
              QStringLiteral("Label: a label of at most 200 characters, not 201."));
    dialog.labelField()->setText(euros);
    const auto ticket = dialog.readFields();
    ASSERT_TRUE(ticket) << dialog.problem().toStdString();
    EXPECT_EQ(QString::fromStdString(ticket->label), euros);
}

// The end of the program can come while the Add dialog is open: the window under it may
// be deleted inside the dialog's loop (the dialog goes with it, once), or every loop told
// to end; either way nothing is added and the register stays as it was.
TEST_F(TicketsWindowTest, TheAddDialogOutlivesItsWindowAndTheEnd) {
    writeFile(path(), twoTickets);
    const auto pressAdd = [](TicketsWindow& window) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&Add\u2026")) {
                button->click();
                return true;
            }
        }
        return false;
    };
    const auto whenShown = [](const std::function<void()>& act) {
        QTimer::singleShot(0, [act] {
            ASSERT_NE(dynamic_cast<TicketDialog*>(QApplication::activeModalWidget()), nullptr);
            act();
        });
    };

    auto window = openWindow();
    window->show();
    TicketsWindow* shown = window.get();
    whenShown([&window] { window.reset(); });
    EXPECT_TRUE(pressAdd(*shown));
    EXPECT_EQ(window, nullptr);

    window = openWindow();
    window->show();
    whenShown([] { endModalLoops(); });
    EXPECT_TRUE(pressAdd(*window));
    allowModalLoops();
    EXPECT_EQ(window->tickets().size(), 2u);
    EXPECT_EQ(contentOf(path()), twoTickets);
}

QPushButton* buttonOf(QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

bool becomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// My Tickets over the program's windows (offscreen, but shown and activated as on a
// desktop): after Add, Edit and the message of a failed import the keys come back to it,
// not to the main window under it; it opens at the main window's corner as a screen does,
// and a second start's raise brings it back in front while it was the window in use.
TEST_F(TicketsWindowTest, TheKeysComeBackToItAfterItsDialogsAndItStandsWithTheScreens) {
    writeFile(path(), twoTickets);
    writeFile(path("bad.csv"), "not a register\n");
    QtWindowSystem windows(nullptr, HostVisibility::onScreen);
    AnalyzerApp app(windows, loadInitialDrawHistory());
    windows.setEvents(&app);
    app.start();
    QtWindowHost* main = windows.hostOf(app.mainWindow());
    ASSERT_TRUE(becomesActive(main));
    TicketsWindow* window = openWindow(main).release();
    windows.showToolWindow(*window);
    ASSERT_TRUE(becomesActive(window));
    EXPECT_EQ(window->frameGeometry().topLeft(), main->frameGeometry().topLeft());

    // Every dialog that opens is closed as a user would: the file dialog picks bad.csv.
    // One that stays open past the first try is rejected, for the test to fail, not hang.
    QStringList closed;
    QPointer<QDialog> tried;
    QTimer watchdog;
    watchdog.setInterval(10);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (dialog == tried || files == nullptr) {
            closed << dialog->windowTitle() + (dialog == tried ? QStringLiteral(" again") : "");
            dialog->reject();
            return;
        }
        closed << dialog->windowTitle();
        tried = dialog;
        // The name field takes no selected name while it has the keys, as a user types it.
        if (QWidget* typing = files->focusWidget()) {
            typing->clearFocus();
        }
        files->selectFile(path("bad.csv"));
        static_cast<QDialog*>(files)->accept();  // as the Open button does
    });
    watchdog.start();
    window->selectRow(0);
    for (const QString& text : {QStringLiteral("&Add\u2026"), QStringLiteral("&Edit\u2026"),
                                QStringLiteral("&Import\u2026")}) {
        SCOPED_TRACE(text.toStdString());
        QPushButton* button = buttonOf(*window, text);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_TRUE(becomesActive(window)) << QApplication::activeWindow();
    }
    watchdog.stop();
    EXPECT_EQ(closed,
              (QStringList{QStringLiteral("Add Ticket"), QStringLiteral("Edit Ticket"),
                           QStringLiteral("Import Tickets"), QStringLiteral("Import Tickets")}));
    EXPECT_EQ(window->tickets().size(), 2u);

    // A click in the main window makes it the window in use; one in My Tickets makes My
    // Tickets that again, which a second start raises.
    QTest::mouseClick(main->clientArea(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(windows.frontWindow(), main);
    main->activateWindow();
    ASSERT_TRUE(becomesActive(main));
    QTest::mouseClick(window->table()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(windows.frontWindow(), window);
    EXPECT_TRUE(windows.raiseFrontmost());
    EXPECT_TRUE(becomesActive(window));

    // Closed, it is no window in front any more.
    window->close();
    EXPECT_EQ(windows.frontWindow(), main);
    app.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(TicketAmounts, FollowTheUsersLocale) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(localeAmount(Micros{1'234'567} * microsPerUnit + 500'000, german),
              QStringLiteral("1.234.567,50"));
    EXPECT_EQ(localeAmount(-5'000, german), QStringLiteral("-0,01"));
    EXPECT_EQ(typedAmount(QStringLiteral("2,5"), german), 2'500'000);
    EXPECT_EQ(typedAmount(QStringLiteral("2.5"), german), 2'500'000);
    EXPECT_EQ(typedAmount(QStringLiteral("1,5"), QLocale::c()), std::nullopt);
}

}  // namespace
}  // namespace duzor
