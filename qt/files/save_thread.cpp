// The writes of one file on a thread of their own, results back on the GUI thread.
#include "qt/files/save_thread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <chrono>

#include "qt/files/saving_wait.h"

namespace duzor {

SaveThread::SaveThread()
    : resultsReady_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread_([this] { run(); }) {
    if (resultsReady_ >= 0) {
        auto* notifier = new QSocketNotifier(resultsReady_, QSocketNotifier::Read, &context_);
        QObject::connect(notifier, &QSocketNotifier::activated, &context_, [this] {
            std::uint64_t count = 0;
            (void)!::read(resultsReady_, &count, sizeof count);
            deliver();
        });
    }
}

SaveThread::~SaveThread() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return idle(); });
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (resultsReady_ >= 0) {
        ::close(resultsReady_);
    }
}

void SaveThread::save(std::uint64_t generation, Write write) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace(generation, std::move(write));
    }
    wake_.notify_one();
}

void SaveThread::run() {
    for (;;) {
        std::optional<std::pair<std::uint64_t, Write>> job;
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
        Expected<Saved, SaveFailure> saved = job->second();
        {
            const std::lock_guard lock(mutex_);
            results_.push_back(SaveResult{job->first, std::move(saved)});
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

void SaveThread::deliver() {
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

void SaveThread::finishSaves() {
    // The windows paint on while the disk finishes (a slow sync, a network folder).
    waitWithEventsRunning([this](int sliceMs) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::milliseconds(sliceMs), [this] { return idle(); });
    });
    deliver();
}

void SaveThread::runOnThread(std::function<void()> task) {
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
        return idle_.wait_for(lock, std::chrono::milliseconds(sliceMs),
                              [this, ticket] { return tasksDone_ >= ticket; });
    });
    deliver();
}

void SaveThread::noteRecovery(std::uint64_t generation, QString path) {
    recoveries_.emplace_back(generation, std::move(path));
}

void SaveThread::dropCoveredRecoveries(std::uint64_t generation) {
    std::erase_if(recoveries_, [generation](const auto& recovery) {
        if (recovery.first > generation) {
            return false;
        }
        QFile::remove(recovery.second);  // its changes are in the file now
        return true;
    });
}

}  // namespace duzor
