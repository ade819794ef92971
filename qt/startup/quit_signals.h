#pragma once
// The ways a run is ended from outside, all sent to the one end of the program that
// "Exit Program" takes: SIGTERM, SIGHUP and SIGINT through a self-pipe (the handler only
// writes the signal's number, a QSocketNotifier reads it), the loss of the display,
// after which the platform ends the process with exit() (caught by an atexit hook), and
// the session manager's request to save and its quit.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace duzor {

class AnalyzerApp;

class QuitSignals final : public QObject {
  public:
    /// From now on SIGTERM, SIGHUP and SIGINT call `onSignal` (with the signal's number)
    /// from the event loop, as often as they come (a second one while the end is under
    /// way is the same request again). When the loop leaves three of them unread, the
    /// third ends the process at once: the way out when the end itself hangs.
    explicit QuitSignals(std::function<void(int)> onSignal);
    /// Stops the calls; a signal from now on is taken as the end already under way.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  private:
    void readSignals();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};

/// Calls `atExit` when the process ends through exit() while this guard lives (the
/// platform plugin does so when the connection to the display breaks); the guard's end
/// disarms it.
class ExitHook {
  public:
    explicit ExitHook(std::function<void()> atExit);
    ~ExitHook();
    ExitHook(const ExitHook&) = delete;
    ExitHook& operator=(const ExitHook&) = delete;
};

/// Sends every way of ending from outside to `app`'s end while it lives; after the end
/// of a lost display, which no destructor follows, `lastly` runs.
class ProgramEnds {
  public:
    explicit ProgramEnds(AnalyzerApp& app, std::function<void()> lastly = {});
    ~ProgramEnds();
    ProgramEnds(const ProgramEnds&) = delete;
    ProgramEnds& operator=(const ProgramEnds&) = delete;

  private:
    std::unique_ptr<QuitSignals> signals_;
    std::unique_ptr<ExitHook> exitHook_;
    QObject connections_;
};

}  // namespace duzor
