// The player's tickets in one run: the edits with their undo, the prizes and payouts,
// what is not saved yet and the reload that applies it again to a register another
// program changed.
#include "app/ticket_book.h"

#include <algorithm>

#include "history/history_file.h"

namespace duzor {
namespace {

// The words of the tickets' questions and messages.
KeptWords ticketWords() {
    return {"ticket",
            "tickets",
            "Ticket",
            "Tickets",
            "all the tickets",
            "The tickets could not be saved.",
            "Save the Tickets As",
            "",
            "The tickets entered stay in this window; saving is tried again at the next change "
            "and when the program ends.",
            "The tickets entered stay in this window; when the program ends, it offers to save "
            "them to another file."};
}

std::string ticketsText(std::size_t count) {
    return count == 1 ? "1 ticket" : std::to_string(count) + " tickets";
}

}  // namespace

std::vector<Ticket> ticketsBeyond(const std::vector<Ticket>& now, const std::vector<Ticket>& was) {
    std::vector<bool> matched(was.size(), false);
    std::vector<Ticket> beyond;
    for (const Ticket& ticket : now) {
        bool found = false;
        for (std::size_t i = 0; i < was.size() && !found; ++i) {
            if (!matched[i] && was[i] == ticket) {
                matched[i] = true;
                found = true;
            }
        }
        if (!found) {
            beyond.push_back(ticket);
        }
    }
    return beyond;
}

TicketBook::TicketBook(FileUser& user) : user_(user), kept_(*this, user, ticketWords()) {}

TicketBook::~TicketBook() {
    if (keeper_ != nullptr) {
        keeper_->setListener(nullptr);
    }
}

void TicketBook::open(std::vector<Ticket> tickets, std::string notice) {
    open_ = true;
    saved_ = tickets;
    tickets_ = std::move(tickets);
    openNotice_ = std::move(notice);
    queued_.clear();
    done_.clear();
    redone_.clear();
    changed();
}

void TicketBook::setKeeper(TicketKeeper* keeper) {
    if (keeper_ != nullptr) {
        keeper_->setListener(nullptr);
    }
    keeper_ = keeper;
    if (keeper_ != nullptr) {
        keeper_->setListener(&kept_);
    }
}

void TicketBook::changed() const {
    if (observer_) {
        observer_();
    }
}

void TicketBook::become(std::vector<Ticket> tickets) {
    tickets_ = std::move(tickets);
    queued_.emplace_back(kept_.beginChange(), tickets_);
    // The write and its sync run off this thread; the result comes back later.
    kept_.queueSave();
    changed();
}

void TicketBook::change(std::vector<Ticket> tickets, std::string what) {
    done_.push_back({tickets_, tickets, std::move(what)});
    redone_.clear();
    become(std::move(tickets));
}

bool TicketBook::undo() {
    if (done_.empty()) {
        return false;
    }
    redone_.push_back(std::move(done_.back()));
    done_.pop_back();
    become(redone_.back().before);
    return true;
}

bool TicketBook::redo() {
    if (redone_.empty()) {
        return false;
    }
    done_.push_back(std::move(redone_.back()));
    redone_.pop_back();
    become(done_.back().after);
    return true;
}

int TicketBook::takeBack(const std::vector<Ticket>& recovered) {
    const std::vector<Ticket> lacking = ticketsBeyond(recovered, tickets_);
    if (!lacking.empty()) {
        std::vector<Ticket> after = tickets_;
        after.insert(after.end(), lacking.begin(), lacking.end());
        change(std::move(after), "Take Back Tickets");
    }
    return static_cast<int>(lacking.size());
}

bool TicketBook::setPrize(int k, Micros amount) {
    if (k < lowestPrizeClass || k > numbersPerDraw || amount < 0) {
        return false;
    }
    prizes_.prizes[static_cast<std::size_t>(k - lowestPrizeClass)] = amount;
    if (prizeKeeper_ != nullptr) {
        prizeKeeper_->keepPrize(k, amount);
    }
    changed();
    return true;
}

std::string TicketBook::payoutKey(const Ticket& ticket) {
    std::string key;
    for (const int n : ticket.numbers) {
        key += std::to_string(n) + '-';
    }
    return key + isoDateOfDraw(ticket.firstDraw);
}

RealPayouts TicketBook::payoutsOf(const Ticket& ticket) const {
    const auto found = payouts_.find(payoutKey(ticket));
    return found == payouts_.end() ? RealPayouts{} : found->second;
}

void TicketBook::setRealPayout(const Ticket& ticket, int drawIndex, std::optional<Micros> payout) {
    const std::string key = payoutKey(ticket);
    if (payout) {
        payouts_[key][drawIndex] = *payout;
    } else if (const auto found = payouts_.find(key); found != payouts_.end()) {
        found->second.erase(drawIndex);
        if (found->second.empty()) {
            payouts_.erase(found);
        }
    }
    if (prizeKeeper_ != nullptr) {
        prizeKeeper_->keepPayout(key, drawIndex, payout);
    }
    changed();
}

std::string TicketBook::notice() const {
    if (const auto& failure = kept_.lastFailure(); failure && hasUnsavedTickets()) {
        return failure->why;
    }
    return openNotice_;
}

// KeptFile::Holder

void TicketBook::queueSave(std::uint64_t generation) {
    keeper_->save(generation, tickets_);
}

void TicketBook::finishKeeperSaves() {
    keeper_->finishSaves();
}

Expected<void, std::string> TicketBook::saveCopy(const std::string& path) {
    return keeper_->saveCopy(path, tickets_);
}

Expected<std::string, std::string> TicketBook::writeRecovery(std::uint64_t generation) {
    return keeper_->writeRecovery(generation, tickets_);
}

std::string TicketBook::fileName() const {
    return keeper_->dataFileName();
}

int TicketBook::unsavedCount() const {
    // An edited ticket counts once: its new version is beyond the file, its old one short.
    return static_cast<int>(
        std::max(ticketsBeyond(tickets_, saved_).size(), ticketsBeyond(saved_, tickets_).size()));
}

void TicketBook::markSaved(std::uint64_t generation) {
    while (!queued_.empty() && queued_.front().first <= generation) {
        saved_ = std::move(queued_.front().second);
        queued_.pop_front();
    }
}

void TicketBook::reloadChangedFile() {
    const Expected<std::vector<Ticket>, std::string> reloaded = keeper_->reload();
    if (!reloaded) {
        user_.showMessage("The tickets file cannot be read again: " + reloaded.error() +
                          "\n\nYour tickets stay in this window.");
        return;
    }
    // The file as the other program left it, with this run's edits since the last save:
    // the tickets removed taken out where it still holds them, those added put in where
    // it does not hold them yet.
    const std::vector<Ticket> added = ticketsBeyond(tickets_, saved_);
    const std::vector<Ticket> removed = ticketsBeyond(saved_, tickets_);
    std::vector<Ticket> merged = *reloaded;
    for (const Ticket& gone : removed) {
        if (const auto at = std::find(merged.begin(), merged.end(), gone); at != merged.end()) {
            merged.erase(at);
        }
    }
    const std::vector<Ticket> missing = ticketsBeyond(added, merged);
    merged.insert(merged.end(), missing.begin(), missing.end());
    const std::size_t applied =
        ticketsBeyond(merged, *reloaded).size() + ticketsBeyond(*reloaded, merged).size();
    saved_ = *reloaded;
    queued_.clear();
    done_.clear();  // the edits were made on a register the file no longer holds
    redone_.clear();
    kept_.startAfresh();
    if (merged == *reloaded) {
        tickets_ = std::move(merged);
        kept_.fileIsCurrent();  // nothing to save: the file holds the tickets now
        changed();
    } else {
        become(std::move(merged));
    }
    user_.showMessage("The tickets were read again from " + fileName() + ": it holds " +
                      ticketsText(reloaded->size()) + ". " + std::to_string(applied) + " " +
                      (applied == 1 ? "change" : "changes") + " of yours applied to it again.");
}

}  // namespace duzor
