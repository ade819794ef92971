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

#include "qt/files/saving_wait.h"

namespace duzor {

HistoryWriter::HistoryWriter(QtHistoryStore& store)
    : store_(store),
      resultsReady_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      thread_([this] { run(); }) {
    if (resultsReady_ >= 0) {
        auto* notifier = new QSocketNotifier(resultsReady_, QSocketNotifier::Read, &context_);
        QObject::connect(notifier, &QSocketNotifier::activated, &context_, [this] {
            std::uint64_t count = 0;
            (void)!::read(resultsReady_, &count, sizeof count);
            deliver();
        });
    }
}

HistoryWriter::~HistoryWriter() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !waiting_ && !writing_; });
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
        waiting_.emplace(generation, std::move(history));
    }
    wake_.notify_one();
}

void HistoryWriter::run() {
    for (;;) {
        std::pair<std::uint64_t, DrawHistory> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return waiting_.has_value() || stopping_; });
            if (!waiting_) {
                return;
            }
            job = std::move(*waiting_);
            waiting_.reset();
            writing_ = true;
        }
        const StoreSave saved = store_.save(job.second);
        {
            const std::lock_guard lock(mutex_);
            results_.push_back(SaveResult{job.first, saved.error, saved.changedByOther,
                                          saved.retryable, saved.notice});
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
        if (!result.error) {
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
        return idle_.wait_for(lock, std::chrono::milliseconds(sliceMs),
                              [this] { return !waiting_ && !writing_; });
    });
    deliver();
}

std::optional<std::string> HistoryWriter::saveCopy(const std::string& path,
                                                   const DrawHistory& history) {
    finishSaves();
    const std::lock_guard lock(mutex_);  // the thread is idle; this orders the store's state
    const auto error = store_.saveCopy(QString::fromStdString(path), history);
    return error ? std::optional<std::string>(error->toStdString()) : std::nullopt;
}

HistoryKeeper::Recovery HistoryWriter::writeRecovery(std::uint64_t generation,
                                                     const DrawHistory& history) {
    finishSaves();
    const std::lock_guard lock(mutex_);
    const QtHistoryStore::Recovery written = store_.writeRecovery(history);
    if (written.error) {
        return {std::string(), written.error->toStdString()};
    }
    recoveries_.emplace_back(generation, written.path);
    return {QDir::toNativeSeparators(written.path).toStdString(), std::nullopt};
}

void HistoryWriter::dropCoveredRecoveries(std::uint64_t generation) {
    std::erase_if(recoveries_, [generation](const auto& recovery) {
        if (recovery.first > generation) {
            return false;
        }
        QFile::remove(recovery.second);  // its draws are in the data file now
        return true;
    });
}

HistoryKeeper::Reloaded HistoryWriter::reload() {
    finishSaves();
    const std::lock_guard lock(mutex_);
    StartupHistory found = store_.reload();
    if (!found.problem.isEmpty()) {
        return {std::nullopt, found.problem.toStdString()};
    }
    return {std::move(found.history), std::string()};
}

std::string HistoryWriter::dataFileName() const {
    return QDir::toNativeSeparators(QFileInfo(store_.path()).absoluteFilePath()).toStdString();
}

}  // namespace duzor
