// Tickets checked on a thread of their own.
#include "qt/tickets/ticket_check_job.h"

#include <QMetaObject>

namespace duzor {

TicketCheckJob::TicketCheckJob(DrawHistory history, std::vector<Ticket> tickets, QObject& context,
                               std::function<void()> finished)
    : history_(std::move(history)),
      tickets_(std::move(tickets)),
      context_(&context),
      finished_(std::move(finished)),
      thread_([this] { run(); }) {}

TicketCheckJob::~TicketCheckJob() {
    stopping_->store(true);
    thread_.join();
}

void TicketCheckJob::run() {
    const DrawRun run = drawRunOf(history_);
    for (const Ticket& ticket : tickets_) {
        if (stopping_->load()) {
            return;
        }
        TicketCheck check = checkTicket(ticket, run);
        {
            const std::lock_guard lock(mutex_);
            made_.emplace_back(ticket, std::move(check));
        }
        done_.fetch_add(1);
    }
    // Queued to the event loop of the context on the GUI thread; by then the job may be
    // gone (a newer one replaced it), and its end says nothing.
    QMetaObject::invokeMethod(
        context_,
        [finished = finished_, stopping = stopping_] {
            if (!stopping->load()) {
                finished();
            }
        },
        Qt::QueuedConnection);
}

std::vector<std::pair<Ticket, TicketCheck>> TicketCheckJob::takeChecks() {
    const std::lock_guard lock(mutex_);
    return std::exchange(made_, {});
}

}  // namespace duzor
