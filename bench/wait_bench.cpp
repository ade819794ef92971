// The end, Save As and the recovery file with a save on a slow disk, and the question of a
// large dropped file, timed as the user meets them (wait_bench.h).
#include "bench/wait_bench.h"

#include "bench/random_draw.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/analyzer_app.h"
#include "history/draw_history.h"
#include "history/history_file.h"
#include "qt/files/history_writer.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/startup_history.h"
#include "qt/startup/dropped_import.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// A disk whose sync takes its time; every other step runs at once.
class SlowSyncDisk final : public SaveDisk {
  public:
    explicit SlowSyncDisk(int syncMs) : syncMs_(syncMs) {}
    // The sleep holds whichever thread is writing, so a sync waited for on the GUI thread shows up
    // in the watchdog's gap. The count rises only after the sleep, so a sync still under way is
    // not counted.
    int beforeStep(SaveStep step) override {
        if (step == SaveStep::sync) {
            std::this_thread::sleep_for(std::chrono::milliseconds(syncMs_));
            ++syncs_;
        }
        return 0;
    }
    int syncs() const { return syncs_; }

  private:
    int syncMs_;
    // Atomic because the save thread raises it while the GUI thread may be reading it through
    // syncs().
    std::atomic<int> syncs_{0};
};

// The longest stretch between two ticks of a 1 ms timer while `run` runs in it.
class EventWatchdog {
  public:
    EventWatchdog() {
        tick_.setInterval(1);
        tick_.setTimerType(Qt::PreciseTimer);
        // The timer ticks only while this thread serves events, so the time between two ticks is
        // time in which the user's input would have waited.
        QObject::connect(&tick_, &QTimer::timeout, [this] { note(); });
        clock_.start();
        tick_.start();
    }
    // Starts from a fresh reading, so nothing before `run` counts, and the note() after it closes
    // the last stretch. If ticks come at 1 and 2 ms and then none until `run` returns at 40 ms,
    // the result is 38; a `run` that never serves events gives its whole duration.
    double longestGapMs(const std::function<void()>& run) {
        last_ = clock_.nsecsElapsed();
        longest_ = 0;
        watching_ = true;
        run();
        note();
        watching_ = false;
        return static_cast<double>(longest_) / 1e6;
    }

  private:
    void note() {
        const qint64 now = clock_.nsecsElapsed();
        if (watching_) {
            longest_ = std::max(longest_, now - last_);
        }
        last_ = now;
    }
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    bool watching_ = false;
};

}  // namespace

// A run of the program on the data file `path`, saving through the save thread to a disk
// whose sync takes `syncMs`, its windows off screen.
struct SlowDiskRun {
    SlowDiskRun(const QString& path, int syncMs)
        : disk(syncMs), windows(nullptr, HostVisibility::offScreen), store(path, disk) {
        Expected<StartupHistory, QString> found = readStartupHistory(path);
        store.expectFile(found->read);
        writer.emplace(store);
        app.emplace(windows, std::move(found->history));
        app->session().setHistoryKeeper(&*writer);
        windows.setEvents(&*app);
        app->start();
    }
    SlowSyncDisk disk;
    QtWindowSystem windows;
    QtHistoryStore store;
    std::optional<HistoryWriter> writer;
    std::optional<AnalyzerApp> app;
};

EndFigure measureEnd(const DrawHistory& history, const QString& folder, int syncMs) {
    EndFigure figure;
    const QString path = QDir(folder).filePath(QStringLiteral("end-draws.csv"));
    if (!replaceFileAtomically(path, historyToCsv(history))) {
        return figure;
    }
    SlowDiskRun run(path, syncMs);
    SlowSyncDisk& disk = run.disk;
    AnalyzerApp& app = *run.app;

    EventWatchdog watchdog;
    QEventLoop loop;
    std::mt19937 generator(11);
    QTimer::singleShot(5, &loop, [&] {
        // A new draw committed, its save on its way to the slow sync, and Exit Program.
        app.commitEntry(spareRow, randomDraw(generator));
        QElapsedTimer end;
        end.start();
        figure.blockMs =
            watchdog.longestGapMs([&] { app.command(app.mainWindow(), cmdExitProgram); });
        figure.endMs = static_cast<double>(end.nsecsElapsed()) / 1e6;
        figure.ended = app.hasEnded() && disk.syncs() >= 1;
        loop.quit();
    });
    loop.exec();
    return figure;
}

CopyFigures measureCopies(const DrawHistory& history, const QString& folder, int syncMs) {
    CopyFigures figures;
    const QString path = QDir(folder).filePath(QStringLiteral("copied-draws.csv"));
    const QString copy = QDir(folder).filePath(QStringLiteral("saved-as.csv"));
    if (!replaceFileAtomically(path, historyToCsv(history))) {
        return figures;
    }
    SlowDiskRun run(path, syncMs);
    HistoryWriter& writer = *run.writer;
    AnalyzerApp& app = *run.app;

    const QByteArray csv = QByteArray::fromStdString(historyToCsv(app.history()));
    auto holds = [&csv](const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) && file.readAll() == csv;
    };
    EventWatchdog watchdog;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, [&] {
        auto timed = [&watchdog](WriteFigure& figure, const std::function<void()>& write) {
            QElapsedTimer clock;
            clock.start();
            figure.blockMs = watchdog.longestGapMs(write);
            figure.writeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        };
        Expected<void, std::string> copied;
        timed(figures.saveAs, [&] { copied = writer.saveCopy(copy.toStdString(), app.history()); });
        figures.saveAs.written = copied && holds(copy);
        Expected<std::string, std::string> recovery = Unexpected(std::string());
        timed(figures.recovery, [&] { recovery = writer.writeRecovery(1, app.history()); });
        figures.recovery.written =
            recovery && holds(QDir::fromNativeSeparators(QString::fromStdString(*recovery)));
        loop.quit();
    });
    loop.exec();
    return figures;
}

QString writeEveryDrawFile(const DrawHistory& history, const QString& folder) {
    std::vector<Draw> archive(history.drawArchive().begin(), history.drawArchive().end());
    std::mt19937 generator(19);
    while (static_cast<int>(archive.size()) < maxDrawCount) {
        archive.push_back(randomDraw(generator));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("every-draw.csv"));
    if (!replaceFileAtomically(path, historyToCsv(loadDrawHistory(recordsOfArchive(archive))))) {
        return {};
    }
    return path;
}

double measureDropToQuestion(const DrawHistory& history, const QString& path) {
    QtWindowSystem windows(nullptr, HostVisibility::offScreen);
    AnalyzerApp app(windows, history);
    windows.setEvents(&app);
    app.start();

    // The question's show event ends the clock; the question is then turned down.
    QElapsedTimer clock;
    double shownMs = -1;
    struct ShowCatcher final : QObject {
        std::function<void(QMessageBox*)> shown;
        // Installed on the application, this sees the events of every object in the GUI thread
        // before the object does. Returning false lets each event go on to its receiver, so the
        // question still shows.
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                if (auto* box = qobject_cast<QMessageBox*>(object)) {
                    shown(box);
                }
            }
            return false;
        }
    } catcher;
    catcher.shown = [&](QMessageBox* box) {
        // Only the first message box sets the time; any later one is still rejected.
        if (shownMs < 0) {
            shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        }
        // Queued, so the box finishes showing and is rejected once events are served again, not in
        // the middle of its own show event.
        QMetaObject::invokeMethod(box, &QMessageBox::reject, Qt::QueuedConnection);
    };
    qApp->installEventFilter(&catcher);
    clock.start();
    importDroppedFile(app, windows.hostOf(app.mainWindow()), path);
    qApp->removeEventFilter(&catcher);
    // An unchanged draw count confirms that the question was turned down; if draws were added the
    // time is dropped for -1, the same value as when no box showed.
    return app.history().drawCount() == history.drawCount() ? shownMs : -1;
}

}  // namespace duzor
