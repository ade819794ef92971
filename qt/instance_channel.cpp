// The local socket between a running instance and a second start.
#include "qt/instance_channel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace duzor {
namespace {

// Carries one question from a second start to the running instance: a line asking for the window,
// answered by a line saying whether it was shown. The server side runs on signals from the event
// loop and calls raise_ to get its answer, while the asking side blocks, with time limits on
// connecting and on the answer. A connection serves one request and is then closed.
constexpr char showRequest[] = "show";
constexpr char shownReply[] = "shown";
constexpr char noWindowReply[] = "no window";
// A request is one short line; a peer that sends more, or nothing, is cut off.
constexpr qint64 maxLine = 64;
constexpr int peerTimeoutMs = 5000;
// How long a second start waits for a first one that holds the lock but is not yet
// listening (both started at once), and for its answer.
constexpr int connectWaitMs = 3000;
constexpr int answerWaitMs = 5000;

}  // namespace

InstanceServer::InstanceServer(const QString& socketPath, std::function<bool()> raise)
    : server_(new QLocalServer(this)), raise_(std::move(raise)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left behind by a crashed run would make listen fail. The name is removed
    // without asking whether someone still listens on it, so the caller must already know that no
    // other instance is serving it.
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath)) {
        problem_ = QStringLiteral("%1: %2").arg(socketPath, server_->errorString());
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::answer);
}

void InstanceServer::answer() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // The limit covers the whole connection, not the gap between reads. With peer as the
        // context, the call is dropped if the peer is deleted earlier.
        QTimer::singleShot(peerTimeoutMs, peer, [peer] { peer->abort(); });
        connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
            // A line may arrive in pieces: "sh" alone waits for the next readyRead, while more
            // than 64 bytes without a line end cuts the peer off.
            if (!peer->canReadLine()) {
                if (peer->bytesAvailable() > maxLine) {
                    peer->abort();
                }
                return;
            }
            const QByteArray request = peer->readLine(maxLine).trimmed();
            const bool shown = request == showRequest && raise_();
            peer->write(shown ? shownReply : noWindowReply);
            peer->write("\n");
            peer->disconnectFromServer();  // after what is written has gone out
        });
    }
}

bool askRunningInstanceToShow(const QString& socketPath, QString& why) {
    QLocalSocket socket;
    const QDeadlineTimer connectDeadline(connectWaitMs);
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(connectWaitMs)) {
            break;
        }
        // These two errors can mean that the first start has yet to listen, so they are retried at
        // 100 ms pauses until the 3 seconds are used up; another error ends the attempt at once.
        const bool notListeningYet = socket.error() == QLocalSocket::ServerNotFoundError ||
                                     socket.error() == QLocalSocket::ConnectionRefusedError;
        if (!notListeningYet || connectDeadline.hasExpired()) {
            why = socket.errorString();
            return false;
        }
        QThread::msleep(100);
    }
    socket.write(showRequest);
    socket.write("\n");
    socket.flush();
    const QDeadlineTimer answerDeadline(answerWaitMs);
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= maxLine) {
        // The waits share one deadline: after 2 seconds spent on a first piece, the next wait gets
        // 3.
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(static_cast<int>(answerDeadline.remainingTime()))) {
            why = socket.state() == QLocalSocket::UnconnectedState
                      ? QStringLiteral("it closed the connection without an answer")
                      : QStringLiteral("it gave no answer within %1 seconds")
                            .arg(answerWaitMs / 1000);
            return false;
        }
        reply += socket.readAll();
    }
    const QByteArray answer = reply.left(reply.indexOf('\n')).trimmed();
    if (answer == shownReply) {
        return true;
    }
    why = answer == noWindowReply ? QStringLiteral("it has no window open yet")
                                  : QStringLiteral("it gave an answer that is not understood");
    return false;
}

}  // namespace duzor
