// The kept checks of a register's tickets.
#include "app/ticket_checks.h"

#include <set>

namespace duzor {

void TicketChecks::historyChanged() {
    ++historyVersion_;
    kept_.clear();
    combinedOf_.clear();
    combined_.reset();
}

const TicketCheck* TicketChecks::find(const Ticket& ticket) const {
    const auto found = kept_.find(Key(ticket));
    return found == kept_.end() ? nullptr : &found->second;
}

bool TicketChecks::keep(const Ticket& ticket, TicketCheck check, std::uint64_t version) {
    if (version != historyVersion_) {
        return false;
    }
    kept_.insert_or_assign(Key(ticket), std::move(check));
    combinedOf_.clear();
    combined_.reset();
    return true;
}

std::vector<Ticket> TicketChecks::missing(std::span<const Ticket> tickets) const {
    std::vector<Ticket> wanted;
    std::set<Key> seen;
    for (const Ticket& ticket : tickets) {
        Key key(ticket);
        if (!kept_.contains(key) && seen.insert(std::move(key)).second) {
            wanted.push_back(ticket);
        }
    }
    return wanted;
}

std::optional<std::vector<const TicketCheck*>> TicketChecks::checksOf(
    std::span<const Ticket> tickets) const {
    std::vector<const TicketCheck*> checks;
    checks.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        const TicketCheck* check = find(ticket);
        if (check == nullptr) {
            return std::nullopt;
        }
        checks.push_back(check);
    }
    return checks;
}

const TicketCheck* TicketChecks::combined(std::span<const Ticket> tickets) {
    std::vector<Key> of;
    of.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        of.emplace_back(ticket);
    }
    if (combined_ && of == combinedOf_) {
        return &*combined_;
    }
    const auto checks = checksOf(tickets);
    if (!checks) {
        return nullptr;
    }
    std::vector<TicketCheck> each;
    each.reserve(checks->size());
    for (const TicketCheck* check : *checks) {
        each.push_back(*check);
    }
    combined_ = combinedCheck(each);
    combinedOf_ = std::move(of);
    return &*combined_;
}

void TicketChecks::prune(std::span<const Ticket> tickets) {
    if (kept_.size() <= 2 * tickets.size() + 64) {
        return;
    }
    std::set<Key> held;
    for (const Ticket& ticket : tickets) {
        held.emplace(ticket);
    }
    std::erase_if(kept_, [&held](const auto& entry) { return !held.contains(entry.first); });
}

}  // namespace duzor
