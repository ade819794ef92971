// The Tools menu item, the "My Tickets" window of the run, and the register of the ticket
// book: opened, its lock settled, its recovery file offered back.
#include "qt/tickets/tickets_tool.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "app/analyzer_app.h"
#include "history/history_file.h"
#include "player/money.h"
#include "qt/files/recovery_files.h"
#include "qt/tickets/register_file.h"
#include "qt/tickets/tickets_window.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

constexpr std::string_view title = "Duzor 6/33 Analyzer";
const QString prizeKey = QStringLiteral("tickets/prize%1");
const QString payoutsGroup = QStringLiteral("payouts");

std::string ticketsText(std::size_t count) {
    return count == 1 ? "1 ticket" : std::to_string(count) + " tickets";
}

}  // namespace

// Puts "My Tickets" into the Tools menu and keeps at most one window of it. The constructor hooks
// into the session's history observer, install() adds the menu item, and open() makes the store
// and the window when they are missing, then shows the window. An open window hears of history
// changes through the observer.
TicketsTool::TicketsTool(AnalyzerApp& app, const QString& historyPath)
    : app_(app),
      ticketsPath_(ticketsPathBeside(historyPath)),
      settings_(QStringLiteral("duzor-analyzer"), QStringLiteral("duzor-analyzer")) {
    app_.session().setHistoryObserver([this] {
        if (window_ != nullptr) {
            window_->historyChanged();
        }
    });
}

TicketsTool::~TicketsTool() {
    app_.session().setHistoryObserver({});
    delete window_.data();
    app_.tickets().setKeeper(nullptr);
    app_.tickets().setPrizeKeeper(nullptr);
}

QMenu* toolsMenu(QtWindowHost& host) {
    QMenuBar* bar = host.menuBar();
    const QString name = QStringLiteral("Tools");
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->text().remove(QLatin1Char('&')) == name) {
            return action->menu();
        }
    }
    QMenu* menu = bar->addMenu(name);
    menu->setAccessibleName(name);
    return menu;
}

void TicketsTool::install(QtWindowSystem& windows) {
    windows_ = &windows;
    mainHost_ = windows.hostOf(app_.mainWindow());
    if (!store_) {
        clearLeftTicketsLock(ticketsPath_);
    }
    QAction* item = toolsMenu(*mainHost_)->addAction(QStringLiteral("My Tickets\u2026"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    item->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(item, &QAction::triggered, mainHost_, [this] { open(); });
}

void TicketsTool::open() {
    if (window_ == nullptr) {
        // A window of its own, above the main window and gone with it.
        window_ = new TicketsWindow([this]() -> const DrawHistory& { return app_.history(); },
                                    app_.tickets(), mainHost_);
    }
    windows_->showToolWindow(*window_);
    openBook();
}

void TicketsTool::openBook() {
    TicketBook& book = app_.tickets();
    if (book.isOpen()) {
        return;
    }
    store_ = std::make_unique<TicketsStore>(ticketsPath_);
    OpenedRegister opened = store_->open();
    keeper_ = std::make_unique<TicketsWriter>(*store_);

    PrizeTable prizes;
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        if (const auto amount =
                amountOfText(settings_.value(prizeKey.arg(k)).toString().toStdString())) {
            prizes.prizes[static_cast<std::size_t>(k - lowestPrizeClass)] = *amount;
        }
    }
    std::map<std::string, RealPayouts> payouts;
    settings_.beginGroup(payoutsGroup);
    for (const QString& ticket : settings_.childGroups()) {
        settings_.beginGroup(ticket);
        for (const QString& date : settings_.childKeys()) {
            const auto amount = amountOfText(settings_.value(date).toString().toStdString());
            const Read<int> draw = drawOfDateField(date.toStdString(), TicketColumn::firstDraw);
            if (amount && draw) {
                payouts[ticket.toStdString()][*draw] = *amount;
            }
        }
        settings_.endGroup();
    }
    settings_.endGroup();
    book.loadPrizes(prizes);
    book.loadPayouts(std::move(payouts));
    book.setPrizeKeeper(this);
    book.setKeeper(keeper_.get());
    book.open(std::move(opened.tickets), opened.notice.toStdString());
    settleRegisterLock(app_, *store_);
}

void settleRegisterLock(AnalyzerApp& app, TicketsStore& store) {
    const UserFileLock& registerLock = store.registerLock();
    if (registerLock.state() != UserFileLock::State::heldByAnotherRun &&
        registerLock.state() != UserFileLock::State::heldByAnotherUser) {
        return;
    }
    TicketBook& book = app.tickets();
    WindowSystem& windows = app.windowSystem();
    const QString problem = registerLock.problem();
    const QString head = QStringLiteral("The tickets file %1 cannot be saved: %2.")
                             .arg(QDir::toNativeSeparators(store.path()), problem);
    windows.tellWithoutWindow(head.toStdString());
    QString failed;
    for (;;) {
        const QString text =
            failed + head +
            QStringLiteral(
                "\n\nKeep the tickets in another file from now on (they are saved there at "
                "once), or go on read-only: the tickets entered are then kept in this window, "
                "and when the program ends it offers to save them to another file.");
        const int choice = windows.askChoice(app.topWindow(), title, text.toStdString(),
                                             {"Save Elsewhere\u2026", "Read Only"}, 0);
        if (choice == 0) {
            const std::string path = windows.chooseSaveFile(app.topWindow(), "Keep the Tickets In",
                                                            store.path().toStdString());
            if (path.empty()) {
                failed.clear();
                continue;  // no file chosen: asked again
            }
            // No save is queued yet: the store is still this thread's to move.
            const QString chosen = QString::fromStdString(path);
            if (const auto moved = store.moveTo(chosen, book.tickets()); !moved) {
                failed = moved.error() + QStringLiteral("\n\n");
                continue;
            }
            book.open(book.tickets(), QStringLiteral("The tickets are kept in %1 from now on.")
                                          .arg(QDir::toNativeSeparators(chosen))
                                          .toStdString());
            return;
        }
        // Read Only, or the question closed: nothing is written next to another's lock.
        const QString why = QStringLiteral("the program runs read-only, since %1").arg(problem);
        store.keepReadOnly(why);
        book.open(book.tickets(), QStringLiteral("Changes to the tickets are not saved: %1; "
                                                 "when the program ends, it offers to save "
                                                 "them to another file.")
                                      .arg(why)
                                      .toStdString());
        return;
    }
}

void TicketsTool::offerRecovery() {
    if (windows_ == nullptr || recoveryFiles(ticketsPath_).isEmpty()) {
        return;
    }
    openBook();
    offerTicketsRecovery(app_, *keeper_, *store_);
}

void offerTicketsRecovery(AnalyzerApp& app, TicketsWriter& keeper, const TicketsStore& store) {
    const QStringList files = recoveryFiles(store.path());
    if (files.isEmpty()) {
        return;
    }
    TicketBook& book = app.tickets();
    WindowSystem& windows = app.windowSystem();
    const QString path = files.front();
    const QString shown = QDir::toNativeSeparators(path);
    const Expected<std::vector<Ticket>, QString> read = readRegisterFile(path, shown);
    if (!read) {
        windows.showMessage(app.mainWindow(), title,
                            "A recovery file of the tickets of an earlier run cannot be "
                            "read:\n\n" +
                                read.error().toStdString() + ".\n\nIt is left as it is.");
        return;
    }
    const std::vector<Ticket> lacking = ticketsBeyond(*read, book.tickets());
    if (lacking.empty()) {
        QFile::remove(path);  // the register holds all of it: saved after all
        return;
    }
    const std::string text =
        "When the program last ended, it could not save its tickets to " +
        QDir::toNativeSeparators(QFileInfo(store.path()).absoluteFilePath()).toStdString() +
        " and wrote them to " + shown.toStdString() + ".\n\nThat file holds " +
        ticketsText(read->size()) + ", the register " + ticketsText(book.tickets().size()) + "; " +
        ticketsText(lacking.size()) + (lacking.size() == 1 ? " of it is" : " of it are") +
        " not in the register. Take them back (they are added to the register and "
        "saved; every ticket of the register stays), keep the file for later, or delete it?";
    const int choice = windows.askChoice(app.mainWindow(), title, text,
                                         {"Take Back", "Keep for Later", "Delete"}, 0);
    if (choice == 0) {
        book.takeBack(*read);
        keeper.finishSaves();
        if (!book.hasUnsavedTickets()) {
            QFile::remove(path);
        }
    } else if (choice == 2) {
        QFile::remove(path);
    }
}

void TicketsTool::releaseLock() {
    if (store_) {
        store_->releaseLock();
    }
}

void TicketsTool::keepPrize(int k, Micros amount) {
    settings_.setValue(prizeKey.arg(k), QString::fromStdString(exactAmountText(amount)));
    settings_.sync();
}

void TicketsTool::keepPayout(const std::string& ticketKey, int drawIndex,
                             std::optional<Micros> payout) {
    const QString key = payoutsGroup + QLatin1Char('/') + QString::fromStdString(ticketKey) +
                        QLatin1Char('/') + QString::fromStdString(isoDateOfDraw(drawIndex));
    if (payout) {
        settings_.setValue(key, QString::fromStdString(exactAmountText(*payout)));
    } else {
        settings_.remove(key);
    }
    settings_.sync();
}

}  // namespace duzor
