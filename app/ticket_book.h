#pragma once
// The player's tickets in one run, as the history session is for the draws: the tickets
// of the register with the undo and redo of their edits, the prize table of one line and
// the real payouts typed for a draw, and the keeping of the register: each edit saved
// off the GUI thread, a failed save tried again at the next edit and at the end, a
// register that another program changed read again with the edits applied to it, and
// every end of the program with each ticket saved, kept in a recovery file or knowingly
// let go (kept_file.h). The "My Tickets" window only shows it and sends it the user's
// edits.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/file_keeper.h"
#include "app/kept_file.h"
#include "player/ledger.h"
#include "player/ticket_register.h"

namespace duzor {

using TicketKeeper = FileKeeper<std::vector<Ticket>>;

// Keeps the prize table and the real payouts beyond the run (the settings, in the Qt
// backend).
class PrizeKeeper {
  public:
    virtual ~PrizeKeeper() = default;
    /// A line with `k` matching numbers wins `amount` from now on.
    virtual void keepPrize(int k, Micros amount) = 0;
    /// The ticket of `ticketKey` (payoutKey) won `payout` in draw `drawIndex`; nothing:
    /// what the prize table gives.
    virtual void keepPayout(const std::string& ticketKey, int drawIndex,
                            std::optional<Micros> payout) = 0;
};

/// The tickets that `now` holds beyond `was`, as many times as beyond (a multiset
/// difference, in the order of `now`).
std::vector<Ticket> ticketsBeyond(const std::vector<Ticket>& now, const std::vector<Ticket>& was);

class TicketBook final : private KeptFile::Holder {
  public:
    /// Asks and tells through `user`.
    explicit TicketBook(FileUser& user);
    ~TicketBook() override;
    TicketBook(const TicketBook&) = delete;
    TicketBook& operator=(const TicketBook&) = delete;

    /// The register as its file holds it, read once when the window first opens (or a
    /// recovery file is offered back); `notice` what the user should know of it ("" for
    /// nothing). Nothing to undo yet, nothing unsaved.
    void open(std::vector<Ticket> tickets, std::string notice = {});
    bool isOpen() const { return open_; }
    /// The keeper that saves after every edit; none by default (nothing is saved).
    void setKeeper(TicketKeeper* keeper);
    /// Where the prize table and the real payouts are kept; none by default.
    void setPrizeKeeper(PrizeKeeper* keeper) { prizeKeeper_ = keeper; }
    /// Called after every change the window shows: the tickets, the prizes, a payout, the
    /// outcome of a save.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    const std::vector<Ticket>& tickets() const { return tickets_; }
    /// Makes `tickets` the register as one edit that undo takes back, named `what` ("Add
    /// Ticket"), and queues its save.
    void change(std::vector<Ticket> tickets, std::string what);
    /// Takes the last edit back; false when there is none.
    bool undo();
    /// Makes the last edit taken back again; false when there is none.
    bool redo();
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !redone_.empty(); }
    /// The name of the edit undo takes back ("Add Ticket"), empty when none.
    std::string undoText() const { return done_.empty() ? std::string() : done_.back().what; }
    std::string redoText() const { return redone_.empty() ? std::string() : redone_.back().what; }
    /// The tickets of a recovery file taken back: those the register lacks are added (as
    /// many as it lacks), as one edit; how many.
    int takeBack(const std::vector<Ticket>& recovered);

    /// The prize table of one line.
    const PrizeTable& prizes() const { return prizes_; }
    /// The prize table as kept from an earlier run (nothing is kept again).
    void loadPrizes(const PrizeTable& prizes) { prizes_ = prizes; }
    /// A line with `k` (3..6) matching numbers wins `amount` (0 or more); false for
    /// another class or a negative amount (nothing changes).
    bool setPrize(int k, Micros amount);
    /// The key of a ticket's real payouts: its numbers and its first draw, such as
    /// "1-2-3-4-5-6-1995-02-04".
    static std::string payoutKey(const Ticket& ticket);
    /// The real payouts as kept from an earlier run, by payoutKey.
    void loadPayouts(std::map<std::string, RealPayouts> payouts) { payouts_ = std::move(payouts); }
    RealPayouts payoutsOf(const Ticket& ticket) const;
    /// The real payout of `ticket` in draw `drawIndex`; nothing: by the prize table again.
    void setRealPayout(const Ticket& ticket, int drawIndex, std::optional<Micros> payout);

    /// What the user should know about the register and its saves: the notice of its
    /// opening, or the last save's failure; empty when all is well.
    std::string notice() const;
    /// True when edits of this run are not in the register.
    bool hasUnsavedTickets() const { return unsavedCount() > 0; }
    /// The saves, their results and the ends of the program for the register.
    KeptFile& kept() { return kept_; }

  private:
    struct Edit {
        std::vector<Ticket> before;
        std::vector<Ticket> after;
        std::string what;
    };

    // KeptFile::Holder
    bool hasKeeper() const override { return keeper_ != nullptr; }
    void queueSave(std::uint64_t generation) override;
    void finishKeeperSaves() override;
    Expected<void, std::string> saveCopy(const std::string& path) override;
    Expected<std::string, std::string> writeRecovery(std::uint64_t generation) override;
    std::string fileName() const override;
    int unsavedCount() const override;
    void markSaved(std::uint64_t generation) override;
    void reloadChangedFile() override;
    void resultTaken() override { changed(); }

    /// `tickets` is the register now: queued for saving, shown.
    void become(std::vector<Ticket> tickets);
    void changed() const;

    FileUser& user_;
    TicketKeeper* keeper_ = nullptr;
    PrizeKeeper* prizeKeeper_ = nullptr;
    std::function<void()> observer_;
    bool open_ = false;
    std::vector<Ticket> tickets_;
    std::vector<Ticket> saved_;  // the register as its file holds it
    std::deque<std::pair<std::uint64_t, std::vector<Ticket>>> queued_;  // not yet saved
    std::vector<Edit> done_;    // the edits undo takes back, the last one last
    std::vector<Edit> redone_;  // the edits taken back, the last one last
    PrizeTable prizes_;
    std::map<std::string, RealPayouts> payouts_;
    std::string openNotice_;
    KeptFile kept_;
};

}  // namespace duzor
