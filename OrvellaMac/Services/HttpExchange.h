#pragma once

#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <stop_token>

class QNetworkAccessManager;

// One HTTP request as our request steps see it: the headers form a map, so setting a header
// replaces any earlier value.
struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// An HTTP answer, whatever its status.
struct HttpResponse
{
    int status = 0;
    QByteArray body;
};

// Every request gets this transfer timeout unless its caller sets another.
inline constexpr std::chrono::milliseconds defaultTransferTimeout{60'000};

// What one exchange may cost at most. The transfer timeout only ends silence, so a server that
// trickles bytes is ended by the deadline, and one that sends without end by the body bound
// (checked while the answer streams in, well above the largest real page). The headers have a
// deadline of their own, counted from the start of the exchange: a server may think for as long
// as the transfer timeout before its first byte (so this deadline is longer than that), but then
// sends its headers in one go, and one that trickles or floods them is ended long before the
// overall deadline (Qt reads headers without a bound and tells nothing until they are whole).
struct HttpLimits
{
    std::chrono::milliseconds transferTimeout = defaultTransferTimeout;
    std::chrono::milliseconds headerDeadline{75'000};
    std::chrono::milliseconds deadline{180'000};
    qint64 maxBodyBytes = 32 * 1024 * 1024;
    // Headers beyond this fail the exchange. Qt reads headers whole before it tells anything, and
    // answers whose headers exceed what it keeps (about as much) arrive with none at all: such
    // an answer fails the same way rather than waiting for a body it cannot delimit.
    qint64 maxHeaderBytes = 256 * 1024;
};

// Sends the request and waits for the whole answer. A transfer that fails (no connection,
// a dropped connection, the transfer timeout, either deadline, an answer over the body bound)
// throws TransportError, the timeouts with the code QNetworkReply::TimeoutError; a stop request
// aborts the transfer and throws CancellationError. An answer with any HTTP status is returned,
// not thrown. Redirects are never followed, so the request's credentials and body reach no
// other address: a 3xx answer is returned like any other status, and callers fail on it.
// A manager destroyed during the call (or ended by endRequests()) ends it with CancellationError.
QCoro::Task<HttpResponse> sendHttpRequest(QPointer<QNetworkAccessManager> manager, HttpRequest request,
                                          HttpLimits limits, std::stop_token stop);
QCoro::Task<HttpResponse> sendHttpRequest(QPointer<QNetworkAccessManager> manager, HttpRequest request,
                                          std::chrono::milliseconds transferTimeout, std::stop_token stop);

// Ends every request still in flight on the manager: each reply is aborted and destroyed, so
// the exchange awaiting it ends at once with CancellationError; an exchange asked for later (by
// a coroutine resumed here, say) ends the same way without being sent. The owner of a manager
// calls this before the manager goes, so the awaiting coroutines finish while everything they
// may still touch is whole, rather than inside the manager's destructor (or never, at exit).
void endRequests(QNetworkAccessManager &manager);

// Aborts the reply when a stop is requested, as a std::stop_callback's callback in the exchange
// awaiting it. The abort is queued rather than run inside request_stop(), so the reply never
// finishes (and the exchange never resumes) inside the caller's stop request.
struct QueuedAbort
{
    QPointer<QNetworkReply> reply;

    void operator()() const;
};

// Holds a reply for the exchange that started it and releases it with deleteLater(); a reply
// destroyed meanwhile, with its manager or by endRequests(), is left alone.
class HeldReply
{
public:
    explicit HeldReply(QNetworkReply *reply);
    HeldReply(const HeldReply &) = delete;
    HeldReply &operator=(const HeldReply &) = delete;
    ~HeldReply();

    QNetworkReply *get() const { return m_reply.data(); }
    QNetworkReply *operator->() const { return m_reply.data(); }

private:
    QPointer<QNetworkReply> m_reply;
};

// Resumes once the reply has finished; throws CancellationError when the reply is destroyed
// first (its manager went, or endRequests() ended it), which QCoro's own await never notices.
QCoro::Task<> awaitFinished(QNetworkReply *reply);
