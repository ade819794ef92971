// Saves of the draw history on a thread of their own, results back on the GUI thread.
#include "qt/files/history_writer.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSocketNotifier>
#include <chrono>
#include <functional>

#include "qt/files/saving_wait.h"

namespace duzor {

// One worker thread does the disk work, while the GUI thread queues it and receives the results.
// save() fills a single waiting slot, runOnThread() queues tasks, and run() takes from both;
// deliver() passes finished saves to the listener on the GUI thread, woken by the eventfd or
// called after a wait. mutex_ guards the queues, counters and flags, whereas recoveries_ and
// listener_ stay with the GUI thread and need no lock. The thread starts in this initialiser list,
// so thread_ must remain the last member declared.
HistoryWriter::HistoryWriter(QtHistoryStore& store)
    : store_(store),
      resultsReady_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread_([this] { run(); }) {
    if (resultsReady_ >= 0) {
        auto* notifier = new QSocketNotifier(resultsReady_, QSocketNotifier::Read, &context_);
        QObject::connect(notifier, &QSocketNotifier::activated, &context_, [this] {
            // Reading sets the counter back to zero; otherwise the notifier would fire again and
            // again. Several results may share one wake-up, which is why deliver() empties the
            // whole queue.
            std::uint64_t count = 0;
            (void)!::read(resultsReady_, &count, sizeof count);
            deliver();
        });
    }
}

HistoryWriter::~HistoryWriter() {
    {
        std::unique_lock lock(mutex_);
        // Waiting for idle first lets queued work finish. Results still undelivered are not handed
        // out here; finishSaves() does that.
        idle_.wait(lock, [this] { return idle(); });
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (resultsReady_ >= 0) {
        ::close(resultsReady_);
    }
}

void HistoryWriter::setListener(SaveListener* listener) {
    listener_ = listener;
}

void HistoryWriter::save(std::uint64_t generation, DrawHistory history) {
    {
        const std::lock_guard lock(mutex_);
        // If generation 7 is being written and 8 waits, 9 takes the place of 8, which then gets no
        // result of its own.
        waiting_.emplace(generation, std::move(history));
    }
    wake_.notify_one();
}

void HistoryWriter::run() {
    for (;;) {
        std::optional<std::pair<std::uint64_t, DrawHistory>> job;
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock,
                       [this] { return waiting_.has_value() || !tasks_.empty() || stopping_; });
            if (waiting_) {
                job = std::move(waiting_);
                waiting_.reset();
            } else if (!tasks_.empty()) {
                task = std::move(tasks_.front());
                tasks_.pop_front();
            } else {
                return;
            }
            writing_ = true;
        }
        if (task) {
            task();
            {
                const std::lock_guard lock(mutex_);
                ++tasksDone_;
                writing_ = false;
            }
            idle_.notify_all();
            continue;  // its caller waits for it and takes the results itself
        }
        const Expected<StoreSaved, StoreSaveFailure> saved = store_.save(job->second);
        {
            const std::lock_guard lock(mutex_);
            results_.push_back(
                saved
                    ? SaveResult{job->first, Saved{saved->notice}}
                    : SaveResult{job->first, Unexpected(SaveFailure{
                                                 saved.error().why, saved.error().changedByOther,
                                                 saved.error().retryable, saved.error().notice})});
            writing_ = false;
        }
        idle_.notify_all();
        const std::uint64_t one = 1;
        if (resultsReady_ < 0 || ::write(resultsReady_, &one, sizeof one) != sizeof one) {
            QMetaObject::invokeMethod(
                &context_, [this] { deliver(); }, Qt::QueuedConnection);
        }
    }
}

void HistoryWriter::deliver() {
    for (;;) {
        SaveResult result;
        {
            const std::lock_guard lock(mutex_);
            if (results_.empty()) {
                return;
            }
            result = std::move(results_.front());
            results_.pop_front();
        }
        if (result.saved) {
            dropCoveredRecoveries(result.generation);
        }
        if (listener_ != nullptr) {
            listener_->historySaved(result);
        }
    }
}

void HistoryWriter::finishSaves() {
    // The windows paint on while the disk finishes (a slow sync, a network folder).
    waitWithEventsRunning([this](int sliceMs) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::milliseconds(sliceMs), [this] { return idle(); });
    });
    // Results are taken here directly; a wake-up still pending then finds the queue empty and does
    // nothing.
    deliver();
}

void HistoryWriter::runOnThread(std::function<void()> task) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ticket = ++tasksQueued_;
    }
    wake_.notify_one();
    // Tasks run in the order queued; one queued meanwhile (the end of a lost display
    // inside this wait) waits for this one and returns first.
    waitWithEventsRunning([this, ticket](int sliceMs) {
        std::unique_lock lock(mutex_);
        // The wait is for this ticket and not for idle(), so a save queued meanwhile need not
        // finish first. With tickets 1 and 2 queued, the first caller is released at tasksDone_ 1.
        return idle_.wait_for(lock, std::chrono::milliseconds(sliceMs),
                              [this, ticket] { return tasksDone_ >= ticket; });
    });
    deliver();
}

Expected<void, std::string> HistoryWriter::saveCopy(const std::string& path,
                                                    const DrawHistory& history) {
    Expected<void, QString> saved;
    runOnThread([this, &saved, path = QString::fromStdString(path), history] {
        saved = store_.saveCopy(path, history);
    });
    if (!saved) {
        return Unexpected(saved.error().toStdString());
    }
    return {};
}

Expected<std::string, std::string> HistoryWriter::writeRecovery(std::uint64_t generation,
                                                                const DrawHistory& history) {
    Expected<QString, QString> written = Unexpected(QString());
    runOnThread([this, &written, history] { written = store_.writeRecovery(history); });
    if (!written) {
        return Unexpected(written.error().toStdString());
    }
    recoveries_.emplace_back(generation, *written);
    return QDir::toNativeSeparators(*written).toStdString();
}

void HistoryWriter::dropCoveredRecoveries(std::uint64_t generation) {
    // After generation 4 is saved, a recovery of generation 3 is deleted and one of generation 5
    // stays, since it holds draws that the save did not.
    std::erase_if(recoveries_, [generation](const auto& recovery) {
        if (recovery.first > generation) {
            return false;
        }
        QFile::remove(recovery.second);  // its draws are in the data file now
        return true;
    });
}

Expected<DrawHistory, std::string> HistoryWriter::reload() {
    Expected<StartupHistory, QString> found = Unexpected(QString());
    runOnThread([this, &found] { found = store_.reload(); });
    if (!found) {
        return Unexpected(found.error().toStdString());
    }
    return std::move(found->history);
}

std::string HistoryWriter::dataFileName() const {
    return QDir::toNativeSeparators(QFileInfo(store_.path()).absoluteFilePath()).toStdString();
}

}  // namespace duzor
