#pragma once
// The line between a running instance and a second start: a local socket in the private
// folder (only this user can reach it) over which the second start asks the first to
// bring its frontmost window to the front, handing on the activation token its launcher
// gave it (XDG_ACTIVATION_TOKEN, which a Wayland compositor asks for), and to offer a file
// for import when the second start was given one, and the first says whether it did.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "history/expected.h"

class QSocketNotifier;

namespace duzor {

/// What the first instance did with a request to show its window.
enum class RaiseOutcome { shown, noWindow, noActivationToken };

/// The first instance's side: answers every request with what `raise` returned. A
/// connection is closed after its answer or after two seconds; at most 16 are open at a
/// time, a new one closing the oldest.
class InstanceServer final : public QObject {
  public:
    /// Listens at `socketPath` (a stale socket there is removed: the caller holds the
    /// instance lock). `raise` brings the frontmost window to the front, with the second
    /// start's activation token (empty when it had none). `importFile`, when set, takes
    /// the file a second start was given, after the answer.
    using Raise = std::function<RaiseOutcome(const QByteArray& activationToken)>;
    InstanceServer(const QString& socketPath, Raise raise,
                   std::function<void(const QString&)> importFile = {});
    /// Stops listening and removes the socket.
    ~InstanceServer() override;
    InstanceServer(const InstanceServer&) = delete;
    InstanceServer& operator=(const InstanceServer&) = delete;
    /// Empty when listening; else why a second start cannot reach this run.
    const QString& problem() const { return problem_; }

  private:
    void answer();
    /// Closes the connection open longest; false when none is open.
    bool closeOldestPeer();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QList<QPointer<QObject>> peers_;  // the open connections, the oldest first
    QByteArray path_;                 // the socket's name, removed when the server goes
    Raise raise_;
    std::function<void(const QString&)> importFile_;
    QString problem_;
};

/// The second start's side: asks the instance at `socketPath` to show its window, handing
/// on `activationToken` (may be empty), and to offer `importPath` for import when it is
/// not empty, waiting a few seconds for one that is still starting. Done when it
/// confirmed; else why not.
Expected<void, QString> askRunningInstanceToShow(const QString& socketPath,
                                                 const QByteArray& activationToken,
                                                 const QString& importPath = {});

}  // namespace duzor
