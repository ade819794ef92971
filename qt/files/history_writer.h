#pragma once
// The history keeper of the program: saves to the data file on a thread of their own, so
// that a slow disk never holds up the window. The GUI thread only hands over a copy of
// the history; a save queued while another is written waits, and a newer one replaces
// it (it holds every earlier commit); each result comes back to the GUI thread through
// the event loop. Save As, recovery files and reloading run on that thread too, behind the
// saves queued before them, while the GUI thread waits for them with its events served.

#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "app/history_keeper.h"
#include "qt/files/qt_history_store.h"

namespace duzor {

class HistoryWriter final : public HistoryKeeper {
  public:
    /// Saves through `store`, which from now on only this writer uses.
    explicit HistoryWriter(QtHistoryStore& store);
    /// Writes what is queued, then stops the thread.
    ~HistoryWriter() override;
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    void setListener(SaveListener* listener) override;
    void save(std::uint64_t generation, DrawHistory history) override;
    void finishSaves() override;
    Expected<void, std::string> saveCopy(const std::string& path,
                                         const DrawHistory& history) override;
    Expected<std::string, std::string> writeRecovery(std::uint64_t generation,
                                                     const DrawHistory& history) override;
    Expected<DrawHistory, std::string> reload() override;
    std::string dataFileName() const override;

  private:
    void run();
    /// Runs `task` on the thread once every save queued before it is written, serving the
    /// GUI thread's events meanwhile; then hands the results that came in to the listener.
    void runOnThread(std::function<void()> task);
    /// Nothing queued, nothing under way (called with the mutex held).
    bool idle() const { return !waiting_ && tasks_.empty() && !writing_; }
    /// Hands the results that have come in to the listener (GUI thread).
    void deliver();
    /// Removes the recovery files of this run that a save up to `generation` covers.
    void dropCoveredRecoveries(std::uint64_t generation);

    QtHistoryStore& store_;
    SaveListener* listener_ = nullptr;
    QObject context_;  // lives on the GUI thread; results are posted to it

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::pair<std::uint64_t, DrawHistory>> waiting_;
    std::deque<std::function<void()>> tasks_;  // Save As, recovery files, reloads
    std::uint64_t tasksQueued_ = 0;
    std::uint64_t tasksDone_ = 0;
    bool writing_ = false;  // a save or a task under way
    bool stopping_ = false;
    std::deque<SaveResult> results_;
    std::vector<std::pair<std::uint64_t, QString>> recoveries_;  // written in this run
    // An eventfd that the thread counts each result into; a notifier on the GUI thread
    // wakes for it (a plain descriptor: the hand-over is one that every tool can follow).
    int resultsReady_ = -1;

    std::thread thread_;
};

}  // namespace duzor
