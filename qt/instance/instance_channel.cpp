// The local socket between a running instance and a second start: a plain Unix socket
// watched by the event loop, so the program needs no network library for it.
#include "qt/instance/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace duzor {
namespace {

// "show", or "show TOKEN" with the second start's activation token.
constexpr char showRequest[] = "show";
// "import " and the file's name, percent-encoded (and the token, as for "show"): show,
// then offer the file for import.
constexpr char importRequest[] = "import ";
constexpr char importWord[] = "import";
// A request with a file's name may be as long as the longest name the system allows.
constexpr qsizetype maxImportLine = 3 * 4096 + 16 + 512;
constexpr char shownReply[] = "shown";
constexpr char noWindowReply[] = "no window";
constexpr char noTokenReply[] = "no activation token";
// A request is one short line; a peer that sends more, or nothing, is cut off. A token
// longer than fits is not sent.
constexpr qsizetype maxLine = 512;
constexpr qsizetype maxToken = 400;
constexpr int peerTimeoutMs = 2000;
// At most this many connections are open at a time: a new one closes the oldest, so that
// idle or flooding connections hold neither descriptors nor the loop.
constexpr qsizetype maxPeers = 16;
// When no descriptor is left for a connection, the listening socket rests this long
// (it would stay readable and the loop would spin on it).
constexpr int restWhenFullMs = 200;
// How long a second start waits for a first one that holds the lock but is not yet
// listening (both started at once), and for its answer.
constexpr int connectWaitMs = 3000;
constexpr int answerWaitMs = 5000;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The socket address of `path`; false when the path does not fit.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

// One connected peer: reads one line, answers it, closes.
class Peer final : public QObject {
  public:
    Peer(int fd, const InstanceServer::Raise& raise,
         const std::function<void(const QString&)>& importFile, QObject* parent)
        : QObject(parent),
          fd_(fd),
          raise_(raise),
          importFile_(importFile),
          notifier_(fd, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { readSome(); });
        QTimer::singleShot(peerTimeoutMs, this, [this] { finish(); });
    }
    ~Peer() override { ::close(fd_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

  private:
    void readSome() {
        char buffer[1024];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        if (got <= 0) {
            finish();
            return;
        }
        line_.append(buffer, static_cast<qsizetype>(got));
        if (const qsizetype end = line_.indexOf('\n'); end >= 0) {
            // "show [TOKEN]" or "import PATH [TOKEN]", the path percent-encoded.
            const QList<QByteArray> words = line_.left(end).simplified().split(' ');
            const bool showing = words.front() == showRequest && words.size() <= 2;
            const bool importing = words.front() == importWord && words.size() >= 2 &&
                                   words.size() <= 3 && importFile_;
            RaiseOutcome outcome = RaiseOutcome::noWindow;
            if (showing || importing) {
                const qsizetype tokenAt = showing ? 1 : 2;
                outcome = raise_(words.size() > tokenAt ? words[tokenAt] : QByteArray());
            }
            if (importing && outcome != RaiseOutcome::noWindow) {
                // After the answer: the question it asks waits for the user.
                const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(words[1]));
                QTimer::singleShot(0, parent(),
                                   [importFile = importFile_, path] { importFile(path); });
            }
            const QByteArray reply =
                QByteArray(outcome == RaiseOutcome::shown      ? shownReply
                           : outcome == RaiseOutcome::noWindow ? noWindowReply
                                                               : noTokenReply) +
                '\n';
            // A reply of a few bytes fits the socket's buffer: it goes out whole or not at all.
            (void)!::write(fd_, reply.constData(), static_cast<std::size_t>(reply.size()));
            finish();
        } else if (line_.size() > (line_.startsWith(importRequest) ? maxImportLine : maxLine)) {
            finish();
        }
    }
    void finish() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    const InstanceServer::Raise& raise_;
    const std::function<void(const QString&)>& importFile_;
    QSocketNotifier notifier_;
    QByteArray line_;
};

}  // namespace

InstanceServer::InstanceServer(const QString& socketPath, Raise raise,
                               std::function<void(const QString&)> importFile)
    : raise_(std::move(raise)), importFile_(std::move(importFile)) {
    sockaddr_un address{};
    if (!addressOf(socketPath, address)) {
        problem_ = QStringLiteral("%1: the name is too long for a socket").arg(socketPath);
        return;
    }
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) {
        problem_ = QStringLiteral("%1: %2").arg(socketPath, systemError(errno));
        return;
    }
    // The caller holds the instance lock: a socket left at the name is a crashed run's.
    ::unlink(address.sun_path);
    const mode_t oldMask = ::umask(0077);  // only this user may connect
    const bool bound =
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(oldMask);
    if (!bound || ::listen(fd_, 8) != 0) {
        problem_ = QStringLiteral("%1: %2").arg(socketPath, systemError(errno));
        ::close(fd_);
        fd_ = -1;
        return;
    }
    path_ = address.sun_path;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { answer(); });
}

InstanceServer::~InstanceServer() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.constData());
    }
}

void InstanceServer::answer() {
    for (;;) {
        peers_.removeAll(nullptr);
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            const int error = errno;
            if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
                if (closeOldestPeer()) {
                    continue;  // its descriptor is free now
                }
                notifier_->setEnabled(false);
                QTimer::singleShot(restWhenFullMs, this, [this] { notifier_->setEnabled(true); });
            }
            return;  // no more waiting (EAGAIN), or a peer that went away
        }
        if (peers_.size() >= maxPeers) {
            closeOldestPeer();
        }
        peers_.append(QPointer<QObject>(new Peer(peer, raise_, importFile_, this)));
    }
}

bool InstanceServer::closeOldestPeer() {
    while (!peers_.isEmpty()) {
        const QPointer<QObject> oldest = peers_.takeFirst();
        if (!oldest.isNull()) {
            delete oldest.data();
            return true;
        }
    }
    return false;
}

Expected<void, QString> askRunningInstanceToShow(const QString& socketPath,
                                                 const QByteArray& activationToken,
                                                 const QString& importPath) {
    sockaddr_un address{};
    if (!addressOf(socketPath, address)) {
        return Unexpected(QStringLiteral("the name %1 is too long for a socket").arg(socketPath));
    }
    const QDeadlineTimer connectDeadline(connectWaitMs);
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return Unexpected(systemError(errno));
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            break;
        }
        const int error = errno;
        ::close(fd);
        const bool notListeningYet = error == ENOENT || error == ECONNREFUSED;
        if (!notListeningYet || connectDeadline.hasExpired()) {
            return Unexpected(systemError(error));
        }
        QThread::msleep(100);
    }
    QByteArray request =
        importPath.isEmpty()
            ? QByteArray(showRequest)
            : QByteArray(importRequest) + QFile::encodeName(importPath).toPercentEncoding();
    // A token is a word of printable characters; anything else is not handed on.
    const QByteArray token = activationToken.trimmed();
    const bool printable =
        std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < '\x7f'; });
    if (!token.isEmpty() && token.size() <= maxToken && printable) {
        request += ' ' + token;
    }
    request += '\n';
    if (::send(fd, request.constData(), static_cast<std::size_t>(request.size()), MSG_NOSIGNAL) !=
        request.size()) {
        const QString unsent = systemError(errno);
        ::close(fd);
        return Unexpected(unsent);
    }
    const QDeadlineTimer answerDeadline(answerWaitMs);
    QByteArray reply;
    bool closed = false;
    while (!reply.contains('\n') && reply.size() <= maxLine && !closed) {
        pollfd watched{fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(answerDeadline.remainingTime()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            ::close(fd);
            return Unexpected(
                QStringLiteral("it gave no answer within %1 seconds").arg(answerWaitMs / 1000));
        }
        char buffer[maxLine];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        closed = got <= 0;
        if (got > 0) {
            reply.append(buffer, static_cast<qsizetype>(got));
        }
    }
    ::close(fd);
    if (!reply.contains('\n')) {
        return Unexpected(QStringLiteral("it closed the connection without an answer"));
    }
    const QByteArray answer = reply.left(reply.indexOf('\n')).trimmed();
    if (answer == shownReply) {
        return {};
    }
    return Unexpected(
        answer == noWindowReply ? QStringLiteral("it has no window open yet")
        : answer == noTokenReply
            ? QStringLiteral("on Wayland a window comes to the front only with the activation "
                             "token of the launcher that started the program again "
                             "(XDG_ACTIVATION_TOKEN), and none was given")
            : QStringLiteral("it gave an answer that is not understood"));
}

}  // namespace duzor
