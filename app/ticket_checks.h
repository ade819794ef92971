#pragma once
// The checks of a register's tickets against one draw history, kept: each ticket's check
// stays until that ticket or the history changes (it depends on the ticket's numbers and
// span alone, so a new label or stake keeps it), and the check of all of them together
// stays until one of the register's checks changes. What "My Tickets" shows is made from
// these; a selection or a prize change checks nothing again.

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "player/ticket_check.h"
#include "player/ticket_register.h"

namespace duzor {

class TicketChecks {
  public:
    /// The history changed: every check is to be made again. Checks made before (on the
    /// old history, maybe still under way) are refused from now on.
    void historyChanged();
    /// Counts the histories checked against; a check made for an older one is not kept.
    std::uint64_t historyVersion() const { return historyVersion_; }

    /// The kept check of `ticket`, or null.
    const TicketCheck* find(const Ticket& ticket) const;
    /// Keeps `check`, made against the history of `version`, as that of `ticket` (and of
    /// every ticket of the same numbers and span); false, keeping nothing, when the
    /// history has changed since.
    bool keep(const Ticket& ticket, TicketCheck check, std::uint64_t version);
    /// The tickets of `tickets` whose check is not kept, each numbers-and-span once.
    std::vector<Ticket> missing(std::span<const Ticket> tickets) const;

    /// The checks of `tickets` in order, when every one is kept.
    std::optional<std::vector<const TicketCheck*>> checksOf(std::span<const Ticket> tickets) const;
    /// The check of all of `tickets` together (combinedCheck), made once and kept until the
    /// register's checks change; null while one is missing.
    const TicketCheck* combined(std::span<const Ticket> tickets);

    /// Forgets the checks of tickets that `tickets` no longer holds (an undo may still
    /// bring some back: they go only once they outnumber the register's).
    void prune(std::span<const Ticket> tickets);

  private:
    // What a check depends on.
    struct Key {
        std::vector<int> numbers;
        int firstDraw = 0;
        std::optional<int> lastDraw;
        explicit Key(const Ticket& ticket)
            : numbers(ticket.numbers), firstDraw(ticket.firstDraw), lastDraw(ticket.lastDraw) {}
        friend auto operator<=>(const Key&, const Key&) = default;
        friend bool operator==(const Key&, const Key&) = default;
    };

    std::uint64_t historyVersion_ = 0;
    std::map<Key, TicketCheck> kept_;
    std::vector<Key> combinedOf_;  // the register the combined check is of
    std::optional<TicketCheck> combined_;
};

}  // namespace duzor
