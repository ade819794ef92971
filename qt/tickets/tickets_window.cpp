// The "My Tickets" window.
#include "qt/tickets/tickets_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "history/history_file.h"
#include "qt/files/atomic_file.h"
#include "qt/tickets/desktop_style.h"
#include "qt/tickets/register_file.h"
#include "qt/tickets/ticket_check_job.h"
#include "qt/tickets/ticket_dialog.h"
#include "qt/tickets/ticket_report.h"
#include "qt/window/file_choice.h"
#include "qt/window/modal_loops.h"

namespace duzor {
namespace {

const QString windowTitleText = QStringLiteral("My Tickets");

// Line-draws checked on the GUI thread at most (a few milliseconds); a register that needs
// more is checked on a thread of its own.
constexpr long long inlineLineDraws = 250'000;
// A check under way says so once it has taken this long.
constexpr int progressAfterMs = 200;

// The order of both enums must match the header labels set in the constructor, and their sizes the
// column counts 6 and 4 given there. This TicketColumn shares its name with one in duzor itself,
// which is why realPayouts() writes duzor::TicketColumn.
enum TicketColumn { labelColumn, numbersColumn, firstColumn, lastColumn, stakeColumn, linesColumn };
enum PayoutColumn { drawColumn, matchedColumn, tableWinColumn, realColumn };

// A read-only cell: the flags leave out Qt::ItemIsEditable. The table that gets it through
// setItem() owns it.
QTableWidgetItem* item(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    return cell;
}

QString iso(int drawIndex) {
    return QString::fromStdString(isoDateOfDraw(drawIndex));
}

// Rows count from 0 and names from 1, so row 0 without a label is "Ticket 1". The number is filled
// in before the label, so a "%1" typed in a label is not replaced by it.
QString ticketName(const Ticket& ticket, int row) {
    return ticket.label.empty() ? QStringLiteral("Ticket %1").arg(row + 1)
                                : QStringLiteral("Ticket %1: %2")
                                      .arg(row + 1)
                                      .arg(QString::fromStdString(ticket.label));
}

// The accessible name is given apart from the text, which carries a mnemonic mark and often an
// ellipsis.
QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAccessibleName(name);
    return b;
}

}  // namespace

TicketsWindow::TicketsWindow(HistorySource history, TicketBook& book, QWidget* parent)
    // Over the main window as a screen is (a dialog transient for it, with no task-bar
    // entry of its own), yet with a maximise button: the tables take what room there is.
    : QWidget(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint),
      history_(std::move(history)),
      book_(book) {
    setWindowTitle(windowTitleText);
    setAccessibleName(windowTitleText);

    table_ = new QTableWidget(0, 6, this);
    table_->setAccessibleName(QStringLiteral("Tickets"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Label"), QStringLiteral("Numbers"),
                                       QStringLiteral("First Draw"), QStringLiteral("Last Draw"),
                                       QStringLiteral("Stake"), QStringLiteral("Lines")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionResizeMode(numbersColumn, QHeaderView::Stretch);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { refreshCheck(); });
    connect(table_, &QTableWidget::activated, this, [this] { editTicket(); });

    auto* add = button(QStringLiteral("&Add\u2026"), QStringLiteral("Add a ticket"), this);
    edit_ = button(QStringLiteral("&Edit\u2026"), QStringLiteral("Edit the selected ticket"), this);
    remove_ = button(QStringLiteral("&Remove"), QStringLiteral("Remove the selected ticket"), this);
    auto* import = button(QStringLiteral("&Import\u2026"),
                          QStringLiteral("Import tickets from a CSV file"), this);
    auto* exportButton = button(QStringLiteral("E&xport\u2026"),
                                QStringLiteral("Export the tickets to a CSV file"), this);
    undo_ = button(QStringLiteral("&Undo"), QStringLiteral("Undo"), this);
    redo_ = button(QStringLiteral("Re&do"), QStringLiteral("Redo"), this);
    connect(add, &QPushButton::clicked, this, [this] { addTicket(); });
    connect(edit_, &QPushButton::clicked, this, [this] { editTicket(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeTicket(); });
    connect(import, &QPushButton::clicked, this, [this] { importChosenFile(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportChosenFile(); });
    connect(undo_, &QPushButton::clicked, this, [this] { book_.undo(); });
    connect(redo_, &QPushButton::clicked, this, [this] { book_.redo(); });

    auto* undoAction = new QAction(QStringLiteral("Undo"), this);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction, &QAction::triggered, this, [this] { book_.undo(); });
    auto* redoAction = new QAction(QStringLiteral("Redo"), this);
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoAction, &QAction::triggered, this, [this] { book_.redo(); });
    addAction(undoAction);
    addAction(redoAction);
    auto* insertKey = new QShortcut(QKeySequence(Qt::Key_Insert), table_);
    insertKey->setContext(Qt::WidgetShortcut);
    connect(insertKey, &QShortcut::activated, this, [this] { addTicket(); });
    auto* deleteKey = new QShortcut(QKeySequence(QKeySequence::Delete), table_);
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] { removeTicket(); });

    // Escape leaves the window as it leaves a screen; the tickets stay saved.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, edit_, remove_, import, exportButton, undo_, redo_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();

    // The prize table of one line.
    auto* prizeBox = new QGroupBox(QStringLiteral("Prize of one line"), this);
    auto* prizeLayout = new QHBoxLayout(prizeBox);
    const QLocale locale;
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        const auto slot = static_cast<std::size_t>(k - lowestPrizeClass);
        auto* field = new QLineEdit(localeAmount(book_.prizes().prize(k), locale), prizeBox);
        field->setAccessibleName(QStringLiteral("Prize of a line with %1 matching numbers").arg(k));
        auto* label = new QLabel(QStringLiteral("&%1 numbers:").arg(k), prizeBox);
        label->setBuddy(field);
        prizeLayout->addWidget(label);
        prizeLayout->addWidget(field);
        connect(field, &QLineEdit::editingFinished, this, [this, k, field] {
            if (!setPrize(k, field->text())) {
                showNotice(QStringLiteral("The prize of %1 numbers must be an amount of 0 or "
                                          "more, such as %2.")
                               .arg(k)
                               .arg(localeAmount(2 * microsPerUnit, QLocale())));
            }
            field->setText(localeAmount(book_.prizes().prize(k), QLocale()));
        });
        prizeFields_[slot] = field;
    }
    prizeLayout->addStretch();

    payouts_ = new QTableWidget(0, 4, this);
    payouts_->setAccessibleName(QStringLiteral("Draws with 3 or more of the selected ticket"));
    payouts_->setHorizontalHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Matched"),
                                         QStringLiteral("By the Prize Table"),
                                         QStringLiteral("Real Payout")});
    payouts_->verticalHeader()->setVisible(false);
    payouts_->setTabKeyNavigation(false);
    payouts_->setWordWrap(false);
    payouts_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    payouts_->horizontalHeader()->setSectionResizeMode(matchedColumn, QHeaderView::Stretch);
    connect(payouts_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* changed) {
        if (filling_ || changed->column() != realColumn) {
            return;
        }
        const int drawIndex = changed->data(Qt::UserRole).toInt();
        const QString typed = changed->text().trimmed();
        const auto amount = typedAmount(typed, QLocale());
        if (!typed.isEmpty() && !amount) {
            showNotice(
                QStringLiteral("A real payout is an amount of 0 or more, or nothing for "
                               "the prize table's."));
        }
        setRealPayout(drawIndex, typed.isEmpty() ? std::nullopt : amount);
    });

    report_ = new QTextBrowser(this);
    report_->setAccessibleName(QStringLiteral("Check of the tickets"));
    report_->setOpenLinks(false);

    notice_ = new QLabel(this);
    notice_->setWordWrap(true);
    notice_->setAccessibleName(QStringLiteral("Notice"));
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(report_);
    lower->addWidget(payouts_);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 2);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(table_);
    split->addWidget(lower);
    split->setStretchFactor(1, 2);

    progress_ = new QLabel(this);
    progress_->setAccessibleName(QStringLiteral("Check under way"));
    progress_->setVisible(false);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);
    connect(progressTimer_, &QTimer::timeout, this, [this] { takeJobChecks(false); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(progress_);
    layout->addWidget(prizeBox);
    layout->addWidget(notice_);
    resize(900, 680);

    useDesktopStyle(*this);

    shown_ = book_.tickets();
    fillTable();
    selectRow(shown_.empty() ? -1 : 0);
    book_.setObserver([this] { bookChanged(); });
    bookChanged();
}

TicketsWindow::~TicketsWindow() {
    book_.setObserver({});
}

void TicketsWindow::historyChanged() {
    checks_.historyChanged();
    job_.reset();
    refreshCheck();
}

void TicketsWindow::changeTickets(std::vector<Ticket> tickets, const QString& what) {
    book_.change(std::move(tickets), what.toStdString());
}

void TicketsWindow::bookChanged() {
    if (shown_ != book_.tickets()) {
        const int row = selectedRow();
        shown_ = book_.tickets();
        fillTable();
        selectRow(std::min(row < 0 ? 0 : row, static_cast<int>(shown_.size()) - 1));
    }
    undo_->setEnabled(book_.canUndo());
    redo_->setEnabled(book_.canRedo());
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        if (QLineEdit* field = prizeFields_[k - lowestPrizeClass]; !field->hasFocus()) {
            field->setText(localeAmount(book_.prizes().prize(k), QLocale()));
        }
    }
    showNotice(said_);
    ledgers_.reset();
    allLedger_.reset();
    allChance_.reset();
    refreshCheck();
}

int TicketsWindow::selectedRow() const {
    const auto rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

// A row outside the table, such as -1, clears the selection. The refresh is then called directly,
// because clearing a selection that is already empty sends no signal.
void TicketsWindow::selectRow(int row) {
    if (row < 0 || row >= table_->rowCount()) {
        table_->clearSelection();
        refreshCheck();
        return;
    }
    table_->selectRow(row);
    // Moves the keyboard's current cell along, so that the arrow keys go on from the selected row.
    table_->setCurrentCell(row, 0);
}

void TicketsWindow::fillTable() {
    const QSignalBlocker blocker(table_);
    const QLocale locale;
    table_->setRowCount(static_cast<int>(shown_.size()));
    for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
        const Ticket& t = shown_[static_cast<std::size_t>(row)];
        table_->setItem(row, labelColumn, item(QString::fromStdString(t.label)));
        table_->setItem(row, numbersColumn,
                        item(QString::fromStdString(ticketNumbersText(t.numbers))));
        table_->setItem(row, firstColumn, item(iso(t.firstDraw)));
        table_->setItem(row, lastColumn,
                        item(t.lastDraw ? iso(*t.lastDraw) : QStringLiteral("still played")));
        table_->setItem(row, stakeColumn, item(localeAmount(t.stake, locale), Qt::AlignRight));
        table_->setItem(row, linesColumn,
                        item(locale.toString(static_cast<qlonglong>(
                                 linesOfTicket(static_cast<int>(t.numbers.size())))),
                             Qt::AlignRight));
    }
    table_->resizeColumnToContents(labelColumn);
}

void TicketsWindow::setRealPayout(int drawIndex, std::optional<Micros> payout) {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    book_.setRealPayout(tickets()[static_cast<std::size_t>(row)], drawIndex, payout);
}

bool TicketsWindow::setPrize(int k, const QString& typed) {
    const auto amount =
        typed.trimmed().isEmpty() ? std::optional<Micros>(0) : typedAmount(typed, QLocale());
    return amount && book_.setPrize(k, *amount);
}

void TicketsWindow::makeLedgers() const {
    if (ledgers_) {
        return;
    }
    const auto checks = checks_.checksOf(tickets());
    if (!checks) {
        return;
    }
    const DrawRun run = drawRunOf(history_());
    std::vector<Ledger> ledgers;
    ledgers.reserve(checks->size());
    for (std::size_t i = 0; i < checks->size(); ++i) {
        const Ticket& ticket = tickets()[i];
        ledgers.push_back(
            ledgerOf(ticket, *(*checks)[i], book_.prizes(), book_.payoutsOf(ticket), run));
    }
    allLedger_ = combinedLedger(ledgers);
    ledgers_ = std::move(ledgers);
}

QString TicketsWindow::reportHtml() const {
    const std::vector<Ticket>& tickets = book_.tickets();
    if (tickets.empty()) {
        return QStringLiteral(
            "<p>No tickets yet. <b>Add\u2026</b> (Insert) enters the numbers you play; "
            "<b>Import\u2026</b> takes them from a CSV file.</p>");
    }
    makeLedgers();
    std::vector<ReportSubject> subjects;
    const int row = selectedRow();
    if (row >= 0 && row < static_cast<int>(tickets.size())) {
        const auto r = static_cast<std::size_t>(row);
        if (const TicketCheck* check = checks_.find(tickets[r])) {
            const Ledger ledger =
                ledgers_ ? (*ledgers_)[r]
                         : ledgerOf(tickets[r], *check, book_.prizes(), book_.payoutsOf(tickets[r]),
                                    drawRunOf(history_()));
            subjects.push_back({ticketName(tickets[r], row), &tickets[r], *check, ledger,
                                ticketChance(*check, true)});
        }
    }
    QString head =
        QStringLiteral("<p>Draw history up to %1.</p>").arg(iso(history_().drawCount() - 1));
    if (const TicketCheck* all = checks_.combined(tickets); all != nullptr && allLedger_) {
        if (!allChance_) {
            allChance_ = registerChance(tickets, drawRunOf(history_()), true);
        }
        subjects.push_back({QStringLiteral("All %1 tickets together").arg(tickets.size()), nullptr,
                            *all, *allLedger_, *allChance_});
    } else {
        head += QStringLiteral("<p>The tickets are being checked against the draws.</p>");
    }
    return head + ticketReportHtml(subjects, QLocale());
}

QString TicketsWindow::progress() const {
    return progress_->isVisible() ? progress_->text() : QString();
}

void TicketsWindow::checkWhatChanged() {
    const std::vector<Ticket>& tickets = book_.tickets();
    checks_.prune(tickets);
    const std::vector<Ticket> missing = checks_.missing(tickets);
    if (missing.empty()) {
        return;
    }
    if (job_ != nullptr && jobVersion_ == checks_.historyVersion()) {
        return;  // what it has not made yet is checked once it is done
    }
    const DrawHistory& history = history_();
    long long work = 0;
    for (const Ticket& ticket : missing) {
        work += linesOfTicket(static_cast<int>(ticket.numbers.size())) *
                std::max(0, history.drawCount() - ticket.firstDraw);
    }
    if (work <= inlineLineDraws) {
        const DrawRun run = drawRunOf(history);
        for (const Ticket& ticket : missing) {
            checks_.keep(ticket, checkTicket(ticket, run), checks_.historyVersion());
        }
        ledgers_.reset();
        allLedger_.reset();
        allChance_.reset();
        return;
    }
    jobVersion_ = checks_.historyVersion();
    job_ =
        std::make_unique<TicketCheckJob>(history, missing, *this, [this] { takeJobChecks(true); });
    jobClock_.start();
    progressTimer_->start();
}

void TicketsWindow::takeJobChecks(bool finished) {
    if (job_ == nullptr) {
        progressTimer_->stop();
        progress_->setVisible(false);
        return;
    }
    bool kept = false;
    for (auto& [ticket, check] : job_->takeChecks()) {
        kept = checks_.keep(ticket, std::move(check), jobVersion_) || kept;
    }
    if (kept) {
        ledgers_.reset();
        allLedger_.reset();
        allChance_.reset();
    }
    if (!finished) {
        if (jobClock_.elapsed() >= progressAfterMs) {
            const QLocale locale;
            progress_->setText(
                QStringLiteral("Checking the tickets against the draws: %1 of %2\u2026")
                    .arg(locale.toString(job_->done()), locale.toString(job_->total())));
            progress_->setVisible(true);
        }
        return;
    }
    job_.reset();
    progressTimer_->stop();
    progress_->setVisible(false);
    refreshCheck();  // and the checks of changes made meanwhile
}

void TicketsWindow::refreshCheck() {
    const int row = selectedRow();
    edit_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    checkWhatChanged();
    report_->setHtml(reportHtml());
    fillPayouts(row);
}

void TicketsWindow::fillPayouts(int row) {
    filling_ = true;
    payouts_->setRowCount(0);
    if (row >= 0 && row < static_cast<int>(tickets().size())) {
        const Ticket& ticket = tickets()[static_cast<std::size_t>(row)];
        const TicketCheck* kept = checks_.find(ticket);
        static const TicketCheck notYet;
        const TicketCheck& check = kept != nullptr ? *kept : notYet;
        const RealPayouts real = book_.payoutsOf(ticket);
        const QLocale locale;
        payouts_->setRowCount(static_cast<int>(check.hits.size()));
        for (int i = 0; i < static_cast<int>(check.hits.size()); ++i) {
            const TicketHit& hit = check.hits[static_cast<std::size_t>(i)];
            Micros byTable = 0;
            for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
                byTable += book_.prizes().prize(k) * hit.lines[static_cast<std::size_t>(k)];
            }
            payouts_->setItem(i, drawColumn, item(iso(hit.drawIndex)));
            payouts_->setItem(i, matchedColumn,
                              item(QString::fromStdString(ticketNumbersText(hit.matched))));
            payouts_->setItem(i, tableWinColumn,
                              item(localeAmount(byTable, locale), Qt::AlignRight));
            const auto found = real.find(hit.drawIndex);
            auto* cell = new QTableWidgetItem(
                found == real.end() ? QString() : localeAmount(found->second, locale));
            cell->setData(Qt::UserRole, hit.drawIndex);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setToolTip(
                QStringLiteral("What this ticket really won in this draw; empty: "
                               "what the prize table gives"));
            payouts_->setItem(i, realColumn, cell);
        }
    }
    filling_ = false;
}

void TicketsWindow::addTicket() {
    Ticket fresh;
    fresh.numbers = {};
    // The next draw: a ticket usually starts with the draw not yet in the history.
    fresh.firstDraw = std::min(history_().drawCount(), maxDrawCount - 1);
    ModalDialog<TicketDialog> dialog(fresh, QStringLiteral("Add Ticket"), this);
    // Gone with this window when the program ended while it was open.
    if (dialog.exec() != QDialog::Accepted || dialog.get() == nullptr) {
        return;
    }
    std::vector<Ticket> after = tickets();
    after.push_back(dialog->ticket());
    changeTickets(std::move(after), QStringLiteral("Add Ticket"));
    selectRow(static_cast<int>(tickets().size()) - 1);
}

void TicketsWindow::editTicket() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    ModalDialog<TicketDialog> dialog(tickets()[static_cast<std::size_t>(row)],
                                     QStringLiteral("Edit Ticket"), this);
    if (dialog.exec() != QDialog::Accepted || dialog.get() == nullptr) {
        return;
    }
    std::vector<Ticket> after = tickets();
    after[static_cast<std::size_t>(row)] = dialog->ticket();
    changeTickets(std::move(after), QStringLiteral("Edit Ticket"));
}

void TicketsWindow::removeTicket() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    std::vector<Ticket> after = tickets();
    after.erase(after.begin() + row);
    changeTickets(std::move(after), QStringLiteral("Remove Ticket"));
    showNotice(QStringLiteral("Ticket %1 removed; Ctrl+Z brings it back.").arg(row + 1));
}

Expected<void, QString> TicketsWindow::importFile(const QString& path) {
    const Expected<std::vector<Ticket>, QString> read =
        readRegisterFile(path, QFileInfo(path).fileName());
    if (!read) {
        return Unexpected(read.error());
    }
    std::vector<Ticket> after = tickets();
    after.insert(after.end(), read->begin(), read->end());
    changeTickets(std::move(after), QStringLiteral("Import Tickets"));
    return {};
}

Expected<void, QString> TicketsWindow::exportFile(const QString& path) const {
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, ticketRegisterText(tickets()), WriteMode::replaceFollowingLink);
    if (!written) {
        return Unexpected(written.error().why);
    }
    return {};
}

void TicketsWindow::importChosenFile() {
    const QString path =
        chooseFile(this, FileChoice::openFile, QStringLiteral("Import Tickets"), QDir::homePath(),
                   QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    const int before = static_cast<int>(tickets().size());
    if (const Expected<void, QString> imported = importFile(path); !imported) {
        showMessageBox(this, QMessageBox::Warning, QStringLiteral("Import Tickets"),
                       QStringLiteral("The tickets of %1 cannot be imported.\n\n%2.\n\n"
                                      "Nothing has been changed.")
                           .arg(QFileInfo(path).fileName(), imported.error()));
        return;
    }
    showNotice(QStringLiteral("%1 tickets imported from %2; Ctrl+Z takes them back.")
                   .arg(static_cast<int>(tickets().size()) - before)
                   .arg(QDir::toNativeSeparators(path)));
}

void TicketsWindow::exportChosenFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = chooseFile(
        this, FileChoice::saveFile, QStringLiteral("Export Tickets"),
        QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(QStringLiteral("tickets.csv")),
        QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    if (const Expected<void, QString> exported = exportFile(path); !exported) {
        showMessageBox(this, QMessageBox::Warning, QStringLiteral("Export Tickets"),
                       QStringLiteral("The tickets could not be exported to %1: %2.")
                           .arg(QDir::toNativeSeparators(path), exported.error()));
        return;
    }
    showNotice(QStringLiteral("%1 tickets exported to %2.")
                   .arg(tickets().size())
                   .arg(QDir::toNativeSeparators(path)));
}

void TicketsWindow::showNotice(const QString& text) {
    said_ = text;
    const QString problem = QString::fromStdString(book_.notice());
    const QString shown =
        problem.isEmpty() || text.isEmpty() ? problem + text : problem + QLatin1Char(' ') + text;
    notice_->setText(shown);
    notice_->setVisible(!shown.isEmpty());
}

QString TicketsWindow::notice() const {
    return notice_->text();
}

}  // namespace duzor
