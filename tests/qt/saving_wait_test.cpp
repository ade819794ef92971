// A write run on a thread of its own (an export) leaves the GUI thread's events served
// until it is done, and what it did is seen when the call returns.
#include "qt/files/saving_wait.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace duzor {
namespace {

// The task waits for a timer of the GUI thread to fire (ten seconds at most, for the test
// to fail rather than hang when the task blocks that thread).
TEST(SavingWaitTest, ATaskOnItsOwnThreadLetsTheGuiThreadsTimersFire) {
    std::mutex mutex;
    std::condition_variable changed;
    bool fired = false;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const std::lock_guard lock(mutex);
        fired = true;
        changed.notify_all();
    });
    tick.start();
    bool sawTimer = false;
    std::thread::id ranOn;
    runWithEventsRunning([&] {
        ranOn = std::this_thread::get_id();
        std::unique_lock lock(mutex);
        sawTimer = changed.wait_for(lock, std::chrono::seconds(10), [&] { return fired; });
    });
    tick.stop();
    EXPECT_TRUE(sawTimer);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace duzor
