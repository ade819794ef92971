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
#include <QUndoStack>
#include <QVBoxLayout>

#include "history/history_file.h"
#include "qt/files/atomic_file.h"
#include "qt/tickets/desktop_style.h"
#include "qt/tickets/register_file.h"
#include "qt/tickets/ticket_dialog.h"
#include "qt/tickets/ticket_report.h"
#include "qt/tickets/tickets_store.h"
#include "qt/window/file_choice.h"
#include "qt/window/modal_loops.h"

namespace duzor {
namespace {

const QString windowTitleText = QStringLiteral("My Tickets");
const QString prizeKey = QStringLiteral("tickets/prize%1");

enum TicketColumn { labelColumn, numbersColumn, firstColumn, lastColumn, stakeColumn, linesColumn };
enum PayoutColumn { drawColumn, matchedColumn, tableWinColumn, realColumn };

QTableWidgetItem* item(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    return cell;
}

QString iso(int drawIndex) {
    return QString::fromStdString(isoDateOfDraw(drawIndex));
}

QString ticketName(const Ticket& ticket, int row) {
    return ticket.label.empty() ? QStringLiteral("Ticket %1").arg(row + 1)
                                : QStringLiteral("Ticket %1: %2")
                                      .arg(row + 1)
                                      .arg(QString::fromStdString(ticket.label));
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAccessibleName(name);
    return b;
}

}  // namespace

// One edit of the register: the tickets before and after it.
class TicketsWindow::Change final : public QUndoCommand {
  public:
    Change(TicketsWindow& window, std::vector<Ticket> after, const QString& what)
        : QUndoCommand(what), window_(window), before_(window.tickets_), after_(std::move(after)) {}
    void redo() override { window_.setTickets(after_); }
    void undo() override { window_.setTickets(before_); }

  private:
    TicketsWindow& window_;
    std::vector<Ticket> before_;
    std::vector<Ticket> after_;
};

TicketsWindow::TicketsWindow(HistorySource history, TicketsStore& store, QSettings& settings,
                             QWidget* parent)
    // Over the main window as a screen is (a dialog transient for it, with no task-bar
    // entry of its own), yet with a maximise button: the tables take what room there is.
    : QWidget(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint),
      history_(std::move(history)),
      store_(store),
      settings_(settings) {
    setWindowTitle(windowTitleText);
    setAccessibleName(windowTitleText);
    undo_ = new QUndoStack(this);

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
    auto* undoButton = button(QStringLiteral("&Undo"), QStringLiteral("Undo"), this);
    auto* redoButton = button(QStringLiteral("Re&do"), QStringLiteral("Redo"), this);
    connect(add, &QPushButton::clicked, this, [this] { addTicket(); });
    connect(edit_, &QPushButton::clicked, this, [this] { editTicket(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeTicket(); });
    connect(import, &QPushButton::clicked, this, [this] { importChosenFile(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportChosenFile(); });
    connect(undoButton, &QPushButton::clicked, undo_, &QUndoStack::undo);
    connect(redoButton, &QPushButton::clicked, undo_, &QUndoStack::redo);
    connect(undo_, &QUndoStack::canUndoChanged, undoButton, &QPushButton::setEnabled);
    connect(undo_, &QUndoStack::canRedoChanged, redoButton, &QPushButton::setEnabled);
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);

    QAction* undoAction = undo_->createUndoAction(this);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoAction = undo_->createRedoAction(this);
    redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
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
    for (QPushButton* b : {add, edit_, remove_, import, exportButton, undoButton, redoButton}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();

    // The prize table of one line, kept in the settings.
    auto* prizeBox = new QGroupBox(QStringLiteral("Prize of one line"), this);
    auto* prizeLayout = new QHBoxLayout(prizeBox);
    const QLocale locale;
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        const auto slot = static_cast<std::size_t>(k - lowestPrizeClass);
        const QString stored = settings_.value(prizeKey.arg(k)).toString();
        if (const auto amount = amountOfText(stored.toStdString())) {
            prizes_.prizes[slot] = *amount;
        }
        auto* field = new QLineEdit(localeAmount(prizes_.prizes[slot], locale), prizeBox);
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
            field->setText(localeAmount(prizes_.prize(k), QLocale()));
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

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(prizeBox);
    layout->addWidget(notice_);
    resize(900, 680);

    useDesktopStyle(*this);

    OpenedRegister opened = store_.open();
    tickets_ = std::move(opened.tickets);
    showNotice(opened.notice);
    fillTable();
    selectRow(tickets_.empty() ? -1 : 0);
    refreshCheck();
}

TicketsWindow::~TicketsWindow() = default;

void TicketsWindow::historyChanged() {
    refreshCheck();
}

void TicketsWindow::changeTickets(std::vector<Ticket> tickets, const QString& what) {
    undo_->push(new Change(*this, std::move(tickets), what));
}

void TicketsWindow::setTickets(std::vector<Ticket> tickets) {
    const int row = selectedRow();
    tickets_ = std::move(tickets);
    if (store_.isWritable()) {
        const Expected<void, QString> saved = store_.save(tickets_);
        showNotice(saved ? QString()
                         : saved.error() + QStringLiteral(". The tickets stay in this window; "
                                                          "saving is tried again at the next "
                                                          "change."));
    }
    fillTable();
    selectRow(std::min(row < 0 ? 0 : row, static_cast<int>(tickets_.size()) - 1));
    refreshCheck();
}

int TicketsWindow::selectedRow() const {
    const auto rows = table_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TicketsWindow::selectRow(int row) {
    if (row < 0 || row >= table_->rowCount()) {
        table_->clearSelection();
        refreshCheck();
        return;
    }
    table_->selectRow(row);
    table_->setCurrentCell(row, 0);
}

void TicketsWindow::fillTable() {
    const QSignalBlocker blocker(table_);
    const QLocale locale;
    table_->setRowCount(static_cast<int>(tickets_.size()));
    for (int row = 0; row < static_cast<int>(tickets_.size()); ++row) {
        const Ticket& t = tickets_[static_cast<std::size_t>(row)];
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

QString TicketsWindow::payoutGroup(const Ticket& ticket) const {
    QString key = QStringLiteral("payouts/");
    for (const int n : ticket.numbers) {
        key += QString::number(n) + QLatin1Char('-');
    }
    return key + iso(ticket.firstDraw);
}

RealPayouts TicketsWindow::realPayouts(const Ticket& ticket) const {
    RealPayouts payouts;
    settings_.beginGroup(payoutGroup(ticket));
    for (const QString& date : settings_.childKeys()) {
        const auto amount = amountOfText(settings_.value(date).toString().toStdString());
        const Read<int> draw = drawOfDateField(date.toStdString(), duzor::TicketColumn::firstDraw);
        if (amount && draw) {
            payouts[*draw] = *amount;
        }
    }
    settings_.endGroup();
    return payouts;
}

void TicketsWindow::setRealPayout(int drawIndex, std::optional<Micros> payout) {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    const QString key =
        payoutGroup(tickets_[static_cast<std::size_t>(row)]) + QLatin1Char('/') + iso(drawIndex);
    if (payout) {
        settings_.setValue(key, QString::fromStdString(exactAmountText(*payout)));
    } else {
        settings_.remove(key);
    }
    settings_.sync();
    refreshCheck();
}

bool TicketsWindow::setPrize(int k, const QString& typed) {
    const auto amount =
        typed.trimmed().isEmpty() ? std::optional<Micros>(0) : typedAmount(typed, QLocale());
    if (!amount || k < lowestPrizeClass || k > numbersPerDraw) {
        return false;
    }
    prizes_.prizes[static_cast<std::size_t>(k - lowestPrizeClass)] = *amount;
    settings_.setValue(prizeKey.arg(k), QString::fromStdString(exactAmountText(*amount)));
    settings_.sync();
    if (QLineEdit* field = prizeFields_[k - lowestPrizeClass]; !field->hasFocus()) {
        field->setText(localeAmount(*amount, QLocale()));
    }
    refreshCheck();
    return true;
}

QString TicketsWindow::reportHtml() const {
    const DrawRun run = drawRunOf(history_());
    std::vector<TicketCheck> checks;
    std::vector<Ledger> ledgers;
    const int row = selectedRow();
    for (const Ticket& ticket : tickets_) {
        // Only the selected ticket's draws with 3 or more are shown.
        const bool shown = static_cast<int>(checks.size()) == row;
        checks.push_back(checkTicket(ticket, run, shown ? keptHitCount : 0));
        ledgers.push_back(ledgerOf(ticket, checks.back(), prizes_, realPayouts(ticket), run));
    }
    std::vector<ReportSubject> subjects;
    if (row >= 0 && row < static_cast<int>(tickets_.size())) {
        const auto r = static_cast<std::size_t>(row);
        subjects.push_back({ticketName(tickets_[r], row), &tickets_[r], checks[r], ledgers[r],
                            ticketChance(checks[r], true)});
    }
    if (tickets_.empty()) {
        return QStringLiteral(
            "<p>No tickets yet. <b>Add\u2026</b> (Insert) enters the numbers you play; "
            "<b>Import\u2026</b> takes them from a CSV file.</p>");
    }
    subjects.push_back({QStringLiteral("All %1 tickets together").arg(tickets_.size()), nullptr,
                        combinedCheck(checks), combinedLedger(ledgers),
                        registerChance(tickets_, run, true)});
    const int last = history_().drawCount() - 1;
    return QStringLiteral("<p>Draw history up to %1.</p>").arg(iso(last)) +
           ticketReportHtml(subjects, QLocale());
}

void TicketsWindow::refreshCheck() {
    const int row = selectedRow();
    edit_->setEnabled(row >= 0);
    remove_->setEnabled(row >= 0);
    report_->setHtml(reportHtml());
    fillPayouts(row);
}

void TicketsWindow::fillPayouts(int row) {
    filling_ = true;
    payouts_->setRowCount(0);
    if (row >= 0 && row < static_cast<int>(tickets_.size())) {
        const Ticket& ticket = tickets_[static_cast<std::size_t>(row)];
        const TicketCheck check = checkTicket(ticket, drawRunOf(history_()));
        const RealPayouts real = realPayouts(ticket);
        const QLocale locale;
        payouts_->setRowCount(static_cast<int>(check.hits.size()));
        for (int i = 0; i < static_cast<int>(check.hits.size()); ++i) {
            const TicketHit& hit = check.hits[static_cast<std::size_t>(i)];
            Micros byTable = 0;
            for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
                byTable += prizes_.prize(k) * hit.lines[static_cast<std::size_t>(k)];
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
    std::vector<Ticket> after = tickets_;
    after.push_back(dialog->ticket());
    changeTickets(std::move(after), QStringLiteral("Add Ticket"));
    selectRow(static_cast<int>(tickets_.size()) - 1);
}

void TicketsWindow::editTicket() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    ModalDialog<TicketDialog> dialog(tickets_[static_cast<std::size_t>(row)],
                                     QStringLiteral("Edit Ticket"), this);
    if (dialog.exec() != QDialog::Accepted || dialog.get() == nullptr) {
        return;
    }
    std::vector<Ticket> after = tickets_;
    after[static_cast<std::size_t>(row)] = dialog->ticket();
    changeTickets(std::move(after), QStringLiteral("Edit Ticket"));
}

void TicketsWindow::removeTicket() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    std::vector<Ticket> after = tickets_;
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
    std::vector<Ticket> after = tickets_;
    after.insert(after.end(), read->begin(), read->end());
    changeTickets(std::move(after), QStringLiteral("Import Tickets"));
    return {};
}

Expected<void, QString> TicketsWindow::exportFile(const QString& path) const {
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, ticketRegisterText(tickets_), WriteMode::replaceFollowingLink);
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
    const int before = static_cast<int>(tickets_.size());
    if (const Expected<void, QString> imported = importFile(path); !imported) {
        showMessageBox(this, QMessageBox::Warning, QStringLiteral("Import Tickets"),
                       QStringLiteral("The tickets of %1 cannot be imported.\n\n%2.\n\n"
                                      "Nothing has been changed.")
                           .arg(QFileInfo(path).fileName(), imported.error()));
        return;
    }
    showNotice(QStringLiteral("%1 tickets imported from %2; Ctrl+Z takes them back.")
                   .arg(static_cast<int>(tickets_.size()) - before)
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
                   .arg(tickets_.size())
                   .arg(QDir::toNativeSeparators(path)));
}

void TicketsWindow::showNotice(const QString& text) {
    notice_->setText(text);
    notice_->setVisible(!text.isEmpty());
}

QString TicketsWindow::notice() const {
    return notice_->text();
}

}  // namespace duzor
