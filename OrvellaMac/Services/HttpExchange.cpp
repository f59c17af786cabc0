#include "HttpExchange.h"

#include "Core/Cancellation.h"
#include "Core/TransportError.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoroNetworkReply>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

struct DeleteLater
{
    void operator()(QObject *object) const
    {
        if (object)
            object->deleteLater();
    }
};

QNetworkRequest networkRequest(const HttpRequest &request, std::chrono::milliseconds transferTimeout)
{
    QNetworkRequest result(request.url);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        result.setRawHeader(it.key(), it.value());
    const auto timeout = std::clamp<qint64>(transferTimeout.count(), 1, std::numeric_limits<int>::max());
    result.setTransferTimeout(static_cast<int>(timeout));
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

} // namespace

QCoro::Task<HttpResponse> sendHttpRequest(QPointer<QNetworkAccessManager> manager, HttpRequest request,
                                          std::chrono::milliseconds transferTimeout, std::stop_token stop)
{
    throwIfCancelled(stop);
    if (!manager)
        throw CancellationError();
    std::unique_ptr<QNetworkReply, DeleteLater> reply(startTransfer(*manager, request, transferTimeout));

    // The abort is queued rather than run inside request_stop(), so the reply never finishes
    // (and this coroutine never resumes) inside the caller's stop request.
    std::stop_callback abortOnStop(stop, [target = QPointer<QNetworkReply>(reply.get())] {
        if (target)
            QMetaObject::invokeMethod(target, [target] { if (target) target->abort(); }, Qt::QueuedConnection);
    });
    co_await reply.get();
    throwIfCancelled(stop);

    const QNetworkReply::NetworkError error = reply->error();
    // Qt reports an expired transfer timeout as a cancelled operation; nobody asked to stop
    // this one, so it is the timeout.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        throw TransportError(QNetworkReply::TimeoutError,
                             QCoreApplication::translate("HttpExchange", "The request timed out."));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransferFailure(error))
        throw TransportError::fromReply(*reply);
    if (!status.isValid())
        throw TransportError(QNetworkReply::ProtocolFailure, reply->errorString());
    co_return HttpResponse{status.toInt(), reply->readAll()};
}
