#pragma once
// Checking tickets off the GUI thread: the tickets of a register whose check is not kept,
// checked on a thread of their own against a copy of the draw history, the checks made
// so far taken on the GUI thread whenever it asks, how many are done, and the end once all
// are (told through the event loop). A job that is no longer wanted (the history or the
// register changed again) is stopped at the next ticket.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "history/draw_history.h"
#include "player/ticket_check.h"
#include "player/ticket_register.h"

namespace duzor {

class TicketCheckJob {
  public:
    /// Starts checking `tickets` against `history`; `finished` runs on the GUI thread, in
    /// the event loop of `context` (which outlives the job), once every ticket is checked
    /// (not once the job is gone).
    TicketCheckJob(DrawHistory history, std::vector<Ticket> tickets, QObject& context,
                   std::function<void()> finished);
    /// Stops the thread at the next ticket and waits for it.
    ~TicketCheckJob();
    TicketCheckJob(const TicketCheckJob&) = delete;
    TicketCheckJob& operator=(const TicketCheckJob&) = delete;

    /// The checks made since the last call, each with its ticket.
    std::vector<std::pair<Ticket, TicketCheck>> takeChecks();
    int done() const { return done_.load(); }
    int total() const { return static_cast<int>(tickets_.size()); }

  private:
    void run();

    DrawHistory history_;
    std::vector<Ticket> tickets_;
    QObject* context_;
    std::function<void()> finished_;
    std::mutex mutex_;
    std::vector<std::pair<Ticket, TicketCheck>> made_;
    std::atomic<int> done_{0};
    // Shared with the call queued at the end, which may run once the job is gone.
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace duzor
