#include "HttpExchange.h"

#include "Core/AwaitSignal.h"
#include "Core/Cancellation.h"
#include "Core/TransportError.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <memory>

// Why an exchange was ended from here rather than by the server or the caller. Not in the
// anonymous namespace: the exchange's coroutine frame holds one, and g++ warns of a field of a
// type in an anonymous namespace there.
enum class HttpOverrun { None, HeaderDeadline, Deadline, BodyTooLarge, HeadersTooLarge };

namespace {

QNetworkRequest networkRequest(const HttpRequest &request, std::chrono::milliseconds transferTimeout)
{
    QNetworkRequest result(request.url);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        result.setRawHeader(it.key(), it.value());
    const auto timeout = std::clamp<qint64>(transferTimeout.count(), 1, std::numeric_limits<int>::max());
    result.setTransferTimeout(static_cast<int>(timeout));
    // A followed redirect would resend the authorization header and the body (a 307 resends a
    // sign-in's password) to whatever address the answer names.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return result;
}

QNetworkReply *startTransfer(QNetworkAccessManager &manager, const HttpRequest &request,
                             std::chrono::milliseconds transferTimeout)
{
    const QNetworkRequest networkRequest = ::networkRequest(request, transferTimeout);
    if (request.method == "GET")
        return manager.get(networkRequest);
    return manager.sendCustomRequest(networkRequest, request.method, request.body);
}

// Errors below the HTTP content errors concern the connection itself; the reply then carries
// no usable answer even when a status line arrived before the failure.
bool isTransferFailure(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Set on a manager by endRequests(): its owner is going, so no exchange starts on it any more.
constexpr char requestsEndedProperty[] = "orvellaRequestsEnded";

using Overrun = HttpOverrun;

void abortFor(QNetworkReply *reply, Overrun reason, const std::shared_ptr<Overrun> &overrun)
{
    if (*overrun != Overrun::None)
        return;
    *overrun = reason;
    // Queued like the stop request's abort, so the coroutine never resumes inside a signal of
    // the reply it then releases.
    QMetaObject::invokeMethod(reply, [reply] { reply->abort(); }, Qt::QueuedConnection);
}

// The size of the answer's headers. An HTTP answer that came with none had them dropped by
// Qt's parser for their size: every real answer carries at least its length or framing.
qint64 headerBytes(const QNetworkReply &reply)
{
    const QList<QNetworkReply::RawHeaderPair> &pairs = reply.rawHeaderPairs();
    if (pairs.isEmpty() && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return std::numeric_limits<qint64>::max();
    qint64 bytes = 0;
    for (const QNetworkReply::RawHeaderPair &pair : pairs)
        bytes += pair.first.size() + pair.second.size() + 4;
    return bytes;
}

void enforceLimits(QNetworkReply *reply, const HttpLimits &limits, const std::shared_ptr<Overrun> &overrun)
{
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [=] { abortFor(reply, Overrun::Deadline, overrun); });
    deadline->start(limits.deadline);

    // Stopped once the headers are whole: the reply reports its metadata only then.
    auto *headerDeadline = new QTimer(reply);
    headerDeadline->setSingleShot(true);
    QObject::connect(headerDeadline, &QTimer::timeout, reply, [=] { abortFor(reply, Overrun::HeaderDeadline, overrun); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, headerDeadline, &QTimer::stop);
    headerDeadline->start(limits.headerDeadline);

    const qint64 maxBody = limits.maxBodyBytes;
    const qint64 maxHeaders = limits.maxHeaderBytes;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [=] {
        if (headerBytes(*reply) > maxHeaders) {
            abortFor(reply, Overrun::HeadersTooLarge, overrun);
            return;
        }
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > maxBody)
            abortFor(reply, Overrun::BodyTooLarge, overrun);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [=] {
        if (reply->bytesAvailable() > maxBody)
            abortFor(reply, Overrun::BodyTooLarge, overrun);
    });
}

void throwForOverrun(Overrun overrun)
{
    switch (overrun) {
    case Overrun::None:
        return;
    case Overrun::HeaderDeadline:
        throw TransportError(QNetworkReply::TimeoutError,
                             QCoreApplication::translate("HttpExchange",
                                                         "The server took too long to send the headers of its answer."));
    case Overrun::Deadline:
        throw TransportError(QNetworkReply::TimeoutError,
                             QCoreApplication::translate("HttpExchange", "The server took too long to answer."));
    case Overrun::BodyTooLarge:
        throw TransportError(QNetworkReply::UnknownContentError,
                             QCoreApplication::translate("HttpExchange", "The server's answer is too large."));
    case Overrun::HeadersTooLarge:
        throw TransportError(QNetworkReply::ProtocolFailure,
                             QCoreApplication::translate("HttpExchange", "The headers of the server's answer are too large."));
    }
}

} // namespace

QCoro::Task<HttpResponse> sendHttpRequest(QPointer<QNetworkAccessManager> manager, HttpRequest request,
                                          std::chrono::milliseconds transferTimeout, std::stop_token stop)
{
    HttpLimits limits;
    limits.transferTimeout = transferTimeout;
    return sendHttpRequest(std::move(manager), std::move(request), limits, std::move(stop));
}

QCoro::Task<HttpResponse> sendHttpRequest(QPointer<QNetworkAccessManager> manager, HttpRequest request,
                                          HttpLimits limits, std::stop_token stop)
{
    throwIfCancelled(stop);
    if (!manager || manager->property(requestsEndedProperty).toBool())
        throw CancellationError();
    const HeldReply reply(startTransfer(*manager, request, limits.transferTimeout));
    const auto overrun = std::make_shared<Overrun>(Overrun::None);
    enforceLimits(reply.get(), limits, overrun);

    const std::stop_callback<QueuedAbort> abortOnStop(stop, QueuedAbort{reply.get()});
    co_await awaitFinished(reply.get());
    throwIfCancelled(stop);
    throwForOverrun(*overrun);

    const QNetworkReply::NetworkError error = reply->error();
    // Qt reports an expired transfer timeout as a cancelled operation; nobody asked to stop
    // this one, so it is the timeout.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        throw TransportError(QNetworkReply::TimeoutError,
                             QCoreApplication::translate("HttpExchange", "The request timed out."));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransferFailure(error))
        throw TransportError::fromReply(*reply.get());
    if (!status.isValid())
        throw TransportError(QNetworkReply::ProtocolFailure, reply->errorString());
    co_return HttpResponse{status.toInt(), reply->readAll()};
}

void endRequests(QNetworkAccessManager &manager)
{
    manager.setProperty(requestsEndedProperty, true);
    // Held weakly: the coroutines resumed by one reply's end run here, and may release others.
    QList<QPointer<QNetworkReply>> replies;
    for (QNetworkReply *reply : manager.findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly))
        replies.append(reply);
    for (const QPointer<QNetworkReply> &reply : std::as_const(replies)) {
        if (reply)
            reply->abort();
        delete reply.data();
    }
}

void QueuedAbort::operator()() const
{
    if (reply)
        QMetaObject::invokeMethod(reply, [target = reply] { if (target) target->abort(); }, Qt::QueuedConnection);
}

HeldReply::HeldReply(QNetworkReply *reply)
    : m_reply(reply)
{
}

HeldReply::~HeldReply()
{
    if (m_reply)
        m_reply->deleteLater();
}

QCoro::Task<> awaitFinished(QNetworkReply *reply)
{
    if (reply && reply->isFinished())
        co_return;
    co_await awaitSignal(reply, &QNetworkReply::finished);
}
