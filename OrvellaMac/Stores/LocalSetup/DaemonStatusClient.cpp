/*
 * Queries the daemon over a Unix-domain socket and turns the outcome into a Status. query runs the
 * steps in a fixed order: check the path, check the socket file's owner, open a non-blocking
 * socket, connect, check the peer's user, send the request, read until the peer closes or time
 * runs out, then decode the JSON. Each failure on the way becomes a DaemonError whose translated
 * text is the reason shown to the user. status wraps query in a pool task and a QPromise so a
 * coroutine can await it without blocking, and summary and formatLatency render a running result
 * as one line.
 */
#include "DaemonStatusClient.h"

#include "Core/JsonNumber.h"
#include "Stores/WorkerPool.h"

#include <QCoreApplication>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>

#include <QCoroFuture>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDaemonStatus, "DaemonStatus")

namespace DaemonStatusClient {

namespace {

using Clock = std::chrono::steady_clock;

constexpr char request[] = "{\"type\":\"status\"}\n";
// Leaves out the string's terminating zero, so the 18 bytes sent end with the line feed.
constexpr qsizetype requestSize = sizeof(request) - 1;
// How long a connect that found the listener's queue full waits before it tries again.
constexpr auto connectRetryPause = std::chrono::milliseconds(10);

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Milliseconds until the deadline as a poll timeout: a passed deadline gives 0, so poll checks
// once without waiting, and a far one is capped at the int maximum.
int millisLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::clamp<qint64>(left, 0, std::numeric_limits<int>::max()));
}

// Closes the descriptor on every way out of the query.
class Socket
{
public:
    explicit Socket(int fd)
        : m_fd(fd)
    {
    }
    ~Socket() { ::close(m_fd); }
    // Copying is deleted so exactly one object closes the descriptor.
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The reasons are shown to the user as the daemon's state, so they are worded in the interface
// language; the system's own error texts stay as the system gives them.
struct DaemonStatusText
{
    Q_DECLARE_TR_FUNCTIONS(DaemonStatusClient)
};

QString notOwned()
{
    return DaemonStatusText::tr("Daemon socket isn't owned by this user");
}

// lstat does not follow links, so a symbolic link to a socket fails the S_ISSOCK test and is
// refused like a file of another owner.
void checkSocketFile(const QByteArray &path)
{
    struct stat info{};
    // A missing file is left to connect, whose failure names it.
    if (::lstat(path.constData(), &info) != 0)
        return;
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        throw DaemonError(notOwned());
}

// Retries an interrupted connect, waits in 10 ms steps while the listener's queue is full, and for
// a connect still in progress polls for writability, then reads SO_ERROR for the outcome; each
// path ends in a return or a DaemonError.
void connectSocket(const Socket &socket, const QByteArray &path, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // query has already bounded the path's length before this copy into sun_path.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    for (;;) {
        if (::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
            return;
        const int error = errno;
        if (error == EINTR)
            continue;
        // A Unix-domain listener whose queue is full answers EAGAIN instead of EINPROGRESS.
        if (error == EAGAIN) {
            if (Clock::now() >= deadline)
                throw DaemonError(DaemonStatusText::tr("Daemon socket connection timed out"));
            // Sleeps no longer than the time left, so the deadline check after the next EAGAIN
            // ends the loop close to the deadline.
            std::this_thread::sleep_for(std::min<Clock::duration>(connectRetryPause, deadline - Clock::now()));
            continue;
        }
        if (error != EINPROGRESS)
            throw DaemonError(DaemonStatusText::tr("connect() failed: %1").arg(errnoText(error)));
        pollfd waiting{socket.fd(), POLLOUT, 0};
        if (::poll(&waiting, 1, millisLeft(deadline)) <= 0 || !(waiting.revents & POLLOUT))
            throw DaemonError(DaemonStatusText::tr("Daemon socket connection timed out"));
        int pending = 0;
        socklen_t length = sizeof(pending);
        ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &pending, &length);
        if (pending != 0)
            throw DaemonError(errnoText(pending));
        return;
    }
}

// Runs right after connect and before any byte is sent, so the request only goes to a peer running
// as this user.
void checkPeer(const Socket &socket)
{
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid())
        throw DaemonError(notOwned());
}

// Polls for writability before each send; a partial send advances `sent` and the loop sends the
// rest. A poll that times out or fails is reported with the ETIMEDOUT text.
void sendRequest(const Socket &socket, Clock::time_point deadline)
{
    qsizetype sent = 0;
    while (sent < requestSize) {
        pollfd waiting{socket.fd(), POLLOUT, 0};
        if (::poll(&waiting, 1, millisLeft(deadline)) <= 0 || !(waiting.revents & POLLOUT))
            throw DaemonError(DaemonStatusText::tr("send() failed: %1").arg(errnoText(ETIMEDOUT)));
        // MSG_NOSIGNAL: a peer that closed gives EPIPE, not a SIGPIPE that ends the application.
        const ssize_t n = ::send(socket.fd(), request + sent, size_t(requestSize - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            throw DaemonError(DaemonStatusText::tr("send() failed: %1").arg(errnoText(errno)));
        }
        sent += n;
    }
}

// Reads until the peer closes (recv gives 0), recv fails, poll reports no input, or the deadline
// passes, and returns whatever has arrived; a daemon that keeps the connection open therefore
// costs the whole timeout.
QByteArray receiveReply(const Socket &socket, Clock::time_point deadline)
{
    QByteArray reply;
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd waiting{socket.fd(), POLLIN, 0};
        if (::poll(&waiting, 1, millisLeft(deadline)) <= 0 || !(waiting.revents & POLLIN))
            break;
        const ssize_t n = ::recv(socket.fd(), buffer, sizeof(buffer), MSG_DONTWAIT);
        if (n <= 0)
            break;
        reply.append(buffer, n);
        // The check runs after each append, so up to 4095 bytes beyond maxReplyBytes can arrive
        // before the refusal.
        if (reply.size() > maxReplyBytes)
            throw DaemonError(DaemonStatusText::tr("Bad response: reply too large"));
    }
    return reply;
}

// A missing or null key gives none; any other non-string value, such as a number, fails the whole
// reply.
std::optional<QString> optionalString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        throw DaemonError(DaemonStatusText::tr("Bad response: the value of \"%1\" isn't a string").arg(key));
    return value.toString();
}

} // namespace

// Keeps a UTF-8 copy so what() can hand out a pointer that stays valid as long as the exception.
DaemonError::DaemonError(QString description)
    : m_description(std::move(description))
    , m_utf8(m_description.toUtf8())
{
}

// Keys other than the five read here are ignored, and a reply of just {} decodes to an Info with
// every field none.
Info decodeInfo(const QByteArray &reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError)
        throw DaemonError(DaemonStatusText::tr("Bad response: %1").arg(error.errorString()));
    if (!document.isObject())
        throw DaemonError(DaemonStatusText::tr("Bad response: the reply isn't a JSON object"));
    const QJsonObject object = document.object();
    return Info{optionalString(object, QStringLiteral("version")), optionalString(object, QStringLiteral("startedAt")),
                optionalString(object, QStringLiteral("uptime")), optionalString(object, QStringLiteral("goVersion")),
                optionalString(object, QStringLiteral("platform"))};
}

Info query(const QString &socketPath, double timeoutSeconds)
{
    const QByteArray path = socketPath.toUtf8();
    // The length limit bounds the bytes copied into the fixed-size sun_path, and an embedded zero
    // would cut the path short at the system call.
    if (path.isEmpty() || path.size() > 103 || path.contains('\0'))
        throw DaemonError(DaemonStatusText::tr("Invalid socket path"));
    // A negative timeout becomes zero; 1.5 seconds becomes a Clock duration of 1500 ms. Connect,
    // send and receive below each get this whole allowance from their own start.
    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
    checkSocketFile(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        throw DaemonError(DaemonStatusText::tr("socket() failed: %1").arg(errnoText(errno)));
    const Socket socket(fd);
    connectSocket(socket, path, Clock::now() + limit);
    checkPeer(socket);
    sendRequest(socket, Clock::now() + limit);
    const QByteArray reply = receiveReply(socket, Clock::now() + limit);
    if (reply.isEmpty())
        throw DaemonError(DaemonStatusText::tr("Empty response from daemon"));
    return decodeInfo(reply);
}

// The promise is shared with the pool task so it lives until the task finishes, and start() runs
// before the hand-over so the future is already started when awaited. Latency is measured from
// when the task begins on the pool thread, so time waiting in the queue isn't counted; a
// DaemonError becomes stopped with its text.
QCoro::Task<Status> status(QString socketPath, double timeoutSeconds)
{
    auto promise = std::make_shared<QPromise<Status>>();
    QFuture<Status> future = promise->future();
    promise->start();
    workerPool().start([promise, socketPath, timeoutSeconds] {
        const auto start = Clock::now();
        Status result;
        try {
            Info info = query(socketPath, timeoutSeconds);
            const double millis = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            result = Status::running(std::move(info), millis);
        } catch (const DaemonError &error) {
            result = Status::stopped(error.description());
        }
        promise->addResult(result);
        promise->finish();
    });
    co_return co_await future;
}

// Example: version "1.2", uptime "3h 5m" and 12.4 ms give "v1.2 · up 3h · 12 ms"; an empty version
// or an uptime of only spaces is left out, while the latency part is always there.
std::optional<QString> Status::summary() const
{
    const Running *running = asRunning();
    if (!running)
        return std::nullopt;
    QStringList parts;
    if (running->info.version && !running->info.version->isEmpty())
        parts.append(QStringLiteral("v") + *running->info.version);
    if (running->info.uptime) {
        const QStringList words = running->info.uptime->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty())
            parts.append(QCoreApplication::translate("DaemonStatusClient", "up %1").arg(words.first()));
    }
    parts.append(formatLatency(running->latencyMillis));
    return parts.join(QStringLiteral(" · "));
}

} // namespace DaemonStatusClient

// nearbyint under the default rounding mode sends 12.5 to 12 and 13.5 to 14, and the number is
// grouped by the default locale, so 1234 may read "1,234 ms".
QString formatLatency(double milliseconds)
{
    // Ties to even, as the number formatters round.
    return QLocale().toString(integerClamped<qint64>(std::nearbyint(milliseconds))) + QStringLiteral(" ms");
}
