#pragma once

#include <QCoroTask>
#include <QString>

#include <exception>
#include <optional>
#include <variant>

// Asks the command-line tool's background daemon whether it is alive: one connection to its
// Unix-domain socket, the request {"type":"status"} and a line feed, one JSON object back. The
// blocking socket work runs on a pool thread, never on the GUI thread. Keeps no state.
namespace DaemonStatusClient {

// What the daemon says about itself, each field exactly as sent.
struct Info
{
    std::optional<QString> version;
    std::optional<QString> startedAt;
    std::optional<QString> uptime;
    std::optional<QString> goVersion;
    std::optional<QString> platform;
    bool operator==(const Info &) const = default;
};

struct Running
{
    Info info;
    // The whole query: connect, send, receive and decode.
    double latencyMillis = 0;
    bool operator==(const Running &) const = default;
};
struct Stopped
{
    QString reason;
    bool operator==(const Stopped &) const = default;
};
struct Unknown
{
    bool operator==(const Unknown &) const = default;
};

// running(info, latency), stopped(reason) or unknown (never asked).
struct Status
{
    std::variant<Unknown, Running, Stopped> value;

    static Status running(Info info, double latencyMillis) { return {Running{std::move(info), latencyMillis}}; }
    static Status stopped(QString reason) { return {Stopped{std::move(reason)}}; }
    static Status unknown() { return {}; }
    bool isRunning() const { return std::holds_alternative<Running>(value); }
    bool isStopped() const { return std::holds_alternative<Stopped>(value); }
    const Running *asRunning() const { return std::get_if<Running>(&value); }
    const Stopped *asStopped() const { return std::get_if<Stopped>(&value); }
    // "v1.2 · up 3h · 12 ms" for a running daemon; none otherwise.
    std::optional<QString> summary() const;
    bool operator==(const Status &) const = default;
};

class DaemonError : public std::exception
{
public:
    explicit DaemonError(QString description);
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_description;
    QByteArray m_utf8;
};

// The replies larger than this are refused: the daemon's answer is a few hundred bytes.
inline constexpr qsizetype maxReplyBytes = 64 * 1024;

// Blocking; throws DaemonError. Trusts only a socket file owned by this user whose peer runs as
// this user.
Info query(const QString &socketPath, double timeoutSeconds);
// Runs `query` on a pool thread; never throws. A failure becomes stopped(reason); the caller
// logs it, as only it knows whether the reason is new.
QCoro::Task<Status> status(QString socketPath, double timeoutSeconds);
// Decodes a reply; throws DaemonError("Bad response: …").
Info decodeInfo(const QByteArray &reply);

} // namespace DaemonStatusClient

// "12 ms": whole milliseconds in the current locale's number format.
QString formatLatency(double milliseconds);
