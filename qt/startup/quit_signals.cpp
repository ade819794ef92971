// SIGTERM, SIGHUP, SIGINT through a self-pipe, and the exit() of a lost display.
#include "qt/startup/quit_signals.h"

#include "app/analyzer_app.h"
#include "qt/files/saving_wait.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace duzor {
namespace {

constexpr std::array<int, 3> quitSignals{SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};

// The signals caught and those the event loop has read. A loop that leaves three unread
// is stuck (the end itself hangs): the third ends the process at once.
std::atomic<int> caught{0};
std::atomic<int> answered{0};
constexpr int unreadBeforeGivingUp = 3;
static_assert(std::atomic<int>::is_always_lock_free, "used in a signal handler");

extern "C" void onQuitSignal(int number) {
    const int saved = errno;
    if (caught.fetch_add(1) + 1 - answered.load() >= unreadBeforeGivingUp) {
        ::signal(number, SIG_DFL);
        ::raise(number);
    }
    const auto byte = static_cast<unsigned char>(number);
    (void)!::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

std::function<void()>* exitCall = nullptr;

extern "C" void onExit() {
    if (exitCall != nullptr) {
        const auto call = std::move(*exitCall);
        delete exitCall;
        exitCall = nullptr;
        call();
    }
}

}  // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignals(); });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : quitSignals) {
        ::sigaction(number, &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    // The handlers and the pipe stay to the end of the process: a signal while the
    // program winds down is taken as the request it already follows (the third left
    // unread ends the process at once), and no byte is ever written to a closed
    // descriptor.
    delete notifier_;
    notifier_ = nullptr;
}

void QuitSignals::readSignals() {
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) {
        answered.fetch_add(1);
        onSignal_(byte);
    }
}

ExitHook::ExitHook(std::function<void()> atExit) {
    static const bool registered = std::atexit(onExit) == 0;
    if (registered) {
        delete exitCall;
        exitCall = new std::function<void()>(std::move(atExit));
    }
}

ExitHook::~ExitHook() {
    delete exitCall;
    exitCall = nullptr;
}

ProgramEnds::ProgramEnds(AnalyzerApp& app, std::function<void()> lastly)
    : signals_(std::make_unique<QuitSignals>([&app](int) { app.endProgram(EndReason::signal); })),
      exitHook_(std::make_unique<ExitHook>([&app, lastly = std::move(lastly)] {
          // The platform's exit(): a wait that ran events would meet the broken
          // connection and call exit() again, ending the process before the draws are
          // kept and the locks given up.
          runNoEventsWhileWaiting();
          app.endProgram(EndReason::lostDisplay);
          if (lastly) {
              lastly();
          }
      })) {
    QObject::connect(qGuiApp, &QGuiApplication::aboutToQuit, &connections_,
                     [&app] { app.endProgram(EndReason::session); });
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &connections_,
                     [&app](QSessionManager&) { app.saveForSession(); });
#endif
}

ProgramEnds::~ProgramEnds() = default;

}  // namespace duzor
