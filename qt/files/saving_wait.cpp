// The wait for the save thread (or a write of its own thread) with the windows still
// painting, and its notice.
#include "qt/files/saving_wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace duzor {
namespace {

constexpr int sliceMs = 16;  // a frame
constexpr int noticeAfterMs = 200;

std::atomic<bool> eventsStopped{false};

std::unique_ptr<QLabel> savingNotice() {
    auto notice = std::make_unique<QLabel>(QStringLiteral("Saving\u2026"));
    notice->setWindowTitle(QStringLiteral("Duzor 6/33 Analyzer"));
    notice->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    notice->setAlignment(Qt::AlignCenter);
    notice->setMargin(16);
    notice->setAccessibleName(notice->text());
    notice->show();
    return notice;
}

}  // namespace

void waitWithEventsRunning(const std::function<bool(int sliceMs)>& wait) {
    // The cast gives null with no application or a console-only one, where the notice, a widget,
    // could not be made.
    const bool guiThread = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
                           QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!guiThread || eventsStopped.load()) {
        // With no events to serve, a long slice costs nothing: `wait` can still return early.
        while (!wait(1000)) {
        }
        return;
    }
    QElapsedTimer waited;
    waited.start();
    std::unique_ptr<QLabel> notice;
    while (!wait(sliceMs)) {
        // Looked at only between slices: with full 16 ms slices, 12 make 192 ms, so the notice
        // comes after the 13th at the earliest.
        if (notice == nullptr && waited.elapsed() >= noticeAfterMs) {
            notice = savingNotice();
        }
        // This also paints the notice. Input held back here stays queued for the event loop
        // afterwards.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
    }
}

void runNoEventsWhileWaiting() {
    eventsStopped.store(true);
}

// `task` must not throw: an exception leaving the worker's function would end the process.
void runWithEventsRunning(const std::function<void()>& task) {
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
    std::thread worker([&] {
        task();
        // Under the lock, `done` cannot change between the waiter's check and its sleep, which
        // would lose the wake-up.
        const std::lock_guard lock(mutex);
        done = true;
        over.notify_all();
    });
    waitWithEventsRunning([&](int sliceMs) {
        std::unique_lock lock(mutex);
        return over.wait_for(lock, std::chrono::milliseconds(sliceMs), [&] { return done; });
    });
    // The worker uses this function's locals, so it must have ended before they go.
    worker.join();
}

}  // namespace duzor
